/*
 * Copies a report's choices into members that the dialog can show, lets the Select and Set calls
 * change those, and stores them again in Ok. The boxes work with list indices, so Ok turns them
 * back into the report's own numbers: the type through typeNumbers_, the style by adding one.
 */
#include "reports/CurSumReportForm.h"

#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/ReportChoices.h"
#include "base/TextHelpers.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"

namespace tw {

TCurSumReportForm::TCurSumReportForm(TCurrentSummaryChoices& choices, const TPortfolio& portfolio,
                                     std::string today)
    : choices_(choices), portfolio_(portfolio), today_(std::move(today)) {
  // Acts on the caller's choices at once, not at Ok, so a type the portfolio no longer has is back
  // to all before the type list is made.
  ResolveChoices(choices_, portfolio_);
  TypeIndex = ListScopeTypes(choices_.Scope, portfolio_, types_, typeNumbers_);
  FillDetailChoicesPE(styles_);
  subdivisions_ = {"Not Divided", "Type of security"};
  // Styles count from 1 and the list from 0: stored style 2 selects index 1.
  SelectListed(StyleIndex, choices_.SummaryStyle - 1, styles_);
  SelectListed(SubdivideIndex, choices_.SubdivideIndex, subdivisions_);
  AllEntries = choices_.AllEntries;
  DateText = choices_.UpToDateText.empty() ? today_ : choices_.UpToDateText;
  DividendsAndCosts = choices_.ShowDividendsAndCosts;
  bankFiles_ = choices_.ShowBankFiles;
  // Comes last because ShowsPresets reads the members set above.
  Reset = ShowsPresets();
}

// The date text is not compared, as it limits nothing while all entries are chosen.
bool TCurSumReportForm::ShowsPresets() const {
  return TypeIndex == 0 && StyleIndex == 0 && SubdivideIndex == 0 && BankFilesShown() &&
         DividendsAndCosts && AllEntries;
}

void TCurSumReportForm::SelectType(int index) {
  // Reset is unticked only when the index was accepted.
  if (SelectListed(TypeIndex, index, types_)) Reset = false;
}
void TCurSumReportForm::SelectStyle(int index) {
  if (SelectListed(StyleIndex, index, styles_)) Reset = false;
}
void TCurSumReportForm::SelectSubdivision(int index) {
  if (SelectListed(SubdivideIndex, index, subdivisions_)) Reset = false;
}

void TCurSumReportForm::SelectAllEntries() {
  AllEntries = true;
  DateText = today_;
  Reset = false;
}

void TCurSumReportForm::SelectUpToDate() {
  AllEntries = false;
  Reset = false;
}

void TCurSumReportForm::SetBankFiles(bool on) {
  if (!BankFilesEnabled()) return;
  bankFiles_ = on;
  Reset = false;
}

void TCurSumReportForm::SetDividendsAndCosts(bool on) {
  DividendsAndCosts = on;
  Reset = false;
}

bool TCurSumReportForm::LeaveDate(std::string_view typed) {
  const std::string_view text = TrimSpaces(typed);
  if (text.empty()) return false;
  const std::string date = ParseDateTextBeep(text);
  if (date.empty()) return false;
  DateText = date;
  Reset = false;
  return true;
}

void TCurSumReportForm::ResetClicked() {
  TypeIndex = StyleIndex = SubdivideIndex = 0;
  AllEntries = true;
  DateText = today_;
  bankFiles_ = true;
  DividendsAndCosts = true;
  Reset = true;
}

void TCurSumReportForm::Ok() {
  ChooseSecurityType(choices_.Scope, portfolio_, typeNumbers_[TypeIndex]);
  choices_.ChoiceNames[kChoiceType] = types_[TypeIndex].substr(0, kChoiceNameChars);
  choices_.SummaryStyle = StyleIndex + 1;
  choices_.ChoiceNames[kChoiceFirst] = styles_[StyleIndex].substr(0, kChoiceNameChars);
  choices_.SubdivideIndex = SubdivideIndex;
  choices_.UpToDateText = DateText;
  // Text and serial are stored together so that they name the same day.
  choices_.UpToDateSerial = DateTextToSerial(DateText);
  choices_.AllEntries = AllEntries;
  choices_.ShowBankFiles = bankFiles_;
  choices_.ShowDividendsAndCosts = DividendsAndCosts;
}

}  // namespace tw
