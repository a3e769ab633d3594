/*
 * Turns the clock's date into a tax year and works out from it the list of years, today's place in
 * that list, the date texts and the rule set.
 */
#include "base/TaxYears.h"

#include <algorithm>

#include "base/DateSerial.h"
#include "base/Edition.h"

namespace tw {

int TaxYearOfDate(LocalTime date) {
  const std::chrono::year_month_day ymd(std::chrono::floor<std::chrono::days>(date));
  const int year = static_cast<int>(ymd.year());
  const unsigned month = static_cast<unsigned>(ymd.month());
  const unsigned day = static_cast<unsigned>(ymd.day());
  // 5 April 2014 still belongs to 2013, while 6 April 2014 gives 2014.
  return month < 4 || (month == 4 && day < 6) ? year - 1 : year;
}

int CurrentTaxYear() { return TaxYearOfDate(Now()); }

int FirstTaxYearOffered() { return 1900 + Edition().FirstTaxYear; }

int TaxYearCount() {
  const int lastYear = CurrentTaxYear() + 1;
  // With a first year of 2013 and today in 2024/25, lastYear is 2025 and the list needs 13 years,
  // unless the edition's count is larger.
  return std::max(Edition().TaxYearCount, lastYear - FirstTaxYearOffered() + 1);
}

void FillTaxYearList(std::vector<std::string>& list) {
  list.clear();
  const int count = TaxYearCount();
  for (int i = 0; i < count; ++i) {
    const int year = FirstTaxYearOffered() + i;
    // The remainder keeps two digits over a century: 2099 gives "2099/00".
    list.push_back(std::to_string(year) + "/" + TwoDigits((year + 1) % 100));
  }
}

int TaxYearIndexNow() {
  return std::clamp(CurrentTaxYear() - FirstTaxYearOffered(), 0, TaxYearCount() - 1);
}

std::string TaxYearStartText() { return "06Apr" + TwoDigits(CurrentTaxYear() % 100); }

std::string TaxYearEndText() { return "05Apr" + TwoDigits((CurrentTaxYear() + 1) % 100); }

int CGTRuleSet() {
  const int endYear = FirstTaxYearOffered() + TaxYearIndexNow() + 1;
  if (endYear <= 1998) return 5;
  if (endYear <= 2008) return 4;
  if (endYear <= 2010) return 3;
  if (endYear == 2011) return 2;
  return 1;
}

}  // namespace tw
