// The scales dialog's model on a copy of a chart of a filled screen: which
// dates and values it takes, the logarithmic axis's bottom, the key rules
// and the texts it shows; and, on the chart engine, a scales Apply on a
// logarithmic price chart puts each price on the row of its own label.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/DateSerial.h"
#include "base/Numbers.h"
#include "base/ScriptedUiPort.h"
#include "charting/ChartSeries.h"
#include "charting/ScreenFakes.h"
#include "charting/ScreenFixture.h"
#include "chartui/SetScales.h"

namespace tw {
namespace {

// A log price chart, an RSI chart and a MACD chart over 200 dates.
struct TScalesFixture {
  // Tests the scales dialog's model on a copy of one chart from a filled screen. Copy assigns the
  // chart and activates the dialog; the test then picks a date or value mode, enters text through
  // the Take methods and checks what was stored, refused or reported. The source chart stays as it
  // was until Apply passes the copy to the ApplyScales callback. The last test closes that loop:
  // it assigns the copy back to the chart, repaints, and compares rows read from the canvas's
  // recorded calls.
  TScalesFixture() : surface(800, 900), screen(&surface) {
    screen.PaintingEnabled = true;
    screen.LayoutCharts();
    test::FillScreen(screen, 3, 200);
  }
  // The dialog's copy of chart n.
  void Copy(int n) {
    // Activate comes second because it works on the chart just assigned. A second Copy on the same
    // fixture moves the dialog to another chart.
    scales.ScaleChart.Assign(screen.Chart(n));
    scales.Activate();
  }
  test::TScopedChartPresets presets;
  // The surface must be declared before the screen. Members are built in declaration order and
  // destroyed in reverse, and the screen is given the surface's address.
  test::TFakeSurface surface;
  TScreenData screen;
  TSetScales scales;
};

TEST(SetScales, DatesAreTakenOnlyInOrder) {
  TScalesFixture f;
  f.Copy(1);
  TSetScales& s = f.scales;
  s.ChooseDateRange();
  const double to = s.Settings().DateTo;
  const std::string toText = SerialToDateText(to);
  const std::string dayAfter = SerialToDateText(to + 1);
  const std::string earlier = SerialToDateText(to - 30);
  ScriptedUiPort ui;
  // The cases share one dialog and build on each other. The first moves "from" up to "to", which
  // is why "to" minus one day is then refused; on its own that date could lie well inside the
  // range.
  struct Case {
    const char* what;
    bool from;
    std::string text;
    bool taken;
  } cases[] = {{"from = to", true, "   " + toText, true},
               {"from after to", true, dayAfter, false},
               {"no date", true, "31Foo13", false},
               {"empty", true, "   ", false},
               {"to before from", false, SerialToDateText(to - 1), false},
               {"to back where it was", false, toText, true},
               {"an earlier from", true, earlier, true}};
  for (const auto& c : cases) {
    // Both ends are saved before each entry, since a refused date must leave the whole range
    // alone, not just its own end.
    const double fromWas = s.Settings().DateFrom, toWas = s.Settings().DateTo;
    const bool taken = c.from ? s.TakeDateFrom(c.text) : s.TakeDateTo(c.text);
    EXPECT_EQ(taken, c.taken) << c.what;
    if (!c.taken) {
      EXPECT_EQ(s.Settings().DateFrom, fromWas) << c.what;
      EXPECT_EQ(s.Settings().DateTo, toWas) << c.what;
    }
  }
  // The blank text and the dates out of order are refused without a sound.
  EXPECT_EQ(ui.beeps, 1) << "only the text that is no date beeps";
  EXPECT_EQ(s.Settings().DateFrom, to - 30);
  EXPECT_TRUE(s.ApplyEnabled);
  EXPECT_FALSE(s.ResetTicked);
}

TEST(SetScales, ValuesAndTheLogarithmicBottom) {
  // Each case starts from the range 100 to 200. Unlike the dates, the two values may not be equal:
  // a top of 100 is refused. A bottom of 0 or below is refused with a message on a logarithmic
  // axis, which has no place for it, but taken on a linear one.
  struct Case {
    const char* what;
    bool log;
    bool top;
    const char* text;
    bool taken;
    bool told;
  } cases[] = {
      {"top = bottom", true, true, "100", false, false},
      {"top above bottom", true, true, "300", true, false},
      {"bottom = top", true, false, "300", false, false},
      {"bottom 0, log", true, false, "0", false, true},
      {"bottom -1, log", true, false, "-1", false, true},
      {"bottom 0, linear", false, false, "0", true, false},
      {"bottom -1, linear", false, false, "-1", true, false},
      {"no number", false, false, "12x", false, false},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case keeps an accepted value from shifting the limits of the next one.
    TScalesFixture f;
    f.Copy(1);
    TSetScales& s = f.scales;
    ASSERT_TRUE(s.SetLogScale(c.log));
    s.ChoosePriceRange();
    // The limits are written straight into the copy, past the entry rules, so each case has known
    // neighbours whatever the data's range is.
    s.ScaleChart.SetValueBottom(100);
    s.ScaleChart.SetValueTop(200);
    // The port is created just before the entry, so that the messages counted below come from the
    // entry and not from the preparation.
    ScriptedUiPort ui;
    const bool taken = c.top ? s.TakeValueTop(c.text) : s.TakeValueBottom(c.text);
    EXPECT_EQ(taken, c.taken) << c.what;
    // This must be an assertion that stops the test, because the next line reads the first
    // message.
    ASSERT_EQ(ui.messages.size(), c.told ? 1u : 0u) << c.what;
    if (c.told) EXPECT_EQ(ui.messages[0].text, kLogBottomText);
    if (!c.taken) {
      EXPECT_EQ(s.Settings().ValueBottom, 100) << c.what;
      EXPECT_EQ(s.Settings().ValueTop, 200) << c.what;
    }
  }
}

TEST(SetScales, ALogarithmicAxisIsRefusedOverAChosenBottomAtZero) {
  TScalesFixture f;
  f.Copy(1);
  TSetScales& s = f.scales;
  // The axis has to be linear first, or the bottom of 0 would be refused before the switch could
  // be tried.
  ASSERT_TRUE(s.SetLogScale(false));
  s.ChoosePriceRange();
  ASSERT_TRUE(s.TakeValueBottom("0"));
  ScriptedUiPort ui;
  EXPECT_FALSE(s.SetLogScale(true));
  EXPECT_FALSE(s.Settings().LogScale);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kLogBottomText);
  // A positive bottom is enough to let the same switch through, so the refusal depends on the
  // value and leaves no lasting block.
  ASSERT_TRUE(s.TakeValueBottom("50"));
  EXPECT_TRUE(s.SetLogScale(true));
  s.ChooseAllPrices();
  EXPECT_GT(s.Settings().ValueBottom, 0) << "all prices: the data's own range";
}

TEST(SetScales, AMinusGoesIntoTheValuesOfAnIndicatorChartOnly) {
  // The text is what the field holds before the key. A minus is taken in an empty field of chart 2
  // or 3, but not after "-1"; a second point in "1.5" is refused, while a digit and backspace
  // pass.
  struct Case {
    int chart;
    char key;
    const char* text;
    bool taken;
  } cases[] = {{1, '-', "", false},   {2, '-', "", true},   {3, '-', "", true},
               {3, '-', "-1", false}, {1, '5', "12", true}, {1, '.', "1.5", false},
               {1, '\b', "1.5", true}};
  for (const auto& c : cases) {
    TScalesFixture f;
    f.Copy(c.chart);
    EXPECT_EQ(f.scales.TakeValueKey(c.key, c.text), c.taken) << c.chart << " " << c.key;
    // A key that is taken turns Apply on at once, before the value is complete or checked.
    EXPECT_EQ(f.scales.ApplyEnabled, c.taken);
  }
  TScalesFixture f;
  f.Copy(2);
  EXPECT_FALSE(f.scales.ScaleTypeEnabled()) << "an indicator chart";
  f.Copy(1);
  EXPECT_TRUE(f.scales.ScaleTypeEnabled());
}

TEST(SetScales, APeriodRecomputesTheValuesOnlyUnderAllPrices) {
  for (bool allPrices : {true, false}) {
    TScalesFixture f;
    f.Copy(1);
    TSetScales& s = f.scales;
    // The first case sets no value mode: a freshly copied chart is already under all prices.
    if (!allPrices) {
      s.ChoosePriceRange();
      ASSERT_TRUE(s.TakeValueTop("500"));
      ASSERT_TRUE(s.TakeValueBottom("20"));
    }
    s.ChoosePeriod();
    s.SetPeriodItem(1);  // one month
    // This reference stays live: the checks after Reset read the new values through it, so
    // replacing it with a copy would make them test the old state.
    const TChartSettings& c = s.Settings();
    EXPECT_EQ(c.DateMode, kDatesPeriod);
    // The stored code is not the list index: item 1 is kept as code 2.
    EXPECT_EQ(c.PeriodCode, 2);
    EXPECT_EQ(c.DateTo, c.FullDateTo);
    // The range ends on the last full date and reaches back by the length of a month, at most 31
    // days.
    EXPECT_LT(c.DateTo - c.DateFrom, 32);
    if (allPrices) {
      // The screen's own chart still spans all dates, so it serves as the yardstick: the lowest
      // price of the last month lies above the lowest of the whole series.
      EXPECT_GT(c.ValueBottom, f.screen.Chart(1).Settings().ValueBottom) << "a month's prices";
    } else {
      EXPECT_EQ(c.ValueTop, 500);
      EXPECT_EQ(c.ValueBottom, 20);
    }
    EXPECT_FALSE(s.ResetTicked);
    s.Reset();
    EXPECT_EQ(c.DateMode, kDatesWhole);
    EXPECT_EQ(c.StandardRange, 0);
    EXPECT_EQ(c.DateFrom, c.FullDateFrom);
    EXPECT_TRUE(s.ResetTicked);
  }
}

TEST(SetScales, TextsOfDatesValuesAndPeriods) {
  // The date goes through the parser and back and gains three leading spaces; serial 0 stands for
  // no date and gives an empty text.
  EXPECT_EQ(TSetScales::DateText(DateTextToSerial("05Apr13")), "   05Apr13");
  EXPECT_EQ(TSetScales::DateText(0), "");
  // For 123.5 the padded number is six spaces and "123.500", whose last two zeros become blanks.
  // The extra lead is one space plus three quarters of six, rounded down to 4, so five. For -2.25
  // it is 1 + 5 + 1 = 7.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      // 13 characters, trailing zeros blanked, then one space and three
      // quarters of the leading spaces (one more for a minus).
      {123.5,
       "     "
       "      123.5  "},
      {0,
       "       "
       "        0    "},
      {-2.25,
       "       "
       "       -2.25 "},
      {12345678.125,
       " "
       " 12345678.125"},
  };
  for (const auto& c : cases) EXPECT_EQ(TSetScales::ValueText(c.value), c.text) << c.value;
  ASSERT_EQ(TSetScales::PeriodTexts().size(), 8u);
  EXPECT_EQ(TSetScales::PeriodTexts()[7], "10 years");
  for (const std::string& text : TSetScales::PeriodTexts()) EXPECT_EQ(text.size(), 8u);
}

// --- On the chart engine ---

// Every value label of the chart's left scale with the row it stands on
// (labels are centred on their tick).
std::vector<std::pair<double, int>> ValueLabels(TChartData& chart, TRecordingCanvas& canvas) {
  // Earlier calls are cleared so that the labels come from this drawing alone. The recorded y is
  // the top of the text, so half the text height is added to get the tick's row.
  canvas.ClearCalls();
  chart.HorzScale.Draw();
  const int half = canvas.TextHeight("123") / 2;
  std::vector<std::pair<double, int>> labels;
  for (const std::string& call : canvas.Calls()) {
    char text[32] = {};
    int x = 0, y = 0;
    // The width 31 leaves room for the terminator in the 32-byte buffer. Texts at or right of the
    // plot's left edge are not part of the left scale and are passed over.
    if (std::sscanf(call.c_str(), "Text %d %d %31s", &x, &y, text) != 3 ||
        x >= chart.Frame().PlotLeft)
      continue;
    bool valid = false;
    const double value = ParseNumber(text, valid);
    // Texts that do not parse as numbers are dropped, so the result may be shorter than what was
    // drawn.
    if (valid) labels.push_back({value, y + half});
  }
  return labels;
}

// The row the price item draws a flat price at.
std::optional<int> PriceRow(TChartData& chart, TRecordingCanvas& canvas, double value) {
  // This overwrites the shared active series with two equal points, counted from index 1, so
  // nothing afterwards may rely on its earlier contents. The dates lie two days inside the chart's
  // range to keep the line within the plot.
  TCurrentData& working = ChartSeries().Active;
  const TChartSettings& s = chart.Settings();
  working.Count = 2;
  working.Dates[1] = s.DateFrom + 2;
  working.Dates[2] = s.DateTo - 2;
  working.Values[1] = working.Values[2] = value;
  canvas.ClearCalls();
  chart.Plots.Price.Draw();
  for (const std::string& call : canvas.Calls()) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The first level line of nonzero length is taken as the price; upright strokes and single
    // points are skipped. With no such line the result is empty, which the caller must check.
    if (std::sscanf(call.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && y1 == y2 &&
        x1 != x2)
      return y1;
  }
  return std::nullopt;
}

TEST(SetScales, AfterApplyOnALogPriceChartEachPriceStandsOnItsLabelsRow) {
  struct Case {
    const char* what;
    const char* top;
    const char* bottom;
  } cases[] = {{"all prices", nullptr, nullptr}, {"a chosen range", "400", "120"}};
  // A null top means that the value range is left at all prices; otherwise both ends are entered
  // as text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TScalesFixture f;
    TChartData& chart = f.screen.Chart(1);
    f.Copy(1);
    TSetScales& s = f.scales;
    ASSERT_TRUE(s.SetLogScale(true));
    if (c.top) {
      s.ChoosePriceRange();
      ASSERT_TRUE(s.TakeValueTop(c.top));
      ASSERT_TRUE(s.TakeValueBottom(c.bottom));
    }
    // What the chart window does with the copy.
    s.ApplyScales = [&](const TChartData& copy) {
      chart.Assign(copy);
      chart.RestackTexts();
      chart.ClearAndPaint();
    };
    s.Apply();
    ASSERT_TRUE(chart.Settings().LogScale);
    ASSERT_TRUE(chart.Settings().Drawable);
    if (c.top) EXPECT_EQ(chart.Settings().ValueTop, 400);
    const auto labels = ValueLabels(chart, f.surface.Canvas);
    // Two labels are the least that can show a wrong spacing; with none, the loop below would pass
    // without checking anything.
    ASSERT_GE(labels.size(), 2u);
    // The labels are gathered beforehand because PriceRow clears the recorded calls at each turn.
    // The match must be exact to the row, which fails if labels and prices use different
    // logarithmic mappings.
    for (const auto& [value, row] : labels) {
      const std::optional<int> drawn = PriceRow(chart, f.surface.Canvas, value);
      ASSERT_TRUE(drawn) << value;
      EXPECT_EQ(*drawn, row) << value;
    }
  }
}

}  // namespace
}  // namespace tw
