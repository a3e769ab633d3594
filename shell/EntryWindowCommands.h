#pragma once
// The Edit menu's commands, which the active entry window carries out: the
// main window binds the active entry window here while one is active and
// unbinds it when another window becomes active, so with no entry window
// the Edit menu is disabled.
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
};

class TEntryWindowCommands {
 public:
  virtual ~TEntryWindowCommands() = default;
  // Whether the window carries the command (not every window sorts).
  virtual bool Offers(TEntryCall call) const = 0;
  virtual void Run(TEntryCall call) = 0;
  // The tick of "Confirm before deleting".
  virtual bool ConfirmsDelete() const = 0;
};

}  // namespace tw
