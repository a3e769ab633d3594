#pragma once
// A report as an HTML page: the title and heading blocks in wide tables, the
// column titles and body in one narrow table. Lines end in CR LF; the page
// is UTF-8, as it says, for the browsers and programs that read it.
#include <string>

#include "controls/ReportContent.h"
#include "controls/ReportRichCell.h"

namespace tw {

std::string WriteReportHtml(const TReportContent& content, const TRuleCharWidths& ruleChars);

}  // namespace tw
