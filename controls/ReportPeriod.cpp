/*
 * Keeps the two date limits of a report period in order as presets, tax years and typed dates
 * change them. The selecting and taking functions change the texts but neither DateMode nor the
 * serials, so the caller sets the mode and must call ComputePeriodSerials before using the
 * serials.
 */
#include "controls/ReportPeriod.h"

#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/ReportChoices.h"
#include "base/TaxYears.h"
#include "base/TextHelpers.h"

namespace tw {
namespace {

// The typed limit as a date text; empty (after the beep) when it is none.
std::string ReadLimit(std::string_view typed) {
  // Blank input is refused without calling the parser.
  const std::string_view text = TrimSpaces(typed);
  return text.empty() ? std::string() : ParseDateTextBeep(text);
}

}  // namespace

TReportPeriod PresetReportPeriod() {
  TReportPeriod period;
  period.TaxYearIndex = TaxYearIndexNow();
  return period;
}

std::string PeriodCaption(const TReportPeriod& period) {
  std::string caption;
  FormatPeriodCaption(period.DateFromText, period.DateToText, period.DateMode, caption);
  return caption;
}

void SelectAllDates(TReportPeriod& period) {
  period.DateFromText = WindowStartDateText();
  period.DateToText = WindowEndDateText();
}

// Years are cut to two digits, so a first year of 1999 gives 06Apr99 to 05Apr00.
void SelectTaxYear(TReportPeriod& period, int index) {
  period.TaxYearIndex = index;
  const int first = FirstTaxYearOffered() + index;
  period.DateFromText = "06Apr" + TwoDigits(first % 100);
  period.DateToText = "05Apr" + TwoDigits((first + 1) % 100);
}

bool TakeDateFrom(TReportPeriod& period, std::string_view typed) {
  const std::string date = ReadLimit(typed);
  // Serials are compared because the texts start with the day and don't sort by date. Equal limits
  // pass, giving a one-day period. To move a period past its present end, the end has to be taken
  // first, or the new start is refused.
  if (date.empty() || DateTextToSerial(date) > DateTextToSerial(period.DateToText)) return false;
  period.DateFromText = date;
  return true;
}

bool TakeDateTo(TReportPeriod& period, std::string_view typed) {
  const std::string date = ReadLimit(typed);
  if (date.empty() || DateTextToSerial(date) < DateTextToSerial(period.DateFromText)) return false;
  period.DateToText = date;
  return true;
}

void ComputePeriodSerials(TReportPeriod& period) {
  period.DateFromSerial = DateTextToSerial(period.DateFromText);
  period.DateToSerial = DateTextToSerial(period.DateToText);
}

std::string LimitBoxText(std::string_view dateText) {
  return dateText.empty() ? std::string() : "   " + std::string(dateText);
}

std::string LimitHint(std::string_view dateText, bool from) {
  return std::string(from ? "Include entries from this date ["
                          : "Include entries up to this date [") +
         DateTextFullYear(dateText) + "]";
}

}  // namespace tw
