#pragma once
// The Chart scales page of the Presentation options: the background,
// scales, grid and texts of new charts.
#include "shell/ui/OptionsPlotList.h"

namespace tw {

class TOptionsPlot8 : public TOptionsPlotList {
  Q_OBJECT
 public:
  explicit TOptionsPlot8(TPresOptionsHost& host);

 protected:
  std::vector<std::string> Rows(const TOptChartDefaults& defaults) const override;
  std::optional<TOptChartDefaults> EditItem(const TPlotListItem& item, int instance) override;
};

}  // namespace tw
