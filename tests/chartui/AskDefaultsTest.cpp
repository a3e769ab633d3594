// The default dialogs' models: the page an item code selects, the list
// items and the values they store, the colour schemes, the lines that come
// back from the colour and line dialog, and the background preview.
#include <gtest/gtest.h>

#include "base/TintColour.h"
#include "charting/ChartColours.h"
#include "chartui/AskDefaultBasic.h"
#include "chartui/AskDefaultPages.h"
#include "chartui/AskDefaultScale.h"

namespace tw {
namespace {

TEST(AskDefaultBasic, ItemCodesSelectTheirPages) {
  TAskDefaultBasic basic;
  EXPECT_EQ(basic.Page(), TAskDefaultBasic::bpNone);
  struct Case {
    const char* code;
    TAskDefaultBasic::TPage page;
  } cases[] = {{"PRI", TAskDefaultBasic::bpPrice},      {"AVE", TAskDefaultBasic::bpAverage},
               {"HIG", TAskDefaultBasic::bpHigh},       {"LOW", TAskDefaultBasic::bpLow},
               {"STP", TAskDefaultBasic::bpStop},       {"ICH", TAskDefaultBasic::bpIchimoku},
               {"COM", TAskDefaultBasic::bpComparison}, {"CND", TAskDefaultBasic::bpCandle},
               {"OCH", TAskDefaultBasic::bpOCHL},       {"GRD", TAskDefaultBasic::bpGrid},
               {"LGO", TAskDefaultBasic::bpLogo},       {"ROC", TAskDefaultBasic::bpNone},
               {"AVERAGE", TAskDefaultBasic::bpNone}};
  for (const auto& c : cases) {
    basic.SelectItem(c.code);
    EXPECT_EQ(basic.Page(), c.page) << c.code;
  }
  EXPECT_EQ(basic.ItemCode, "AVER");
}

TEST(AskDefaultBasic, TheAveragePageEditsTheAverageItIsGiven) {
  TAskDefaultBasic basic;
  SetDefaultChartOptions(basic.DefaultsCopy);
  basic.SelectItem("AVE");
  basic.AverageNumber = 2;
  EXPECT_EQ(basic.AveragePositionItem(), 0) << "a stored 1 shows Lagging";
  basic.SetAveragePositionItem(1);
  EXPECT_EQ(basic.DefaultsCopy.AvePos[1], 0) << "Centred stores 0";
  basic.SetAveragePeriod(1);
  EXPECT_EQ(basic.DefaultsCopy.AvePeriod[1], 2);
  basic.SetAveragePeriod(1000);
  EXPECT_EQ(basic.AveragePeriod(), 999);
  basic.SetAverageColour(6);
  basic.SetAverageStyle(1);
  TOptChartDefaults expected;
  SetDefaultChartOptions(expected);
  expected.AvePos[1] = 0;
  expected.AvePeriod[1] = 999;
  expected.AveColor[1] = 6;
  expected.AveStyle[1] = 1;
  EXPECT_EQ(basic.DefaultsCopy, expected) << "only average 2 changed";
}

TEST(AskDefaultScale, ListsStoreTheirItemPlusOneAndThePreviewIsTinted) {
  TAskDefaultScale scale;
  SetDefaultChartOptions(scale.DefaultsCopy);
  struct Case {
    const char* code;
    TAskDefaultScale::TPage page;
  } cases[] = {{"BAC", TAskDefaultScale::spBack},    {"SCA", TAskDefaultScale::spScales},
               {"GRD", TAskDefaultScale::spGrid},    {"TXT", TAskDefaultScale::spText},
               {"LGO", TAskDefaultScale::spLogo},    {"LNE", TAskDefaultScale::spLine},
               {"TRE", TAskDefaultScale::spTrend},   {"BS_", TAskDefaultScale::spBuySell},
               {"TRG", TAskDefaultScale::spTrigger}, {"PRI", TAskDefaultScale::spNone}};
  for (const auto& c : cases) {
    scale.SelectItem(c.code);
    EXPECT_EQ(scale.Page(), c.page) << c.code;
  }

  scale.DefaultsCopy.ScalePos = 9;
  EXPECT_EQ(scale.ScalePosItem(), 0) << "any other position is left";
  scale.SetScalePosItem(2);
  EXPECT_EQ(scale.DefaultsCopy.ScalePos, 3);
  EXPECT_EQ(scale.ScalePosItem(), 2);
  scale.SetDateStyleItem(1);
  EXPECT_EQ(scale.DefaultsCopy.DateStyle, 2);
  EXPECT_EQ(scale.DateStyleItem(), 1);

  scale.SetBackStrength(0);
  EXPECT_EQ(scale.DefaultsCopy.BackStrength, 1);
  scale.SetBackStrength(40);
  scale.DefaultsCopy.BackColor = 9;
  EXPECT_EQ(scale.PreviewColour(), TintColour(0x0000FF, 40)) << "red at 40 %";
}

TEST(AskDefaultBasic, SchemesSetTheirColoursAndShowOnlyWhenTheyMatch) {
  TAskDefaultBasic basic;
  SetDefaultChartOptions(basic.DefaultsCopy);
  TOptChartDefaults& d = basic.DefaultsCopy;
  struct Case {
    int item;
    int up, down;
  } bars[] = {{1, 2, 9}, {2, 12, 9}, {3, 0, 0}};
  for (const auto& c : bars) {
    basic.SetBarSchemeItem(c.item);
    EXPECT_EQ(d.OCHLUpColor, c.up) << c.item;
    EXPECT_EQ(d.OCHLDownColor, c.down) << c.item;
    EXPECT_EQ(basic.BarSchemeItem(), c.item);
  }
  basic.SetBarSchemeItem(0);
  EXPECT_EQ(d.OCHLUpColor, 0) << "\"-\" changes nothing";
  d.OCHLUpColor = 5;
  EXPECT_EQ(basic.BarSchemeItem(), 0) << "no scheme has purple";

  struct Candle {
    int item;
    int fillUp, fillDown;
  } candles[] = {{1, 2, 9}, {2, 12, 9}, {3, 11, 9}, {4, 15, 0}};
  for (const auto& c : candles) {
    basic.SetCandleSchemeItem(c.item);
    EXPECT_EQ(d.CandleOutlineUpColor, 0);
    EXPECT_EQ(d.CandleOutlineDownColor, 0);
    EXPECT_EQ(d.CandleFillUpColor, c.fillUp) << c.item;
    EXPECT_EQ(d.CandleFillDownColor, c.fillDown) << c.item;
    EXPECT_EQ(basic.CandleSchemeItem(), c.item);
  }
  d.CandleOutlineUpColor = 9;
  EXPECT_EQ(basic.CandleSchemeItem(), 0);
}

// A line from the colour and line dialog: its colour value becomes the
// first standard colour with it (else 15), its pen style the record's line
// style; and what the dialog is given back reads the same.
TEST(AskDefaultDialogs, LinesFromTheColourDialogRoundTripThroughTheRecord) {
  struct Case {
    int32_t colour;
    TPenStyle style;
    int index, lineStyle;
  } cases[] = {{0x000000, psSolid, 0, 0},
               {0x0000FF, psDot, 9, 1},
               {0xFF0000, psDash, 12, 2},
               {0xFFFFFF, psDot, 15, 1},
               {0x123456, psSolid, 15, 0}};
  for (const auto& c : cases) {
    TAskDefaultScale scale;
    scale.SetBuySellLine(false, c.colour, c.style);
    scale.SetTriggerLine(true, c.colour, c.style);
    EXPECT_EQ(scale.DefaultsCopy.SellColor, c.index) << std::hex << c.colour;
    EXPECT_EQ(scale.DefaultsCopy.SellStyle, c.lineStyle);
    EXPECT_EQ(scale.DefaultsCopy.TrigHighColor, c.index);
    EXPECT_EQ(scale.DefaultsCopy.TrigHighStyle, c.lineStyle);
    EXPECT_EQ(PenStyleOfLineStyle(scale.DefaultsCopy.SellStyle), c.style) << "back as it came";

    TAskDefaultBasic basic;
    basic.SetIchimokuLine(TAskDefaultBasic::ilKijun, c.colour, c.style);
    EXPECT_EQ(basic.DefaultsCopy.IchiKijunColor, c.index);
    EXPECT_EQ(basic.IchimokuPenStyle(TAskDefaultBasic::ilKijun), c.style);
    EXPECT_EQ(basic.IchimokuColourValue(TAskDefaultBasic::ilKijun), ChartColours(c.index));
    basic.SetIchimokuLine(TAskDefaultBasic::ilSenkouA, c.colour, psDash);
    EXPECT_EQ(basic.DefaultsCopy.IchiSenkouAColor, c.index) << "a leading span: the colour";
  }
  for (int stored = 0; stored <= 2; ++stored)
    EXPECT_EQ(LineStyleOfPenStyle(PenStyleOfLineStyle(stored)), stored);
}

TEST(AskDefaultBasic, PeriodsAreKeptInRangeAndAComparisonNameStaysInTheDialog) {
  TAskDefaultBasic basic;
  SetDefaultChartOptions(basic.DefaultsCopy);
  basic.SetHighPeriod(1);
  basic.SetStopPercent(5000);
  basic.SetIchimokuPeriod(TAskDefaultBasic::ilChikou, 0);
  basic.SetIchimokuPeriod(TAskDefaultBasic::ilTenkan, 1200);
  EXPECT_EQ(basic.DefaultsCopy.HighPeriod, 2);
  EXPECT_EQ(basic.DefaultsCopy.StopPercent, 999);
  EXPECT_EQ(basic.DefaultsCopy.IchiChikou, 0) << "Ichimoku takes 0";
  EXPECT_EQ(basic.DefaultsCopy.IchiTenkan, 999);

  const TOptChartDefaults before = basic.DefaultsCopy;
  EXPECT_FALSE(basic.ChooseComparison()) << "no chart name dialog bound";
  basic.SelectComparison = [](TNameData& name) {
    TNameRecord record;
    record.Name = "Index Tracker";
    name.SetRecord(record);
    return true;
  };
  EXPECT_TRUE(basic.ChooseComparison());
  EXPECT_EQ(basic.ComparisonName.Record().Name, "Index Tracker");
  EXPECT_EQ(basic.DefaultsCopy, before) << "the defaults keep no name";
  basic.SelectComparison = [](TNameData&) { return false; };
  EXPECT_FALSE(basic.ChooseComparison());
  EXPECT_EQ(basic.ComparisonName.Record().Name, "Index Tracker") << "Cancel keeps the last";
}

TEST(AskDefaultScale, TheLogoSampleIsTintedAndItsStrengthKeptInRange) {
  TAskDefaultScale scale;
  SetDefaultChartOptions(scale.DefaultsCopy);
  scale.SetLogoStrength(0);
  EXPECT_EQ(scale.DefaultsCopy.LogoStrength, 1);
  scale.SetLogoStrength(30);
  scale.DefaultsCopy.LogoColor = 12;
  EXPECT_EQ(scale.LogoPreviewColour(), TintColour(0xFF0000, 30));
}

TEST(AskDefaultPages, TheIndicatorAndDiagramDefaultsRouteEachCodeToItsPage) {
  struct Case {
    std::vector<std::string_view> codes;
    const char* code;
    int page;
  } cases[] = {{IndicatorDefaultCodes(), "ROC", 0},  {IndicatorDefaultCodes(), "CMF", 11},
               {IndicatorDefaultCodes(), "LGO", 14}, {IndicatorDefaultCodes(), "PAF", -1},
               {DiagramDefaultCodes(), "KAG", 1},    {DiagramDefaultCodes(), "GRD2", 2},
               {DiagramDefaultCodes(), "ROC", -1}};
  for (const auto& c : cases) {
    TAskDefaultPages pages(c.codes);
    pages.SelectItem(c.code);
    EXPECT_EQ(pages.Page(), c.page) << c.code;
  }
  EXPECT_EQ(IndicatorDefaultCodes().size(), 15u);
}

}  // namespace
}  // namespace tw
