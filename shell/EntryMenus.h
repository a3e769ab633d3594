#pragma once
// The menus the entry windows build for themselves from the command table
// (shell/CommandTable.h): each window's own "&Edit" menu, which it lends
// the main window's menu bar while it is the active child window, and the
// file items that end a window's popup. Each window carries the keys of
// its own items, so the same key may serve different items in different
// windows.
#include <vector>

#include "shell/CommandId.h"
#include "shell/MainMenus.h"

namespace tw {

enum class TEditMenu {
  Standard,
  BankTransactions,
  Transactions,
  CompPrices,
  CompNames,
};

// One submenu entry: the window's "&Edit" with its items.
const std::vector<TMenuEntry>& EditMenuOf(TEditMenu menu);
// Open and save a file of the kind (Portfolio, Bank or Companies), and
// close the window.
const std::vector<TMenuEntry>& FilePopupItems(int kind);

}  // namespace tw
