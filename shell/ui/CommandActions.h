#pragma once
// The actions of a window: one QAction per row of a command table that
// the window shows, made once with the row's caption, shortcut, hint and
// help context, and shared by every menu, tool bar and popup it builds from
// lists of rows. The main window makes those of its own lists from the
// main command table; a child window makes those of the menus and popup
// items it has of its own, from the main table (shell/EntryMenus.h) or
// from a table of its own (a chart window's), whose keys then work only
// inside it. An action runs its row through the run callback, handing it
// the screen rectangle of the tool-bar button it was clicked on (empty
// from a menu or a shortcut); enabled and ticked states are read from the
// state callbacks by Refresh.
#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Placement.h"
#include "shell/CommandId.h"
#include "shell/MainMenus.h"

class QAction;
class QMenu;
class QWidget;

namespace tw {

// What an action shows of its row, whichever table the row is in.
struct TActionLook {
  std::string Caption;  // cp1252
  std::string Shortcut;
  std::string Hint;
  int HelpContext = 0;
  bool Checkable = false;
  bool Submenu = false;
};

class TCommandActions : public QObject {
  Q_OBJECT
 public:
  using TRunCommand = std::function<void(TCommandId id, const TRect& button)>;
  using TCommandState = std::function<bool(TCommandId id)>;

  // The actions of the rows ids of the main command table belong to the
  // owner, which carries them too so that their shortcuts work in the
  // context given: wherever the focus is inside the main window, or inside
  // the child window.
  TCommandActions(QWidget* owner, const std::vector<TCommandId>& ids, TRunCommand run,
                  TCommandState enabled, TCommandState ticked,
                  Qt::ShortcutContext context = Qt::WindowShortcut);

  // The same over a table of the window's own: rowCount rows numbered from
  // 0, each looking as look says; the callbacks take row numbers.
  using TRunRow = std::function<void(int row, const TRect& button)>;
  using TRowState = std::function<bool(int row)>;
  using TLookOf = std::function<TActionLook(int row)>;
  TCommandActions(QWidget* owner, int rowCount, const TLookOf& look, const std::vector<int>& rows,
                  TRunRow run, TRowState enabled, TRowState ticked,
                  Qt::ShortcutContext context = Qt::WindowShortcut);

  // The row's action; for a submenu row, its menu's action; nullptr for a
  // row not made here.
  template <class TId>
  QAction* Action(TId id) const {
    return ActionOfRow(static_cast<int>(id));
  }
  // The menu of a submenu row (empty until entries are added to it).
  template <class TId>
  QMenu* Submenu(TId id) const {
    return SubmenuOfRow(static_cast<int>(id));
  }
  // The menu of a submenu entry, filled with its items the first time.
  template <class TId>
  QMenu* Menu(const TEntryOf<TId>& submenu) {
    QMenu* menu = Submenu(submenu.Id);
    if (menu && IsEmpty(menu)) AddTo(AsWidget(menu), submenu.Children);
    return menu;
  }

  // Appends the entries to a menu bar, menu or tool bar: rows as their
  // actions, submenu rows as their menus, each filled with its items the
  // first time it is added.
  template <class TId>
  void AddTo(QWidget* target, const std::vector<TEntryOf<TId>>& entries) {
    using Entry = TEntryOf<TId>;
    for (const Entry& entry : entries) {
      switch (entry.Kind) {
        case Entry::Separator:
          AddSeparator(target);
          break;
        case Entry::Blank:
          AddBlank(target);
          break;
        case Entry::WindowList:
          // The window fills its Window menu's list of open child windows.
          break;
        case Entry::Command:
          Menu(entry);
          AddRow(target, static_cast<int>(entry.Id));
          break;
      }
    }
  }

  // Reads every action's enabled and ticked state again.
  void Refresh();

 private:
  QAction* ActionOfRow(int row) const;
  QMenu* SubmenuOfRow(int row) const;
  static bool IsEmpty(const QMenu* menu);
  static QWidget* AsWidget(QMenu* menu);
  static void AddSeparator(QWidget* target);
  static void AddBlank(QWidget* target);
  void AddRow(QWidget* target, int row);
  void Trigger(int row, QAction* action);
  void ReadState(int row, QAction* action);

  QWidget* owner_;
  TRunRow run_;
  TRowState enabled_;
  TRowState ticked_;
  // By row; nullptr for a row not made here.
  std::vector<QAction*> actions_;
  // The rows made here, in the order given.
  std::vector<int> made_;
  // What each action shows, beside it: after a long command (an open) the
  // actions are no longer in the processor's caches, and most states are
  // unchanged.
  struct Shown {
    bool Enabled = true;
    bool Checkable = false;
    bool Checked = false;
  };
  std::vector<Shown> shown_;
  std::map<int, QMenu*> menus_;
};

}  // namespace tw
