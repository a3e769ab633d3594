#pragma once
// The chart dialogs a chart window opens: the four specify dialogs, the
// layout dialog and the scales dialog. Each works on copies that it takes
// from the window and hands back through the window's setters, so that
// only what changed is drawn again. Until they are bound a window's
// specify commands (and Ctrl with an item command) do nothing.
#include <string_view>

namespace tw {

class TPlotChartModel;

class TChartDialogs {
 public:
  virtual ~TChartDialogs() = default;
  // code: the item to select first (empty for none); expand: whether the
  // item's settings pages start open.
  virtual void SpecifyBasic(TPlotChartModel& window, std::string_view code, bool expand) = 0;
  virtual void SpecifyIndicator(TPlotChartModel& window, std::string_view code, bool expand) = 0;
  virtual void SpecifyDiagram(TPlotChartModel& window, std::string_view code, bool expand) = 0;
  virtual void SpecifyLines(TPlotChartModel& window, std::string_view code, bool expand) = 0;
  virtual void Layout(TPlotChartModel& window) = 0;
  virtual void Scales(TPlotChartModel& window) = 0;
};

}  // namespace tw
