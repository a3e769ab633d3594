#pragma once
// The period controls of every Specify dialog with a date range, without
// their widgets: the three date modes, the tax-year box and its texts, and
// the two limits a user types. A limit that is emptied, is no date (after
// a beep) or would cross the other limit leaves the limit as it was.
#include <string>
#include <string_view>
#include <vector>

#include "controls/ReportPeriod.h"

namespace tw {

class TDateRangeForm {
 public:
  // Starts from the stored period; in tax-year mode the texts are those of
  // its tax year.
  explicit TDateRangeForm(const TReportPeriod& period);

  // "2013/14", ... (base/TaxYears.h).
  const std::vector<std::string>& TaxYearList() const { return taxYears_; }
  const TReportPeriod& Period() const { return period_; }
  int Mode() const { return period_.DateMode; }

  // "All dates": the whole two-digit year window.
  void SelectAllDates();
  // "Choose date range": the texts stay.
  void SelectRange();
  // The tax-year button (index < 0: the box's current year) or a change of
  // the box; an index outside the list keeps the year.
  void SelectTaxYear(int index = -1);
  // Leaving a limit's edit with what it holds: true when taken.
  bool LeaveFrom(std::string_view typed);
  bool LeaveTo(std::string_view typed);

  // The period to store at OK, with the serials of its texts.
  TReportPeriod Confirmed() const;

 private:
  TReportPeriod period_;
  std::vector<std::string> taxYears_;
};

}  // namespace tw
