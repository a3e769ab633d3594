#pragma once
// The main window's command table: one row per command this edition
// offers, from which every menu, tool bar and popup is built (see
// shell/MainMenus.h, and shell/EntryMenus.h for the child windows' own).
// Features this edition does not carry have no row.
#include <vector>

#include "shell/CommandRow.h"

namespace tw {

// The argument of the manual commands.
constexpr int kManualGettingStarted = 0;
constexpr int kManualUser = 1;

// Every row, in id order: CommandRows()[i].Id is TCommandId(i).
const std::vector<TCommandRow>& CommandRows();
const TCommandRow& CommandRow(TCommandId id);

}  // namespace tw
