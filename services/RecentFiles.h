#pragma once
// The recent-file lists: six entries per kind, the latest at the top, with
// entries the user pinned staying where they are.
#include <string>

#include "settings/OptOperation.h"

namespace tw {

// Puts path at the top of the list's unpinned entries. A path already
// listed (compared exactly) moves up unless it is pinned; a new path takes
// the first free entry, or on a full list the lowest unpinned entry; with
// all six pinned the list stays as it is. The other unpinned entries keep
// their order below it. A path the settings file cannot hold (one with a
// control character, such as a line end) is left out.
void AddToRecentList(TRecentList& list, const std::string& path);

// The kind's recent list updated, and marked for saving with the Operation
// settings. Whether anyone watches, and the menus, are the caller's
// (TGenSwitch::AddRecentFile does both).
void AddRecentFile(int kind, const std::string& path);

}  // namespace tw
