#pragma once
// The name-check page's shown entries as a report for printing and
// export: the page's title, the active filter, the column titles and one
// line per shown entry.
#include "controls/ReportContent.h"

namespace tw {

class TNameCheckPage;

void BuildNameCheckReport(TNameCheckPage& page, TReportContent& content);

}  // namespace tw
