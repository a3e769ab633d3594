#pragma once
// The rules of the chart pages of the Presentation options: the chart
// defaults taken from a default dialog or reset, and the chart-design
// choices of the Chart Design page. Every change raises the host's
// settings flag.
#include <string>
#include <vector>

#include "settings/ChartDefaults.h"
#include "shell/PresOptionsHost.h"

namespace tw {

// The date-range methods of the chart design.
inline constexpr int kAllDates = 0;
inline constexpr int kPeriodDates = 2;

// "1 week" .. "10 years", each padded with blanks to 8 characters.
const std::vector<std::string>& ChartPeriodItems();

class TOptionsPlotRules {
 public:
  explicit TOptionsPlotRules(TPresOptionsHost& host) : host_(host) {}

  // The chart defaults as a default dialog's OK leaves them (also when
  // nothing changed: the dialog's OK counts as a change).
  void TakeDefaults(const TOptChartDefaults& edited);
  // The built-in chart defaults; printing choices kept.
  void ResetDefaults();

  void SetAllDates();
  // The period method, with the period list's selection (-1 for none).
  void SetPeriodMethod(int selected);
  void SetPeriod(int index);
  void SetLogScale(bool on);
  void SetThickLines(bool on);
  void ResetDesign();

 private:
  template <class T>
  void Store(T& field, T value) {
    field = value;
    host_.Flags.Settings = true;
  }

  TPresOptionsHost& host_;
};

}  // namespace tw
