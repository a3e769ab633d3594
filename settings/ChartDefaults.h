#pragma once
// The chart engine's defaults and the chart-design choices. Both are
// program-wide records filled by the Presentation settings; the chart engine
// reads them when it resets a screen, a name's item settings or a drawn
// object. Colours are indexes into the chart colour table counted from 0
// (0 Black .. 15 White); line styles are 0 solid, 1 dotted, 2 dashed.
#include <array>
#include <string>

namespace tw {

struct TOptChartDefaults {
  static constexpr int kAverages = 5;
  using PerAverage = std::array<int, kAverages>;
  using PerAverageFlag = std::array<bool, kAverages>;
  using PerAverageReal = std::array<double, kAverages>;

  // Screen, scales, grid and texts.
  int BackColor = 0;
  int BackStrength = 0;  // percent
  int LogoColor = 0;
  int LogoStrength = 0;  // percent
  bool ShowLogo = false;
  int ScaleColor = 0;
  int ScalePos = 0;   // 1 left, 2 right, 3 both; anything else left
  int DateStyle = 0;  // 1 month and year on two lines, 2 the date text
  bool DateAlways = false;
  int GridColor = 0;
  int GridStyle = 0;  // 0 dotted, 1 dashed
  bool GridAlways = false;
  int TextColor = 0;
  int TextStyle = 0;  // 0 solid background, 1 clear
  bool TextSameColor = false;

  // Trigger lines and buy/sell marks.
  std::string TrigHighText, TrigLowText;
  int TrigHighColor = 0, TrigLowColor = 0;
  int TrigHighStyle = 0, TrigLowStyle = 0;
  bool UseHighTrigger = false, UseLowTrigger = false;
  std::string BuyText, SellText;
  int BuyColor = 0, SellColor = 0;
  int BuyStyle = 0, SellStyle = 0;

  // Price items.
  int PriceColor = 0;
  int PriceStyle = 0;
  int OCHLType = 0;  // 0 OCHL, 1 CHL, 2 HL bars
  int OCHLUpColor = 0, OCHLDownColor = 0;
  int CandleOutlineUpColor = 0, CandleOutlineDownColor = 0;
  int CandleFillUpColor = 0, CandleFillDownColor = 0;

  // The five moving averages (index 0 is average 1).
  PerAverage AvePeriod{};
  PerAverage AvePos{};   // 1 lagging, 0 centred
  PerAverage AveType{};  // 0 simple, 1 exponential, 2 triangular, 3 weighted
  PerAverage AveColor{};
  PerAverage AveStyle{};
  PerAverage AveBandType{};  // 0 Bollinger, 1 percentage
  PerAverage AveBandColor{};
  PerAverage AveBandStyle{};
  PerAverageFlag AveShowBand{};
  PerAverageFlag AveShowAverage{};
  PerAverageReal AveBandSD{};       // standard deviations
  PerAverageReal AveBandPercent{};  // percent

  // Highest, lowest and stop-loss lines.
  int HighPeriod = 0, HighColor = 0, HighStyle = 0;
  int LowPeriod = 0, LowColor = 0, LowStyle = 0;
  int StopPercent = 0, StopColor = 0, StopStyle = 0;

  // Ichimoku.
  int IchiTenkan = 0, IchiKijun = 0, IchiSenkouA = 0, IchiSenkouB = 0, IchiChikou = 0;
  int IchiTenkanColor = 0, IchiKijunColor = 0, IchiSenkouAColor = 0, IchiSenkouBColor = 0,
      IchiChikouColor = 0;
  int IchiTenkanStyle = 0, IchiKijunStyle = 0, IchiChikouStyle = 0;

  std::string Reserved1, Reserved2;  // kept and compared only

  int CompColor = 0, CompStyle = 0;

  // Indicators.
  int RocPeriod = 0, RocColor = 0, RocStyle = 0;
  bool RocShowHigh = false, RocShowLow = false;
  int RocHigh = 0, RocLow = 0;
  int RocHighColor = 0, RocLowColor = 0, RocHighStyle = 0, RocLowStyle = 0;

  int MomPeriod = 0, MomAverage = 0, MomPos = 0;
  int MomColor = 0, MomStyle = 0;
  bool MomShowHigh = false, MomShowLow = false;
  int MomHigh = 0, MomLow = 0;
  int MomHighColor = 0, MomLowColor = 0, MomHighStyle = 0, MomLowStyle = 0;

  int MacdAverage = 0, MacdAverage2 = 0, MacdPos = 0, MacdType = 0;
  int MacdColor = 0, MacdStyle = 0;
  bool MacdShowTrigger = false;
  int MacdTrigger = 0, MacdTriggerColor = 0, MacdTriggerStyle = 0;

  int RsiPeriod = 0, RsiColor = 0, RsiStyle = 0;
  bool RsiShowHigh = false, RsiShowLow = false;
  int RsiHigh = 0, RsiLow = 0;
  int RsiHighColor = 0, RsiLowColor = 0, RsiHighStyle = 0, RsiLowStyle = 0;

  int MeiPeriod = 0, MeiColor = 0, MeiStyle = 0;
  bool MeiShowHigh = false, MeiShowLow = false;
  int MeiHigh = 0, MeiLow = 0;
  int MeiHighColor = 0, MeiLowColor = 0, MeiHighStyle = 0, MeiLowStyle = 0;

  int TrixPeriod = 0, TrixColor = 0, TrixStyle = 0;
  bool TrixShowTrigger = false;
  int TrixTrigger = 0, TrixTriggerColor = 0, TrixTriggerStyle = 0;

  int WillPeriod = 0, WillColor = 0, WillStyle = 0;
  bool WillShowHigh = false, WillShowLow = false;
  int WillHigh = 0, WillLow = 0;  // positive; the item negates them
  int WillHighColor = 0, WillLowColor = 0, WillHighStyle = 0, WillLowStyle = 0;

  int StochType = 0;  // 0 fast, 1 slow, 2 full
  int StochPeriod = 0, StochColor = 0, StochStyle = 0;
  bool StochShowTrigger = false;
  int StochSmooth = 0, StochTrigger = 0, StochTriggerColor = 0, StochTriggerStyle = 0;

  int MfiPeriod = 0, MfiColor = 0, MfiStyle = 0;
  bool MfiShowHigh = false, MfiShowLow = false;
  int MfiHigh = 0, MfiLow = 0;
  int MfiHighColor = 0, MfiLowColor = 0, MfiHighStyle = 0, MfiLowStyle = 0;

  int AroonPeriod = 0, AroonUpColor = 0, AroonDownColor = 0, AroonUpStyle = 0, AroonDownStyle = 0;
  int AccDistColor = 0, AccDistStyle = 0;
  int ForcePeriod = 0, ForceColor = 0, ForceStyle = 0;
  int CmfPeriod = 0, CmfColor = 0, CmfStyle = 0;
  int VolUpColor = 0, VolDownColor = 0;

  // Diagrams.
  int PafStep = 0, PafReversal = 0, PafType = 0;  // type 0 chevron, 1 O and X
  bool PafStepPercent = false;
  int PafUpColor = 0, PafDownColor = 0;
  int KagiStep = 0;
  bool KagiStepPercent = false, KagiThick = false;
  int KagiUpColor = 0, KagiDownColor = 0;

  // Drawn lines.
  int LineColor = 0;
  int FibColor = 0, GannColor = 0, SpeedColor = 0;
  int TrendColor = 0;

  // Chart printing: 1 landscape, else portrait; non-zero prints in colour.
  // The chart presets leave both alone; the settings store presets them.
  int Landscape = 0;
  int Color = 0;

  bool operator==(const TOptChartDefaults&) const = default;
};

// Gives every field its built-in preset except Landscape and Color.
void SetDefaultChartOptions(TOptChartDefaults& options);

// True when the record equals the presets in every field but Landscape and
// Color.
bool IsDefaultChartOptions(const TOptChartDefaults& options);

// The chart-design choices. The settings store keeps Method, Period,
// LogScale, PriceBasis and LineWidth; the rest is preset at every start.
struct TOptChartDesign {
  int Method = 0;  // 0 all dates, 2 a period
  int Period = 4;
  bool LogScale = true;
  int PriceBasis = 0;       // 0 actual prices, 1 or 2
  int LineWidth = 1;        // 1 or 2
  std::string CompareName;  // default comparison name, up to 24 characters
  std::string CompareCode;  // its code, up to 16; empty when none
  bool LockDateScales = true;
  bool SecondaryDateScale = false;
  bool SecondaryFullHeader = false;
  bool HeaderAllLines = false;

  bool operator==(const TOptChartDesign&) const = default;
};

// The program-wide records.
inline TOptChartDefaults ChartDefaults;
inline TOptChartDesign ChartDesign;

}  // namespace tw
