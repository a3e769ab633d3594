/*
 * Checks the conversions between option numbers as stored and the values used in memory. One table
 * lists each setting's valid pairs and some numbers outside its range; two tests walk it, one
 * converting both ways, the other checking what bad numbers read as. Writing bad values and the
 * line-style functions with a fallback are tested apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "charting/OptionConversions.h"

namespace tw {
namespace {

// Each setting: its stored numbers and their in-memory values in order,
// and numbers outside the range with the value they read as.
struct ConversionRow {
  const char* setting;
  // A reference, so a row tests the shared conversion itself; that object must outlive the table.
  const TOptionConversion& conversion;
  std::vector<int> stored;
  // Paired with stored by position, so both lists need the same length. The values need not equal
  // the stored numbers: chart kinds are stored from 1 but count from 0 in memory.
  std::vector<int> memory;
  std::vector<int> outOfRange;
  // Equals the first entry of memory in each row.
  int readAs;
};

const std::vector<ConversionRow>& Rows() {
  using namespace conversion;
  // Built on the first call and then shared by the tests, which only read it.
  static const std::vector<ConversionRow> rows = {
      {"line style", kLineStyle, {0, 1, 2}, {psSolid, psDot, psDash}, {-1, 3, 99}, psSolid},
      {"average position", kAveragePosition, {0, 1}, {0, 1}, {-1, 2}, 0},
      {"average type", kAverageType, {0, 1, 2, 3}, {0, 1, 2, 3}, {-1, 4}, 0},
      {"band type", kBandType, {0, 1}, {0, 1}, {-1, 2}, 0},
      {"OCHL kind", kOchlKind, {0, 1, 2}, {0, 1, 2}, {-1, 3}, 0},
      {"stochastic kind", kStochasticKind, {0, 1, 2}, {0, 1, 2}, {-1, 3}, 0},
      {"trend mode", kTrendMode, {0, 1, 2}, {0, 1, 2}, {-1, 3}, 0},
      {"chart kind", kChartKind, {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {0, 6, -1}, 0},
      {"date mode", kDateMode, {0, 1, 2}, {0, 1, 2}, {-1, 3}, 0},
      {"date-label style", kDateLabelStyle, {1, 2}, {0, 1}, {0, 3, -2, 1000}, 0},
      {"price basis", kPriceBasis, {0, 1, 2}, {0, 1, 2}, {-1, 3}, 0},
      {"standard range", kStandardRange, {0, 1}, {0, 1}, {-1, 2}, 0},
      {"scale position", kScalePosition, {1, 2, 3}, {0, 1, 2}, {0, 4, -1}, 0},
      {"item pen style", kItemPenStyle, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {-1, 6, 255}, 0},
      {"grid kind", kGridKind, {0, 1}, {psDot, psDash}, {-1, 2}, psDot},
  };
  return rows;
}

TEST(OptionConversions, EveryStoredNumberReadsAndWritesBack) {
  for (const ConversionRow& row : Rows()) {
    SCOPED_TRACE(row.setting);
    for (std::size_t i = 0; i < row.stored.size(); ++i) {
      EXPECT_EQ(row.conversion.Read(row.stored[i]), row.memory[i]) << "stored " << row.stored[i];
      // Checking the way back as well catches two stored numbers that read as the same value.
      EXPECT_EQ(row.conversion.Write(row.memory[i]), row.stored[i]) << "memory " << row.memory[i];
    }
  }
}

TEST(OptionConversions, ANumberOutsideTheRangeReadsAsTheFirstValue) {
  for (const ConversionRow& row : Rows()) {
    SCOPED_TRACE(row.setting);
    for (int stored : row.outOfRange) EXPECT_EQ(row.conversion.Read(stored), row.readAs) << stored;
  }
}

TEST(OptionConversions, AnInMemoryValueOutsideTheRangeWritesTheFirstNumber) {
  // The first stored number is 1 here, not 0, because this setting is stored from 1.
  EXPECT_EQ(conversion::kChartKind.Write(7), 1);
  EXPECT_EQ(conversion::kScalePosition.Write(-1), 1);
  // A solid pen is a valid pen style but not one of the two grid kinds, so it is written as 0, the
  // number for dotted.
  EXPECT_EQ(conversion::kGridKind.Write(psSolid), 0);
}

// The fallback is solid unless the caller names another, and it applies to numbers outside 0 to 2
// alone: 0 with a dashed fallback still gives solid. The way back has no fallback argument and
// turns an unknown pen style into 0.
TEST(OptionConversions, LineStylesTakeTheirFallbackOutsideTheRange) {
  EXPECT_EQ(PenStyleOfLineStyle(1), psDot);
  EXPECT_EQ(PenStyleOfLineStyle(2), psDash);
  EXPECT_EQ(PenStyleOfLineStyle(3), psSolid);
  EXPECT_EQ(PenStyleOfLineStyle(3, psDot), psDot);
  EXPECT_EQ(PenStyleOfLineStyle(-7, psDash), psDash);
  EXPECT_EQ(PenStyleOfLineStyle(0, psDash), psSolid);

  EXPECT_EQ(LineStyleOfPenStyle(psSolid), 0);
  EXPECT_EQ(LineStyleOfPenStyle(psDash), 2);
  EXPECT_EQ(LineStyleOfPenStyle(psDot), 1);
  EXPECT_EQ(LineStyleOfPenStyle(4), 0);
}

}  // namespace
}  // namespace tw
