/*
 * Checks a fixed palette of seventeen entries through its two index lookups, one giving the colour
 * value and one the name, and the fallback both share outside it.
 */
#include <gtest/gtest.h>

#include "charting/ChartColours.h"

namespace tw {
namespace {

// Blue is the high byte and red the low one, so Maroon, a dark red, is 0x000080.
struct ColourRow {
  int index;
  const char* name;
  int bbggrr;
};

TEST(ChartColours, EveryEntryKeepsItsIndexNameAndBlueGreenRedValue) {
  const ColourRow rows[] = {
      {0, "Black", 0x000000},  {1, "Maroon", 0x000080},   {2, "Green", 0x008000},
      {3, "Olive", 0x008080},  {4, "Navy", 0x800000},     {5, "Purple", 0x800080},
      {6, "Teal", 0x808000},   {7, "Gray", 0x808080},     {8, "Silver", 0xC0C0C0},
      {9, "Red", 0x0000FF},    {10, "Lime", 0x00FF00},    {11, "Yellow", 0x00FFFF},
      {12, "Blue", 0xFF0000},  {13, "Fuchsia", 0xFF00FF}, {14, "Aqua", 0xFFFF00},
      {15, "White", 0xFFFFFF}, {16, "Cream", 0xEFFFFF},
  };
  for (const ColourRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ChartColours(row.index), row.bbggrr);
    EXPECT_EQ(ChartColourName(row.index), row.name);
  }
}

TEST(ChartColours, AnIndexOutsideTheTableIsBlack) {
  // -1 and 17 lie just outside the table; the other values reach to both ends of int.
  for (int index : {-1, 17, 255, -2147483647 - 1, 2147483647}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(ChartColours(index), 0);
    EXPECT_EQ(ChartColourName(index), "Black");
  }
}

}  // namespace
}  // namespace tw
