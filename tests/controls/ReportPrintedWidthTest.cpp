// How wide a print is: what its lines draw, each cut at its column, so a
// report asks to be reduced only for what would not fit on the paper.
#include <gtest/gtest.h>

#include <functional>

#include "controls/ReportPrintedWidth.h"
#include "controls/ReportTestSupport.h"

namespace tw {
namespace {

struct TWidthOf {
  int pixels;
  int charWidth;
};

// A report of two body columns, 10 and 40 characters, with one short text
// in the first; change adds to it before the widths are taken.
TWidthOf PrintedWidth(const std::function<void(TReportContent&)>& change) {
  TReportContent r;
  r.ShowDateToday = false;
  r.ShowIdentifier = false;
  r.NoHeading = true;
  r.AddBodyText("", 10);
  r.AddBodyText("", 40);
  r.EndBodyLineHidden();
  r.AddBodyText("a", 0);
  r.EndBodyLine();
  // Has to run before the fonts and measures are taken, as both are worked out from the report's
  // content.
  change(r);
  const test::TFakeReportDevice device(72);
  const TReportFonts fonts = PrinterFonts(r, device, 1.0);
  const TReportMeasures measures = MeasureReport(r, device, fonts, false);
  return {PrintedPixelWidth(r, device, fonts, measures, "05Apr13"), measures.charWidth};
}

TEST(ReportPrintedWidth, EachLineReachesAsFarAsItDrawsAndNoFurther) {
  // AsBefore and ColumnsEnd are checked as exact widths, FirstColumnEnd as a range, and Further
  // only as wider than the plain report.
  enum TReach { AsBefore, FirstColumnEnd, ColumnsEnd, Further };
  const TWidthOf plain = PrintedWidth([](TReportContent&) {});
  const int cw = plain.charWidth;
  ASSERT_GT(cw, 0);
  EXPECT_LT(plain.pixels, 10 * cw) << "the empty second column takes no room";
  // The empty text steps over the first column so that the rule lands in the second. Its end is
  // the yardstick for the cases that must reach the right edge of the columns.
  const int columnsEnd = PrintedWidth([](TReportContent& r) {
                           r.AddBodyText("", 0);
                           r.AddBodyRule(1);
                           r.EndBodyLine();
                         }).pixels;
  EXPECT_GT(columnsEnd, 50 * cw) << "a rule runs to its column's end";
  // At 80 characters it is longer than both columns together (50), so a cut that failed could not
  // pass unnoticed.
  const std::string longText(80, 'w');
  const struct {
    const char* what;
    std::function<void(TReportContent&)> change;
    TReach reach;
  } cases[] = {
      {"empty cells",
       [](TReportContent& r) {
         r.AddBodyText("", 0);
         r.AddBodyText("  ", 0);
         r.EndBodyLine();
       },
       AsBefore},
      {"a text longer than its column, cut by the next",
       [&](TReportContent& r) {
         r.AddBodyText(longText, 0);
         // The neighbour is what cuts the long text. Its single character ends a little past the
         // first column, so the width lies between 10 and 20 characters and not near 80.
         r.AddBodyText("b", 0);
         r.EndBodyLine();
       },
       FirstColumnEnd},
      {"a right-aligned text",
       [](TReportContent& r) {
         r.AddBodyText("", 0);
         r.AddBodyRight("x", 0);
         r.EndBodyLine();
       },
       ColumnsEnd},
      {"a column title line",
       [](TReportContent& r) {
         r.NoHeading = false;
         r.AddTitleLeft("");
         r.AddTitleRight("Value");
         r.EndTitleLine();
       },
       ColumnsEnd},
      {"a centred column title",
       [](TReportContent& r) {
         r.NoHeading = false;
         r.AddTitleLeft("");
         r.AddTitleCellM("Value");
         r.EndTitleLine();
       },
       ColumnsEnd},
      {"a heading left out",
       [&](TReportContent& r) {
         // NoHeading is still true here, so even 80 characters must add nothing; the upper heading
         // case further down adds the same line with headings on.
         r.AddUpperText(longText, 50);
         r.EndUpperLine();
       },
       AsBefore},
      {"the identifier line",
       [](TReportContent& r) {
         // The identifier has its own switch and is drawn although NoHeading stays true; the same
         // holds for the date line below.
         r.ShowIdentifier = true;
         r.Identifier = std::string(30, 'i');
       },
       Further},
      {"the date line", [](TReportContent& r) { r.ShowDateToday = true; }, Further},
      {"an upper heading line",
       [&](TReportContent& r) {
         r.NoHeading = false;
         r.AddUpperText(longText, 50);
         r.EndUpperLine();
       },
       Further},
      {"a lower heading line",
       [&](TReportContent& r) {
         r.NoHeading = false;
         r.AddLowerText(longText, 50);
         r.EndLowerLine();
       },
       Further},
  };
  for (const auto& c : cases) {
    const int pixels = PrintedWidth(c.change).pixels;
    if (c.reach == AsBefore) EXPECT_EQ(pixels, plain.pixels) << c.what;
    if (c.reach == FirstColumnEnd) EXPECT_TRUE(pixels > 10 * cw && pixels < 20 * cw) << c.what;
    if (c.reach == ColumnsEnd) EXPECT_EQ(pixels, columnsEnd) << c.what;
    if (c.reach == Further) EXPECT_GT(pixels, plain.pixels) << c.what;
  }
  // A date is drawn in its three parts, wider than its text.
  const int date = PrintedWidth([](TReportContent& r) {
                     r.AddBodyText("", 0);
                     r.AddBodyDate("05Apr13", 0);
                     r.EndBodyLine();
                   }).pixels;
  const int asText = PrintedWidth([](TReportContent& r) {
                       r.AddBodyText("", 0);
                       r.AddBodyText("05Apr13", 0);
                       r.EndBodyLine();
                     }).pixels;
  EXPECT_EQ(date - asText, 3 * cw) << "ten characters for the seven of its text";
  // Even with the extra room the date ends well inside its 40-character column.
  EXPECT_LT(date, columnsEnd);
}

// A title takes the room it is drawn in: centred over the columns, and
// wider as it grows.
TEST(ReportPrintedWidth, ATitleReachesAsFarAsItIsDrawn) {
  const auto titled = [](const std::string& title) {
    return PrintedWidth([&title](TReportContent& r) {
      // The title belongs to the headings, so it would not be drawn with NoHeading left on.
      r.NoHeading = false;
      r.Title = title;
      r.TitleSize = 14;
    });
  };
  const TWidthOf shortTitle = titled("T");
  // At 72 dpi a 14-point title is 14 pixels high and 8.4 wide per character, so 60 of them take
  // 504 pixels.
  const TWidthOf longTitle = titled(std::string(60, 'T'));
  EXPECT_GT(longTitle.pixels, shortTitle.pixels);
  // A single character set at the left would end near the first column; centred over 50 columns it
  // ends past the 25th, so 20 tells the two apart.
  EXPECT_GT(shortTitle.pixels, 20 * shortTitle.charWidth) << "centred over the columns kept";
}

}  // namespace
}  // namespace tw
