#pragma once
// The header caption's description of what one name shows: the item
// descriptions of its shown items, in the header's order, each starting
// with ": " (": Price: Ave of 20"). The item table provides them.
#include <string>
#include <string_view>

#include "charting/PlotNameData.h"

namespace tw {

std::string ShownItemDescriptions(const TPlotNameData& items, std::string_view comparedName);

}  // namespace tw
