#pragma once
// The items of the right-click popups of the Portfolio, Bank and Companies
// windows: an "&Entries" and a "&Reports" submenu of 13 places each,
// numbered from 0 with the separators counted. The windows address an
// item by its place (to give it a shortcut or point it at their own
// Report command), so the places are fixed.
#include <string_view>
#include <vector>

#include "shell/CommandRow.h"

namespace tw {

constexpr int kPopupPlaces = 13;

struct TWindowPopupItem {
  int Place = 0;
  std::string_view Caption;  // a separator when empty
  TCall Call;                // made as from a menu item
  int Image = -1;            // in the submenu's image set; -1 none
};

struct TWindowPopupItems {
  std::vector<TWindowPopupItem> Entries;
  std::vector<TWindowPopupItem> Reports;
};

const TWindowPopupItems& PortPopupItems();
const TWindowPopupItems& BankPopupItems();
const TWindowPopupItems& CompPopupItems();

}  // namespace tw
