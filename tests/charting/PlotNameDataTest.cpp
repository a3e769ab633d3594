/*
 * Checks what TPlotNameData holds after construction, Reset, Assign and a passing on of its item
 * block. The expected values hang on the global ChartDefaults, which the fixture puts at its
 * presets before each test. ChangeItemDefaults writes known numbers there, and kItemRows states
 * the item records those numbers must give, with ItemRow::Expected building the record to compare.
 * Order matters: a default has to be changed before the constructor or Reset call that is meant to
 * pick it up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "charting/ChartColours.h"
#include "charting/PlotNameData.h"
#include "settings/ChartDefaults.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

// Turns a colour index into the colour a record stores, so that expected values can be written as
// the same indexes the defaults use.
int32_t C(int index) { return ChartColours(index); }

class PlotNameDataTest : public testing::Test {
 protected:
  // The tests write straight to the global ChartDefaults, so the presets go back in before each
  // one and no test sees the numbers of the one before.
  void SetUp() override { SetDefaultChartOptions(ChartDefaults); }
  // As a member it is built before SetUp touches ChartDefaults and destroyed after the test body,
  // so its life spans each change a test makes.
  test::ProgramStateGuard state_;
};

// Every item field of the chart defaults moved off its preset; colours are
// indexes, styles line-style numbers (1 dotted, 2 dashed).
void ChangeItemDefaults(TOptChartDefaults& d) {
  d.PriceColor = 4, d.PriceStyle = 2;
  d.OCHLType = 2, d.OCHLUpColor = 5, d.OCHLDownColor = 6;
  d.CandleOutlineUpColor = 7, d.CandleOutlineDownColor = 8;
  d.CandleFillUpColor = 13, d.CandleFillDownColor = 14;
  // The Ave arrays hold one entry for each average, counted from 0: average 2 gets period 6,
  // position 1, type 2 and colour 2.
  d.AvePeriod = {3, 6, 9, 12, 15};
  d.AvePos = {0, 1, 0, 1, 0};
  d.AveType = {1, 2, 3, 0, 1};
  d.AveColor = {1, 2, 3, 4, 5};
  d.AveStyle = {1, 2, 0, 1, 2};
  d.AveBandType = {1, 0, 1, 0, 1};
  d.AveBandColor = {6, 7, 8, 9, 10};
  d.AveBandStyle = {2, 1, 0, 2, 1};
  // Together with the next line this gives averages with the band alone (1 and 3), the average
  // line alone (2 and 4) and neither (5).
  d.AveShowBand = {true, false, true, false, false};
  d.AveShowAverage = {false, true, false, true, false};
  d.AveBandSD = {1.5, 2.5, 3.5, 4.5, 5.5};
  d.AveBandPercent = {1.25, 2.25, 3.25, 4.25, 5.25};
  d.HighPeriod = 21, d.HighColor = 3, d.HighStyle = 1;
  d.LowPeriod = 22, d.LowColor = 4, d.LowStyle = 2;
  d.StopPercent = 15, d.StopColor = 5, d.StopStyle = 1;
  // Three of the preset Ichimoku numbers are 26, which would hide a mix-up between them. These
  // five all differ, so a value put in the wrong parameter shows.
  d.IchiTenkan = 7, d.IchiKijun = 22, d.IchiSenkouA = 24, d.IchiSenkouB = 44, d.IchiChikou = 20;
  d.IchiTenkanColor = 1, d.IchiKijunColor = 2, d.IchiSenkouAColor = 3;
  d.IchiSenkouBColor = 4, d.IchiChikouColor = 16;
  d.IchiTenkanStyle = 1, d.IchiKijunStyle = 2, d.IchiChikouStyle = 1;
  d.CompColor = 14, d.CompStyle = 2;
  d.RocPeriod = 10, d.RocColor = 3, d.RocStyle = 1, d.RocShowHigh = false, d.RocShowLow = true;
  d.RocHigh = 70, d.RocLow = 30, d.RocHighColor = 4, d.RocLowColor = 5;
  d.RocHighStyle = 2, d.RocLowStyle = 1;
  d.MomPeriod = 40, d.MomAverage = 6, d.MomPos = 0, d.MomColor = 6, d.MomStyle = 2;
  d.MomShowHigh = true, d.MomShowLow = false, d.MomHigh = 50, d.MomLow = -50;
  d.MomHighColor = 7, d.MomLowColor = 8, d.MomHighStyle = 1, d.MomLowStyle = 2;
  d.MacdAverage = 30, d.MacdAverage2 = 10, d.MacdPos = 0, d.MacdType = 2;
  d.MacdColor = 1, d.MacdStyle = 1, d.MacdShowTrigger = false;
  d.MacdTrigger = 7, d.MacdTriggerColor = 2, d.MacdTriggerStyle = 2;
  d.RsiPeriod = 12, d.RsiColor = 4, d.RsiStyle = 2, d.RsiShowHigh = false, d.RsiShowLow = false;
  d.RsiHigh = 75, d.RsiLow = 25, d.RsiHighColor = 5, d.RsiLowColor = 6;
  d.RsiHighStyle = 1, d.RsiLowStyle = 1;
  d.MeiPeriod = 8, d.MeiColor = 5, d.MeiStyle = 1, d.MeiShowHigh = true, d.MeiShowLow = false;
  d.MeiHigh = 7, d.MeiLow = -7, d.MeiHighColor = 6, d.MeiLowColor = 7;
  d.MeiHighStyle = 2, d.MeiLowStyle = 0;
  d.TrixPeriod = 6, d.TrixColor = 6, d.TrixStyle = 2, d.TrixShowTrigger = false;
  d.TrixTrigger = 8, d.TrixTriggerColor = 7, d.TrixTriggerStyle = 1;
  d.WillPeriod = 10, d.WillColor = 7, d.WillStyle = 1, d.WillShowHigh = false;
  // The levels are positive in the defaults but negative in the item record: 85 and 15 become -85
  // and -15 in the Williams row.
  d.WillShowLow = true, d.WillHigh = 85, d.WillLow = 15, d.WillHighColor = 8;
  d.WillLowColor = 9, d.WillHighStyle = 2, d.WillLowStyle = 2;
  d.StochType = 2, d.StochPeriod = 10, d.StochColor = 8, d.StochStyle = 2;
  d.StochShowTrigger = false, d.StochSmooth = 2, d.StochTrigger = 4;
  d.StochTriggerColor = 10, d.StochTriggerStyle = 1;
  d.MfiPeriod = 11, d.MfiColor = 9, d.MfiStyle = 1, d.MfiShowHigh = true, d.MfiShowLow = false;
  d.MfiHigh = 85, d.MfiLow = 15, d.MfiHighColor = 10, d.MfiLowColor = 11;
  d.MfiHighStyle = 1, d.MfiLowStyle = 2;
  d.AroonPeriod = 20, d.AroonUpColor = 10, d.AroonDownColor = 11;
  d.AroonUpStyle = 1, d.AroonDownStyle = 2;
  d.AccDistColor = 13, d.AccDistStyle = 1;
  d.ForcePeriod = 9, d.ForceColor = 14, d.ForceStyle = 2;
  d.CmfPeriod = 18, d.CmfColor = 15, d.CmfStyle = 1;
  d.VolUpColor = 3, d.VolDownColor = 4;
  d.PafStep = 2, d.PafReversal = 4, d.PafType = 1, d.PafStepPercent = false;
  d.PafUpColor = 5, d.PafDownColor = 6;
  d.KagiStep = 3, d.KagiStepPercent = false, d.KagiThick = false;
  d.KagiUpColor = 7, d.KagiDownColor = 8;
}

// What an item record holds after the defaults above: colours as table
// indexes, styles as pen styles.
struct ItemRow {
  const char* item;
  // A pointer to member, so one loop can reach each record of a TNameItemsRecord through its row.
  TItemField field;
  std::vector<int> params;
  std::vector<int> colours;
  std::vector<TPenStyle> styles;
  // Flags and options left out of a row stay as a new TItemRecord has them, and the comparison
  // still covers them.
  std::vector<bool> flags = {};
  std::vector<bool> options = {};
  // Given as int to keep the table plain; Expected narrows both to the record's uint8_t.
  int kind = 0;
  int subKind = 0;

  TItemRecord Expected() const {
    TItemRecord record;
    // The row's vectors count from 0 and the record's arrays from 1, so params[0] lands in
    // Params[1]. Entries past the end of a vector keep the value of a new record, so a leftover
    // there fails the comparison too.
    for (std::size_t i = 0; i < params.size(); ++i) record.Params[int(i) + 1] = params[i];
    for (std::size_t i = 0; i < colours.size(); ++i) record.Colours[int(i) + 1] = C(colours[i]);
    for (std::size_t i = 0; i < styles.size(); ++i) record.Styles[int(i) + 1] = styles[i];
    for (std::size_t i = 0; i < flags.size(); ++i) record.Flags[int(i) + 1] = flags[i];
    for (std::size_t i = 0; i < options.size(); ++i) record.Options[int(i) + 1] = options[i];
    record.Kind = static_cast<uint8_t>(kind);
    record.SubKind = static_cast<uint8_t>(subKind);
    return record;
  }
};

// Pen styles for the line-style numbers 0, 1 and 2, in that order.
const TPenStyle S = psSolid, Dot = psDot, Dash = psDash;
using R = TNameItemsRecord;

// The order within a row is the record's, not that of the defaults. Momentum has its average 6
// before its period 40, and P&F its reversal 4 before its step 2. Where an item has a high and a
// low level, they follow the period, as in 10, 70, 30 for ROC, and the two flags say whether each
// is shown. Colours stay indexes here and become colours only in Expected, so building this table
// at start-up does not call ChartColours.
const ItemRow kItemRows[] = {
    {"Price", &R::Price, {}, {4}, {Dash}},
    {"OCHL", &R::OCHL, {}, {5, 6}, {}},
    {"Candles", &R::Candles, {}, {7, 8, 13, 14}, {}},
    {"High", &R::High, {21}, {3}, {Dot}},
    {"Low", &R::Low, {22}, {4}, {Dash}},
    {"Stop", &R::Stop, {15}, {5}, {Dot}},
    // Base line, conversion line, the spans' shift, second span, lagging.
    {"Ichimoku", &R::Ichimoku, {22, 7, 24, 44, 20}, {2, 1, 3, 4, 16}, {Dash, Dot, Dot}},
    {"Comparison", &R::Comparison, {}, {14}, {Dash}},
    {"ROC", &R::RateOfChange, {10, 70, 30}, {3, 4, 5}, {Dot, Dash, Dot}, {false, true}},
    {"Momentum",
     &R::Momentum,
     {6, 40, 50, -50},
     {6, 7, 8},
     {Dash, Dot, Dash},
     {true, false},
     {},
     0},
    {"MACD", &R::Macd, {30, 10, 7}, {1, 2}, {Dot, Dash}, {false}, {}, 0, 2},
    {"RSI", &R::RelativeStrength, {12, 75, 25}, {4, 5, 6}, {Dash, Dot, Dot}, {false, false}},
    {"Meisels", &R::Meisels, {8, 7, -7}, {5, 6, 7}, {Dot, Dash, S}, {true, false}},
    {"Trix", &R::Trix, {6, 8}, {6, 7}, {Dash, Dot}, {false}},
    {"Williams", &R::Williams, {10, -85, -15}, {7, 8, 9}, {Dot, Dash, Dash}, {false, true}},
    {"Stochastic", &R::Stochastic, {10, 2, 4}, {8, 10}, {Dash, Dot}, {false}},
    {"MFI", &R::MoneyFlow, {11, 85, 15}, {9, 10, 11}, {Dot, Dot, Dash}, {true, false}},
    {"Aroon", &R::Aroon, {20}, {10, 11}, {Dot, Dash}},
    {"Acc/dist", &R::AccumulationDistribution, {}, {13}, {Dot}},
    {"Force", &R::ForceIndex, {9}, {14}, {Dash}},
    {"CMF", &R::ChaikinMoneyFlow, {18}, {15}, {Dot}},
    {"P&F", &R::PointAndFigure, {4, 2}, {5, 6}, {Dot}, {}, {false}},
    {"Kagi", &R::Kagi, {3}, {7, 8}, {}, {}, {false, false}},
    {"Volume", &R::Volume, {}, {3, 4}, {}},
};

TEST_F(PlotNameDataTest, ResetHidesEverythingAndTakesTheChartDefaultsInForce) {
  TPlotNameData name;
  for (TItemField item : kStoredItemRecords) (name.Items.*item).Shown = true;
  name.Items.Volatility.Shown = true;
  // Volatility's parameter and colour are set to odd values because Reset must keep them while it
  // hides the line.
  name.Items.Volatility.Params[1] = 9;
  name.Items.Volatility.Colours[1] = 0x123456;
  for (TAverageData& average : name.Averages) average.Shown = true;
  name.Items.CurrentAverage = 4;
  name.Items.CurrentTrend = 7;
  name.Items.AutoShown = name.Items.Reserved1 = name.Items.Reserved2 = true;
  name.Items.TriggerLinesShown = name.Items.BuySellLinesShown = true;
  // Changed after the object was built, so the checks below pass only if Reset reads ChartDefaults
  // again.
  ChangeItemDefaults(ChartDefaults);

  name.Reset();

  for (const ItemRow& row : kItemRows) {
    SCOPED_TRACE(row.item);
    // Compares whole records, so the Shown set above must be gone as well.
    EXPECT_EQ(name.Items.*row.field, row.Expected());
  }
  // OCHLType and StochType land in fields of Items beside the records, which the rows cannot
  // cover.
  EXPECT_EQ(name.Items.OCHLKind, 2);
  EXPECT_EQ(name.Items.StochasticKind, 2);

  const TOptChartDefaults& d = ChartDefaults;
  for (int i = 1; i <= kNameAverages; ++i) {
    SCOPED_TRACE(i);
    // Averages counts from 1 and the arrays of the defaults from 0.
    const std::size_t k = static_cast<std::size_t>(i - 1);
    TAverageData expected;
    expected.Period = d.AvePeriod[k];
    expected.Lagging = static_cast<uint8_t>(d.AvePos[k]);
    expected.AverageType = static_cast<uint8_t>(d.AveType[k]);
    expected.ShowBand = d.AveShowBand[k];
    expected.BandType = static_cast<uint8_t>(d.AveBandType[k]);
    expected.ShowAverage = d.AveShowAverage[k];
    expected.BandSD = d.AveBandSD[k];
    expected.BandPercent = d.AveBandPercent[k];
    expected.Colour = C(d.AveColor[k]);
    expected.Style = PenStyleOfLineStyle(d.AveStyle[k]);
    expected.BandColour = C(d.AveBandColor[k]);
    expected.BandStyle = PenStyleOfLineStyle(d.AveBandStyle[k]);
    EXPECT_EQ(name.Averages[i], expected);
  }
  // The loop uses PenStyleOfLineStyle for its expected styles, so a wrong mapping could agree with
  // itself. These two lines name the pen style outright: AveStyle[1] and AveBandStyle[0] are both
  // 2, which is dashed.
  EXPECT_EQ(name.Averages[2].Style, psDash);
  EXPECT_EQ(name.Averages[1].BandStyle, psDash);

  EXPECT_EQ(name.Items.Volatility.Params[1], 9);
  EXPECT_EQ(name.Items.Volatility.Colours[1], 0x123456);
  EXPECT_FALSE(name.Items.Volatility.Shown);
  EXPECT_EQ(name.Items.CurrentAverage, 1);
  EXPECT_EQ(name.Items.CurrentTrend, 1);
  EXPECT_FALSE(name.Items.AutoShown || name.Items.Reserved1 || name.Items.Reserved2);
  EXPECT_FALSE(name.Items.TriggerLinesShown || name.Items.BuySellLinesShown);
  EXPECT_FALSE(name.AnyItemShown());
}

// No Reset call here: the constructor alone must take the presets.
TEST_F(PlotNameDataTest, PresetDefaultsGiveTheWilliamsLevelsNegatedAndIchimokusPeriods) {
  TPlotNameData name;
  EXPECT_EQ(name.Items.Williams.Params[2], -80);
  EXPECT_EQ(name.Items.Williams.Params[3], -20);
  EXPECT_EQ(name.Items.Ichimoku.Params[ichimoku::kBasePeriod], 26);
  EXPECT_EQ(name.Items.Ichimoku.Params[ichimoku::kConversionPeriod], 9);
  EXPECT_EQ(name.Items.Ichimoku.Params[ichimoku::kLeadShift], 26);
  EXPECT_EQ(name.Items.Ichimoku.Params[ichimoku::kSpanBPeriod], 52);
  EXPECT_EQ(name.Items.Ichimoku.Params[ichimoku::kLagShift], 26);
  // The lagging line's colour has a place of its own, the fifth in the Ichimoku row above.
  EXPECT_EQ(name.Items.Ichimoku.Colours[ichimoku::kLaggingColour], C(2));
  // The presets give 1 for both, where the changed defaults give Kind 0 for Momentum and SubKind 2
  // for MACD.
  EXPECT_EQ(name.Items.Momentum.Kind, 1);
  EXPECT_EQ(name.Items.Macd.SubKind, 1);
}

TEST_F(PlotNameDataTest, ColourIndexesOutsideTheTableDrawBlack) {
  // The highest index used in ChangeItemDefaults is 16; 17, -1 and 400 try just above that, below
  // zero and far beyond.
  ChartDefaults.PriceColor = 17;
  ChartDefaults.VolUpColor = -1;
  // Entry 0 belongs to Averages[1], checked below.
  ChartDefaults.AveColor[0] = 400;
  TPlotNameData name;
  EXPECT_EQ(name.Items.Price.Colours[1], 0);
  EXPECT_EQ(name.Items.Volume.Colours[1], 0);
  EXPECT_EQ(name.Averages[1].Colour, 0);
}

TEST_F(PlotNameDataTest, ResetFreesEveryBuySellRecordAndPutsTheTrendLinesBack) {
  TPlotNameData name;
  for (int n = 1; n <= TPlotNameData::kBuySellRecords; ++n) {
    TItemRecord& record = *name.BuySellRecord(n);
    record.Code = "PRI";
    record.SetCaption("bought");
    // A different value in each record, so none starts out equal to its neighbour.
    record.Params[2] = n;
    record.Levels[1] = 1.5;
    record.Shown = record.Flags[4] = record.Options[1] = true;
    record.Colours[1] = 0x0F0F0F;
  }
  name.BuySellCount = 100;
  name.Trends[10].Shown = true;
  name.Trends[10].Date1 = 40000;
  name.Trends[1].Mode = 2;
  // The trend lines already exist, so only Reset can bring them this colour.
  ChartDefaults.TrendColor = 13;

  name.Reset();

  // A free record is a new one with the code NIL and four fixed colours. The caption, level, flags
  // and parameter set above must all have gone for it to compare equal.
  TItemRecord free;
  free.Code = "NIL";
  free.Colours[1] = C(0);   // black
  free.Colours[2] = C(10);  // lime
  free.Colours[3] = C(9);   // red
  free.Colours[4] = C(11);  // yellow
  for (int n = 1; n <= TPlotNameData::kBuySellRecords; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(*name.BuySellRecord(n), free);
  }
  EXPECT_EQ(name.BuySellCount, 0);
  // Built after TrendColor changed, so it takes colour 13 itself. The next line proves that before
  // the object serves as the expected value for each trend line.
  TTrendData preset;
  EXPECT_EQ(preset.Colour, C(13));
  for (const TTrendData& trend : name.Trends) EXPECT_EQ(trend, preset);
}

// Both lookups count from 1 and give null outside their range. The marks run one further than the
// records: 101 is refused as a record but is the last valid mark.
TEST_F(PlotNameDataTest, BuySellIndexesOutsideTheirArraysReachNothing) {
  TPlotNameData name;
  for (int n : {0, -1, 101, 1000}) EXPECT_EQ(name.BuySellRecord(n), nullptr) << n;
  EXPECT_NE(name.BuySellRecord(100), nullptr);
  for (int n : {0, 102}) EXPECT_EQ(name.BuySellMark(n), nullptr) << n;
  EXPECT_NE(name.BuySellMark(101), nullptr);
}

TEST_F(PlotNameDataTest, AnyItemShownCountsEveryItemAverageTrendAndTheAutomaticFlag) {
  const struct {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*show)(TPlotNameData&);
  } rows[] = {
      {"only Ichimoku", [](TPlotNameData& n) { n.Items.Ichimoku.Shown = true; }},
      {"only AutoShown", [](TPlotNameData& n) { n.Items.AutoShown = true; }},
      {"only the volatility line", [](TPlotNameData& n) { n.Items.Volatility.Shown = true; }},
      {"only volume", [](TPlotNameData& n) { n.Items.Volume.Shown = true; }},
      {"only average 5", [](TPlotNameData& n) { n.Averages[5].Shown = true; }},
      {"only trend line 10", [](TPlotNameData& n) { n.Trends[10].Shown = true; }},
  };
  TPlotNameData hidden;
  EXPECT_FALSE(hidden.AnyItemShown());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A new object for each row, so only the one flag set by that row can make the answer true.
    TPlotNameData name;
    row.show(name);
    EXPECT_TRUE(name.AnyItemShown());
  }
  // The screen-file images of the averages and trends are not what is drawn.
  hidden.Items.Averages[1].Shown = true;
  // Items has its own Averages and Trends, apart from those directly in TPlotNameData. Setting
  // Shown in these must leave the answer false.
  hidden.Items.Trends[1].Shown = true;
  EXPECT_FALSE(hidden.AnyItemShown());
}

TEST_F(PlotNameDataTest, AssignCopiesTheSettingsButNotTheMarkObjects) {
  TPlotNameData source;
  source.Items.Kagi.Shown = true;
  source.Items.CurrentTrend = 3;
  source.Averages[2].Period = 77;
  source.Trends[4].Value2 = 12.5;
  source.BuySellRecord(9)->Code = "PRI";
  source.BuySellCount = 9;
  // Set in the source only; the copy's mark 5 must still be hidden after Assign.
  source.BuySellMark(5)->Shown = true;

  TPlotNameData copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Items, source.Items);
  EXPECT_EQ(copy.Averages, source.Averages);
  EXPECT_EQ(copy.Trends, source.Trends);
  EXPECT_EQ(copy.BuySellRecord(9)->Code, "PRI");
  EXPECT_EQ(copy.BuySellCount, 9);
  EXPECT_FALSE(copy.BuySellMark(5)->Shown);

  // The second way to hand over the items: GetItems fills a block from one object and SetItems
  // puts it into another, with the averages and trend lines left out of the check.
  TNameItemsRecord block;
  source.GetItems(block);
  TPlotNameData other;
  other.SetItems(block);
  EXPECT_EQ(other.Items, source.Items);
}

}  // namespace
}  // namespace tw
