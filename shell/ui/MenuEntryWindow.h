#pragma once
// An entry window with an "&Edit" menu of its own, built from the command
// table (shell/EntryMenus.h), which it lends the main window's menu bar
// while it is the active child window: the menu's items run its commands,
// follow its rules (shell/EntryEditRules.h) and their keys work inside it.
// Every entry window of the pattern derives from it.
#include "base/ui/MenuMerger.h"
#include "controls/ui/EntryWindow.h"
#include "shell/EntryEditRules.h"
#include "shell/EntryMenus.h"

namespace tw {

class TCommandActions;

class TMenuEntryWindow : public TEntryWindow, public TMergingForm {
  Q_OBJECT
 public:
  TMenuEntryWindow(std::unique_ptr<TEntryWindowModel> model, int tag, int helpContext,
                   const std::string& title, std::vector<TButton> buttons,
                   QWidget* parent = nullptr, TEditMenu menu = TEditMenu::Standard);

  // Whether the Edit menu's command can run now, and running it.
  bool Offers(TEntryCall call) const;
  virtual void Run(TEntryCall call);

  QMenu* EditMenu() const { return editMenu_; }
  QList<QAction*> MergedMenuItems() const override;

  // Also reads the Edit menu's states again.
  void UpdateCommands() override;

 protected:
  // What the Edit menu's rules read; a window adds its own commands.
  virtual TEntryEditFacts EditFacts() const;

 private:
  const TEditMenu menu_;
  TCommandActions* editActions_ = nullptr;
  QMenu* editMenu_ = nullptr;
};

}  // namespace tw
