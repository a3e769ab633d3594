#pragma once
// The date range steps of a report's Specify dialog, taken by its form.
#include <functional>
#include <string_view>
#include <utility>

#include "controls/ui/DateRangeGroup.h"

namespace tw {

// form: one whose Dates() hold the period, with SelectAllDates,
// SelectRange, SelectTaxYear, LeaveFrom and LeaveTo; changed follows each
// step. The form must outlive the group.
template <class Form>
TDateRangeSteps FormDateSteps(Form& form, std::function<void()> changed) {
  return {[&form]() -> const TReportPeriod& { return form.Dates().Period(); },
          [&form] { form.SelectAllDates(); },
          [&form] { form.SelectRange(); },
          [&form](int index) { form.SelectTaxYear(index); },
          [&form](bool from, std::string_view typed) {
            return from ? form.LeaveFrom(typed) : form.LeaveTo(typed);
          },
          std::move(changed)};
}

}  // namespace tw
