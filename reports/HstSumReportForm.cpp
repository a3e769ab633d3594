/*
 * Keeps the dialog's selections as list positions until Ok turns them into report choices. The
 * constructor resolves the stored choices and finds their positions, the Select and Leave methods
 * change them, and Reset follows whether the user has moved away from the presets.
 */
#include "reports/HstSumReportForm.h"

#include "base/ReportChoices.h"
#include "data/Portfolio.h"

namespace tw {

THstSumReportForm::THstSumReportForm(THistoricSummaryChoices& choices, const TPortfolio& portfolio)
    : choices_(choices), portfolio_(portfolio), dates_(choices.Period) {
  ResolveChoices(choices_, portfolio_);
  TypeIndex = ListScopeTypes(choices_.Scope, portfolio_, types_, typeNumbers_);
  FillDetailChoicesExtended(styles_);
  subdivisions_ = {"Not Divided", "Type of security"};
  // Styles count from 1 and list positions from 0, so Extended, 3, becomes 2. A stored value
  // outside the list leaves the box at its first item.
  SelectListed(StyleIndex, choices_.SummaryStyle - 1, styles_);
  SelectListed(SubdivideIndex, choices_.SubdivideIndex, subdivisions_);
  // Comes last because it reads the positions set above.
  Reset = ShowsPresets();
}

bool THstSumReportForm::ShowsPresets() const {
  return TypeIndex == 0 && StyleIndex == 0 && SubdivideIndex == 0 && dates_.Mode() == PeriodAll;
}

void THstSumReportForm::SelectType(int index) {
  // Choosing the current item again also counts as a change and clears Reset.
  if (SelectListed(TypeIndex, index, types_)) Reset = false;
}
void THstSumReportForm::SelectStyle(int index) {
  if (SelectListed(StyleIndex, index, styles_)) Reset = false;
}
void THstSumReportForm::SelectSubdivision(int index) {
  if (SelectListed(SubdivideIndex, index, subdivisions_)) Reset = false;
}

void THstSumReportForm::SelectAllDates() {
  dates_.SelectAllDates();
  Reset = false;
}
void THstSumReportForm::SelectRange() {
  dates_.SelectRange();
  Reset = false;
}
void THstSumReportForm::SelectTaxYear(int index) {
  dates_.SelectTaxYear(index);
  Reset = false;
}

bool THstSumReportForm::LeaveFrom(std::string_view typed) {
  const bool taken = dates_.LeaveFrom(typed);
  // A refused date leaves Reset as it was.
  if (taken) Reset = false;
  return taken;
}
bool THstSumReportForm::LeaveTo(std::string_view typed) {
  const bool taken = dates_.LeaveTo(typed);
  if (taken) Reset = false;
  return taken;
}

void THstSumReportForm::ResetClicked() {
  // Sets the positions directly, since the Select methods would clear Reset.
  TypeIndex = StyleIndex = SubdivideIndex = 0;
  dates_.SelectAllDates();
  Reset = true;
}

void THstSumReportForm::Ok() {
  // Position 0 holds number 0, which chooses all types.
  ChooseSecurityType(choices_.Scope, portfolio_, typeNumbers_[TypeIndex]);
  choices_.ChoiceNames[kChoiceType] = types_[TypeIndex].substr(0, kChoiceNameChars);
  choices_.SummaryStyle = StyleIndex + 1;
  choices_.ChoiceNames[kChoiceFirst] = styles_[StyleIndex].substr(0, kChoiceNameChars);
  choices_.SubdivideIndex = SubdivideIndex;
  choices_.Period = dates_.Confirmed();
}

}  // namespace tw
