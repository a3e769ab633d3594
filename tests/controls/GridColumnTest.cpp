/*
 * Checks the short texts that describe a grid column: its type, display flags, width and decimals.
 * Builders write them, readers take the flags from fixed positions and the numbers from between
 * colons, and setters rewrite single characters. A backspace character marks the end, and a text
 * without it reads as a plain text column. TGridColumns keeps one descriptor for each column index
 * and moves it with the column.
 */
#include <gtest/gtest.h>

#include "controls/GridColumn.h"

namespace tw {
namespace {

TEST(GridColumn, BuildersWriteTheDescriptorLayout) {
  // The first character is the type, in upper case when the column is sortable. After it come the
  // flags for zero, decimal zeros, fractions and negative values, then width and decimals.
  EXPECT_EQ(RealColumnDescriptor(10, 2), "RYYNN:10:2\b");
  EXPECT_EQ(IntegerColumnDescriptor(6), "IY...:6:0\b");
  EXPECT_EQ(StringColumnDescriptor(), "S..:\b");
  EXPECT_EQ(DateColumnDescriptor(), "D....:\b");
}

TEST(GridColumn, ReadersTakeFixedPositionsAndTheNumbersBetweenColons) {
  struct Case {
    const char* descriptor;
    char type;
    bool sortable, zero, dash, keepZeros, fractions, negativeDash;
    int width, decimals;
  };
  // In rDNYY the small r is an unsortable real column, D shows zero as a dash, N drops decimal
  // zeros, and the two Y allow fractions and show negatives as a dash.
  const Case cases[] = {
      {"RYYNN:10:2\b", 'R', true, true, false, true, false, false, 10, 2},
      {"rDNYY:8:2\b", 'R', false, false, true, false, true, true, 8, 2},
      {"IY...:6:0\b", 'I', true, true, false, false, false, false, 6, 0},
      {"S..:\b", 'S', true, false, false, false, false, false, 0, 0},
      {"d....:\b", 'D', false, false, false, false, false, false, 0, 0},
      // No mark: a plain text column with every flag off.
      {"RYYYY:10:2", 'S', false, false, false, false, false, false, 0, 0},
      {"", 'S', false, false, false, false, false, false, 0, 0},
      // Malformed numbers and a missing second colon read as 0.
      {"RYYNN:1x:2\b", 'R', true, true, false, true, false, false, 0, 2},
      {"RYYNN:10\b", 'R', true, true, false, true, false, false, 0, 0},
      // A colon after the mark is not part of the descriptor.
      {"RY\b:4:1", 'R', true, true, false, false, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::string d = c.descriptor;
    EXPECT_EQ(ColumnType(d), c.type) << c.descriptor;
    EXPECT_EQ(IsColumnSortable(d), c.sortable) << c.descriptor;
    EXPECT_EQ(ShowsZero(d), c.zero) << c.descriptor;
    EXPECT_EQ(ShowsZeroAsDash(d), c.dash) << c.descriptor;
    EXPECT_EQ(KeepsDecimalZeros(d), c.keepZeros) << c.descriptor;
    EXPECT_EQ(AllowsFractions(d), c.fractions) << c.descriptor;
    EXPECT_EQ(ShowsNegativeAsDash(d), c.negativeDash) << c.descriptor;
    EXPECT_EQ(ColumnWidth(d), c.width) << c.descriptor;
    EXPECT_EQ(ColumnDecimals(d), c.decimals) << c.descriptor;
  }
}

TEST(GridColumn, SettersRewriteOneCharacterWhereTheTypeAllows) {
  TGridColumns columns;
  columns.SetColumnDescriptor(0, StringColumnDescriptor());
  columns.SetColumnDescriptor(2, RealColumnDescriptor(10, 2));
  // Column 1 was skipped when 0 and 2 were set, and 7 lies past the end; both read as empty.
  EXPECT_EQ(columns.GetColumnDescriptor(1), "");
  EXPECT_EQ(columns.GetColumnDescriptor(7), "");

  // Starting from RYYNN, each call changes one position, and together they give rDNYY with the
  // numbers untouched.
  columns.SetTrimDecimalZeros(2);
  columns.SetFractionsAllowed(2);
  columns.SetZeroAsDash(2);
  columns.SetNegativeAsDash(2);
  columns.SetColumnUnsortable(2);
  EXPECT_EQ(columns.GetColumnDescriptor(2), "rDNYY:10:2\b");
  columns.SetColumnSortable(2);
  EXPECT_EQ(columns.GetColumnDescriptor(2)[0], 'R');

  // Real-only flags leave a text column alone; short texts are not grown.
  columns.SetTrimDecimalZeros(0);
  columns.SetFractionsAllowed(0);
  EXPECT_EQ(columns.GetColumnDescriptor(0), "S..:\b");
  columns.SetColumnDescriptor(1, "S");
  // The negative flag is the fifth character, which a text of one character does not have.
  columns.SetNegativeAsDash(1);
  EXPECT_EQ(columns.GetColumnDescriptor(1), "S");
}

TEST(GridColumn, DescriptorsMoveWithTheirColumn) {
  TGridColumns columns;
  columns.SetColumnDescriptor(0, "a");
  columns.SetColumnDescriptor(1, "b");
  columns.SetColumnDescriptor(2, "c");
  // The columns between shift down by one: a, b, c becomes b, c, a.
  columns.MoveColumn(0, 2);
  EXPECT_EQ(columns.GetColumnDescriptor(0), "b");
  EXPECT_EQ(columns.GetColumnDescriptor(2), "a");
}

}  // namespace
}  // namespace tw
