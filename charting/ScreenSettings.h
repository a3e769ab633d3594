#pragma once
// The settings block of a chart screen, in the order screen files store it.
// Integers are 32-bit, reals 64-bit, flags and small kinds one byte. The
// member initialisers are the values of a block just made;
// PresetScreenSettings gives it the presets of a reset screen.
//
// DateStyle and ScalePosition hold their in-memory kinds (0 two-line date
// labels, 1 one line; 0 left, 1 right, 2 both); files store them through
// conversion::kDateLabelStyle and conversion::kScalePosition. Colours are
// ChartColours indexes; strengths are percents.
#include <array>
#include <cstdint>

namespace tw {

struct TOptChartDefaults;
struct TOptChartDesign;

struct TScreenSettings {
  static constexpr int kMostCharts = 5;

  int32_t SelectedChart = 1;  // 1..ChartCount
  int32_t Reserved = 0;       // kept, copied and stored
  int32_t BackColour = 0;
  int32_t BackStrength = 0;
  int32_t ChartCount = 1;  // 1..5
  uint8_t DateStyle = 0;
  bool LockDateScales = false;
  bool ItemTextsInHeader = false;
  double XPercent = 50;  // quarter split column, percent of the width
  double YPercent = 50;  // quarter split row, percent of the height
  // Cumulative percent of the height at which each stacked chart ends;
  // [0] is 0.
  std::array<double, kMostCharts + 1> BottomPercent{0, 100, 100, 100, 100, 100};
  bool Prepared = false;
  int32_t LineThickness = 1;  // 1 thin, 2 thick
  int32_t LineColour = 0;
  int32_t LogoColour = 0;
  int32_t LogoStrength = 0;
  bool FullHeader = false;
  bool SavedFullHeader = false;  // restored when the quarters end
  bool Quarters = false;
  int32_t ScaleColour = 0;
  uint8_t ScalePosition = 0;
  bool SecondaryDateScales = false;
  bool SavedSecondaryDateScales = false;  // restored when the quarters end

  bool operator==(const TScreenSettings&) const = default;
};

// Resets a block for a reset screen: every field but Reserved to its
// initial value, then the colours, strengths, date style and scale position
// from the chart defaults and the lock, header, date-scale and line-width
// choices from the chart design; the saved copies equal their settings.
void PresetScreenSettings(TScreenSettings& settings, const TOptChartDefaults& defaults,
                          const TOptChartDesign& design);

}  // namespace tw
