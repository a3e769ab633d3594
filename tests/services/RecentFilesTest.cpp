/*
 * Checks where a newly opened file lands in a recent-files list and when the stored lists may
 * change. One table runs AddToRecentList on lists built from short texts and compares whole lists,
 * so the place and the pin of every entry count. The other test goes through the GenSwitchEnv and
 * watches LastFiles, the setup file's OperChanged flag and the number of menu rebuilds.
 */
#include <gtest/gtest.h>

#include "services/GenSwitchTestSupport.h"
#include "services/RecentFiles.h"
#include "settings/SetupFile.h"

namespace tw {
namespace {

// A list from texts: "A*" is A pinned, "" a free entry.
TRecentList ListOf(std::vector<std::string> entries) {
  TRecentList list;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string& text = entries[i];
    // The empty text is ruled out first because back() needs at least one character.
    const bool pinned = !text.empty() && text.back() == '*';
    if (pinned) text.pop_back();
    list[i] = {text, pinned};
  }
  return list;
}

TEST(RecentFiles, AddToRecentListKeepsPinnedEntriesWhereTheyAre) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::string path;
    std::vector<std::string> after;
  };
  // In the first case A and C are pinned in slots 0 and 2, so D takes slot 1, the highest unpinned
  // one, and B drops to slot 3. The NUL case passes its length, 9, since a plain literal would end
  // at the NUL.
  const Case cases[] = {
      {"moves up past pinned entries", {"A*", "B", "C*", "D"}, "D", {"A*", "D", "C*", "B"}},
      {"a new path takes the first free entry, then the top", {"A", "B"}, "C", {"C", "A", "B"}},
      {"a pinned path opened again stays", {"A", "B*", "C"}, "B", {"A", "B*", "C"}},
      {"the path compares exactly", {"a", "B"}, "A", {"A", "a", "B"}},
      {"a full list gives up its lowest unpinned entry",
       {"A", "B", "C", "D", "E*", "F*"},
       "G",
       {"G", "A", "B", "C", "E*", "F*"}},
      {"a fully pinned list stays as it is",
       {"A*", "B*", "C*", "D*", "E*", "F*"},
       "G",
       {"A*", "B*", "C*", "D*", "E*", "F*"}},
      {"the top entry stays on top", {"A", "B"}, "A", {"A", "B"}},
      // Names the settings file cannot hold are left out.
      {"a line feed", {"A", "B"}, "/d/x\n[Operation Miscell]\nBackup=0\n.ac7", {"A", "B"}},
      {"a carriage return alone", {"A"}, "/d/x\r.ac7", {"A"}},
      {"a tab", {"A"}, "/d/x\t.ac7", {"A"}},
      {"a NUL", {"A"}, std::string("/d/x\0.ac7", 9), {"A"}},
  };
  for (const Case& c : cases) {
    TRecentList list = ListOf(c.before);
    AddToRecentList(list, c.path);
    EXPECT_EQ(list, ListOf(c.after)) << c.what;
  }
}

TEST(RecentFiles, BatchModeLeavesTheListsButStillRebuildsTheMenus) {
  test::GenSwitchEnv env;
  // Cleared first, so that the flag found set later must come from AddRecentFile.
  SetupFile().OperChanged = false;
  BatchMode = true;
  env.gen.AddRecentFile(fkBank, "/data/Banks/Current.ba3");
  EXPECT_EQ(LastFiles.BankFiles, TRecentList{});
  EXPECT_FALSE(SetupFile().OperChanged);
  EXPECT_EQ(env.mainForm.menuRebuilds, 1);

  BatchMode = false;
  env.gen.AddRecentFile(fkBank, "/data/Banks/Current.ba3");
  EXPECT_EQ(LastFiles.BankFiles[0].FileName, "/data/Banks/Current.ba3");
  EXPECT_TRUE(SetupFile().OperChanged);
  EXPECT_EQ(env.mainForm.menuRebuilds, 2);
}

}  // namespace
}  // namespace tw
