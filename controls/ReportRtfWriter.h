#pragma once
// A report as a rich-text file for word processors: Arial runs, tab stops
// for the columns, A4 paper with the report margins. Lines end in CR LF.
#include <string>

#include "controls/ReportContent.h"
#include "controls/ReportExportSettings.h"

namespace tw {

std::string WriteReportRtf(const TReportContent& content, const TReportExportSettings& settings);

// The colour-table entry of a colour: 1 to 16 for the sixteen standard
// colours, 0 (automatic) for any other.
int RtfColorIndex(int color);

}  // namespace tw
