/*
 * Fills a chart options record with built-in presets and tells whether a record still holds them.
 * SetDefaultChartOptions passes the same record through a chain of helpers, one per group of
 * fields; no field is set by two of them, so their order is free. IsDefaultChartOptions runs that
 * chain on a copy, which keeps the preset values in one place. A field that no helper sets keeps
 * its value in the copy, so it has no say in that comparison.
 */
#include "settings/ChartDefaults.h"

namespace tw {

namespace {

void PresetScreen(TOptChartDefaults& o) {
  o.BackColor = 11;  // yellow
  o.BackStrength = 10;
  o.LogoColor = 11;
  o.LogoStrength = 25;
  o.ShowLogo = true;
  o.ScaleColor = 0;
  o.ScalePos = 0;
  o.DateStyle = 1;
  o.DateAlways = false;
  o.GridColor = 8;  // silver
  o.GridStyle = 0;
  o.GridAlways = true;
  o.TextColor = 0;
  o.TextStyle = 0;
  o.TextSameColor = true;
}

void PresetMarks(TOptChartDefaults& o) {
  o.TrigHighText = "B";
  o.TrigLowText = "S";
  o.TrigHighColor = 2;  // green
  o.TrigLowColor = 9;   // red
  o.TrigHighStyle = o.TrigLowStyle = 0;
  o.UseHighTrigger = o.UseLowTrigger = true;
  o.BuyText = "B";
  o.SellText = "S";
  o.BuyColor = 2;
  o.SellColor = 9;
  o.BuyStyle = o.SellStyle = 0;
}

void PresetPrices(TOptChartDefaults& o) {
  o.PriceColor = 12;  // blue
  o.PriceStyle = 0;
  o.OCHLType = 0;
  o.OCHLUpColor = 2;
  o.OCHLDownColor = 9;
  o.CandleOutlineUpColor = 0;
  o.CandleOutlineDownColor = 0;
  o.CandleFillUpColor = 11;
  o.CandleFillDownColor = 9;
}

// The position in each list is the average, so read the lists by column. The fifth column gives
// period 20 in colour 10, with a Bollinger band (type 0) at 2.0 standard deviations shown in
// colour 9. The other four have band values ready but hidden.
void PresetAverages(TOptChartDefaults& o) {
  o.AvePeriod = {5, 13, 20, 50, 20};
  o.AvePos = {1, 1, 1, 1, 1};
  o.AveType = {0, 0, 0, 0, 0};
  o.AveColor = {2, 9, 14, 13, 10};
  o.AveStyle = {0, 0, 0, 0, 0};
  o.AveBandType = {0, 0, 0, 0, 0};
  o.AveBandColor = {9, 10, 13, 12, 9};
  o.AveBandStyle = {0, 0, 0, 0, 0};
  o.AveShowBand = {false, false, false, false, true};
  o.AveShowAverage = {true, true, true, true, true};
  o.AveBandSD = {2.0, 2.0, 2.0, 2.0, 2.0};
  o.AveBandPercent = {3.0, 3.0, 3.0, 3.0, 3.0};
}

void PresetLevelLines(TOptChartDefaults& o) {
  o.HighPeriod = 13;
  o.HighColor = 2;
  o.HighStyle = 0;
  o.LowPeriod = 9;
  o.LowColor = 13;
  o.LowStyle = 0;
  o.StopPercent = 20;
  o.StopColor = 9;
  o.StopStyle = 0;
  o.IchiTenkan = 9;
  o.IchiKijun = 26;
  o.IchiSenkouA = 26;
  o.IchiSenkouB = 52;
  o.IchiChikou = 26;
  o.IchiTenkanColor = 9;
  o.IchiKijunColor = 12;
  o.IchiSenkouAColor = 2;
  o.IchiSenkouBColor = 9;
  o.IchiChikouColor = 2;
  o.IchiTenkanStyle = o.IchiKijunStyle = o.IchiChikouStyle = 0;
  // Cleared because the record comparison includes them: text left in either makes
  // IsDefaultChartOptions return false.
  o.Reserved1.clear();
  o.Reserved2.clear();
  o.CompColor = 2;
  o.CompStyle = 0;
}

// Most indicators share one pattern: a line, and two trigger levels drawn
// green (high) and red (low), both shown.
struct LevelledIndicator {
  // The members are references, bound in this order by the braces in PresetIndicators, so Preset
  // writes straight into the options record. Most are int&, so two swapped arguments would still
  // compile and preset the wrong fields.
  int& Period;
  int& Color;
  int& Style;
  bool& ShowHigh;
  bool& ShowLow;
  int& High;
  int& Low;
  int& HighColor;
  int& LowColor;
  int& HighStyle;
  int& LowStyle;

  // Only the period and the two levels vary between indicators; the rest is the shared look, with
  // colour 12 for the line, 2 for high and 9 for low.
  void Preset(int period, int high, int low) {
    Period = period;
    Color = 12;
    Style = 0;
    ShowHigh = ShowLow = true;
    High = high;
    Low = low;
    HighColor = 2;
    LowColor = 9;
    HighStyle = LowStyle = 0;
  }
};

void PresetIndicators(TOptChartDefaults& o) {
  LevelledIndicator{o.RocPeriod,   o.RocColor,     o.RocStyle,   o.RocShowHigh,
                    o.RocShowLow,  o.RocHigh,      o.RocLow,     o.RocHighColor,
                    o.RocLowColor, o.RocHighStyle, o.RocLowStyle}
      .Preset(14, 80, 20);
  // Momentum puts MomAverage, not MomPeriod, in the period slot: the 4 goes to the average, and
  // the period of 52 has to be set separately below.
  LevelledIndicator{o.MomAverage,  o.MomColor,     o.MomStyle,   o.MomShowHigh,
                    o.MomShowLow,  o.MomHigh,      o.MomLow,     o.MomHighColor,
                    o.MomLowColor, o.MomHighStyle, o.MomLowStyle}
      .Preset(4, 60, -60);
  o.MomPeriod = 52;
  o.MomPos = 1;
  LevelledIndicator{o.RsiPeriod,   o.RsiColor,     o.RsiStyle,   o.RsiShowHigh,
                    o.RsiShowLow,  o.RsiHigh,      o.RsiLow,     o.RsiHighColor,
                    o.RsiLowColor, o.RsiHighStyle, o.RsiLowStyle}
      .Preset(14, 70, 30);
  LevelledIndicator{o.MeiPeriod,   o.MeiColor,     o.MeiStyle,   o.MeiShowHigh,
                    o.MeiShowLow,  o.MeiHigh,      o.MeiLow,     o.MeiHighColor,
                    o.MeiLowColor, o.MeiHighStyle, o.MeiLowStyle}
      .Preset(10, 6, -6);
  // These levels are stored as 80 and 20 without a sign, unlike the lows of -60 and -6 above,
  // because the item negates them itself.
  LevelledIndicator{o.WillPeriod,   o.WillColor,     o.WillStyle,   o.WillShowHigh,
                    o.WillShowLow,  o.WillHigh,      o.WillLow,     o.WillHighColor,
                    o.WillLowColor, o.WillHighStyle, o.WillLowStyle}
      .Preset(15, 80, 20);
  LevelledIndicator{o.MfiPeriod,   o.MfiColor,     o.MfiStyle,   o.MfiShowHigh,
                    o.MfiShowLow,  o.MfiHigh,      o.MfiLow,     o.MfiHighColor,
                    o.MfiLowColor, o.MfiHighStyle, o.MfiLowStyle}
      .Preset(14, 80, 20);

  // From here on the indicators have a single trigger or no levels at all, so they don't fit
  // LevelledIndicator and are set field by field.
  o.MacdAverage = 26;
  o.MacdAverage2 = 12;
  o.MacdPos = 1;
  o.MacdType = 1;
  o.MacdColor = 12;
  o.MacdStyle = 0;
  o.MacdShowTrigger = true;
  o.MacdTrigger = 9;
  o.MacdTriggerColor = 9;
  o.MacdTriggerStyle = 0;

  o.TrixPeriod = 5;
  o.TrixColor = 12;
  o.TrixStyle = 0;
  o.TrixShowTrigger = true;
  o.TrixTrigger = 9;
  o.TrixTriggerColor = 9;
  o.TrixTriggerStyle = 0;

  o.StochType = 0;
  o.StochPeriod = 14;
  o.StochColor = 12;
  o.StochStyle = 0;
  o.StochShowTrigger = true;
  o.StochSmooth = 1;
  o.StochTrigger = 3;
  o.StochTriggerColor = 9;
  o.StochTriggerStyle = 0;

  o.AroonPeriod = 25;
  o.AroonUpColor = 2;
  o.AroonDownColor = 9;
  o.AroonUpStyle = o.AroonDownStyle = 0;
  o.AccDistColor = 12;
  o.AccDistStyle = 0;
  o.ForcePeriod = 13;
  o.ForceColor = 12;
  o.ForceStyle = 0;
  o.CmfPeriod = 20;
  o.CmfColor = 12;
  o.CmfStyle = 0;
  o.VolUpColor = 2;
  o.VolDownColor = 9;
}

void PresetDiagramsAndLines(TOptChartDefaults& o) {
  o.PafStep = 1;
  o.PafReversal = 3;
  o.PafType = 0;
  o.PafStepPercent = true;
  o.PafUpColor = 2;
  o.PafDownColor = 9;
  o.KagiStep = 1;
  o.KagiStepPercent = o.KagiThick = true;
  o.KagiUpColor = 2;
  o.KagiDownColor = 9;
  o.LineColor = 12;
  o.FibColor = o.GannColor = o.SpeedColor = 12;
  o.TrendColor = 9;
}

}  // namespace

void SetDefaultChartOptions(TOptChartDefaults& options) {
  PresetScreen(options);
  PresetMarks(options);
  PresetPrices(options);
  PresetAverages(options);
  PresetLevelLines(options);
  PresetIndicators(options);
  PresetDiagramsAndLines(options);
}

bool IsDefaultChartOptions(const TOptChartDefaults& options) {
  // The copy starts from the caller's record, not an empty one, so Landscape and Color match
  // themselves. With RocPeriod at 15, the copy gets 14 and the result is false.
  TOptChartDefaults preset = options;
  SetDefaultChartOptions(preset);
  return preset == options;
}

}  // namespace tw
