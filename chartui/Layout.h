#pragma once
// The model of the layout dialog: the look of a chart window's screen
// (where the value scales stand, the date labels, the scale colour, thin
// or thick lines, the background) edited in a copy of the screen that the
// chart window assigns into Screen before showing. Apply hands the copy
// and the five chart-show flags to OnApply; after OK the window applies
// them itself.
#include <array>
#include <functional>
#include <string>

#include "charting/ScreenData.h"

namespace tw {

class TLayout {
 public:
  static constexpr int kCharts = TScreenData::kCharts;
  // Whether charts 1 to 5 stay on the screen ([0] is chart 1).
  using TChartShowFlags = std::array<bool, kCharts>;
  using TOnApply = std::function<void(const TScreenData& settings, const TChartShowFlags& shown)>;

  // Activation: the show flags from the chart count, the lock and quarter
  // settings applied again, and Apply off. A screen whose date scales are
  // not locked gets date scales on its secondary charts, which the window
  // takes with OK or Apply even when nothing else changed.
  void Activate();

  // "Left", "Right", "Left & Right".
  int ScalePositionItem() const;
  void SetScalePositionItem(int item);
  // "Jan | 2015", "01Jan15"; -1 for any other style, which stays until
  // the user picks one.
  int DateStyleItem() const;
  void SetDateStyleItem(int item);
  void SetScaleColour(int index);
  bool ThickLines() const { return Screen.Settings().LineThickness == 2; }
  void SetThickLines(bool on);
  void SetBackColour(int index);
  // A key typed into the strength box enables Apply; the strength is
  // stored when the box is left (1 to 100 percent).
  void StrengthTyped() { ApplyEnabled = true; }
  void SetBackStrength(int percent);

  // The hidden " Charts " group's "Reset chart divisions".
  void ResetDivisions();

  // Unticks the reset, hands the copy to OnApply and disables Apply.
  void Apply();

  TScreenData Screen;
  TChartShowFlags ChartShown{};
  TOnApply OnApply;
  bool ApplyEnabled = false;
  bool ResetTicked = false;
};

// The chart ends a reset gives a stacked screen of n charts (1..5), in
// percent of the screen's height: chart 1 ends at 100 - twoStep when n is
// 2, chart k at 100 - manyStep * (n - k) when n is 3 to 5; the last chart
// always ends at 100. [0] is 0 and ends past n are 100.
std::array<double, TScreenData::kCharts + 1> ResetDivisionPercents(int n, int twoStep,
                                                                   int manyStep);
// Puts the screen's chart ends where a reset puts them, or both quarter
// splits at 50 % in the quarter layout.
void ResetChartDivisions(TScreenData& screen);
// The reset box's hint for a screen: "Reset division at 80%" and so on.
std::string ResetDivisionsHint(const TScreenData& screen);

}  // namespace tw
