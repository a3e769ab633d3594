#pragma once
// The Basic charts page of the Presentation options: the price line and
// the moving averages of new charts.
#include "shell/ui/OptionsPlotList.h"

namespace tw {

class TOptionsPlot5 : public TOptionsPlotList {
  Q_OBJECT
 public:
  explicit TOptionsPlot5(TPresOptionsHost& host);

 protected:
  std::vector<std::string> Rows(const TOptChartDefaults& defaults) const override;
  std::optional<TOptChartDefaults> EditItem(const TPlotListItem& item, int instance) override;
};

}  // namespace tw
