/*
 * Checks how a fixed-size list of recent files turns into menu items and how it is edited in
 * place. The tests build a list, pass it to RecentGroup or to one of the edit functions, and
 * compare the result as a whole. Positions count from 1, and the list ends at its first entry with
 * an empty name. An edit returns true when it changed the list and false when it left the list as
 * it was.
 */
#include <gtest/gtest.h>

#include "shell/RecentListEdits.h"
#include "shell/RecentMenus.h"

namespace tw {
namespace {

// Entries not given keep their empty names, so they count as free. A list has six slots and
// nothing here checks the count, so pass six entries at most.
TRecentList List(std::initializer_list<TLastFile> entries) {
  TRecentList list{};
  int i = 0;
  for (const TLastFile& entry : entries) list[i++] = entry;
  return list;
}

// One string for each slot, free ones included, so the result has six elements. A star after the
// path marks a pinned entry, which lets one comparison cover both order and pins.
std::vector<std::string> Paths(const TRecentList& list) {
  std::vector<std::string> paths;
  for (const TLastFile& entry : list) paths.push_back(entry.FileName + (entry.Pinned ? "*" : ""));
  return paths;
}

TEST(RecentMenus, EntriesShowBareNamesInTheNormalFolderOnly) {
  const TRecentList list = List({{"/home/ann/Portfolio/Smith.ac7", true},
                                 {"/media/usb/Old/Smith.ac7", false},
                                 {"/home/ann/Portfolio/Sub/Jones.ac7", false},
                                 {"/home/ann/portfolio/Case.ac7", false}});
  // The caption loses its folder only if the file lies directly in the given folder. A subfolder,
  // another drive or a different case in the folder name keeps the full path.
  const TRecentGroup group = RecentGroup(fkPortfolio, list, "/home/ann/Portfolio");
  const std::vector<TRecentItem> expected = {
      {fkPortfolio, 1, "Smith.ac7", "/home/ann/Portfolio/Smith.ac7", true},
      {fkPortfolio, 2, "/media/usb/Old/Smith.ac7", "/media/usb/Old/Smith.ac7", false},
      {fkPortfolio, 3, "/home/ann/Portfolio/Sub/Jones.ac7", "/home/ann/Portfolio/Sub/Jones.ac7",
       false},
      // Another folder on a file system where case counts.
      {fkPortfolio, 4, "/home/ann/portfolio/Case.ac7", "/home/ann/portfolio/Case.ac7", false},
  };
  EXPECT_EQ(group.Items, expected);
  // A folder given with its final separator matches the same way.
  EXPECT_EQ(RecentGroup(fkPortfolio, list, "/home/ann/Portfolio/").Items[0].Caption, "Smith.ac7");
}

TEST(RecentMenus, AnEmptyListShowsAStandIn) {
  const TRecentGroup group = RecentGroup(fkBank, TRecentList{}, "/home/ann/Bank");
  ASSERT_EQ(group.Items.size(), 1u);
  EXPECT_EQ(group.Items[0].Caption, " -");
  EXPECT_EQ(group.Items[0].Position, 1);
  EXPECT_FALSE(group.Items[0].IsFile());
  // The list ends at its first free entry.
  const TRecentList gap = List({{"/a/One.ba3", false}, {"", false}, {"/a/Three.ba3", false}});
  // The third slot is filled, but the free second slot ends the list before it, leaving one item.
  EXPECT_EQ(RecentGroup(fkBank, gap, "/a").Items.size(), 1u);
}

TEST(RecentListEdits, PopupItemsByPosition) {
  const TRecentList list =
      List({{"/a/1", false}, {"/a/2", true}, {"/a/3", false}, {"/a/4", false}});
  using A = TRecentEntryActions;
  // Entry 2 is the pinned one, which swaps the first two flags. The third flag is false at
  // position 1 and the fourth at position 4, the last one in use. Position 0 and the free position
  // 5 give no actions at all.
  const struct {
    int position;
    std::optional<A> expected;
  } cases[] = {
      {0, std::nullopt},
      {1, A{true, false, false, true, true}},
      {2, A{false, true, true, true, true}},
      {4, A{true, false, true, false, true}},
      {5, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RecentEntryActions(list, c.position), c.expected);
  const TRecentList one = List({{"/a/1", false}});
  EXPECT_EQ(RecentEntryActions(one, 1), (A{true, false, false, false, true}));
  EXPECT_EQ(RecentEntryActions(TRecentList{}, 1), std::nullopt);
}

TEST(RecentListEdits, RemovingMovesTheRestUp) {
  TRecentList list = List({{"/a/1", false}, {"/a/2", true}, {"/a/3", true}});
  EXPECT_TRUE(RemoveRecentEntry(list, 2));
  // The pin moves up together with its path, and the slot left over at the end becomes free.
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a/1", "/a/3*", "", "", "", ""}));
  EXPECT_FALSE(RemoveRecentEntry(list, 3));
  TRecentList full = List({{"/a/1", false},
                           {"/a/2", false},
                           {"/a/3", false},
                           {"/a/4", false},
                           {"/a/5", false},
                           {"/a/6", true}});
  // With all six slots in use there is nothing behind the last one to move up, so it must be
  // blanked.
  EXPECT_TRUE(RemoveRecentEntry(full, 6));
  EXPECT_EQ(Paths(full), (std::vector<std::string>{"/a/1", "/a/2", "/a/3", "/a/4", "/a/5", ""}));
}

TEST(RecentListEdits, RaisingAndLoweringSwapWithTheNeighbour) {
  TRecentList list = List({{"/a/1", false},
                           {"/a/2", false},
                           {"/a/3", false},
                           {"/a/4", false},
                           {"/a/5", true},
                           {"/a/6", false}});
  // The pinned entry 5 changes places with entry 6 and takes its pin along.
  EXPECT_TRUE(MoveRecentEntry(list, 5, 1));
  EXPECT_EQ(Paths(list),
            (std::vector<std::string>{"/a/1", "/a/2", "/a/3", "/a/4", "/a/6", "/a/5*"}));
  EXPECT_TRUE(MoveRecentEntry(list, 2, -1));
  EXPECT_EQ(Paths(list)[0], "/a/2");
  const TRecentList before = list;
  EXPECT_FALSE(MoveRecentEntry(list, 1, -1));
  EXPECT_FALSE(MoveRecentEntry(list, 6, 1));
  EXPECT_EQ(list, before);
  TRecentList two = List({{"/a/1", false}, {"/a/2", false}});
  // Slot 3 exists but is free. Swapping with it would put a gap at position 2 and end the list
  // there.
  EXPECT_FALSE(MoveRecentEntry(two, 2, 1));
}

TEST(RecentListEdits, PinningChangesOnlyTheFlag) {
  TRecentList list = List({{"/a/1", false}, {"/a/2", false}});
  EXPECT_TRUE(PinRecentEntry(list, 2, true));
  EXPECT_EQ(Paths(list)[1], "/a/2*");
  // Pinning what is already pinned changes nothing and so returns false, as does pinning the free
  // position 3 below.
  EXPECT_FALSE(PinRecentEntry(list, 2, true));
  EXPECT_TRUE(PinRecentEntry(list, 2, false));
  EXPECT_FALSE(PinRecentEntry(list, 3, true));
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a/1", "/a/2", "", "", "", ""}));
}

}  // namespace
}  // namespace tw
