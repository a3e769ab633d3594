/*
 * Turns a recent-file list into menu entries, taking only those ShownRecentEntries counts, so
 * positions here agree with the ones the list edits expect.
 */
#include "shell/RecentMenus.h"

#include "base/PathUtils.h"
#include "shell/RecentListEdits.h"

namespace tw {

namespace {

constexpr std::string_view kNoFile = " -";

// Linux paths differ by case, so a folder only matches as written.
std::string DisplayName(const std::string& path, std::string_view normalFolder) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || normalFolder.empty()) return path;
  // Everything up to the last slash must equal the folder, so a file in a subfolder keeps its full
  // path.
  if (path.compare(0, slash + 1, AddBackslash(normalFolder)) != 0) return path;
  return path.substr(slash + 1);
}

}  // namespace

TRecentGroup RecentGroup(int kind, const TRecentList& list, std::string_view normalFolder) {
  TRecentGroup group{kind, {}};
  const int shown = ShownRecentEntries(list);
  for (int i = 0; i < shown; ++i)
    group.Items.push_back({kind, i + 1, DisplayName(list[i].FileName, normalFolder),
                           list[i].FileName, list[i].Pinned});
  // The empty path makes IsFile false for this entry.
  if (group.Items.empty()) group.Items.push_back({kind, 1, std::string(kNoFile), "", false});
  return group;
}

}  // namespace tw
