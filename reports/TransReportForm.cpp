/*
 * Holds the working state behind the transaction report's choices: the lists to pick from, the
 * selected indexes, the dates and two switches. The constructor fills it from the caller's
 * choices, the Select, Set and Leave methods change it, and Ok writes it back. Reset says that the
 * presets stand; an accepted change clears it.
 */
#include "reports/TransReportForm.h"

#include "base/ReportChoices.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"

namespace tw {

TTransReportForm::TTransReportForm(TTransactionsChoices& choices, const TPortfolio& portfolio)
    : choices_(choices), portfolio_(portfolio), dates_(choices.Period) {
  // Must run before the lists are built from the choices. It changes the caller's choices
  // themselves, so this part does not wait for Ok.
  ResolveChoices(choices_, portfolio_);
  transTypes_ = {std::string(kAllEntries), "Purchases", "Sales"};
  // The first two names have their plurals above. kTypeNames[2] lands at list index 3, because the
  // entry for all comes first.
  for (std::size_t i = 2; i < kTypeNames.size(); ++i)
    transTypes_.push_back(std::string(kTypeNames[i]) + "s");
  // Row i of the names and of the numbers must mean the same type, since Ok turns the selected row
  // back into a number.
  TypeIndex = ListScopeTypes(choices_.Scope, portfolio_, types_, typeNumbers_);
  SecurityIndex = ListScopeSecurities(choices_.Scope, portfolio_, securities_, securityNumbers_);
  subdivisions_ = {"Not Divided", "Transaction type", "Type of security"};
  SelectListed(TransTypeIndex, choices_.TransTypeIndex, transTypes_);
  SelectListed(SubdivideIndex, choices_.SubdivideIndex, subdivisions_);
  DealCosts = choices_.ShowDealCosts;
  Reference = choices_.ShowReference;
  Reset = ShowsPresets();
}

// Must test the same values that ResetClicked sets, or Reset would be wrong when the form opens.
bool TTransReportForm::ShowsPresets() const {
  return TransTypeIndex == 0 && TypeIndex == 0 && SecurityIndex == 0 && SubdivideIndex == 0 &&
         dates_.Mode() == PeriodAll && DealCosts && Reference;
}

void TTransReportForm::SelectTransType(int index) {
  // When SelectListed returns false, Reset keeps its value.
  if (SelectListed(TransTypeIndex, index, transTypes_)) Reset = false;
}
void TTransReportForm::SelectType(int index) {
  if (SelectListed(TypeIndex, index, types_)) Reset = false;
}
void TTransReportForm::SelectSecurity(int index) {
  if (SelectListed(SecurityIndex, index, securities_)) Reset = false;
}
void TTransReportForm::SelectSubdivision(int index) {
  if (SelectListed(SubdivideIndex, index, subdivisions_)) Reset = false;
}

void TTransReportForm::SelectAllDates() {
  dates_.SelectAllDates();
  Reset = false;
}
void TTransReportForm::SelectRange() {
  dates_.SelectRange();
  Reset = false;
}
void TTransReportForm::SelectTaxYear(int index) {
  dates_.SelectTaxYear(index);
  Reset = false;
}
void TTransReportForm::SetDealCosts(bool on) {
  DealCosts = on;
  Reset = false;
}
void TTransReportForm::SetReference(bool on) {
  Reference = on;
  Reset = false;
}

bool TTransReportForm::LeaveFrom(std::string_view typed) {
  const bool taken = dates_.LeaveFrom(typed);
  if (taken) Reset = false;
  return taken;
}
bool TTransReportForm::LeaveTo(std::string_view typed) {
  const bool taken = dates_.LeaveTo(typed);
  if (taken) Reset = false;
  return taken;
}

void TTransReportForm::ResetClicked() {
  TransTypeIndex = TypeIndex = SecurityIndex = SubdivideIndex = 0;
  dates_.SelectAllDates();
  DealCosts = Reference = true;
  Reset = true;
}

void TTransReportForm::Ok() {
  choices_.TransTypeIndex = TransTypeIndex;
  // The names are stored beside the indexes because the report's heading prints them.
  choices_.ChoiceNames[kChoiceFirst] = transTypes_[TransTypeIndex].substr(0, kChoiceNameChars);
  ChooseSecurityType(choices_.Scope, portfolio_, typeNumbers_[TypeIndex]);
  choices_.ChoiceNames[kChoiceType] = types_[TypeIndex].substr(0, kChoiceNameChars);
  ChooseSecurity(choices_.Scope, portfolio_, securityNumbers_[SecurityIndex]);
  choices_.ChoiceNames[kChoiceSecurity] = securities_[SecurityIndex].substr(0, kChoiceNameChars);
  choices_.SubdivideIndex = SubdivideIndex;
  choices_.Period = dates_.Confirmed();
  choices_.ShowDealCosts = DealCosts;
  choices_.ShowReference = Reference;
}

}  // namespace tw
