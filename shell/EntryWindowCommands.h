#pragma once
// The Edit menu's commands. An entry window with an Edit menu of its own
// (shell/EntryMenus.h) runs them itself; one without carries out the main
// window's Edit menu through TEntryWindowCommands: the main window binds it
// here while it is active and unbinds it when another window becomes
// active, so with no such window the Edit menu is disabled.
namespace tw {

enum class TEntryCall {
  Add,
  Edit,
  Delete,
  ConfirmDelete,
  CopyFromFile,
  EditByItem,
  SortByName,
  SortByDate,
  SortManually,
  RaiseEntry,
  LowerEntry,
  // Only a window with an account balance carries it.
  Balances,
  // The rest are carried by the windows whose own Edit menus hold them.
  SortByReference,
  SortByCode,
  TotalCosts,
  AddCodeNames,
  NextDate,
  InsertDate,
  MoveDown,
  UploadPrices,
  UpdatePortfolios,
  DownloadPrices,
  DeleteDailyPrices,
};

class TEntryWindowCommands {
 public:
  virtual ~TEntryWindowCommands() = default;
  // Whether the window carries the command (not every window sorts).
  virtual bool Offers(TEntryCall call) const = 0;
  virtual void Run(TEntryCall call) = 0;
  // Whether the item of a switch or an order is ticked ("Confirm before
  // deleting", the sort of the current order).
  virtual bool Ticks(TEntryCall call) const = 0;
};

}  // namespace tw
