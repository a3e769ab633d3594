/*
 * Checks the text form of grid cells in both directions. A cell is one string: an optional prefix
 * of marks closed by a backspace, then the visible text, padded with spaces so that numbers line
 * up. A column descriptor, also a string, decides how values are written, which reader accepts a
 * cell, which keys may be typed and how an edited cell is tidied.
 */
#include <gtest/gtest.h>

#include "controls/DataGridCell.h"
#include "controls/DataGridEdit.h"
#include "controls/GridColumn.h"

namespace tw {
namespace {

std::string Sp(int n) { return std::string(n, ' '); }

TEST(DataGridCell, MarkPrefixGivesStopAndTargetAndHidesItself) {
  const TCellMarks marks = CellMarks("21\bName");
  EXPECT_EQ(marks.Stop, 2);
  EXPECT_EQ(marks.Target, 1);
  EXPECT_EQ(VisibleCellText("21\bName"), "Name");

  struct Case {
    const char* cell;
    int stop, target;
  };
  // The character just before the backspace is not always the target: a lone digit counts as the
  // stop. A digit above 2 or a character that is no digit reads as 0, so \"39\" gives no marks and
  // \"x1\" gives a target alone.
  const Case cases[] = {{"Name", 0, 0},     {"00\bName", 0, 0}, {"39\bName", 0, 0},
                        {"x1\bName", 0, 1}, {"\bName", 0, 0},   {"1\bName", 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CellMarks(c.cell).Stop, c.stop) << c.cell;
    EXPECT_EQ(CellMarks(c.cell).Target, c.target) << c.cell;
  }
  // Setting marks keeps the visible text; values above 2 mean none.
  EXPECT_EQ(MarkedCellText("21\bName", 5, 1), "10\bName");
  // The arguments run target then stop, while the prefix holds stop then target: target 2 with
  // stop 0 is written as 02.
  EXPECT_EQ(MarkedCellText("Name", 2, 0), "02\bName");
}

TEST(DataGridCell, NumberTextsPadForTheFontAndBlankTrailingZeros) {
  struct Case {
    double value;
    int width, decimals;
    bool showZero, keepZeros, bold;
    std::string text;
  };
  // Each character short of the width is made up by two spaces: 12.50 is three short of 8 and gets
  // six. Blanked zeros become spaces, so the text keeps its length and the points still line up. A
  // number longer than the width gets no padding and is not cut. The double nearest 1.005 lies
  // just below it, hence 1.00.
  const Case cases[] = {
      {12.5, 8, 2, true, true, false, Sp(6) + "12.50"},
      {12.5, 8, 2, true, false, false, Sp(6) + "12.5 "},
      {12, 8, 2, true, false, false, Sp(6) + "12   "},
      {-3.25, 8, 2, true, true, false, Sp(7) + "-3.25"},  // a minus is one space wide
      {0, 8, 2, false, true, false, ""},
      {0, 8, 2, true, true, false, Sp(8) + "0.00"},
      {12.5, 8, 2, true, true, true, Sp(5) + "12.50"},  // bold: 3 spaces, then 3 * 3 / 4 more
      {123456.78, 5, 2, true, true, false, "123456.78"},
      {7, 6, 0, true, false, false, Sp(10) + "7"},  // no point: zeros are digits
      {1.005, 8, 2, true, true, false, Sp(8) + "1.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridNumberText(c.value, c.width, c.decimals, c.showZero, c.keepZeros, c.bold), c.text)
        << c.value << " width " << c.width;
  }
}

// With width 8 and two decimals, four places come before the units digit. At two spaces each, less
// one, that makes 7; width 6 without decimals has five places and gets 9.
TEST(DataGridCell, DashesStandForHiddenValues) {
  // The dash sits under the units digit of the column's numbers.
  EXPECT_EQ(DashPlaceholder(8, 2, false), Sp(7) + "-");
  EXPECT_EQ(DashPlaceholder(8, 2, true), Sp(3) + "-");
  EXPECT_EQ(DashPlaceholder(6, 0, false), Sp(9) + "-");
  EXPECT_EQ(DashPlaceholder(0, 0, false), "-");

  // Both columns are 8 wide with two decimals, but the first hides zeros and the second hides
  // negatives. Each still shows the value that the other one hides.
  const std::string zeroDash = "RDYNN:8:2\b";
  const std::string negativeDash = "RYYNY:8:2\b";
  EXPECT_EQ(RealCellText(0, zeroDash, false), Sp(7) + "-");
  EXPECT_EQ(RealCellText(1.5, zeroDash, false), Sp(8) + "1.50");
  EXPECT_EQ(RealCellText(-1.5, negativeDash, false), Sp(7) + "-");
  EXPECT_EQ(RealCellText(0, negativeDash, false), Sp(8) + "0.00");

  EXPECT_EQ(TextCellText("", "SD.:\b"), "-");
  EXPECT_EQ(TextCellText("", StringColumnDescriptor()), "");
  EXPECT_EQ(DateCellText("", false), Sp(7) + "-");
  EXPECT_EQ(DateCellText("05Apr13", false), "  05Apr13");
}

// A reader skips the marks and the padding, and takes a minus at the end as a sign. A lone dash
// reads as 0 or as no date. In a fraction column 5.3/8 means 5 and 3/8, that is 5.375. A column of
// another type gives 0 or an empty text and no attempt to convert.
TEST(DataGridCell, ReadersTakeTheVisibleTextOfTheirOwnType) {
  const std::string real = RealColumnDescriptor(8, 2);
  const std::string fraction = "RYYYN:8:2\b";
  EXPECT_DOUBLE_EQ(RealCellValue(Sp(6) + "12.5 ", real), 12.5);
  EXPECT_DOUBLE_EQ(RealCellValue("10\b  12.50", real), 12.5);
  EXPECT_DOUBLE_EQ(RealCellValue("12.50-", real), -12.5);
  EXPECT_DOUBLE_EQ(RealCellValue("   -", real), 0);
  EXPECT_DOUBLE_EQ(RealCellValue("5.3/8", fraction), 5.375);
  EXPECT_DOUBLE_EQ(RealCellValue("12.5", StringColumnDescriptor()), 0);

  EXPECT_EQ(StringCellValue("21\bName", StringColumnDescriptor()), "Name");
  EXPECT_EQ(StringCellValue("Name", real), "");
  EXPECT_EQ(StringCellValue("Name", ""), "Name");  // no descriptor: a text column

  EXPECT_EQ(DateCellValue("  05Apr13", DateColumnDescriptor()), "05Apr13");
  EXPECT_EQ(DateCellValue("   -", DateColumnDescriptor()), "");
  EXPECT_EQ(DateCellValue("  05Apr13", StringColumnDescriptor()), "");
}

TEST(DataGridEdit, KeyFiltersFollowTheColumnType) {
  const std::string integer = IntegerColumnDescriptor(6);
  const std::string real = RealColumnDescriptor(8, 2);
  const std::string fraction = "RYYYN:8:2\b";
  struct Case {
    const std::string* descriptor;
    const char* text;
    char key;
    bool accepted;
  };
  // Each key is judged against the text already typed. A number takes one point, and a slash needs
  // a fraction column, a digit after the point and no earlier slash. Backspace and Enter must pass
  // in any case, or the user could neither correct nor finish an entry.
  const Case cases[] = {
      {&integer, "12", '5', true},      {&integer, "12", '.', false},
      {&integer, "12", '-', false},     {&integer, "12", '\b', true},
      {&integer, "12", '\r', true},     {&real, "12", '.', true},
      {&real, "12.5", '.', false},      {&real, "12", '-', false},
      {&real, "12", '/', false},        {&fraction, "12.3", '/', true},
      {&fraction, "12.", '/', false},   {&fraction, "12", '/', false},
      {&fraction, "12.3/", '/', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AcceptsGridEditKey(*c.descriptor, c.text, c.key), c.accepted)
        << *c.descriptor << " '" << c.text << "' + " << c.key;
  }
  EXPECT_TRUE(AcceptsGridEditKey(StringColumnDescriptor(), "", '-'));
}

TEST(DataGridEdit, EditedCellsAreNormalisedOrRestored) {
  const std::string real = RealColumnDescriptor(8, 2);
  const std::string fraction = "RYYYN:8:2\b";
  const std::string saved = "  previous";
  struct Case {
    const std::string descriptor;
    const char* typed;
    std::string cell;
  };
  // Text that cannot be read brings back the saved cell, as with 31 April. An empty entry becomes
  // 0.00 in a plain number column but restores the old cell in a fraction column. Plain text keeps
  // its spaces.
  const Case cases[] = {
      {real, "12.5", Sp(6) + "12.50"},
      {real, "12.5-", Sp(6) + "12.50"},  // stored without sign
      {real, "", Sp(8) + "0.00"},
      {real, "1..2", saved},
      {fraction, "12.3/4", Sp(6) + "12.75"},
      {fraction, "", saved},
      {DateColumnDescriptor(), "5/3/13", "  05Mar13"},
      {DateColumnDescriptor(), "31.4.13", saved},
      {StringColumnDescriptor(), " as typed ", " as typed "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormaliseEditedCell(c.descriptor, c.typed, saved, false), c.cell) << c.typed;
  }
}

}  // namespace
}  // namespace tw
