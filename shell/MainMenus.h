#pragma once
// The main window's menus, tool bars and popups as lists of command-table
// rows (shell/CommandTable.h), in the order they are shown.
#include <string_view>
#include <vector>

#include "shell/CommandId.h"

namespace tw {

// One entry of a menu, tool bar or popup, by the id of its row in a
// command table: the main window's, or a window's own.
template <class TId>
struct TEntryOf {
  enum TKind {
    Command,  // the row Id; a submenu row lists its items in Children
    Separator,
    Blank,       // an empty, disabled place that keeps a tool bar's grid
    WindowList,  // the list of open child windows, kept by the window
  };
  TKind Kind = Command;
  TId Id{};
  std::vector<TEntryOf> Children;
};

using TMenuEntry = TEntryOf<TCommandId>;

struct TSpeedBarPage {
  std::string_view Caption;
  std::vector<TMenuEntry> Items;
};

// The menu bar: File, Edit, Entries, Reports, Charts, Options, Tools,
// Window and Help, each a submenu entry.
const std::vector<TMenuEntry>& MainMenuBar();
// The single bar.
const std::vector<TMenuEntry>& GeneralToolbar();
// The tabbed speed bar's pages: Portfolio, P'folio names, Bank, Companies,
// Charts and Download.
const std::vector<TSpeedBarPage>& ButtonBarPages();
// The speed bar's left tool bar: two rows of five buttons.
const std::vector<TMenuEntry>& ToolbarLeft();
// The window's own popup.
const std::vector<TMenuEntry>& MainPopupMenu();
// The right-click popups of the tool bars and of the file bar.
const std::vector<TMenuEntry>& ToolbarPopupMenu();
const std::vector<TMenuEntry>& FileBarPopupMenu();
// The status bar's active-name menu button with its items, and the name
// popup, whose enabling is kept although no control shows it.
const std::vector<TMenuEntry>& ActiveNameMenu();
const std::vector<TMenuEntry>& NamePopupMenu();
// The status bar's chart navigation buttons.
const std::vector<TMenuEntry>& ChartNavBar();

// Every list above, the speed bar's pages included.
std::vector<const std::vector<TMenuEntry>*> MainWindowLists();
// Every row the entries hold, submenus' items included, each once, in the
// order they show.
std::vector<TCommandId> CommandsOf(const std::vector<TMenuEntry>& entries);
// The rows of every main-window list: those the main window makes actions
// for. The rows only a child window shows are the child's to make.
std::vector<TCommandId> MainWindowCommands();

}  // namespace tw
