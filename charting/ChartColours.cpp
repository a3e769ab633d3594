#include "charting/ChartColours.h"

#include "controls/ColorComboBoxColours.h"

namespace tw {

namespace {

// The colour pickers show the same table, so a picker's item index is the
// stored colour index.
const TNamedColour& Entry(int index) {
  static_assert(kComboColours.size() == kChartColourEntries);
  if (index < 0 || index >= kChartColourEntries) index = kChartBlack;
  return kComboColours[static_cast<std::size_t>(index)];
}

}  // namespace

int ChartColours(int index) { return Entry(index).Colour; }

std::string_view ChartColourName(int index) { return Entry(index).Name; }

}  // namespace tw
