/*
 * Supplies the shared starting values and texts of report dialogs, taking dates and tax rules from
 * the date and tax-year helpers.
 */
#include "base/ReportChoices.h"

#include "base/DateSerial.h"
#include "base/TaxYears.h"

namespace tw {

void FillDetailChoices(std::vector<std::string>& list, int variant) {
  list = {"Normal", "Detailed", variant == 1 ? "PE and Yields" : "Extended"};
}

void FillDetailChoicesPE(std::vector<std::string>& list) { FillDetailChoices(list, 1); }

void FillDetailChoicesExtended(std::vector<std::string>& list) { FillDetailChoices(list, 2); }

void FormatPeriodCaption(std::string_view from, std::string_view to, int mode,
                         std::string& caption) {
  // Shorter texts are used whole, since substr from 0 accepts any length, even empty.
  const std::string range = std::string(from.substr(0, 7)) + " - " + std::string(to.substr(0, 7));
  if (mode == PeriodAll) caption = "All Entries";
  if (mode == PeriodRange) caption = range;
  if (mode == PeriodTaxYear) caption = "Tax year (" + range + ")";
}

TReportSpecStart ReportSpecStart() {
  TReportSpecStart start;
  start.Selection = "All Entries";
  start.FromText = WindowStartDateText();
  start.ToText = WindowEndDateText();
  start.TaxYearIndex = TaxYearIndexNow();
  start.TaxFromText = TaxYearStartText();
  start.TaxToText = TaxYearEndText();
  // The serials are derived from the texts just set, so those assignments come first. FromSerial
  // and ToSerial keep their open limits, 0 and 99999.
  start.TaxFromSerial = DateTextToSerial(start.TaxFromText);
  start.TaxToSerial = DateTextToSerial(start.TaxToText);
  start.CGTRules = CGTRuleSet();
  return start;
}

std::vector<std::string>& ChoiceList() {
  // One list lives for the whole run, so a window filling it replaces what an earlier one put
  // there.
  static std::vector<std::string> list;
  return list;
}

}  // namespace tw
