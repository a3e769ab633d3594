#pragma once
// The actions of a window: one QAction per row of the command table that
// the window shows, made once with the row's caption, shortcut, hint and
// help context, and shared by every menu, tool bar and popup it builds from
// lists of rows. The main window makes those of its own lists; a child
// window makes those of the menus and popup items it has of its own
// (shell/EntryMenus.h), whose keys then work only inside it. An action
// runs its row through the run callback, handing it the screen rectangle
// of the tool-bar button it was clicked on (empty from a menu or a
// shortcut); enabled and ticked states are read from the state callbacks
// by Refresh.
#include <QObject>
#include <functional>
#include <map>
#include <vector>

#include "base/Placement.h"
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

  // The actions of the rows ids belong to the owner, which carries them
  // too so that their shortcuts work in the context given: wherever the
  // focus is inside the main window, or inside the child window.
  TCommandActions(QWidget* owner, const std::vector<TCommandId>& ids, TRunCommand run,
                  TCommandState enabled, TCommandState ticked,
                  Qt::ShortcutContext context = Qt::WindowShortcut);

  // The row's action; for a submenu row, its menu's action; nullptr for a
  // row not made here.
  QAction* Action(TCommandId id) const;
  // The menu of a submenu row (empty until entries are added to it).
  QMenu* Submenu(TCommandId id) const;
  // The menu of a submenu entry, filled with its items the first time.
  QMenu* Menu(const TMenuEntry& submenu);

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
  // By row; nullptr for a row not made here.
  std::vector<QAction*> actions_;
  // The rows made here, in the order given.
  std::vector<TCommandId> made_;
  // What each action shows, beside it: after a long command (an open) the
  // actions are no longer in the processor's caches, and most states are
  // unchanged.
  struct Shown {
    bool Enabled = true;
    bool Checkable = false;
    bool Submenu = false;
  };
  std::vector<Shown> shown_;
  std::map<TCommandId, QMenu*> menus_;
};

}  // namespace tw
