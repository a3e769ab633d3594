// The index a colour value from a colour and line dialog is stored as.
#include <gtest/gtest.h>

#include "controls/ColorComboBoxColours.h"

namespace tw {
namespace {

TEST(ChartColourIndex, AStandardColourIsItsEntryAndAnyOtherValueIsWhite) {
  for (int i = 0; i < kChartColourCount; ++i)
    EXPECT_EQ(ChartColourIndexOfValue(kComboColours[static_cast<std::size_t>(i)].Colour), i)
        << kComboColours[static_cast<std::size_t>(i)].Name;
  struct Case {
    const char* what;
    int colour;
  } others[] = {{"a value of no entry", 0x123456},
                {"Cream, which the pickers do not offer", kComboColours[16].Colour},
                {"a negative value", -1},
                {"a value past 24 bits", 0x1000000}};
  for (const auto& c : others) EXPECT_EQ(ChartColourIndexOfValue(c.colour), 15) << c.what;
}

}  // namespace
}  // namespace tw
