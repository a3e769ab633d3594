/*
 * Writes the choices of the chart pages into the global ChartDefaults and ChartDesign records. The
 * setters go through Store, which raises the settings flag without comparing old and new values;
 * the two resets raise it themselves.
 */
#include "shell/OptionsPlotRules.h"

#include <string_view>

#include "settings/OptPresentation.h"

namespace tw {

const std::vector<std::string>& ChartPeriodItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    for (std::string_view period : {"1 week", "1 month", "3 months", "6 months", "1 year",
                                    "2 years", "5 years", "10 years"}) {
      std::string item(period);
      // No period is longer than 8 characters, so this pads and cuts nothing.
      item.resize(8, ' ');
      list.push_back(item);
    }
    return list;
  }();
  return items;
}

void TOptionsPlotRules::TakeDefaults(const TOptChartDefaults& edited) {
  Store(ChartDefaults, edited);
}

void TOptionsPlotRules::ResetDefaults() {
  SetDefaultChartOptions(ChartDefaults);
  host_.Flags.Settings = true;
}

void TOptionsPlotRules::SetAllDates() { Store(ChartDesign.Method, kAllDates); }

void TOptionsPlotRules::SetPeriodMethod(int selected) {
  Store(ChartDesign.Method, kPeriodDates);
  // With no selection the method still changes and the stored period stays.
  if (selected >= 0) SetPeriod(selected);
}

void TOptionsPlotRules::SetPeriod(int index) {
  if (index < 0 || index >= static_cast<int>(ChartPeriodItems().size())) return;
  // Period counts from 1: index 0, "1 week", is stored as 1 and index 7, "10 years", as 8.
  Store(ChartDesign.Period, index + 1);
}

void TOptionsPlotRules::SetLogScale(bool on) { Store(ChartDesign.LogScale, on); }

void TOptionsPlotRules::SetThickLines(bool on) { Store(ChartDesign.LineWidth, on ? 2 : 1); }

void TOptionsPlotRules::ResetDesign() {
  ChartDesign = TOptChartDesign{};
  host_.Flags.Settings = true;
}

}  // namespace tw
