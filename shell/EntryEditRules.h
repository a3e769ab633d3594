#pragma once
// When the items of an entry window's own Edit menu (shell/EntryMenus.h)
// can run and which are ticked, from what the window tells of itself. A
// menu holds only what its window carries, so the rules say when, not
// whether.
#include <optional>
#include <string>
#include <vector>

#include "controls/EntryWindowModel.h"
#include "shell/CommandId.h"
#include "shell/EntryMenus.h"
#include "shell/EntryWindowCommands.h"

namespace tw {

struct TEntryEditFacts {
  TEntryStates States;  // of the highlighted row; Edit also rules Delete
  bool Edits = true;    // records change through the item dialog's Edit
  // The orders the sort items can choose ('A', 'D', 'R', 'C'); manual
  // order always.
  std::string Sorts;
  bool SortSubmenu = true;  // the "&Sort entries" submenu
  char SortLetter = 'M';
  bool ConfirmDelete = true;
  // The window's own commands that can run now (a copy whose dialog is
  // there, the costs, the prices window's date commands).
  std::vector<TEntryCall> Own;
  // Its own switches that are on (the prices window's move-down).
  std::vector<TEntryCall> On;
};

// What the pattern's model tells for the window's menu: its sort columns,
// or the sorts its menu always offers; the names window's sorts wait for a
// second name. The window adds its own commands.
TEntryEditFacts EntryEditFacts(const TEntryWindowModel& model, TEditMenu menu);

// The sort letter an item chooses; 0 for an item that sorts nothing.
char SortLetterOf(TEntryCall call);

bool EntryEditEnabled(TEntryCall call, const TEntryEditFacts& facts);
bool EntryEditTicked(TEntryCall call, const TEntryEditFacts& facts);
// The same for a row of an Edit menu, submenus included: the menu itself
// is always enabled, its sort submenu by the facts.
bool EditRowEnabled(TCommandId id, const TEntryEditFacts& facts);
bool EditRowTicked(TCommandId id, const TEntryEditFacts& facts);

// Without the confirmation Delete deletes at once, so its caption promises
// no dialog.
const char* DeleteCaption(bool confirm);

// The entry call of an Edit row; nullopt for a submenu.
std::optional<TEntryCall> EntryCallOf(TCommandId id);

}  // namespace tw
