#pragma once
// The period part of the reports' choices and the rules of the period
// controls that every Specify dialog with a period shares: all dates, one
// tax year, or a range typed as two limits.
#include <string>
#include <string_view>

namespace tw {

struct TReportPeriod {
  int DateMode = 1;      // PeriodAll, PeriodRange or PeriodTaxYear (base/ReportChoices.h)
  int TaxYearIndex = 0;  // position in the tax-year list (base/TaxYears.h)
  std::string DateFromText = "01Jan50";
  std::string DateToText = "31Dec49";
  // Recomputed from the texts at every OK; until the first the preset
  // lists everything, undated entries too.
  double DateFromSerial = 0;
  double DateToSerial = 99999;
};

// The preset at start-up: all dates, today's tax year.
TReportPeriod PresetReportPeriod();
// "All Entries", "from - to" or "Tax year (from - to)".
std::string PeriodCaption(const TReportPeriod& period);

// "All dates": the whole two-digit year window.
void SelectAllDates(TReportPeriod& period);
// The tax year at that position of the list: 06Apr of its first year to
// 05Apr of the next.
void SelectTaxYear(TReportPeriod& period, int index);
// A limit typed by the user, read as a free-form date (a beep when it is
// none). It is taken only when it is a date that does not cross the other
// limit; else the limit stays as it was. True when taken.
bool TakeDateFrom(TReportPeriod& period, std::string_view typed);
bool TakeDateTo(TReportPeriod& period, std::string_view typed);
// At OK: the serials of the two texts.
void ComputePeriodSerials(TReportPeriod& period);

// The text a limit's box shows: three blanks and the date text.
std::string LimitBoxText(std::string_view dateText);
// The hint of a limit: "Include entries from this date [05Apr2013]" or
// "... up to this date [...]".
std::string LimitHint(std::string_view dateText, bool from);

}  // namespace tw
