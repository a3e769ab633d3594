#pragma once
// The recent-file menus as data: one group of entries per kind, shown in
// the combined list (Portfolio, Bank, Companies, each group followed by a
// separator) and as the kind's own list.
#include <string>
#include <string_view>
#include <vector>

#include "base/FileKinds.h"
#include "settings/OptOperation.h"

namespace tw {

struct TRecentItem {
  int Kind = 0;
  int Position = 1;     // in the kind's list, 1..6
  std::string Caption;  // the file name alone in the kind's normal folder, else the full path
  std::string Path;     // the full path, also the hint; empty for the stand-in of an empty list
  bool Pinned = false;

  // The stand-in " -" of an empty list opens nothing and has no popup.
  bool IsFile() const { return !Path.empty(); }
  bool operator==(const TRecentItem&) const = default;
};

struct TRecentGroup {
  int Kind = 0;
  std::vector<TRecentItem> Items;
};

// The kinds whose lists the menus show, in their order.
constexpr int kRecentKinds[] = {fkPortfolio, fkBank, fkCompanies};

// The used entries of the list from the top, or the stand-in " -" when
// the first is empty. Paths are file-system bytes.
TRecentGroup RecentGroup(int kind, const TRecentList& list, std::string_view normalFolder);

}  // namespace tw
