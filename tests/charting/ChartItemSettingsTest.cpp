/*
 * Checks that each settings routine of a chart copies the chosen name's stored record into its own
 * plot item and leaves the other items alone. The fixture fills the records of every name with
 * numbers that show both their place and their name. Cases lists the routines, each with a way to
 * call it, a way to reach its item and the values expected for name 3. The two tests run over that
 * table, starting from a fresh chart each time, and compare snapshots of the items taken before
 * and after the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "charting/ChartData.h"

namespace tw {
namespace {

using testing::ElementsAreArray;

// Name n's records all hold numbers that tell their place and their name:
// Params[k] = 10k + n, Colours[k] = 1000k + n, Styles[k] = k.
void FillRecord(TItemRecord& record, int n) {
  // The arrays are used from index 1. For name 3, Params[2] is 23, Colours[2] is 2003 and
  // Styles[2] is 2, so a wrong value in a failure tells which slot or which name it came from.
  for (int k = 1; k <= 5; ++k) record.Params[k] = 10 * k + n;
  for (int k = 1; k <= 5; ++k) record.Colours[k] = 1000 * k + n;
  for (int k = 1; k <= 3; ++k) record.Styles[k] = static_cast<TPenStyle>(k);
  // Only the first flag and the first option are set. A field that a routine takes from another
  // slot stays 0, which is how the expected lists tell a shown line from one that isn't.
  record.Flags[1] = true;
  record.Options[1] = true;
  record.Kind = 0;
  record.SubKind = 3;
}

// What every plot item keeps of its lines, for checking that only the
// item asked for changed.
std::vector<double> Lines(const TPlotItem& item) {
  // The order here is a contract: Triggers, oneLine, twoLines and the literal lists in Cases give
  // their values by position. A field added here has to be added at the same place in each of
  // them. Converting to double lets colours, styles, levels and flags share one vector without
  // losing digits.
  return {double(item.Colour),
          double(item.LineStyle),
          double(item.Colour2),
          double(item.Style2),
          double(item.HighTrigger),
          double(item.LowTrigger),
          double(item.HighTriggerColour),
          double(item.LowTriggerColour),
          double(item.HighTriggerStyle),
          double(item.LowTriggerStyle),
          double(item.ShowHighTrigger),
          double(item.ShowLowTrigger)};
}

std::vector<const TPlotItem*> AllItems(const TChartPlots& p) {
  // The pointers lead into the plots passed in and stay good only as long as that object does. An
  // item left out of this list isn't watched for unwanted changes.
  return {&p.Price,       &p.OCHL,         &p.Candles,    &p.Average,
          &p.High,        &p.Low,          &p.Stop,       &p.Ichimoku,
          &p.Comparison,  &p.RateOfChange, &p.Momentum,   &p.RelativeStrength,
          &p.Macd,        &p.Meisels,      &p.Trix,       &p.Williams,
          &p.Stochastic,  &p.MoneyFlow,    &p.Aroon,      &p.AccumDist,
          &p.ForceIndex,  &p.ChaikinMoney, &p.Volume,     &p.Volatility,
          &p.PointFigure, &p.Kagi,         &p.Trend,      &p.Line,
          &p.Fibonacci,   &p.Gann,         &p.SpeedLines, &p.BuySell,
          &p.Trigger};
}

std::vector<std::vector<double>> LinesOfAll(const TChartPlots& p) {
  // Holds copied values in the order of AllItems, so a list taken before a routine runs keeps the
  // old state, and index k means the same item in both.
  std::vector<std::vector<double>> all;
  for (const TPlotItem* item : AllItems(p)) all.push_back(Lines(*item));
  return all;
}

// The levelled items' trigger set of name 3: line 1003 style 1, levels
// Params[high] and Params[high + 1], high line 2003 style 2 shown, low
// line 3003 style 3 not shown.
std::vector<double> Triggers(int high, int low) {
  // The arguments are the two levels and depend on how many periods come first in the record. ROC
  // uses Params[1] for its period and so has levels 23 and 33; Momentum has two periods, which
  // moves its levels to 33 and 43.
  return {1003, 1, 0, 0, double(high), double(low), 2003, 3003, 2, 3, 1, 0};
}

// One routine under test, with everything the two tests need to call it and judge the result, so
// that covering another routine takes only a new row.
struct Case {
  const char* routine;
  std::function<void(TChartData&, int)> apply;
  // Returns a reference to the item inside the plots, since the test recognises the item by its
  // address. The lambdas in the table spell out the return type for this reason: without it they
  // would return a copy, and the address would match nothing.
  std::function<const TPlotItem&(const TChartPlots&)> item;
  // The item's own fields beyond its lines, and what name 3 gives them.
  std::function<std::vector<double>(const TChartPlots&)> own;
  // The values are listed in the same order as the fields that own returns.
  std::vector<double> ownOfName3;
  std::vector<double> linesOfName3;
};

std::vector<Case> Cases() {
  using P = const TChartPlots&;
  // Wraps a routine that takes the name index, so that it can be called like the ones that work on
  // the active name. The member pointer is captured by value because the wrapper lives on after
  // this call ends.
  auto byName = [](void (TChartData::*f)(int)) { return [f](TChartData& c, int i) { (c.*f)(i); }; };
  // Routines without an argument work on the active name, so the index has to be set first. This
  // also passes the out-of-range indexes through SetActiveName.
  auto byActive = [](void (TChartData::*f)()) {
    return [f](TChartData& c, int i) {
      c.SetActiveName(i);
      (c.*f)();
    };
  };
  auto none = [](P) { return std::vector<double>{}; };
  // These items have no trigger levels: the levels and shown flags stay 0, and the two trigger
  // colours are the plot constants, not numbers from a record.
  const std::vector<double> oneLine{1003, 1, 0, 0, 0, 0, kPlotGreen, kPlotRed, 0, 0, 0, 0};
  const std::vector<double> twoLines{1003, 1, 2003, 2, 0, 0, kPlotGreen, kPlotRed, 0, 0, 0, 0};
  std::vector<double> aroon = twoLines;
  // Position 3 is Style2. The second colour is still 2003, but the second style stays 0.
  aroon[3] = 0;  // one style for both lines
  return {
      {"ROC",
       byName(&TChartData::ApplyRateOfChangeSettings),
       [](P p) -> const TPlotItem& { return p.RateOfChange; },
       [](P p) { return std::vector<double>{double(p.RateOfChange.Period)}; },
       {13},
       Triggers(23, 33)},
      {"RSI",
       byName(&TChartData::ApplyRSISettings),
       [](P p) -> const TPlotItem& { return p.RelativeStrength; },
       [](P p) { return std::vector<double>{double(p.RelativeStrength.Period)}; },
       {13},
       Triggers(23, 33)},
      {"Meisels",
       byName(&TChartData::ApplyMeiselsSettings),
       [](P p) -> const TPlotItem& { return p.Meisels; },
       [](P p) { return std::vector<double>{double(p.Meisels.Period)}; },
       {13},
       Triggers(23, 33)},
      {"Williams",
       byName(&TChartData::ApplyWilliamsSettings),
       [](P p) -> const TPlotItem& { return p.Williams; },
       [](P p) { return std::vector<double>{double(p.Williams.Period)}; },
       {13},
       Triggers(23, 33)},
      {"Momentum",
       byName(&TChartData::ApplyMomentumSettings),
       [](P p) -> const TPlotItem& { return p.Momentum; },
       [](P p) {
         // Both periods come from the record, 13 and 23, while Lagging is expected to stay 0 for
         // these records.
         return std::vector<double>{double(p.Momentum.Period), double(p.Momentum.GrowthPeriod),
                                    double(p.Momentum.Lagging)};
       },
       {13, 23, 0},
       Triggers(33, 43)},
      {"MACD",
       byName(&TChartData::ApplyMACDSettings),
       [](P p) -> const TPlotItem& { return p.Macd; },
       [](P p) {
         return std::vector<double>{double(p.Macd.Period),       double(p.Macd.SecondPeriod),
                                    double(p.Macd.SignalPeriod), double(p.Macd.Lagging),
                                    double(p.Macd.Kind),         double(p.Macd.ShowSignal)};
       },
       {13, 23, 33, 0, double(TAverageKind::Weighted), 1},
       twoLines},
      {"Stochastic",
       byName(&TChartData::ApplyStochasticSettings),
       [](P p) -> const TPlotItem& { return p.Stochastic; },
       [](P p) {
         return std::vector<double>{double(p.Stochastic.KPeriod), double(p.Stochastic.SmoothPeriod),
                                    double(p.Stochastic.SignalPeriod),
                                    double(p.Stochastic.ShowSignal)};
       },
       {13, 23, 33, 1},
       twoLines},
      {"MoneyFlow",
       byName(&TChartData::ApplyMoneyFlowSettings),
       [](P p) -> const TPlotItem& { return p.MoneyFlow; },
       none,
       {},
       Triggers(23, 33)},
      {"Trix",
       byName(&TChartData::ApplyTrixSettings),
       [](P p) -> const TPlotItem& { return p.Trix; },
       none,
       {},
       twoLines},
      {"Aroon",
       byName(&TChartData::ApplyAroonSettings),
       [](P p) -> const TPlotItem& { return p.Aroon; },
       none,
       {},
       aroon},
      {"AccumDist",
       byName(&TChartData::ApplyAccumDistSettings),
       [](P p) -> const TPlotItem& { return p.AccumDist; },
       none,
       {},
       oneLine},
      {"ForceIndex",
       byName(&TChartData::ApplyForceIndexSettings),
       [](P p) -> const TPlotItem& { return p.ForceIndex; },
       none,
       {},
       oneLine},
      {"ChaikinMoney",
       byName(&TChartData::ApplyChaikinMoneySettings),
       [](P p) -> const TPlotItem& { return p.ChaikinMoney; },
       none,
       {},
       oneLine},
      {"PointFigure",
       byActive(&TChartData::ApplyPointFigureSettings),
       [](P p) -> const TPlotItem& { return p.PointFigure; },
       [](P p) {
         // The two colours go into UpColour and DownColour, so the item's ordinary Colour is
         // expected to stay 0 in the line values below.
         const TPlotPointFigure& f = p.PointFigure;
         return std::vector<double>{double(f.Reversal), double(f.Step), double(f.StepPerCent),
                                    double(f.UpColour), double(f.DownColour)};
       },
       {13, 23, 1, 1003, 2003},
       {0, 1, 0, 0, 0, 0, kPlotGreen, kPlotRed, 0, 0, 0, 0}},
      {"Kagi",
       byActive(&TChartData::ApplyKagiSettings),
       [](P p) -> const TPlotItem& { return p.Kagi; },
       [](P p) {
         // The routine sets only fields of its own here, so the expected line values are those of
         // a newly made item.
         const TPlotKagi& k = p.Kagi;
         return std::vector<double>{double(k.Step), double(k.StepPerCent), double(k.Thick),
                                    double(k.UpColour), double(k.DownColour)};
       },
       {13, 1, 0, 1003, 2003},
       Lines(TPlotKagi{})},
  };
}

class ChartItemSettingsTest : public testing::Test {
 protected:
  // Runs before each test and is also called inside the loops, where it replaces the chart so that
  // no case sees what an earlier one copied. Index 0 of the names is left unfilled.
  void SetUp() override {
    chart = std::make_unique<TChartData>();
    for (int n = 1; n <= TChartData::kNames; ++n)
      for (TItemField field : kStoredItemRecords) FillRecord(chart->NameItems[n].Items.*field, n);
  }
  std::unique_ptr<TChartData> chart;
};

// Each routine takes the chosen name's settings of its own item, all of
// them, and leaves every other item as it was.
TEST_F(ChartItemSettingsTest, EachRoutineCopiesTheChosenNamesSettingsOfItsItemOnly) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.routine);
    // Has to come before the reference to the plots is taken, because it destroys the old chart
    // and the reference would be left dangling.
    SetUp();
    const TChartPlots& plots = chart->Plots;
    const std::vector<std::vector<double>> before = LinesOfAll(plots);
    c.apply(*chart, 3);
    EXPECT_THAT(c.own(plots), ElementsAreArray(c.ownOfName3));
    EXPECT_THAT(Lines(c.item(plots)), ElementsAreArray(c.linesOfName3));
    const std::vector<const TPlotItem*> all = AllItems(plots);
    const std::vector<std::vector<double>> after = LinesOfAll(plots);
    for (std::size_t k = 0; k < all.size(); ++k) {
      // The item is recognised by its address, and being the one that should change, it is left
      // out of the comparison.
      if (all[k] == &c.item(plots)) continue;
      EXPECT_EQ(after[k], before[k]) << "item " << k;
    }
  }
}

// A name index outside 1..5 (or no active name) copies nothing.
TEST_F(ChartItemSettingsTest, NameIndexesOutsideTheChartCopyNothing) {
  for (const Case& c : Cases()) {
    // The values just below and just above the valid range, and a negative one.
    for (int i : {0, 6, -1}) {
      SCOPED_TRACE(std::string(c.routine) + " " + std::to_string(i));
      SetUp();
      const std::vector<std::vector<double>> before = LinesOfAll(chart->Plots);
      // LinesOfAll holds only the fields that the items share, so periods and other own fields
      // need a snapshot of their own.
      const std::vector<double> ownBefore = c.own(chart->Plots);
      c.apply(*chart, i);
      EXPECT_EQ(LinesOfAll(chart->Plots), before);
      EXPECT_EQ(c.own(chart->Plots), ownBefore);
    }
  }
}

}  // namespace
}  // namespace tw
