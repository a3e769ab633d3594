#include <gmock/gmock.h>

#include "controls/ReportContent.h"
#include "controls/ReportNumberText.h"

namespace tw {
namespace {

using ::testing::ElementsAre;

enum class TAdder { Upper, Lower, LowerTrail, Body, BodyTrail, BodyOrDash };

struct TNumberCase {
  TAdder adder;
  bool commas;
  int width;
  int decimals;
  double value;
  const char* cell;  // the coded line of the one cell
  int recorded;
};

class NumberCells : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(NumberCells, GiveTextAndRecordedWidth) {
  const TNumberCase& c = GetParam();
  TReportContent r;
  r.ShowCommas = c.commas;
  const std::vector<std::string>* section = &r.BodyLines();
  const TReportWidths* widths = &r.BodyWidths();
  switch (c.adder) {
    case TAdder::Upper:
      r.AddUpperNumber(c.width, c.decimals, c.value);
      r.EndUpperLine();
      section = &r.UpperLines();
      widths = &r.UpperWidths();
      break;
    case TAdder::Lower:
    case TAdder::LowerTrail:
      if (c.adder == TAdder::Lower)
        r.AddLowerNumber(c.width, c.decimals, c.value);
      else
        r.AddLowerNumberTrailMinus(c.width, c.decimals, c.value);
      r.EndLowerLine();
      section = &r.LowerLines();
      widths = &r.LowerWidths();
      break;
    case TAdder::Body:
      r.AddBodyNumber(c.width, c.decimals, c.value);
      r.EndBodyLine();
      break;
    case TAdder::BodyTrail:
      r.AddBodyNumberTrailMinus(c.width, c.decimals, c.value);
      r.EndBodyLine();
      break;
    case TAdder::BodyOrDash:
      r.AddBodyNumberOrDash(c.width, c.decimals, c.value);
      r.EndBodyLine();
      break;
  }
  ASSERT_EQ(section->size(), 1u);
  EXPECT_EQ((*section)[0], c.cell);
  EXPECT_EQ(widths->Slot(1), c.recorded);
  EXPECT_EQ(r.ReportWidth(), c.recorded);
}

INSTANTIATE_TEST_SUITE_P(
    Report, NumberCells,
    ::testing::Values(TNumberCase{TAdder::Body, true, 10, 2, 1234.5, "|n     1,234.50", 12},
                      TNumberCase{TAdder::Body, false, 10, 2, 1234.5, "|n    1234.50", 10},
                      TNumberCase{TAdder::BodyTrail, false, 8, 2, -12.345, "|n    12.35-", 9},
                      TNumberCase{TAdder::BodyTrail, true, 8, 2, 12.344, "|n     12.34 ", 10},
                      TNumberCase{TAdder::BodyTrail, true, 10, 2, -1234567.5, "|n 1,234,567.50-",
                                  13},
                      TNumberCase{TAdder::BodyOrDash, true, 10, 2, 0.00004, "|r -  ", 10},
                      TNumberCase{TAdder::BodyOrDash, true, 10, 2, -0.5, "|n         0.50-", 13},
                      // A three-digit number keeps its leading spaces; a sign is never split.
                      TNumberCase{TAdder::Body, true, 6, 0, 123, "|n     123", 7},
                      TNumberCase{TAdder::Body, true, 4, 0, -1234, "|n -1,234", 5},
                      // A number longer than its column is never cut.
                      TNumberCase{TAdder::Body, true, 6, 2, 1234567, "|n 1,234,567.00", 7},
                      TNumberCase{TAdder::Upper, true, 10, 2, 1234567.891, "|n 1,234,567.89", 12},
                      // The lower block never takes commas.
                      TNumberCase{TAdder::Lower, true, 10, 2, 1234.5, "|n    1234.50", 10},
                      TNumberCase{TAdder::LowerTrail, true, 8, 2, -1234.5, "|n  1234.50-", 9}));

TEST(ReportNumberText, ThousandsCommasLeaveSignsAndPaddingWhole) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"-1234.56", "-1,234.56"},
      {"   123.00", "   123.00"},
      {"1234567", "1,234,567"},
      {"  1234 ", "  1,234 "},
      {"(1234)", "(1,234)"},
      {"12345.678", "12,345.678"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    InsertThousandsCommas(text);
    EXPECT_EQ(text, c.out) << "from \"" << c.in << "\"";
  }
}

TEST(ReportContent, FirstLineOfEachBlockFreezesItsWidths) {
  TReportContent r;
  r.AddUpperLabel("Type of security", 0);
  r.AddUpperText(":", 2);
  r.EndUpperLine();
  r.AddUpperLabel("A much longer label than before", 0);
  r.EndUpperLine();
  EXPECT_EQ(r.UpperWidths().Count(), 2);
  EXPECT_EQ(r.ReportWidth(), 18);

  r.AddLowerText("x", 10);
  r.EndLowerLine();  // narrower: the report keeps its width
  EXPECT_EQ(r.ReportWidth(), 18);

  r.AddBodyText("", 20);
  r.AddBodyDate("", 5);  // a date column is at least 10 wide
  r.EndBodyLineHidden();
  EXPECT_TRUE(r.BodyLines().empty());
  EXPECT_EQ(r.ReportWidth(), 30);
  r.AddBodyText("Alpha", 0);
  r.AddBodyText("Beta", 40);
  r.EndBodyLine();
  EXPECT_EQ(r.BodyWidths().Slot(1), 20);
  EXPECT_EQ(r.BodyWidths().Count(), 2);
  EXPECT_EQ(r.ReportWidth(), 30);
}

TEST(ReportContent, SpansRecordTheirWidthIntoEverySlotTheyCover) {
  TReportContent r;
  r.AddBodySpan2("Total", 0);
  r.AddBodySpan3("ab", 4);
  r.AddBodyCellV("v", 0);
  r.EndBodyLine();
  EXPECT_EQ(r.BodyWidths().Count(), 6);
  for (int slot : {1, 2}) EXPECT_EQ(r.BodyWidths().Slot(slot), 5);
  for (int slot : {3, 4, 5}) EXPECT_EQ(r.BodyWidths().Slot(slot), 4);
  EXPECT_EQ(r.BodyWidths().Slot(6), 1);
}

TEST(ReportContent, SurplusColumnWidthsAreIgnored) {
  TReportContent r;
  for (int i = 0; i < 25; ++i) r.AddBodyText("abc", 0);
  r.EndBodyLine();
  EXPECT_EQ(r.BodyWidths().Count(), 20);
  EXPECT_EQ(r.BodyWidths().Slot(21), 0);
  EXPECT_EQ(r.ReportWidth(), 60);
}

TEST(ReportContent, SubTitlesAreLaidOutWithTheFollowingDataLine) {
  TReportContent r;
  r.AddLowerLabel("Cash", 0);
  r.AddLowerTitleRight("Value", 0);
  r.EndLowerLine();
  r.ResetLowerWidths();
  r.AddLowerText("Bank", 20);
  r.AddLowerNumber(12, 2, 5);
  r.EndLowerLine();
  ASSERT_EQ(r.LowerLines().size(), 2u);
  EXPECT_EQ(r.LowerWidths().Slot(1), 20);
  EXPECT_EQ(r.LowerWidths().Slot(2), 12);
  EXPECT_EQ(r.ReportWidth(), 32);
}

TEST(ReportContent, ItalicsLineMarksOneLineAndItalicsBlockKeepsIt) {
  TReportContent r;
  r.SetItalicsLine(true);
  r.AddBodyText("a", 0);
  r.AddBodyRule(1);
  r.EndBodyLine();
  r.AddBodyText("b", 0);
  r.EndBodyLine();
  r.SetItalicsBlock(true);
  r.AddBodyText("c", 0);
  r.EndBodyLine();
  r.AddBodyRuleMark(2);
  r.EndLineNoWidths();
  r.SetItalicsBlock(false);
  r.AddBodyText("d", 0);
  r.EndBodyLine();
  EXPECT_THAT(r.BodyLines(), ElementsAre("|lia|-i", "|l b", "|lic", "|#i", "|l d"));
}

TEST(ReportContent, ColumnTitlesRecordNoWidths) {
  TReportContent r;
  r.AddTitleLeft("Security");
  r.AddTitleRight("Value");
  r.AddTitleCellM("Gain");
  r.AddTitleCellC("Notes");
  r.EndTitleLine();
  EXPECT_THAT(r.TitleLines(), ElementsAre("|L Security|R Value|M Gain|C Notes"));
  EXPECT_EQ(r.BodyWidths().Count(), 0);
  EXPECT_EQ(r.ReportWidth(), 0);
}

TEST(ReportContent, ASeparatorInACellTextCannotSplitTheCell) {
  TReportContent r;
  r.AddBodyText("A|B", 0);
  r.EndBodyLine();
  EXPECT_EQ(r.BodyLines()[0],
            "|l A\xA6"
            "B");
}

TEST(ReportContent, ClearEmptiesTheReportButKeepsItsWidth) {
  TReportContent r;
  r.AddUpperText("A long heading line", 0);
  r.EndUpperLine();
  r.AddBodyText("x", 0);
  r.EndBodyLine();
  r.SetItalicsBlock(true);
  r.AddBodyText("half built", 0);
  r.LeadingColumns = 3;
  const int generation = r.Generation();

  r.Clear();
  EXPECT_TRUE(r.UpperLines().empty());
  EXPECT_TRUE(r.BodyLines().empty());
  EXPECT_FALSE(r.ItalicsLine());
  EXPECT_FALSE(r.ItalicsBlock());
  EXPECT_EQ(r.LeadingColumns, 1);
  EXPECT_FALSE(r.BodyWidths().Frozen());
  EXPECT_EQ(r.Generation(), generation + 1);
  EXPECT_EQ(r.ReportWidth(), 19);

  // Rebuilt without an upper block, a narrower body cannot shrink it.
  r.AddBodyText("y", 5);
  r.EndBodyLine();
  EXPECT_EQ(r.BodyLines()[0], "|l y");
  EXPECT_EQ(r.ReportWidth(), 19);
}

}  // namespace
}  // namespace tw
