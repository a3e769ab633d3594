/*
 * Takes the layout settings and today's date, in TPortReportOptions' field order.
 */
#include "reports/PortReportOptions.h"

#include "base/Clock.h"
#include "settings/OptPresentation.h"

namespace tw {

TPortReportOptions CurrentPortReportOptions() {
  return {ReportMargins.ValueDigits, ReportMargins.NameChars, TodayText()};
}

}  // namespace tw
