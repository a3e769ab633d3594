#pragma once
// The model of the scales dialog: the active chart's value axis (linear
// or logarithmic), its date range (all dates, a period back from the
// latest date, or two chosen dates) and its value range (all values or
// two chosen values), edited in a copy of the chart that the chart window
// assigns into ScaleChart before showing. Apply hands the copy to
// ApplyScales; after OK the window applies it itself.
//
// A logarithmic axis has no place for values at or below zero: while it
// is on, a chosen bottom at or below zero is refused with a message, and
// so is switching to it over such a bottom. A linear axis takes any
// bottom below the top.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "charting/ChartData.h"

namespace tw {

class TSetScales {
 public:
  // The eight period texts of the period box, 8 characters each.
  static const std::vector<std::string>& PeriodTexts();
  // A date as the dialog shows it: the date text after three spaces, or
  // empty for no date.
  static std::string DateText(double serial);
  // A value as the dialog shows it: 13 characters with 3 decimals, its
  // trailing zeros blanked, after a space and three quarters as many
  // spaces again as it has leading ones (one more for a minus), so that
  // the figures line up in a proportional font.
  static std::string ValueText(double value);

  // Activation: Reset is ticked when all dates, all prices and actual
  // prices are chosen; Apply is off.
  void Activate();

  const TChartSettings& Settings() const { return ScaleChart.Settings(); }
  // The scale type can be chosen on price and diagram charts only.
  bool ScaleTypeEnabled() const;
  // Whether a key may go into a value box holding text: digits, control
  // keys and one "."; on an indicator chart one "-" as well. A key
  // offered enables Apply.
  bool TakeValueKey(char key, std::string_view text);

  void ChooseAllDates();
  void ChooseDateRange();
  void ChoosePeriod();
  // Item 0..7 of the period box; a negative item (none selected) is
  // ignored.
  void SetPeriodItem(int item);
  int PeriodItem() const;
  // A date box left: taken when it reads as a date not after the to-date
  // (not before the from-date); a text that is no date beeps. False when
  // not taken: the box shows the date it had.
  bool TakeDateFrom(std::string_view text);
  bool TakeDateTo(std::string_view text);

  void ChooseAllPrices();
  void ChoosePriceRange();
  // A value box left: a top is taken above the bottom, a bottom below the
  // top (and above zero on a logarithmic axis, else the user is told).
  bool TakeValueTop(std::string_view text);
  bool TakeValueBottom(std::string_view text);

  // False, with the user told, when a logarithmic axis would stand over a
  // chosen bottom at or below zero.
  bool SetLogScale(bool on);
  // Back to the whole date and value ranges on actual prices.
  void Reset();
  void Apply();

  TChartData ScaleChart;
  std::function<void(const TChartData& chart)> ApplyScales;
  bool ApplyEnabled = false;
  bool ResetTicked = false;

 private:
  // With all prices chosen, the value range follows the dates again.
  void FollowValueRange();
  bool ChosenBottomRefused(bool logScale, double bottom) const;
};

// The message of a refused bottom on a logarithmic axis.
inline constexpr std::string_view kLogBottomHeading = "Logarithmic Scale";
inline constexpr std::string_view kLogBottomText =
    "A logarithmic scale needs a bottom value above zero.";

}  // namespace tw
