#pragma once
// The pictures of the program's own popup menus, drawn here at 16 by 16
// design pixels (sharp at twice that too). Built on first use; a
// QApplication must exist.
#include <QIcon>
#include <vector>

namespace tw {

// The window popups' "&Entries" submenu: 0 Portfolio update, 1
// transactions, 2 dividends, 3 bank transactions, 4 company prices.
const std::vector<QIcon>& PopupEntriesImageList();
// Their "&Reports" submenu: 0 current summary, 1 historic summary, 2
// transactions, 3 dividends, 5 company prices, 7 bank transactions; 4 and
// 6 are left empty, as no item shows them.
const std::vector<QIcon>& PopupReportsImageList();
// A recent-file entry: 0 not pinned, 1 pinned.
const std::vector<QIcon>& RecentFileImages();

}  // namespace tw
