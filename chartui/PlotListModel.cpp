/*
 * Moves ticks between the list and the dialog's copies around each user action, while the derived
 * dialog supplies the copying, the pages and the callback.
 */
#include "chartui/PlotListModel.h"

namespace tw {

void TPlotListModel::SelectItem(std::string_view code) {
  const int row = List.Find(code);
  List.Selected = row;
  if (row < 0) return;
  // The ticks must match the copies before ReadChecks below, or old ticks would be stored over the
  // other items' flags.
  WriteChecks();
  const TCheckRow& found = List.Row(row);
  if (!found.Checked && !found.Header) ApplyEnabled = true;
  List.SetChecked(row, true);
  ReadChecks();
  ShowRowPage(row);
}

void TPlotListModel::ClickRow(int row) {
  if (!List.Holds(row)) return;
  List.Selected = row;
  ShowRowPage(row);
}

void TPlotListModel::ClickCheck(int row, bool on) {
  if (!List.Holds(row) || List.Row(row).Header) return;
  List.SetChecked(row, on);
  TicksChanged();
  ApplyEnabled = true;
}

void TPlotListModel::ToggleSelected() {
  if (List.Holds(List.Selected)) List.SetChecked(List.Selected, !List.Row(List.Selected).Checked);
}

void TPlotListModel::Apply() {
  ReadChecks();
  CallApply();
  ApplyEnabled = false;
}

}  // namespace tw
