#pragma once
// A report as plain text: fixed-width columns, or cells separated by tabs or
// commas for spreadsheets. Lines end in CR LF.
#include <string>

#include "controls/ReportContent.h"

namespace tw {

enum class TTextLayout { FixedWidth, TabSeparated, CommaSeparated };

// The whole file: the date and identifier lines when the report shows them,
// the title and heading lines unless it has none, then the body.
std::string WriteReportText(const TReportContent& content, TTextLayout layout,
                            const std::string& todayText);

}  // namespace tw
