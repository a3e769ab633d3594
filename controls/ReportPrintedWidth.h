#pragma once
// How wide a printed report is: what its lines draw, not the columns it
// keeps. A report may keep columns for texts it has none of (a Reference
// column whose entries are all empty); such columns take no room on paper,
// so a report whose drawn lines fit the page is printed without asking.
#include <string>

#include "controls/ReportMeasures.h"

namespace tw {

// Pixels from the left edge of the printed lines to the right end of the
// furthest text or rule the print draws (the title as centred there, the
// date and the identifier lines included), and three characters more, as
// the report pixel width keeps after the report's last column.
int PrintedPixelWidth(const TReportContent& content, const TReportDevice& device,
                      const TReportFonts& fonts, const TReportMeasures& measures,
                      const std::string& todayText);

}  // namespace tw
