#pragma once
// An entry window that carries the main window's Edit menu while it is the
// active child window: the menu's items run its commands and are enabled
// by its rules. Every entry window of the program derives from it.
#include "controls/ui/EntryWindow.h"
#include "shell/EntryWindowCommands.h"

namespace tw {

class TMenuEntryWindow : public TEntryWindow, public TEntryWindowCommands {
  Q_OBJECT
 public:
  using TEntryWindow::TEntryWindow;

  bool Offers(TEntryCall call) const override;
  void Run(TEntryCall call) override;
  bool ConfirmsDelete() const override { return Model().ConfirmDelete; }

  // Also asks the main window to read the Edit menu's states again.
  void UpdateCommands() override;

 private:
  bool HasSort(char letter) const;
};

}  // namespace tw
