#pragma once
// One "label: value" line of a Portfolio report's upper heading block.
#include <string_view>

namespace tw {

class TReportContent;

// The label in labelWidth, ": " and the value in valueWidth, then the line
// ends.
void AddHeadingLine(TReportContent& report, std::string_view label, int labelWidth,
                    std::string_view value, int valueWidth);

}  // namespace tw
