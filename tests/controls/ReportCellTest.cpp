#include <gmock/gmock.h>

#include "controls/ReportCell.h"
#include "controls/ReportLinePlan.h"

namespace tw {
namespace {

TReportWidths Widths(std::initializer_list<int> slots) {
  TReportWidths widths;
  for (int w : slots) widths.Record(w);
  return widths;
}

TEST(ReportCell, SpansSkipTheSlotsTheyConsume) {
  const auto cells = SplitCodedLine("|l Smith|2iTotal|n  12.50|v x|3 y|r z");
  ASSERT_EQ(cells.size(), 6u);
  const int numbers[] = {1, 2, 4, 5, 7, 10};
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i].number, numbers[i]) << i;
  EXPECT_TRUE(cells[1].italic);
  EXPECT_EQ(cells[1].text, "Total");
  EXPECT_EQ(cells[2].text, " 12.50");
  EXPECT_FALSE(cells[4].last);
  EXPECT_TRUE(cells[5].last);
}

TEST(ReportCell, PlainAndEmptyLines) {
  EXPECT_TRUE(SplitCodedLine("").empty());
  const auto cells = SplitCodedLine("05Apr13");
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].code, 'l');
  EXPECT_EQ(cells[0].text, "05Apr13");
  // Heads without text, and a lone separator at the end.
  const auto heads = SplitCodedLine("|- |= |");
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0].text, "");
  EXPECT_EQ(heads[1].code, '=');
}

TEST(ReportCell, OnlyTheFirst255CharactersOfACellAreRead) {
  const std::string line = "|l " + std::string(300, 'a') + "|r lost";
  const auto cells = SplitCodedLine(line);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].text.size(), 255u);

  const std::string exactLine = "|l " + std::string(255, 'b') + "|r kept";
  const auto exact = SplitCodedLine(exactLine);
  ASSERT_EQ(exact.size(), 2u);
  EXPECT_EQ(exact[1].text, "kept");
}

TEST(ReportCell, WidthsFollowTheCodeRules) {
  const TReportWidths widths = Widths({10, 20, 30, 40});
  const struct {
    const char* line;
    int cell;  // index of the cell in the line
    int codeWidth;
    int drawnWidth;
  } cases[] = {
      {"|l a|l b", 1, 20, 255},               // the last cell runs to the edge
      {"|l a|r b", 1, 20, 20},                // unless right-aligned
      {"|l a|M b", 1, 20, 20},                //
      {"|l a|- ", 1, 20, 20},                 // or a rule
      {"|l a|n 1", 1, 20, 255},               // a number is aligned on its point
      {"|2 a|l b", 0, 30, 30},                //
      {"|l a|3 b|l c", 1, 90, 90},            //
      {"|t a|l b", 0, 12, 12},                //
      {"|t a|w b|l c", 1, 18, 18},            // completes t to two columns
      {"|t a|v b|l c", 1, 48, 48},            // one column wider
      {"|C a|r b", 0, 255, 255},              //
      {"|l a|l b|l c|l d|l e|r f", 5, 0, 0},  // no slot beyond those recorded
  };
  for (const auto& c : cases) {
    const auto cells = SplitCodedLine(c.line);
    EXPECT_EQ(CodeWidth(cells[c.cell], widths), c.codeWidth) << c.line;
    EXPECT_EQ(DrawnWidth(cells[c.cell], widths), c.drawnWidth) << c.line;
  }
}

std::vector<int> Columns(const std::vector<TPlacedCell>& cells) {
  std::vector<int> columns;
  for (const TPlacedCell& cell : cells) columns.push_back(cell.column);
  return columns;
}

TEST(ReportCell, SmartSideScrollHidesColumnsAfterTheLeadingOnes) {
  const TReportWidths widths = Widths({10, 5, 7, 8, 9});
  const std::string line = "|l a|l b|l c|l d|r e";
  using ::testing::ElementsAre;

  EXPECT_THAT(Columns(PlaceCells(line, TReportLayout::Body, widths, {true, 2, 1})),
              ElementsAre(1, 11, 16, 23, 31));
  const auto scrolled = PlaceCells(line, TReportLayout::Body, widths, {true, 2, 2});
  EXPECT_THAT(Columns(scrolled), ElementsAre(1, 11, 16, 24));
  EXPECT_EQ(scrolled[2].cell.text, "d");
  // Heading blocks stay where they are.
  EXPECT_THAT(Columns(PlaceCells(line, TReportLayout::Lower, widths, {true, 2, 3})),
              ElementsAre(1, 11, 16, 23, 31));
  // Plain scrolling moves every line by whole characters.
  EXPECT_THAT(Columns(PlaceCells(line, TReportLayout::Upper, widths, {false, 2, 3})),
              ElementsAre(-1, 9, 14, 21, 29));
}

}  // namespace
}  // namespace tw
