/*
 * Keeps a list with the latest file first by moving an entry up through the unpinned ones, while
 * pinned entries hold their positions.
 */
#include "services/RecentFiles.h"

#include <utility>

#include "settings/IniFile.h"
#include "settings/SetupFile.h"

namespace tw {

namespace {

constexpr int kNone = -1;

int LastIndexOf(const TRecentList& list, const std::string& path) {
  for (int i = kRecentFiles - 1; i >= 0; --i)
    if (list[i].FileName == path) return i;
  return kNone;
}

// The entry a new path goes into: the first free one, else the lowest
// unpinned one.
int EntryForNewPath(const TRecentList& list) {
  for (int i = 0; i < kRecentFiles; ++i)
    if (list[i].FileName.empty()) return i;
  // On a full list the lowest unpinned entry is overwritten, the one that has gone longest without
  // moving up.
  for (int i = kRecentFiles - 1; i >= 0; --i)
    if (!list[i].Pinned) return i;
  return kNone;
}

int NearestUnpinnedAbove(const TRecentList& list, int i) {
  for (int above = i - 1; above >= 0; --above)
    if (!list[above].Pinned) return above;
  return kNone;
}

}  // namespace

void AddToRecentList(TRecentList& list, const std::string& path) {
  if (!TIniFile::CanHold(path)) return;
  int i = LastIndexOf(list, path);
  if (i == kNone) {
    i = EntryForNewPath(list);
    if (i == kNone) return;
    list[i] = {path, false};
  }
  if (list[i].Pinned) return;
  // Each swap passes over pinned entries. With A, P (pinned), B and a new D in fourth place, D
  // changes with B, then with A, giving D, P, A, B.
  for (int b = i; b > 0; --b) {
    if (list[b].Pinned) continue;
    const int above = NearestUnpinnedAbove(list, b);
    if (above != kNone) std::swap(list[above], list[b]);
  }
}

void AddRecentFile(int kind, const std::string& path) {
  AddToRecentList(LastFiles.OfKind(kind), path);
  SetupFile().OperChanged = true;
}

}  // namespace tw
