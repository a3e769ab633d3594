/*
 * Edits a fixed-size list whose used entries stand together at the top, ended by the first empty
 * file name. The edits check their positions through Shown, so a position outside the used entries
 * changes nothing and returns false.
 */
#include "shell/RecentListEdits.h"

#include <utility>

namespace tw {

namespace {

bool Shown(const TRecentList& list, int position) {
  return position >= 1 && position <= ShownRecentEntries(list);
}

}  // namespace

int ShownRecentEntries(const TRecentList& list) {
  int count = 0;
  while (count < kRecentFiles && !list[count].FileName.empty()) ++count;
  return count;
}

std::optional<TRecentEntryActions> RecentEntryActions(const TRecentList& list, int position) {
  if (!Shown(list, position)) return std::nullopt;
  TRecentEntryActions actions;
  actions.Pin = !list[position - 1].Pinned;
  actions.Unpin = list[position - 1].Pinned;
  actions.Raise = position > 1;
  actions.Lower = position < ShownRecentEntries(list);
  return actions;
}

bool PinRecentEntry(TRecentList& list, int position, bool pinned) {
  if (!Shown(list, position) || list[position - 1].Pinned == pinned) return false;
  list[position - 1].Pinned = pinned;
  return true;
}

bool RemoveRecentEntry(TRecentList& list, int position) {
  if (!Shown(list, position)) return false;
  // Removing position 2 copies index 2 into index 1 and so on down. The last slot, then a
  // duplicate, is cleared below.
  for (int i = position - 1; i + 1 < kRecentFiles; ++i) list[i] = list[i + 1];
  list[kRecentFiles - 1] = TLastFile{};
  return true;
}

bool MoveRecentEntry(TRecentList& list, int position, int step) {
  const int target = position + step;
  // Checking the target as well stops a move above position 1 or into the empty tail.
  if (!Shown(list, position) || !Shown(list, target)) return false;
  std::swap(list[position - 1], list[target - 1]);
  return true;
}

}  // namespace tw
