#pragma once
// The chart dialogs a chart window opens, as modal dialogs over the main
// window: each filled with copies from the window, its Apply bound to the
// window's setters, and OK applying the copies as Apply would.
#include "chartwin/ChartDialogs.h"

class QWidget;

namespace tw {

class TQtChartDialogs : public TChartDialogs {
 public:
  explicit TQtChartDialogs(QWidget* owner) : owner_(owner) {}

  void SpecifyBasic(TPlotChartModel& window, std::string_view code, bool expand) override;
  void SpecifyIndicator(TPlotChartModel& window, std::string_view code, bool expand) override;
  void SpecifyDiagram(TPlotChartModel& window, std::string_view code, bool expand) override;
  void SpecifyLines(TPlotChartModel& window, std::string_view code, bool expand) override;
  void Layout(TPlotChartModel& window) override;
  void Scales(TPlotChartModel& window) override;

 private:
  QWidget* owner_;
};

}  // namespace tw
