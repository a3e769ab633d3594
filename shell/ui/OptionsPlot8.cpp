/*
 * Supplies the shared list page with the scale and line items, their row texts and their dialog,
 * which edits a copy of ChartDefaults.
 */
#include "shell/ui/OptionsPlot8.h"

#include "base/TintColour.h"
#include "base/UiPort.h"
#include "charting/ChartColours.h"
#include "chartui/ui/AskDefaultScaleDlg.h"

namespace tw {

TOptionsPlot8::TOptionsPlot8(TPresOptionsHost& host)
    : TOptionsPlotList(host, "Chart Scales / Lines:", " Scales / Lines ", ScaleChartItems()) {
  // The colour is worked out at each drawing of a row, not once here, so a new background colour
  // or strength shows at the next repaint.
  UseDelegate(
      [] { return TintColour(ChartColours(ChartDefaults.BackColor), ChartDefaults.BackStrength); },
      true);
}

std::vector<std::string> TOptionsPlot8::Rows(const TOptChartDefaults& defaults) const {
  return ScaleChartRows(defaults);
}

std::optional<TOptChartDefaults> TOptionsPlot8::EditItem(const TPlotListItem& item, int) {
  TAskDefaultScaleDlg dialog(window());
  dialog.setWindowTitle(Text("Set " + item.Name + " defaults"));
  dialog.SelectItem(item.Code);
  dialog.DefaultsCopy = ChartDefaults;
  if (RunDialog(dialog) != mrOk) return std::nullopt;
  return dialog.DefaultsCopy;
}

}  // namespace tw
