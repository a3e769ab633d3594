#pragma once
// The settings record of one chart, in the order screen files store it.
// Integers are 32-bit, reals 64-bit, flags and small kinds one byte. The
// member initialisers are the values of a chart just made; ResetChart then
// gives the fields it resets their defaults.
#include <cstdint>

namespace tw {

// Chart kinds.
inline constexpr uint8_t kChartPrice = 0;
inline constexpr uint8_t kChartIndicator = 1;
inline constexpr uint8_t kChartDiagram = 2;
inline constexpr uint8_t kChartVolume = 3;
inline constexpr uint8_t kChartVolatility = 4;

// Indicators, volumes and volatility reach down to 0 or below, where a log
// axis has no place for them: charts of these kinds are always linear.
inline constexpr bool LinearChartKind(uint8_t kind) {
  return kind == kChartIndicator || kind == kChartVolume || kind == kChartVolatility;
}

// Date modes.
inline constexpr uint8_t kDatesWhole = 0;
inline constexpr uint8_t kDatesChosen = 1;
inline constexpr uint8_t kDatesPeriod = 2;

// Value scale positions.
inline constexpr uint8_t kScaleLeft = 0;
inline constexpr uint8_t kScaleRight = 1;
inline constexpr uint8_t kScaleBoth = 2;

struct TChartSettings {
  int32_t ActiveName = 1;  // 1..5, 0 none
  int32_t CurrentLine = 1;
  int32_t CurrentFibonacci = 1;
  int32_t CurrentGann = 1;
  int32_t CurrentSpeedLines = 1;
  int32_t CurrentText = 1;
  int32_t CurrentBuySell = 1;
  int32_t CurrentTrigger = 1;
  bool ReservedFlag = false;      // kept, copied and stored
  int32_t BackColour = 0xFFFFFF;  // a colour, not an index
  bool Inverted = false;
  bool Selected = false;
  uint8_t ChartKind = kChartPrice;
  int32_t CurrentAverage = 1;
  uint8_t DateMode = kDatesWhole;
  int32_t PeriodCode = 5;      // 1 week .. 8 ten years
  uint8_t DateLabelStyle = 0;  // 0 two text lines, 1 one
  bool TooSmall = false;
  bool HideDateScale = false;
  int32_t LineColour = 0;  // colour table indexes
  int32_t LineThickness = 1;
  int32_t LogoColour = 0;
  int32_t LogoStrength = 5;
  bool RebuildLegends = false;
  bool ReservedFlag2 = false;
  bool InQuarters = false;
  uint8_t PriceBasis = 0;  // 0 actual, 1 base 100, 2 base 1
  uint8_t StandardRange = 0;
  bool Drawable = false;
  bool LogScale = true;
  int32_t ScaleColour = 0;
  uint8_t ScalePosition = kScaleLeft;
  bool GridsShown = false;
  bool ScalesShown = false;
  bool LogoShown = false;
  bool ReservedFlag3 = false;  // not stored
  bool TriggersShown = false;
  double DateTo = 0;
  double DateFrom = 0;
  double ValueTop = 0;
  double ValueBottom = 0;
  double FullDateTo = 0;
  double FullDateFrom = 0;
  double FullValueTop = 0;
  double FullValueBottom = 0;
  int32_t PlotRight = 0;
  int32_t PlotLeft = 0;
  int32_t PlotBottom = 0;
  int32_t PlotTop = 0;

  bool operator==(const TChartSettings&) const = default;
};

}  // namespace tw
