/*
 * Holds the dialog's state as list positions and flags, apart from the report's choices. The
 * constructor first resolves stale choices, then fills the lists and selects the stored positions
 * in them. The Select, Set and Leave methods alter only the form's state and untick Reset through
 * Changed. Ok alone writes the boxes, flags and period back, so a form dropped without Ok leaves
 * them as they were loaded.
 */
#include "reports/DiviReportForm.h"

#include "base/ReportChoices.h"
#include "data/Portfolio.h"
#include "reports/PortReportChoices.h"

namespace tw {

TDiviReportForm::TDiviReportForm(TDividendsChoices& choices, const TPortfolio& portfolio,
                                 bool showFid)
    : choices_(choices), portfolio_(portfolio), dates_(choices.Period) {
  ResolveChoices(choices_, portfolio_);
  dividendTypes_.assign(std::begin(kDiviTypeNames), std::end(kDiviTypeNames));
  // "Foreign Income" must stay last in kDiviTypeNames for this to drop the right entry. A stored 3
  // then lies outside the three remaining items, and the index keeps its initial 0.
  if (!showFid) dividendTypes_.pop_back();
  TypeIndex = ListScopeTypes(choices_.Scope, portfolio_, types_, typeNumbers_);
  SecurityIndex = ListScopeSecurities(choices_.Scope, portfolio_, securities_, securityNumbers_);
  subdivisions_ = {"Not Divided", "Dividend type", "Type of security"};
  // The position in this list is also the dividend-type value, so no number table is needed as for
  // types and securities.
  SelectListed(DividendTypeIndex, choices_.DividendType, dividendTypes_);
  SelectListed(SubdivideIndex, choices_.SubdivideIndex, subdivisions_);
  Held = choices_.ShowHeld;
  Gross = choices_.ShowGross;
  Reference = choices_.ShowReference;
  Reset = ShowsPresets();
}

bool TDiviReportForm::ShowsPresets() const {
  return DividendTypeIndex == 0 && TypeIndex == 0 && SecurityIndex == 0 && SubdivideIndex == 0 &&
         dates_.Mode() == PeriodAll && Held && Gross && Reference;
}

// A refused index or date changes nothing, so it leaves Reset as it was.
void TDiviReportForm::Changed(bool taken) {
  if (taken) Reset = false;
}

void TDiviReportForm::SelectDividendType(int index) {
  Changed(SelectListed(DividendTypeIndex, index, dividendTypes_));
}
void TDiviReportForm::SelectType(int index) { Changed(SelectListed(TypeIndex, index, types_)); }
void TDiviReportForm::SelectSecurity(int index) {
  Changed(SelectListed(SecurityIndex, index, securities_));
}
void TDiviReportForm::SelectSubdivision(int index) {
  Changed(SelectListed(SubdivideIndex, index, subdivisions_));
}

void TDiviReportForm::SelectAllDates() {
  dates_.SelectAllDates();
  Changed(true);
}
void TDiviReportForm::SelectRange() {
  dates_.SelectRange();
  Changed(true);
}
void TDiviReportForm::SelectTaxYear(int index) {
  dates_.SelectTaxYear(index);
  Changed(true);
}
void TDiviReportForm::SetHeld(bool on) {
  Held = on;
  Changed(true);
}
void TDiviReportForm::SetGross(bool on) {
  Gross = on;
  Changed(true);
}
void TDiviReportForm::SetReference(bool on) {
  Reference = on;
  Changed(true);
}

bool TDiviReportForm::LeaveFrom(std::string_view typed) {
  const bool taken = dates_.LeaveFrom(typed);
  Changed(taken);
  return taken;
}
bool TDiviReportForm::LeaveTo(std::string_view typed) {
  const bool taken = dates_.LeaveTo(typed);
  Changed(taken);
  return taken;
}

// Works on the members directly, since the Select and Set methods would untick Reset on the way.
void TDiviReportForm::ResetClicked() {
  DividendTypeIndex = TypeIndex = SecurityIndex = SubdivideIndex = 0;
  dates_.SelectAllDates();
  Held = Gross = Reference = true;
  Reset = true;
}

// Stores each choice together with its caption, so the report's heading names what its filter
// uses. Types and securities go through the number tables, because their lists are sorted and a
// position is not a record number.
void TDiviReportForm::Ok() {
  choices_.DividendType = DividendTypeIndex;
  choices_.ChoiceNames[kChoiceFirst] =
      dividendTypes_[DividendTypeIndex].substr(0, kChoiceNameChars);
  ChooseSecurityType(choices_.Scope, portfolio_, typeNumbers_[TypeIndex]);
  choices_.ChoiceNames[kChoiceType] = types_[TypeIndex].substr(0, kChoiceNameChars);
  ChooseSecurity(choices_.Scope, portfolio_, securityNumbers_[SecurityIndex]);
  choices_.ChoiceNames[kChoiceSecurity] = securities_[SecurityIndex].substr(0, kChoiceNameChars);
  choices_.SubdivideIndex = SubdivideIndex;
  choices_.Period = dates_.Confirmed();
  choices_.ShowHeld = Held;
  choices_.ShowGross = Gross;
  choices_.ShowReference = Reference;
}

}  // namespace tw
