#pragma once
// The main window's actions: one QAction per row of the command table,
// made once with the row's caption, shortcut, hint and help context, and
// shared by every menu, tool bar and popup built from lists of rows. An
// action runs its row through the run callback, handing it the screen
// rectangle of the tool-bar button it was clicked on (empty from a menu or
// a shortcut); enabled and ticked states are read from the state callbacks
// by Refresh.
#include <QObject>
#include <functional>
#include <map>
#include <vector>

#include "core/Placement.h"
#include "shell/CommandId.h"
#include "shell/MainMenus.h"

class QAction;
class QMenu;
class QWidget;

namespace tw {

class TCommandActions : public QObject {
  Q_OBJECT
 public:
  using TRunCommand = std::function<void(TCommandId id, const TRect& button)>;
  using TCommandState = std::function<bool(TCommandId id)>;

  // The actions belong to the owner (the main window), which carries them
  // too so that their shortcuts work wherever the focus is inside it.
  TCommandActions(QWidget* owner, TRunCommand run, TCommandState enabled, TCommandState ticked);

  // The row's action; for a submenu row, its menu's action.
  QAction* Action(TCommandId id) const;
  // The menu of a submenu row (empty until entries are added to it).
  QMenu* Submenu(TCommandId id) const;

  // Appends the entries to a menu bar, menu or tool bar: rows as their
  // actions, submenu rows as their menus, each filled with its items the
  // first time it is added.
  void AddTo(QWidget* target, const std::vector<TMenuEntry>& entries);

  // Reads every action's enabled and ticked state again.
  void Refresh();

 private:
  void Trigger(TCommandId id, QAction* action);
  void ReadState(TCommandId id, QAction* action);

  QWidget* owner_;
  TRunCommand run_;
  TCommandState enabled_;
  TCommandState ticked_;
  std::vector<QAction*> actions_;
  // What each action shows, beside it: after a long command (an open) the
  // actions are no longer in the processor's caches, and most states are
  // unchanged.
  struct Shown {
    bool Enabled;
    bool Checkable;
    bool Submenu;
  };
  std::vector<Shown> shown_;
  std::map<TCommandId, QMenu*> menus_;
};

}  // namespace tw
