#include <gtest/gtest.h>

#include "controls/DataGridTitle.h"

namespace tw {
namespace {

// A font whose spaces are 3 pixels and every other character 6.
int TestWidth(const std::string& text) {
  int width = 0;
  for (char c : text) width += c == ' ' ? 3 : 6;
  return width;
}

// "Price" is 30 pixels; a 64-pixel column leaves 60 to fill.
TEST(DataGridTitle, AlignmentPadsToOneSpaceShortOfTheColumn) {
  EXPECT_EQ(AlignmentPrefix("Price", 'R', 64, TestWidth), std::string(9, ' '));
  EXPECT_EQ(AlignmentPrefix("Price", 'C', 64, TestWidth), std::string(4, ' '));
  EXPECT_EQ(AlignmentPrefix("Price", 'L', 64, TestWidth), "");
  EXPECT_EQ(AlignmentPrefix("Price", 'X', 64, TestWidth), "");
  // A title as wide as the column gets no padding.
  EXPECT_EQ(AlignmentPrefix("Longer title", 'R', 40, TestWidth), "");
}

TEST(DataGridTitle, TwoHeaderRowsSplitAtTheBackspaceWithTheirOwnAlignment) {
  const auto rows = TitleCells("C\tFirst\bR\tSecond", 'L', 2, 1, 64, TestWidth);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], std::string(4, ' ') + "First");
  EXPECT_EQ(rows[1], std::string(7, ' ') + "Second");
  // Without the backspace both rows stay blank.
  EXPECT_EQ(TitleCells("Price", 'R', 2, 1, 64, TestWidth), (std::vector<std::string>{"", ""}));
}

TEST(DataGridTitle, OneHeaderRowHoldsOneToThreeLines) {
  EXPECT_EQ(TitleCells("Price", 'R', 1, 1, 64, TestWidth)[0], std::string(9, ' ') + "Price");
  EXPECT_EQ(TitleCells("Buy\tPrice\tExtra", 'L', 1, 2, 64, TestWidth)[0], "Buy\tPrice");
  EXPECT_EQ(TitleCells("Buy", 'L', 1, 3, 64, TestWidth)[0], "Buy\t\t");
  EXPECT_EQ(TitleCells("Buy\tPrice", 'R', 1, 2, 64, TestWidth)[0],
            std::string(13, ' ') + "Buy\t" + std::string(9, ' ') + "Price");
}

}  // namespace
}  // namespace tw
