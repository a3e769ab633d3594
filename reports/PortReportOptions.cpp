#include "reports/PortReportOptions.h"

#include "core/Clock.h"
#include "core/OptPresentation.h"

namespace tw {

TPortReportOptions CurrentPortReportOptions() {
  return {ReportMargins.ValueDigits, ReportMargins.NameChars, TodayText()};
}

}  // namespace tw
