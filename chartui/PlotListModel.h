#pragma once
// What the chart dialogs with a check list over pages of item
// settings share (basic plots, indicators, diagrams, lines and text): an item code
// chosen before showing ticks its row, a click on a row shows its page, a
// click on a box enables Apply, Enter toggles the selected row without
// enabling it, and Apply and OK read the ticks back into the dialog's
// copies. The dialog works on copies only; Apply hands them to the chart
// window through the dialog's callback, and Cancel hands back nothing.
#include <string_view>
#include <vector>

#include "chartui/PlotCheckList.h"

namespace tw {

class TPlotListModel {
 public:
  explicit TPlotListModel(std::vector<TCheckRow> rows) : List(std::move(rows)) {}
  virtual ~TPlotListModel() = default;

  // Selects the row of the code before the dialog shows: with a row found
  // the ticks are shown from the copies, Apply is enabled when that row was
  // unticked, the row is ticked and the ticks are read back. No row leaves
  // the list without a selection.
  void SelectItem(std::string_view code);
  // A click on row i: it becomes the selected row and its page is shown.
  void ClickRow(int row);
  // The user ticked or unticked row i's box.
  virtual void ClickCheck(int row, bool on);
  // Enter in the list: the selected row's tick toggles; Apply is left.
  void ToggleSelected();
  // Reads the ticks, hands the copies to the window and disables Apply.
  virtual void Apply();
  // OK: reads the ticks; the window then takes the copies.
  virtual void Ok() { ReadChecks(); }

  // The shown flags of the copies into the ticks, and back. A flag whose
  // item has no row is left as it is either way.
  virtual void WriteChecks() = 0;
  virtual void ReadChecks() = 0;

  TPlotCheckList List;
  bool ApplyEnabled = false;
  // Whether the settings pages under the list are open.
  bool SpecExpanded = false;

 protected:
  virtual void ShowRowPage(int row) = 0;
  // The callback of the window, with the copies; nothing when unset.
  virtual void CallApply() = 0;
  // After the user ticked, unticked or toggled a row.
  virtual void TicksChanged() {}
};

}  // namespace tw
