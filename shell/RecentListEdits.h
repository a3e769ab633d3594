#pragma once
// What the right-click popup on a recent-file entry does to its list:
// pin or unpin the entry, remove it, or swap it with its neighbour.
// Positions count from 1. Each edit tells whether the list changed, so the
// caller can mark the Operation settings for saving and rebuild the menus.
#include <optional>

#include "settings/OptOperation.h"

namespace tw {

// The items of the popup that apply to an entry.
struct TRecentEntryActions {
  bool Pin = false;
  bool Unpin = false;
  bool Raise = false;
  bool Lower = false;
  bool Remove = true;

  bool operator==(const TRecentEntryActions&) const = default;
};

// The entries the menus show: those with a path, from the top.
int ShownRecentEntries(const TRecentList& list);

// Nothing for a position the menus do not show.
std::optional<TRecentEntryActions> RecentEntryActions(const TRecentList& list, int position);

bool PinRecentEntry(TRecentList& list, int position, bool pinned);
// The entries behind it move up; the last place becomes free.
bool RemoveRecentEntry(TRecentList& list, int position);
// Swaps the entry (path and pin) with the one step places away (-1 up,
// +1 down) when both hold a file.
bool MoveRecentEntry(TRecentList& list, int position, int step);

}  // namespace tw
