/*
 * Writes a heading line as three cells, the colon in its own, so lines sharing a labelWidth align
 * their colons.
 */
#include "reports/HeadingLine.h"

#include "controls/ReportContent.h"

namespace tw {

void AddHeadingLine(TReportContent& report, std::string_view label, int labelWidth,
                    std::string_view value, int valueWidth) {
  report.AddUpperLabel(label, labelWidth);
  report.AddUpperLabel(":", 2);
  report.AddUpperText(value, valueWidth);
  report.EndUpperLine();
}

}  // namespace tw
