/*
 * Supplies the shared list page with the basic chart items, their row texts and the dialog that
 * edits one of them. The strip behind the samples has one fixed colour here.
 */
#include "shell/ui/OptionsPlot5.h"

#include "base/UiPort.h"
#include "chartui/ui/AskDefaultBasicDlg.h"

namespace tw {

namespace {

// The pale yellow behind the samples.
constexpr int kStripColour = 0xEFFFFF;

}  // namespace

TOptionsPlot5::TOptionsPlot5(TPresOptionsHost& host)
    : TOptionsPlotList(host, "Basic Charts:", " Basic chart ", BasicChartItems()) {
  UseDelegate([] { return kStripColour; }, false);
}

std::vector<std::string> TOptionsPlot5::Rows(const TOptChartDefaults& defaults) const {
  return BasicChartRows(defaults);
}

std::optional<TOptChartDefaults> TOptionsPlot5::EditItem(const TPlotListItem& item, int instance) {
  TAskDefaultBasicDlg dialog(window());
  dialog.setWindowTitle(Text("Set " + item.Name + " defaults"));
  dialog.SelectItem(item.Code);
  dialog.AverageNumber = instance;
  // The dialog works on its own copy, so leaving it without OK changes nothing in ChartDefaults.
  dialog.DefaultsCopy = ChartDefaults;
  if (RunDialog(dialog) != mrOk) return std::nullopt;
  return dialog.DefaultsCopy;
}

}  // namespace tw
