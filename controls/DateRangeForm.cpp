#include "controls/DateRangeForm.h"

#include "base/ReportChoices.h"
#include "base/TaxYears.h"

namespace tw {

TDateRangeForm::TDateRangeForm(const TReportPeriod& period) : period_(period) {
  FillTaxYearList(taxYears_);
  if (period_.DateMode == PeriodTaxYear) SelectTaxYear(period_.TaxYearIndex);
}

void TDateRangeForm::SelectAllDates() {
  period_.DateMode = PeriodAll;
  tw::SelectAllDates(period_);
}

void TDateRangeForm::SelectRange() { period_.DateMode = PeriodRange; }

void TDateRangeForm::SelectTaxYear(int index) {
  if (index < 0) index = period_.TaxYearIndex;
  period_.DateMode = PeriodTaxYear;
  if (index < static_cast<int>(taxYears_.size())) tw::SelectTaxYear(period_, index);
}

// TakeDateFrom/To refuse an empty text without a beep and a non-date after
// one; either way the old text stays, which is what the user sees put back.
bool TDateRangeForm::LeaveFrom(std::string_view typed) { return TakeDateFrom(period_, typed); }
bool TDateRangeForm::LeaveTo(std::string_view typed) { return TakeDateTo(period_, typed); }

TReportPeriod TDateRangeForm::Confirmed() const {
  TReportPeriod period = period_;
  ComputePeriodSerials(period);
  return period;
}

}  // namespace tw
