#include "shell/ui/MenuEntryWindow.h"

#include "core/GenSwitch.h"

namespace tw {

bool TMenuEntryWindow::HasSort(char letter) const {
  for (const TEntryColumn& column : Model().Columns())
    if (column.SortLetter == letter) return true;
  return false;
}

bool TMenuEntryWindow::Offers(TEntryCall call) const {
  const TEntryStates states = Model().States();
  switch (call) {
    case TEntryCall::Add:
    case TEntryCall::ConfirmDelete:
    case TEntryCall::SortManually:
      return true;
    case TEntryCall::Edit:
      return Model().Edits() && states.Edit;
    case TEntryCall::Delete:
      return states.Edit;
    case TEntryCall::CopyFromFile:
      return bool(OnCopy);
    case TEntryCall::SortByName:
      return HasSort('A');
    case TEntryCall::SortByDate:
      return HasSort('D');
    case TEntryCall::RaiseEntry:
      return states.Up;
    case TEntryCall::LowerEntry:
      return states.Down;
    case TEntryCall::EditByItem:
      return false;  // rows change only through the item dialog
    case TEntryCall::Balances:
      return false;
  }
  return false;
}

void TMenuEntryWindow::Run(TEntryCall call) {
  if (!Offers(call)) return;
  TEntryWindowModel& model = Model();
  switch (call) {
    case TEntryCall::Add:
      model.Add();
      break;
    case TEntryCall::Edit:
      model.Edit();
      break;
    case TEntryCall::Delete:
      model.Delete();
      break;
    case TEntryCall::ConfirmDelete:
      model.ConfirmDelete = !model.ConfirmDelete;
      break;
    case TEntryCall::CopyFromFile:
      OnCopy();
      break;
    case TEntryCall::SortByName:
      model.SortBy('A');
      break;
    case TEntryCall::SortByDate:
      model.SortBy('D');
      break;
    case TEntryCall::SortManually:
      model.SortBy('M');
      break;
    case TEntryCall::RaiseEntry:
      model.Raise();
      break;
    case TEntryCall::LowerEntry:
      model.Lower();
      break;
    case TEntryCall::EditByItem:
    case TEntryCall::Balances:
      break;
  }
  UpdateCommands();
}

void TMenuEntryWindow::UpdateCommands() {
  TEntryWindow::UpdateCommands();
  if (IsActive()) GenSwitch().UpdateMenus();
}

}  // namespace tw
