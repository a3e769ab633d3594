#pragma once
// Page breaks of a printed report. Every page repeats the date and
// identifier lines and the column titles; the title is printed on the first
// page only and later pages leave its space blank; a heading block cut by a
// page break continues at the top of the next page.
#include <vector>

#include "controls/ReportContent.h"
#include "controls/ReportLinePlan.h"

namespace tw {

using TPrintedPage = std::vector<TPlacedLine>;

// The lines a page must hold so that every page moves the report on: the
// date and identifier lines with their blank line, the title space, the
// column titles and one body line.
int MinimumPageLines(const TReportContent& content, int titleLines);

// Lines of the report as the printer counts them: title space, heading
// blocks, column titles and body (the date and identifier lines aside).
int PrintedReportLines(const TReportContent& content, int titleLines);

// Splits the report into pages of linesPerPage lines. A page that could add
// no line of the report ends the list, so it never runs on with blank pages.
std::vector<TPrintedPage> PaginateReport(const TReportContent& content, int linesPerPage,
                                         int titleLines);

}  // namespace tw
