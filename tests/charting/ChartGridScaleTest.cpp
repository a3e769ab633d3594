/*
 * Checks how a chart axis chooses its steps, places ticks, labels and grid lines, and writes its
 * captions, by reading back the calls that a recording canvas took. ValueScale and DateScale build
 * a scale over a fixed plot, a test then changes the few fields it is about, and Draw or a single
 * step method runs. Texts and TextsOnly narrow the recorded calls down to strings, and Has looks
 * for an exact match among them. The expected coordinates follow from the plot edges set in the
 * two builders, so changing an edge there means working out the expected strings again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/DateSerial.h"
#include "charting/ChartGridScale.h"
#include "charting/RecordingCanvas.h"

namespace tw {
namespace {

// The recording canvas with the sample date text as wide as a chart font
// makes it, so the step rules can be checked against worked figures.
class TSampleWidthCanvas : public TRecordingCanvas {
 public:
  // At the recording canvas's 6 pixels a character these seven characters would measure 42. The
  // date step depends on this width, so the 45 is what the figures in the date step table rest on.
  int TextWidth(std::string_view text) override {
    return text == "29Dec09" ? 45 : TRecordingCanvas::TextWidth(text);
  }
};

// DMYToSerial is given a two-digit year here, so 2013 goes in as 13. A year outside the two-digit
// window therefore can't be written with this helper, and the tests that need one count days
// instead.
double Date(int day, int month, int year) { return DMYToSerial(day, month, year % 100); }

std::vector<std::string> Texts(const TRecordingCanvas& canvas) {
  std::vector<std::string> texts;
  // Searching backwards from position 0 can match only at the very start, so this is a prefix test
  // and a caption that contains "Text " later on doesn't count.
  for (const std::string& call : canvas.Calls())
    if (call.rfind("Text ", 0) == 0) texts.push_back(call);
  return texts;
}

std::vector<std::string> TextsOnly(const TRecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const std::string& call : Texts(canvas)) {
    // "Text x y caption": the caption after the second number.
    const std::size_t afterX = call.find(' ', 5);
    // Cuts at the space after the second number and keeps the rest untouched, including padding:
    // "Text 63 44   100" has that space at index 10, so the caption is "  100" with its two
    // leading spaces.
    texts.push_back(call.substr(call.find(' ', afterX + 1) + 1));
  }
  return texts;
}

// Compares whole strings, not parts of them, so looking for "0.01" isn't satisfied by a label
// "0.015".
bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The plot is 500 columns by 400 rows. Over 0 to 100 that makes 4 rows a unit, so 50 lands on row
// 450 - 200 = 250. The frame keeps a pointer to the canvas, which must therefore outlive the
// returned scale. With scaleMode false the same frame draws grid lines instead of a labelled axis.
TChartGridScale ValueScale(ICanvas& canvas, double bottom, double top, bool scaleMode = true) {
  TChartGridScale scale(kValueAxis, scaleMode);
  scale.Frame = {.ValueTop = top,
                 .ValueBottom = bottom,
                 .PlotLeft = 100,
                 .PlotRight = 600,
                 .PlotTop = 50,
                 .PlotBottom = 450,
                 .LogScale = false,
                 .Drawable = true,
                 .Canvas = &canvas};
  return scale;
}

// The width spreads over the days between from and to: 30 days on 700 pixels are 23.3 pixels a
// day, so the second day stands at column 73. Column 50 is always the from date.
TChartGridScale DateScale(ICanvas& canvas, double from, double to, int width,
                          bool scaleMode = true) {
  TChartGridScale scale(kDateAxis, scaleMode);
  scale.Frame = {.DateFrom = from,
                 .DateTo = to,
                 .PlotLeft = 50,
                 .PlotRight = 50 + width,
                 .PlotTop = 20,
                 .PlotBottom = 300,
                 .Drawable = true,
                 .Canvas = &canvas};
  return scale;
}

TEST(ChartGridScale, ValueStepsFollowThePlotHeightAndTheTextHeight) {
  // The steps keep labels apart: 0 to 100 on 400 rows with step 5 gives 20 rows a label, more than
  // the 13-pixel text. In the log row, 900 to 1000 covers about 9 pixels while 950 to 1000 would
  // cover about 4. In the last row the plot is 10 pixels high, less than one line of text, and the
  // step may exceed the whole range.
  const struct {
    const char* name;
    double bottom, top;
    int height, font;
    bool log;
    double step;
  } rows[] = {
      {"0 .. 100 with 13-pixel text", 0, 100, 400, 9, false, 5},
      {"0.012 .. 0.019", 0.012, 0.019, 400, 8, false, 0.001},
      {"hundreds of thousands", 0, 200000, 400, 8, false, 10000},
      {"log 10 .. 1000: a step under 8 pixels takes the next", 10, 1000, 400, 8, true, 100},
      {"log over 0 counts as linear", 0, 100, 400, 9, true, 5},
      {"a range smaller than the step", 1.000, 1.004, 10, 8, false, 0.02},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TRecordingCanvas canvas;
    // ChooseValueStep runs here without Draw, so the font is set on the canvas itself and not
    // through the scale's FontSize.
    canvas.SetFontSize(row.font);
    TChartGridScale scale = ValueScale(canvas, row.bottom, row.top);
    scale.Frame.PlotBottom = scale.Frame.PlotTop + row.height;
    scale.Frame.LogScale = row.log;
    // Steps such as 0.001 and 0.02 have no exact binary form, so they are compared with a
    // tolerance.
    EXPECT_NEAR(scale.ChooseValueStep(), row.step, 1e-12);
  }
}

TEST(ChartGridScale, ValueLabelsTakeTheirDecimalsAndUnitsFromTheStepAndTheTop) {
  const struct {
    const char* name;
    double bottom, top;
    const char* label;
    const char* absent;
  } rows[] = {
      {"whole numbers", 0, 100, "  100", "100.0"},
      {"three decimals", 0.012, 0.019, "0.015", "0.01"},
      {"thousands above 99999", 0, 200000, "  100", "100000"},
      {"millions above 99999999", 0, 200000000, "  100", "100000"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TRecordingCanvas canvas;
    TChartGridScale scale = ValueScale(canvas, row.bottom, row.top);
    scale.FontSize = 9;
    scale.Draw();
    const std::vector<std::string> labels = TextsOnly(canvas);
    // Each row pairs a label that must appear with one that a wrong unit or number of decimals
    // would give. With a top of 200000 the value 100000 reads "  100", and the undivided "100000"
    // must be missing.
    EXPECT_TRUE(Has(labels, row.label));
    EXPECT_FALSE(Has(labels, row.absent));
  }
}

// Every label of an axis, bottom to top, as the left side writes them.
std::vector<std::string> AxisLabels(double bottom, double top, int height, bool log) {
  TRecordingCanvas canvas;
  TChartGridScale scale = ValueScale(canvas, bottom, top);
  scale.Frame.PlotBottom = scale.Frame.PlotTop + height;
  scale.Frame.LogScale = log;
  scale.Draw();
  return TextsOnly(canvas);
}

// Labels in thousands or millions take their decimals from the step in
// those units, so a step of a fraction of a thousand is not written as
// the same whole number again and again.
TEST(ChartGridScale, NeighbouringValueLabelsNeverReadAlike) {
  using Labels = std::vector<std::string>;
  // The decimals come from the step after dividing by the unit: 200 is 0.2 thousand and needs one,
  // 20 is 0.02 thousand and needs two. Shorter captions are padded to five characters, while
  // "200.02" simply runs to six.
  const struct {
    const char* name;
    double bottom, top;
    int height;
    bool log;
    Labels labels;
  } rows[] = {
      {"a portfolio total near 570,000, step 200",
       574000,
       575000,
       100,
       false,
       {"574.0", "574.2", "574.4", "574.6", "574.8", "575.0"}},
      {"near 570,000 with step 500",
       573000,
       576000,
       120,
       false,
       {"573.0", "573.5", "574.0", "574.5", "575.0", "575.5", "576.0"}},
      {"thousands, step 20",
       200000,
       200100,
       100,
       false,
       {"200.00", "200.02", "200.04", "200.06", "200.08", "200.10"}},
      {"millions, step 200,000",
       570000000,
       571000000,
       100,
       false,
       {"570.0", "570.2", "570.4", "570.6", "570.8", "571.0"}},
      {"millions, whole steps",
       500000000,
       520000000,
       100,
       false,
       {"  500", "  505", "  510", "  515", "  520"}},
      {"below 99999 nothing is divided",
       1000,
       1100,
       100,
       false,
       {" 1000", " 1020", " 1040", " 1060", " 1080", " 1100"}},
      {"log ticks below a whole step", 0.5, 2.5, 60, true, {"  0.6", "    1", "    2"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Comparing the whole list also checks the bottom to top order and that there are no extra
    // labels.
    EXPECT_EQ(AxisLabels(row.bottom, row.top, row.height, row.log), row.labels);
  }
}

TEST(ChartGridScale, LabelsStandLeftRightOrOnBothSides) {
  TRecordingCanvas canvas;
  TChartGridScale scale = ValueScale(canvas, 0, 100);
  scale.FontSize = 9;  // 6-pixel characters, 13-pixel lines, 5-pixel ticks
  // Position 2 labels both sides and position 1, used further down, the right side alone.
  scale.ScalePosition = 2;
  scale.Draw();
  const std::vector<std::string> texts = Texts(canvas);
  // 100 stands at the top row, 50: ending 2 pixels left of the left tick,
  // and starting 2 right of the right one without its leading spaces.
  EXPECT_TRUE(Has(texts, "Text 63 44   100"));
  // The right tick ends at 606, and 2 more gives 608. On the left the tick starts at 95, so the
  // five padded characters begin at 95 - 2 - 30 = 63.
  EXPECT_TRUE(Has(texts, "Text 608 44 100"));
  const std::vector<std::string> calls = canvas.Calls();
  EXPECT_TRUE(Has(calls, "Line 100 50 100 450"));
  EXPECT_TRUE(Has(calls, "Line 600 50 600 450"));
  EXPECT_TRUE(Has(calls, "Line 95 250 100 250"));  // the tick at 50
  EXPECT_TRUE(Has(calls, "Line 601 250 606 250"));

  // Both draws go to the same canvas. Without clearing it, the lines of the first draw would still
  // be found and the checks for missing calls would fail.
  canvas.ClearCalls();
  scale.ScalePosition = 1;
  scale.Draw();
  EXPECT_FALSE(Has(canvas.Calls(), "Line 100 50 100 450"));
  EXPECT_TRUE(Has(canvas.Calls(), "Line 98 250 100 250"));  // 2 pixels on the bare side
  EXPECT_FALSE(Has(Texts(canvas), "Text 63 44   100"));
}

TEST(ChartGridScale, TheBasisLineCrossesThePlotOnlyAtTheBasisValue) {
  for (double basis : {100.0, 0.0}) {
    TRecordingCanvas canvas;
    TChartGridScale scale = ValueScale(canvas, 50, 250);
    scale.BasisLabel = basis;
    scale.Draw();
    // 50 to 250 on 400 rows is 2 rows a unit, so the basis 100 stands at 450 - 100 = 350. A basis
    // of 0 lies below the range and must leave that row without a full-width line.
    EXPECT_EQ(Has(canvas.Calls(), "Line 100 350 600 350"), basis == 100) << basis;
  }
}

TEST(ChartGridScale, ALogAxisAddsTicksBelowItsFirstStep) {
  TRecordingCanvas canvas;
  TChartGridScale scale = ValueScale(canvas, 1, 100);
  scale.Frame.LogScale = true;
  scale.Draw();
  const std::vector<std::string> labels = TextsOnly(canvas);
  for (const char* label : {"    2", "    4", "    6", "   10", "   50", "  100"})
    EXPECT_TRUE(Has(labels, label)) << label;
  EXPECT_FALSE(Has(labels, "    8"));  // the last before the step is left out
}

TEST(ChartGridScale, NothingIsDrawnWithoutAProperRange) {
  TRecordingCanvas canvas;
  TChartGridScale notDrawable = ValueScale(canvas, 0, 100);
  notDrawable.Frame.Drawable = false;
  notDrawable.Draw();
  // Equal ends leave a range of zero, which has no height to divide into steps, even though the
  // frame is marked drawable.
  TChartGridScale flat = ValueScale(canvas, 100, 100);
  flat.Draw();
  // Rules out line calls alone; other recorded calls, such as pen or font changes, would not fail
  // the test.
  for (const std::string& call : canvas.Calls()) EXPECT_NE(call.rfind("Line", 0), 0u) << call;
}

TEST(ChartGridScale, ValueGridsLeaveOutTheBottomAndDrawInTheirStyle) {
  TRecordingCanvas squares;
  TChartGridScale squareGrid = ValueScale(squares, 0, 100, false);
  squareGrid.LineStyle = kGridDottedSquares;
  squareGrid.Frame.LineThickness = 2;
  squareGrid.Draw();
  const std::vector<std::string> calls = squares.Calls();
  // A row of 2 x 2 squares along 104 .. 600 at 100 (row 50), every 496 / 99.
  EXPECT_TRUE(Has(calls, "Fill 104 49 106 51"));
  EXPECT_TRUE(Has(calls, "Fill 109 49 111 51"));
  // Squares 2 pixels high start one row above their line, as 49 does for row 50. Squares on the
  // bottom row 450 would therefore carry the number 449.
  EXPECT_EQ(
      std::count_if(calls.begin(), calls.end(),
                    [](const std::string& c) { return c.find(" 449 ") != std::string::npos; }),
      0);  // no line at the bottom
  for (const std::string& c : calls) EXPECT_NE(c.rfind("Text ", 0), 0u) << c;

  TRecordingCanvas dots;
  TChartGridScale dotGrid = ValueScale(dots, 0, 100, false);
  dotGrid.LineStyle = kGridPenDots;
  dotGrid.Frame.LineThickness = 2;
  dotGrid.Draw();
  // Grid lines start 4 pixels inside the left edge, at 104 instead of 100.
  EXPECT_TRUE(Has(dots.Calls(), "Line 104 50 600 50"));
  EXPECT_TRUE(Has(dots.Calls(), "Line 104 49 600 49"));  // stacked upwards
  EXPECT_TRUE(Has(dots.Calls(), "Pen 000000 1 dotted"));
  EXPECT_FALSE(Has(dots.Calls(), "Line 104 450 600 450"));
}

TEST(ChartGridScale, DateStepsFollowTheSpanAndTheLabelWidth) {
  // Here e is a number of days worked out from the plot width and the label width, and the span is
  // measured against it. With e = 14, a span of 13 is under e and steps by single days, while 195
  // is just under 14 x 14 = 196 and still steps by 14 days. Style 1 is the one-line form and 0 the
  // two-line form.
  const struct {
    const char* name;
    double span;
    int width;
    uint8_t style;
    int days, months, years;
  } rows[] = {
      {"30 days on 700 pixels: e = 14", 30, 700, 1, 7, 0, 0},
      {"under e days", 13, 700, 1, 1, 0, 0},
      {"under 14e", 195, 700, 1, 14, 0, 0},
      {"a month", 400, 700, 1, 0, 1, 0},
      {"four months on two lines only", 2500, 700, 0, 0, 4, 0},
      {"six months on one line", 2500, 700, 1, 0, 6, 0},
      {"twenty years on a narrow plot", 7305, 100, 0, 0, 0, 10},
      {"ten years on a narrow plot", 3652, 100, 0, 0, 0, 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TSampleWidthCanvas canvas;
    TChartGridScale scale = DateScale(canvas, 40000, 40000 + row.span, row.width);
    scale.ChooseDateStep(row.style);
    // Exactly one of the three steps is nonzero in each row, so checking all three also shows that
    // the unit is unambiguous.
    EXPECT_EQ(scale.DayStep, row.days);
    EXPECT_EQ(scale.MonthStep, row.months);
    EXPECT_EQ(scale.YearStep, row.years);
  }
}

TEST(ChartGridScale, FirstTicksGroupFromOneAndTicksKeepGoingAcrossTheCenturyWindow) {
  // Months and years are grouped counting from 1: quarters start in months 1, 4, 7 and 10, and
  // decades in 1991 and 2001, so both 1999 and 2000 go back to 1991. A step in days goes back one
  // full step from the start date instead.
  const struct {
    const char* name;
    double from;
    int days, months, years;
    double first, second;
  } rows[] = {
      {"a week back across February", Date(3, 3, 2013), 7, 0, 0, Date(24, 2, 2013),
       Date(3, 3, 2013)},
      {"in a leap year", Date(3, 3, 2012), 7, 0, 0, Date(25, 2, 2012), Date(3, 3, 2012)},
      {"a quarter", Date(15, 5, 2013), 0, 3, 0, Date(1, 4, 2013), Date(1, 7, 2013)},
      {"a quarter into the next year", Date(15, 11, 2013), 0, 3, 0, Date(1, 10, 2013),
       Date(1, 1, 2014)},
      {"ten years from 1999", Date(1, 6, 1999), 0, 0, 10, Date(1, 1, 1991), Date(1, 1, 2001)},
      {"ten years from 2000", Date(1, 1, 2000), 0, 0, 10, Date(1, 1, 1991), Date(1, 1, 2001)},
      {"ten years from 1950", Date(1, 1, 1950), 0, 0, 10, Date(1, 1, 1941), Date(1, 1, 1951)},
      {"five years across 2049", Date(1, 3, 2046), 0, 0, 5, Date(1, 1, 2046), 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TRecordingCanvas canvas;
    TChartGridScale scale = DateScale(canvas, row.from, row.from + 5000, 700);
    // The steps are set by hand, so these rows test the tick arithmetic apart from the choice of a
    // step.
    scale.DayStep = row.days;
    scale.MonthStep = row.months;
    scale.YearStep = row.years;
    const double first = scale.FirstDateTick();
    const double second = scale.NextDateTick(first);
    if (row.from == Date(1, 1, 1950)) {
      // Nine years of 365 days plus the leap days of 1944 and 1948 make 3287.
      EXPECT_EQ(first, Date(1, 1, 1950) - 3287);  // 1941 is outside the two-digit window
    } else {
      EXPECT_EQ(first, row.first);
    }
    // A second value of 0 marks the row whose next tick, 1 January 2051, can't be written with
    // Date; that row is checked by the distance between ticks below.
    if (row.second != 0) {
      EXPECT_EQ(second, row.second);
    }
    if (row.years == 5) {
      const double third = scale.NextDateTick(second);
      EXPECT_GT(third, second);
      EXPECT_EQ(third - second, 1826);  // 2051 to 2056 with one 29 February
    }
  }
}

TEST(ChartGridScale, OneLineDatesLabelEachTickWithItsDateText) {
  TRecordingCanvas canvas;
  TChartGridScale scale = DateScale(canvas, Date(1, 3, 2013), Date(31, 3, 2013), 700);
  scale.DateLabelStyle = 1;
  scale.Draw();
  const std::vector<std::string> texts = Texts(canvas);
  const std::vector<std::string> labels = TextsOnly(canvas);
  // Weekly labels start from the 1st of the month, giving 1, 8, 15, 22 and 29.
  EXPECT_EQ(labels,
            (std::vector<std::string>{"01Mar13", "08Mar13", "15Mar13", "22Mar13", "29Mar13"}));
  // Ticks stand below and above at each label's centre; daily minor ticks between.
  EXPECT_TRUE(Has(texts, "Text 29 305 01Mar13"));  // centred on column 50
  EXPECT_TRUE(Has(canvas.Calls(), "Line 50 300 50 307"));
  EXPECT_TRUE(Has(canvas.Calls(), "Line 50 20 50 18"));
  EXPECT_TRUE(Has(canvas.Calls(), "Line 73 300 73 304"));
  EXPECT_TRUE(Has(canvas.Calls(), "Line 73 20 73 19"));
}

TEST(ChartGridScale, TwoLineDatesPutDaysAboveAndMonthsOrYearsBelow) {
  // "2006 " is 30 pixels wide: e = 22 and a 2-day step over 30 days.
  TRecordingCanvas days;
  // The scale is a temporary, but its calls stay in the canvas. DateLabelStyle is left alone,
  // which gives the two-line form.
  DateScale(days, Date(1, 3, 2013), Date(11, 3, 2013), 240).Draw();
  EXPECT_EQ(TextsOnly(days), (std::vector<std::string>{"Mar 13", "01", "03", "05", "07", "09"}));

  TRecordingCanvas months;
  DateScale(months, Date(1, 6, 2011), Date(31, 5, 2013), 700).Draw();
  const std::vector<std::string> labels = TextsOnly(months);
  // Two-month steps: a new year brings its month label with it.
  ASSERT_GE(labels.size(), 8u);
  // Two-month groups start in odd months, so a range from June begins with July. The year is
  // written before the first month it applies to, and labels after the eighth aren't compared.
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 8),
            (std::vector<std::string>{"2011", "Jul", "Sep", "Nov", "2012", "Jan", "Mar", "May"}));

  TRecordingCanvas hidden;
  TChartGridScale scale = DateScale(hidden, Date(1, 3, 2013), Date(31, 3, 2013), 700);
  scale.DateScaleShown = false;
  scale.Draw();
  EXPECT_TRUE(Texts(hidden).empty());
  EXPECT_TRUE(Has(hidden.Calls(), "Line 50 300 750 300"));  // the base line alone
}

TEST(ChartGridScale, DateGridLinesStandStrictlyInsideTheRange) {
  TRecordingCanvas canvas;
  TChartGridScale grid = DateScale(canvas, Date(1, 3, 2013), Date(30, 4, 2013), 700, false);
  // Pen dots record one line call for each grid line here, which lets the test count them; the
  // squares style records fills instead.
  grid.LineStyle = kGridPenDots;
  grid.Draw();
  std::vector<std::string> lines;
  for (const std::string& call : canvas.Calls())
    if (call.rfind("Line", 0) == 0) lines.push_back(call);
  // Weekly ticks from 8 March to 26 April; not the 1st at the edge.
  ASSERT_EQ(lines.size(), 8u);
  // 60 days on 700 pixels are 11.67 pixels a day, so 8 March is 82 pixels from column 50. The line
  // starts 4 pixels above the bottom edge of 300.
  EXPECT_EQ(lines.front(), "Line 132 296 132 20");
  EXPECT_EQ(lines.back(), "Line 703 296 703 20");
}

}  // namespace
}  // namespace tw
