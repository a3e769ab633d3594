#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ForeignSourceFile.h"
#include "data/NamesIndexLink.h"
#include "data/PriceDataList.h"
#include "settings/MasterFiles.h"

namespace tw {
namespace {

// Sources with the given prefixes; the current one is numbered from 1, 0
// for none.
TMasterFiles SourcesWith(const std::vector<std::string>& prefixes, int current) {
  TMasterFiles sources;
  sources.Clear();
  for (const std::string& prefix : prefixes) {
    TMasterFile& source = sources.Sources[++sources.Count];
    source.Name = "Source " + prefix;
    source.Prefix = prefix;
  }
  sources.CurrentSource = current;
  return sources;
}

struct PrefixCase {
  const char* name;
  std::vector<std::string> prefixes;
  int current;
  std::vector<std::string> list;
};

class ForeignPrefixListTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(ForeignPrefixListTest, NamesTheOtherSourcesAndTheCommonFiles) {
  const PrefixCase& c = GetParam();
  EXPECT_EQ(ForeignPrefixList(SourcesWith(c.prefixes, c.current)), c.list);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignPrefixListTest,
    testing::Values(PrefixCase{"NoCurrentSource", {"ab", "ctf"}, 0, {}},
                    PrefixCase{"CurrentBeyondTheSources", {"ab"}, 3, {}},
                    PrefixCase{
                        "OthersThenCommon", {"ctf", "ab", "orv"}, 1, {"ab_", "orv_", "cmp_"}},
                    PrefixCase{"SamePrefixInOtherCase", {"ctf", "CTF", "ab"}, 1, {"ab_", "cmp_"}},
                    PrefixCase{"CurrentIsCommon", {"ab", "CMP"}, 2, {"ab_"}},
                    PrefixCase{"AnotherSourceIsCommon", {"ab", "cmp"}, 1, {"cmp_"}}),
    [](const auto& info) { return info.param.name; });

struct FileCase {
  const char* file;
  bool foreign;
};

class ForeignSourceFileTest : public testing::TestWithParam<FileCase> {};

// The current source is "ctf"; "ab" is another.
TEST_P(ForeignSourceFileTest, TellsFilesOfOtherSources) {
  const TMasterFiles sources = SourcesWith({"ctf", "ab"}, 1);
  EXPECT_EQ(IsForeignSourceFile(sources, GetParam().file), GetParam().foreign);
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignSourceFileTest,
                         testing::Values(FileCase{"ab_cd.pr7", true}, FileCase{"AB_cd.pr7", true},
                                         FileCase{"abcd.pr7", false}, FileCase{"ab.pr7", false},
                                         FileCase{"cmp_x.pr7", true}, FileCase{"CMP_x.pr7", true},
                                         FileCase{"ctf_x.pr7", false}, FileCase{"x_ab_.pr7", false},
                                         FileCase{"", false}));

TEST(ForeignSourceFileTest, CommonFilesBelongToACommonCurrentSource) {
  EXPECT_FALSE(IsForeignSourceFile(SourcesWith({"cmp", "ab"}, 1), "cmp_x.pr7"));
  EXPECT_TRUE(IsForeignSourceFile(SourcesWith({"cmp", "ab"}, 1), "ab_x.pr7"));
  EXPECT_FALSE(IsForeignSourceFile(SourcesWith({"cmp", "ab"}, 0), "ab_x.pr7"))
      << "without a current source every file is its own";
  // A prefix of four letters is recognised as well.
  EXPECT_TRUE(IsForeignSourceFile(SourcesWith({"ctf", "abcd"}, 1), "ABCD_x.pr7"));
}

TEST(ForeignSourceFileTest, TheNamesIndexLeavesOutFilesOfOtherSources) {
  const TMasterFiles saved = MasterFiles;
  MasterFiles = SourcesWith({"ctf", "ab"}, 1);
  NamesIndex().Clear();
  AddNameToIndex("ab_cd", "Shell", "SHEL", {});
  AddNameToIndex("cmp_x", "Shell", "SHEL", {});
  AddNameToIndex("abcd", "Shell", "SHEL", {});
  AddNameToIndex("ctf_main", "BP", "BP.", {});
  ASSERT_EQ(NamesIndex().Count(), 2);
  EXPECT_EQ(NamesIndex().FileAt(0), "abcd");
  EXPECT_EQ(NamesIndex().FileAt(1), "ctf_main");

  MasterFiles.CurrentSource = 0;
  AddNameToIndex("ab_cd", "Shell", "SHEL", {});
  EXPECT_EQ(NamesIndex().Count(), 3);
  NamesIndex().Clear();
  MasterFiles = saved;
}

}  // namespace
}  // namespace tw
