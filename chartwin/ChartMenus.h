#pragma once
// The chart window's menus, tool bars and popups as lists of its command
// table's rows (chartwin/ChartCommandTable.h), in the order they show.
#include <vector>

#include "chartwin/ChartCommandTable.h"
#include "shell/MainMenus.h"

namespace tw {

using TChartMenuEntry = TEntryOf<TChartCommand>;

// The "&Specify" submenu: what the window lends the main window's
// "&Charts" menu while it is the active child window.
const TChartMenuEntry& ChartSpecifyMenu();
// The items of one of the nine tool bars, its title first.
const std::vector<TChartMenuEntry>& ChartToolbarItems(TToolbar bar);
// The window's context menu and the tool bars' own menu.
const std::vector<TChartMenuEntry>& ChartPopupMenu();
const std::vector<TChartMenuEntry>& ChartToolbarPopupMenu();

// Every row the lists hold, submenus' items included, each once.
std::vector<TChartCommand> ChartWindowCommands();

}  // namespace tw
