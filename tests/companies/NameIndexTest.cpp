// The index of every name of the Companies files of the Companies folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/DateSerial.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "companies/CompSwitch.h"
#include "companies/CompSwitchFakes.h"
#include "data/BinaryPriceTestWriter.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/NamesIndexLink.h"
#include "data/PriceDataList.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The dates of each file that Write makes, oldest first. A name's prices line up with them, so
// Gamma's {10, 20, 30} reads 20 on 03Jan20 and 30 on 06Jan20.
const std::vector<std::string> kIndexDates = {"02Jan20", "03Jan20", "06Jan20"};

// Fills a temporary Companies folder and points the program's settings at it. The index behind
// NamesIndex() is shared by the whole program, so it is cleared before and after each test;
// otherwise one test's entries would show up in the next.
class NameIndexTest : public ::testing::Test {
 protected:
  NameIndexTest() {
    NamesIndex().Clear();
    MiscDown.UpdateByCode = false;
    MasterFiles = {};
    DataPaths[fkCompanies] = folder.path().string();
    gen.MainForm = &windows;
    // These two names differ in case only and must stay two files, which needs a file system that
    // tells case apart. The expected lists name both orv_a and ORV_A.
    Write("orv_a.pr7", {{"Alpha", "AL", {1, 2, 3}}});
    Write("ORV_A.PR7", {{"Upper", "UP", {1, 2, 3}}});
    Write("cmp_b.pr7", {{"Beta", "BE", {1, 2, 3}}});
    // Two blanks after "Total:", in either case, keep a name out of the index, and so do rpi and
    // CPI. The single blank of "Total: z" lets that name in.
    Write("ctf_c.pr7", {{"Gamma", "GA", {10, 20, 30}},
                        {"Total:  X", "", {1, 1, 1}},
                        {"TOTAL:  y", "", {1, 1, 1}},
                        {"Total: z", "TZ", {1, 1, 1}},
                        {"rpi", "", {1, 1, 1}},
                        {"CPI", "", {1, 1, 1}}});
    // The 0 on the middle date gives a dated build a name without a price there. Its entry must
    // then show 0 and not fall back to the 4 of the date before.
    Write("abc.pr7", {{"Delta", "DE", {4, 0, 5}}});
    Write("abcd_a01.pr7", {{"Epsilon", "EP", {1, 2, 3}}});
    TDataFileHeader locked;
    locked.Locked = true;
    Write("locked.pr7", {{"Kept out", "KO", {1, 2, 3}}}, locked);
    // A file without dates still has its name indexed, with "-" in place of a date.
    TDatePrices table;
    FillTable(table, {}, {{"Undated", "UN", {}}});
    WriteBytes(folder / "nodates.pr7", CompaniesTextBytes({}, false, table).Bytes);
    WriteBytes(folder / "old.pr7", ReadBytes(FixturePath("companies/prices-v5.pr5")));
    TBinaryTestFile binary;
    binary.dates = {DateTextToSerial("02Jan20"), DateTextToSerial("03Jan20")};
    binary.names = {{"BN", "Binary name", 1, -2, 10, 0.01, {15, 25}}};
    WriteBytes(folder / "binary.pr7", BinaryPriceBytes(binary));
  }
  ~NameIndexTest() override { NamesIndex().Clear(); }

  void Write(const std::string& file, const std::vector<TTestName>& names,
             const TDataFileHeader& header = {}) {
    TDatePrices table;
    FillTable(table, kIndexDates, names);
    WriteBytes(folder / file, CompaniesTextBytes(header, false, table).Bytes);
  }
  // Sets up source n, counted from 1. Count only grows here, so a test that needs fewer sources
  // than before must reset MasterFiles first.
  void Source(int n, const std::string& prefix) {
    MasterFiles.Sources[n].Name = "Source " + prefix;
    MasterFiles.Sources[n].Prefix = prefix;
    MasterFiles.Count = std::max(MasterFiles.Count, n);
  }
  // "file/name" of every entry, in index order.
  static std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    TPriceDataList& index = NamesIndex();
    for (int i = 0; i < index.Count(); ++i)
      entries.push_back(index.FileAt(i) + "/" + index.NameAt(i));
    return entries;
  }
  // A file appears in the index once for each of its names; the set brings that down to one.
  static std::set<std::string> Files() {
    std::set<std::string> files;
    for (int i = 0; i < NamesIndex().Count(); ++i) files.insert(NamesIndex().FileAt(i));
    return files;
  }
  const TPriceDataRec& Entry(const std::string& name) {
    const int i = NamesIndex().IndexOfName(name);
    EXPECT_GE(i, 0) << name;
    // NameAt is called for its effect, not its result: it makes row i the current one, which
    // CurrentRecord then returns.
    NamesIndex().NameAt(i);
    return NamesIndex().CurrentRecord();
  }

  // Members are built in this order and destroyed in reverse. The guard therefore exists before
  // the constructor changes any setting and goes last, and comp comes after the three objects it
  // refers to.
  ProgramStateGuard state;
  ScriptedUiPort ui;
  TempDir folder;
  TGenSwitch gen;
  FakeCompWindows windows;
  TCompanies companies;
  TCompSwitch comp{gen, companies, windows};
};

TEST_F(NameIndexTest, WithNoSourceEveryReadableUnlockedFileIsIndexedBySecurityName) {
  comp.BuildNameIndex();
  // Sorted by name; the special names (one blank after "Total:" is not
  // one), the locked file and the binary file under the Companies
  // extension, which does not read as one, are left out.
  EXPECT_THAT(Entries(),
              ElementsAre("orv_a/Alpha", "old/Aviva", "old/Barclays", "cmp_b/Beta", "abc/Delta",
                          "abcd_a01/Epsilon", "ctf_c/Gamma", "old/Total: Portfolio",
                          "ctf_c/Total: z", "nodates/Undated", "ORV_A/Upper"));
  EXPECT_EQ(Entry("Gamma").Date, "06Jan20");
  EXPECT_DOUBLE_EQ(Entry("Gamma").Price, 30);
  EXPECT_EQ(Entry("Undated").Date, "-");
  EXPECT_EQ(comp.LatestIndexDate(), "06Jan20");
  EXPECT_THAT(ui.messages, IsEmpty());
}

TEST_F(NameIndexTest, FilesOfOtherSourcesAndCommonFilesStayOutWhileASourceIsCurrent) {
  struct Case {
    std::vector<std::string> prefixes;  // sources 1..n
    int current;
    std::set<std::string> skipped;
  };
  const std::set<std::string> all = {"abc",     "abcd_a01", "cmp_b", "ctf_c",
                                     "nodates", "old",      "orv_a", "ORV_A"};
  // With ctf current, files starting with another source's prefix go, whatever their case: orv
  // takes out ORV_A too, and abcd takes out abcd_a01 but not abc. The cmp_b file goes even when no
  // source has its prefix, yet stays once cmp is the current source. Files that match no prefix,
  // such as old, stay throughout.
  const Case cases[] = {
      {{"ctf", "orv", "abcd"}, 1, {"orv_a", "ORV_A", "cmp_b", "abcd_a01"}},
      // A second source of the current prefix in other case adds nothing.
      {{"ctf", "CTF"}, 1, {"cmp_b"}},
      {{"cmp", "ctf"}, 1, {"ctf_c"}},
  };
  for (const Case& c : cases) {
    // Without this reset the sources of the case before would still be counted.
    MasterFiles = {};
    for (std::size_t n = 0; n < c.prefixes.size(); ++n)
      Source(static_cast<int>(n) + 1, c.prefixes[n]);
    MasterFiles.CurrentSource = c.current;
    comp.BuildNameIndex();
    std::set<std::string> expected;
    // set_difference needs both ranges sorted alike, which the two sets give whatever order their
    // names are written in.
    std::set_difference(all.begin(), all.end(), c.skipped.begin(), c.skipped.end(),
                        std::inserter(expected, expected.end()));
    EXPECT_EQ(Files(), expected) << c.prefixes.size() << " sources";
  }
}

TEST_F(NameIndexTest, ADatedBuildTakesTheLatestDateNotAfterItAndLeavesTheLatestIndexDate) {
  struct Case {
    const char* date;
    const char* entryDate;
    double gamma, delta;
  };
  // A date between two columns takes the earlier one, so 05Jan20 reads 03Jan20. A date before the
  // first column gives "-" and 0, and one after the last column gives the last.
  const Case cases[] = {
      {"03Jan20", "03Jan20", 20, 0},  // Delta has no price there
      {"05Jan20", "03Jan20", 20, 0},
      {"01Jan20", "-", 0, 0},
      {"01Jan30", "06Jan20", 30, 5},
  };
  for (const Case& c : cases) {
    comp.BuildNameIndexAt(c.date);
    EXPECT_EQ(Entry("Gamma").Date, c.entryDate) << c.date;
    EXPECT_DOUBLE_EQ(Entry("Gamma").Price, c.gamma) << c.date;
    EXPECT_DOUBLE_EQ(Entry("Delta").Price, c.delta) << c.date;
  }
  // Checked before the first undated build, so a date here could only have come from the dated
  // ones.
  EXPECT_EQ(comp.LatestIndexDate(), "");
  comp.BuildNameIndex();
  EXPECT_EQ(comp.LatestIndexDate(), "06Jan20");
  // Only ever later: a file whose dates end earlier leaves it.
  std::filesystem::remove_all(folder / "ctf_c.pr7");
  // With these gone, no readable file written on kIndexDates is left, so 06Jan20 can only be the
  // value kept from the build before.
  for (const char* file : {"orv_a.pr7", "ORV_A.PR7", "cmp_b.pr7", "abc.pr7", "abcd_a01.pr7"})
    std::filesystem::remove(folder / file);
  comp.BuildNameIndex();
  EXPECT_EQ(comp.LatestIndexDate(), "06Jan20");
}

TEST_F(NameIndexTest, UpdateByCodeSortsTheIndexByCodeAndLooksCodesUpByBinarySearch) {
  MiscDown.UpdateByCode = true;
  comp.BuildNameIndex();
  EXPECT_TRUE(NamesIndex().IsSortedBy(pdsCode));
  EXPECT_EQ(NamesIndex().FileOfCodeOrName("", "GA"), "ctf_c");
  // The setting takes effect at the next build, so the index is built again before its order is
  // checked.
  MiscDown.UpdateByCode = false;
  comp.BuildNameIndex();
  EXPECT_TRUE(NamesIndex().IsSortedBy(pdsName));
}

TEST_F(NameIndexTest, TheLoadedFileIsIndexedFromMemoryUnlessItIsLocked) {
  // The table in memory now differs from abc.pr7 on disc, which still holds Delta. Finding Unsaved
  // and no Delta shows which of the two was read.
  TDatePrices& table = *companies.Prices;
  FillTable(table, kIndexDates, {{"Unsaved", "US", {7, 8, 9}}});
  MakeOpen(fkCompanies, folder / "abc.pr7");
  comp.BuildNameIndex();
  EXPECT_EQ(NamesIndex().FileOfName("Unsaved"), "abc");
  EXPECT_EQ(NamesIndex().FileOfName("Delta"), "");

  // Only the record of the open file is locked; the header on disc is not. The file must stay out
  // all the same.
  EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Locked = true; });
  comp.BuildNameIndex();
  EXPECT_THAT(Files(), ::testing::Not(::testing::Contains("abc")));
}

TEST_F(NameIndexTest, AMissingCompaniesFolderLeavesTheIndexEmpty) {
  // Fills the index first, so that the count of 0 below shows the second build emptied it.
  comp.BuildNameIndex();
  DataPaths[fkCompanies] = (folder / "gone").string();
  comp.BuildNameIndex();
  EXPECT_EQ(NamesIndex().Count(), 0);
}

TEST_F(NameIndexTest, AddedNamesSkipOtherSourcesAndWaitForTheResort) {
  Source(1, "ctf");
  Source(2, "orv");
  MasterFiles.CurrentSource = 1;
  comp.BuildNameIndex();
  const int before = NamesIndex().Count();
  comp.AddNameToIndex("orv_new", "Skipped", "SK", "06Jan20", 1);
  // Aardvark sorts before the other names. Added to a sorted index it breaks the order, and it
  // comes first only after ResortNameIndex.
  comp.AddNameToIndex("ctf_new", "Aardvark", "AA", "06Jan20", 2.5);
  EXPECT_EQ(NamesIndex().Count(), before + 1);
  EXPECT_FALSE(NamesIndex().IsSortedBy(pdsName));
  comp.ResortNameIndex();
  EXPECT_EQ(Entries().front(), "ctf_new/Aardvark");
  EXPECT_DOUBLE_EQ(Entry("Aardvark").Price, 2.5);

  // The data model's link reaches the index through the bound controller.
  gen.CompSwitch = &comp;
  GenSwitch().CompSwitch = &comp;
  AddNameToIndex("orv_x", "Also skipped", "", "");
  // The shared GenSwitch() outlives this test's controller, so the pointer must not stay behind.
  GenSwitch().CompSwitch = nullptr;
  EXPECT_EQ(NamesIndex().IndexOfName("Also skipped"), -1);
}

}  // namespace
}  // namespace tw::test
