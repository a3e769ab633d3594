/*
 * Edits a screen's chart layout on the copy in Screen and hands it to OnApply together with the
 * list of shown charts. Activate prepares the copy and turns Apply off; each setter changes Screen
 * and turns it on again. The free functions below compute the default chart divisions, which
 * ResetDivisions writes into the copy and the hint text describes.
 */
#include "chartui/Layout.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int kThin = 1;
constexpr int kThick = 2;
constexpr double kQuarterSplit = 50;

}  // namespace

void TLayout::Activate() {
  const TScreenSettings& s = Screen.Settings();
  // Charts are numbered from 1 but the array starts at 0: a ChartCount of 3 sets entries 0 to 2
  // and clears the rest.
  for (int n = 1; n <= kCharts; ++n) ChartShown[n - 1] = n <= s.ChartCount;
  Screen.SetLockDateScales(s.LockDateScales);
  if (!s.LockDateScales) Screen.SetSecondaryDateScales(true);
  Screen.SetQuarters(s.Quarters);
  if (!s.Quarters && !s.LockDateScales) Screen.SetSecondaryDateScales(true);
  ResetTicked = false;
  ApplyEnabled = false;
}

int TLayout::ScalePositionItem() const {
  const uint8_t position = Screen.Settings().ScalePosition;
  // Any other stored position shows as item 0.
  return position == kScaleRight ? 1 : position == kScaleBoth ? 2 : 0;
}

void TLayout::SetScalePositionItem(int item) {
  if (item < 0 || item > 2) return;
  Screen.SetScalePosition(static_cast<uint8_t>(item));
  ApplyEnabled = true;
}

int TLayout::DateStyleItem() const {
  const uint8_t style = Screen.Settings().DateStyle;
  // A stored style above 1 has no list item, which -1 signals.
  return style <= 1 ? style : -1;
}

void TLayout::SetDateStyleItem(int item) {
  if (item < 0 || item > 1) return;
  Screen.SetDateStyle(static_cast<uint8_t>(item));
  ApplyEnabled = true;
}

void TLayout::SetScaleColour(int index) {
  Screen.SetScaleColour(index);
  ApplyEnabled = true;
}

void TLayout::SetThickLines(bool on) {
  Screen.SetLineThickness(on ? kThick : kThin);
  ApplyEnabled = true;
}

void TLayout::SetBackColour(int index) {
  Screen.SetBackColour(index);
  ApplyEnabled = true;
}

void TLayout::SetBackStrength(int percent) {
  Screen.SetBackStrength(std::clamp(percent, 1, 100));
  ApplyEnabled = true;
}

void TLayout::ResetDivisions() {
  ResetChartDivisions(Screen);
  ResetTicked = true;
  ApplyEnabled = true;
}

void TLayout::Apply() {
  // The tick is cleared before the handler runs, while the divisions already written to Screen are
  // passed on.
  ResetTicked = false;
  if (OnApply) OnApply(Screen, ChartShown);
  ApplyEnabled = false;
}

std::array<double, TScreenData::kCharts + 1> ResetDivisionPercents(int n, int twoStep,
                                                                   int manyStep) {
  // Entry k is the bottom of chart k in percent, and entry 0 the top edge. The last chart and
  // unused ones end at 100.
  std::array<double, TScreenData::kCharts + 1> ends{0, 100, 100, 100, 100, 100};
  n = std::clamp(n, 1, TScreenData::kCharts);
  // With a twoStep of 30 the upper chart ends at 70.
  if (n == 2) ends[1] = 100 - twoStep;
  if (n >= 3)
    for (int k = 1; k < n; ++k) ends[static_cast<std::size_t>(k)] = 100 - manyStep * (n - k);
  return ends;
}

void ResetChartDivisions(TScreenData& screen) {
  TScreenSettings& s = screen.MutableSettings();
  // Quarters are split by the two middle lines alone, so the stored chart bottoms stay unchanged.
  if (s.Quarters) {
    s.XPercent = s.YPercent = kQuarterSplit;
    return;
  }
  const auto ends =
      ResetDivisionPercents(screen.SafeCount(), screen.TwoChartStep, screen.ManyChartStep);
  for (int k = 1; k <= TScreenData::kCharts; ++k)
    screen.SetChartBottomPercent(k, ends[static_cast<std::size_t>(k)]);
}

std::string ResetDivisionsHint(const TScreenData& screen) {
  if (screen.Settings().Quarters) return "Reset divisions at 50%";
  const int n = screen.SafeCount();
  // A single chart has no division to reset, so the hint is empty.
  if (n < 2) return {};
  const auto ends = ResetDivisionPercents(n, screen.TwoChartStep, screen.ManyChartStep);
  std::string hint = n == 2 ? "Reset division at " : "Reset divisions at ";
  // The last chart's bottom is left out because it is the screen edge: the example of three charts
  // gives "Reset divisions at 60%, 80%".
  for (int k = 1; k < n; ++k)
    hint += std::to_string(static_cast<int>(ends[static_cast<std::size_t>(k)])) + "%" +
            (k + 1 < n ? ", " : "");
  return hint;
}

}  // namespace tw
