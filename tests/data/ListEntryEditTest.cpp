#include <gtest/gtest.h>

#include "data/ListEntryEdit.h"

namespace tw {
namespace {

using F = TListEntryField;

TDownloadRec Entry(const std::string& name, double price, double volume = 100) {
  return {.Code = "ONE", .Name = name, .Price = price, .Volume = volume, .Flag = 3};
}

// The user saw ONE "Onlyone" at 9166 (volume 100) under 14Dec26; the list
// holds now what another run may have written meanwhile.
TEST(ListEntryEdit, OnlyTheUsersChangesGoOnAndAFieldBothChangedClashes) {
  const TDownloadRec shown = Entry("Onlyone", 9166);
  const struct {
    const char* what;
    TDownloadRec typed;
    TDownloadRec now;
    const char* nowDate;
    TDownloadRec merged;
    std::vector<F> clashes;
  } cases[] = {
      {"the name over a new day",
       Entry("Onlyone Mills", 9166),
       Entry("Onlyone", 10166, 7),
       "16Dec26",
       Entry("Onlyone Mills", 10166, 7),
       {}},
      {"the price over a new day",
       Entry("Onlyone", 9200),
       Entry("Onlyone", 10166, 7),
       "16Dec26",
       Entry("Onlyone", 9200, 7),
       {F::Price}},
      {"the price over a new day with the same price",
       Entry("Onlyone", 9200),
       Entry("Onlyone", 9166),
       "16Dec26",
       Entry("Onlyone", 9200),
       {F::Price}},
      {"the price and the list the same",
       Entry("Onlyone", 9200),
       Entry("Onlyone", 9200),
       "16Dec26",
       Entry("Onlyone", 9200),
       {}},
      {"the name renamed otherwise, the price",
       Entry("Mills", 9200),
       Entry("Onlyone plc", 9166),
       "14Dec26",
       Entry("Mills", 9200),
       {F::Name}},
      {"the volume the same day",
       Entry("Onlyone", 9166, 5),
       Entry("Onlyone", 9200, 100),
       "14Dec26",
       Entry("Onlyone", 9200, 5),
       {}},
      {"nothing", shown, Entry("Renamed", 1, 2), "16Dec26", Entry("Renamed", 1, 2), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TListEntryMerge merge = MergeListEntryEdit({shown, "14Dec26", c.typed}, c.now, c.nowDate);
    EXPECT_EQ(EncodeDownloadRecord(merge.Merged), EncodeDownloadRecord(c.merged));
    EXPECT_EQ(merge.Clashes, c.clashes);
  }
}

// A clash settled by the user: the edit made again over the entry as it
// now is clashes no more, keeps the user's other changes and takes the
// value chosen.
TEST(ListEntryEdit, ARebasedEditKeepsTheChoiceAndClashesNoMore) {
  const TDownloadRec shown = Entry("Onlyone", 9166);
  const TListEntryEdit edit{shown, "14Dec26", Entry("Onlyone Mills", 9200)};
  const TDownloadRec now = Entry("Onlyone", 10166, 7);
  for (const bool keepTyped : {true, false}) {
    SCOPED_TRACE(keepTyped);
    const TListEntryEdit rebased = RebaseListEntryEdit(edit, now, "16Dec26", keepTyped);
    const TListEntryMerge merge = MergeListEntryEdit(rebased, now, "16Dec26");
    EXPECT_TRUE(merge.Clashes.empty());
    EXPECT_EQ(EncodeDownloadRecord(merge.Merged),
              EncodeDownloadRecord(Entry("Onlyone Mills", keepTyped ? 9200 : 10166, 7)));
  }
}

}  // namespace
}  // namespace tw
