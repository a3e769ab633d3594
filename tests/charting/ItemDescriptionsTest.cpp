// What the header and the legends say about each item of a name.
#include <gtest/gtest.h>

#include <string>

#include "base/DateSerial.h"
#include "charting/ItemDescriptions.h"
#include "settings/ChartDefaults.h"

namespace tw {
namespace {

// Gives each test a set of items with known parameters. The item texts depend on settings, so the
// global ChartDefaults is put to its defaults for the test and restored afterwards; other tests in
// the same program share that global.
class ItemDescriptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = ChartDefaults;
    // Comes before Reset, so that no setting left by an earlier test can reach the items. The old
    // values must be saved before this call overwrites them.
    SetDefaultChartOptions(ChartDefaults);
    items.Reset();
    TNameItemsRecord& r = items.Items;
    r.High.Params[1] = 30;
    r.Stop.Params[1] = 15;
    r.RelativeStrength.Params[1] = 14;
    r.Williams.Params[1] = 10;
    r.Stochastic.Params[1] = 5;
    // The texts name these two in the opposite order: "Period 10; Ave 5".
    r.Momentum.Params[1] = 5;   // its average
    r.Momentum.Params[2] = 10;  // its period
    r.Momentum.Kind = 1;
    r.Macd.Params[1] = 12;
    r.Macd.Params[2] = 26;
    r.Macd.Kind = 1;
    r.Macd.SubKind = 1;
    items.Averages[1].Period = 13;
    items.Averages[1].AverageType = 1;
    // 0 gives the word "centred" in the legend.
    items.Averages[1].Lagging = 0;
    items.Averages[5].Period = 20;
  }
  // Runs after a failed assertion too, so a failing test doesn't leave its defaults to the next
  // one.
  void TearDown() override { ChartDefaults = saved_; }

  // Protected because the body of a TEST_F is a member of a derived class and changes the items
  // directly.
  TPlotNameData items;

 private:
  TOptChartDefaults saved_;
};

TEST_F(ItemDescriptionsTest, DescriptionsAndLegendsOfEachItem) {
  const struct {
    std::string_view code;
    // Counts for the code Average alone, where 1 and 5 give texts and 0 and 6 give none; the other
    // codes pass 0.
    int average;
    const char* description;
    const char* legend;
  } rows[] = {
      {itemcode::Price, 0, ": Price", "NAME"},
      {itemcode::Average, 1, ": Ave of 13", "NAME: Exp ave of 13; centred"},
      {itemcode::Average, 5, ": SD bands (Ave of 20)", "NAME: Ave of 20; lagging"},
      {itemcode::High, 0, ": High from 30", "NAME: High from 30"},
      {itemcode::StopLoss, 0, ": Stop Loss of 15", "NAME: Stop of 15%"},
      {itemcode::Comparison, 0, ": Compared with Other", "NAME / Other"},
      {itemcode::RelativeStrength, 0, ": RSI from 14", "NAME: RSI from 14"},
      {itemcode::Macd, 0, ": MACD [Exp ave of 12 and 26; lagging]",
       "NAME: MACD [Exp ave of 12 and 26; lagging]"},
      {itemcode::Momentum, 0, ": Momentum; Period 10; Ave 5; lagging",
       "NAME: Momentum; Period 10; Ave 5; lagging"},
      {itemcode::Williams, 0, ": Williams indicator from 10", "NAME: Williams %R from 10"},
      {itemcode::Stochastic, 0, ": Stochastic indicator from 5", "NAME: Stochastic %K from 5"},
      {itemcode::PointFigure, 0, ": Point+Figure", "NAME"},
      {itemcode::Kagi, 0, ": Kagi", "NAME"},
      // Nothing to draw on closing prices alone, or nothing drawn at all.
      {itemcode::OCHL, 0, "", ""},
      {itemcode::Candles, 0, "", ""},
      {itemcode::Volume, 0, "", ""},
      {itemcode::MoneyFlow, 0, "", ""},
      {itemcode::Trix, 0, "", ""},
      {itemcode::Ichimoku, 0, "", ""},
      // Unknown codes and averages.
      {"XYZ", 0, "", ""},
      {itemcode::Average, 6, "", ""},
      {itemcode::Average, 0, "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.code) + " " + std::to_string(row.average));
    // A description starts with ": " and leaves the name out, so that it can follow a name or
    // another description. The legend includes the name, and for a comparison the compared name as
    // well.
    EXPECT_EQ(ItemDescription(items, row.code, row.average, "Other"), row.description);
    EXPECT_EQ(ItemLegend("NAME", items, row.code, row.average, "Other"), row.legend);
  }
}

TEST_F(ItemDescriptionsTest, AverageKindWordsLeaveNoDoubleSpace) {
  const char* words[] = {"Ave", "Exp ave", "Tri ave", "Wgt ave"};
  for (uint8_t kind = 0; kind < 4; ++kind) {
    // Only type and period are set here; the word "lagging" in the expected text comes from the
    // defaults applied in SetUp.
    items.Averages[2].AverageType = kind;
    items.Averages[2].Period = 7;
    EXPECT_EQ(ItemLegend("N", items, itemcode::Average, 2, ""),
              std::string("N: ") + words[kind] + " of 7; lagging");
  }
}

TEST_F(ItemDescriptionsTest, LegendsAreCutAtSixtyCharacters) {
  const std::string name(24, 'X');
  // The name has 24 characters and the text after it 37, together 61, so the cut takes just the
  // last letter of "lagging".
  const std::string legend = ItemLegend(name, items, itemcode::Momentum, 0, "");
  EXPECT_EQ(legend, (name + ": Momentum; Period 10; Ave 5; lagging").substr(0, 60));
  EXPECT_EQ(legend.size(), 60u);
}

TEST_F(ItemDescriptionsTest, ShownItemsAreDescribedInTheHeadersOrder) {
  // Switched on in another order than the expected one, so the result can't simply follow the
  // order of the calls.
  items.Items.Macd.Shown = true;
  items.Items.Price.Shown = true;
  items.Averages[5].Shown = true;
  items.Averages[1].Shown = true;
  items.Items.Volume.Shown = true;  // draws nothing, so says nothing
  items.Items.Candles.Shown = true;
  // The descriptions are joined as they are; the ": " each begins with is the separator. Candles
  // add nothing either.
  EXPECT_EQ(ShownItemDescriptions(items, ""),
            ": Price: Ave of 13: SD bands (Ave of 20): MACD [Exp ave of 12 and 26; lagging]");
  // Leaving an item out of the text must not switch it off.
  EXPECT_TRUE(items.Items.Volume.Shown);
}

// On a linear axis the change over a year is divided by the first value given: 10 / 100 = 10.0 %,
// but with the ends swapped 10 / 110 = 9.1 %. Two equal dates give 0.0 instead of a division by
// zero. On a log axis the yearly rate is a logarithm: kept at -10 it gives exp(-10) - 1, which
// prints as -100.0.
TEST(PercentPerAnnumText, RatesOnBothAxes) {
  const struct {
    double d1, a, d2, b;
    bool log;
    const char* text;
  } rows[] = {
      {40000, 100, 40365, 110, false, "10.0 % pa"},
      {40000, 100, 40365, 110, true, "10.0 % pa"},
      {40000, 100, 40000, 110, true, "0.0 % pa"},
      {40000, 100, 40000, 110, false, "0.0 % pa"},
      {40000, 100, 40001, 1, true, "-100.0 % pa"},  // the rate is kept at -10
      {40000, 1, 40001, 100, true, "***** % pa"},
      {40365, 110, 40000, 100, false, "9.1 % pa"},  // right to left
      {40000, 0, 40365, 110, false, "***** % pa"},  // from nothing
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(PercentPerAnnumText(row.d1, row.a, row.d2, row.b, row.log), row.text);
  }
}

TEST_F(ItemDescriptionsTest, TrendLegendsGiveTheirDatesAndRate) {
  TTrendData& trend = items.Trends[3];
  trend.Date1 = DateTextToSerial("01Jan13");
  trend.Value1 = 100;
  // 2013 has 365 days, so the line ends on 01Jan14 and 100 to 110 is exactly 10.0 % a year.
  trend.Date2 = trend.Date1 + 365;
  trend.Value2 = 110;
  EXPECT_EQ(TrendLegend("NAME", items, 3, false), "NAME: Trend [01Jan13 - 01Jan14] (10.0 % pa)");
  // A trend number without a trend gives an empty legend.
  EXPECT_EQ(TrendLegend("NAME", items, 11, false), "");
}

}  // namespace
}  // namespace tw
