/*
 * Drives a TSeriesBuilder over a scratch Companies folder and checks the files on disc, the result
 * and the messages shown. A test lays out series files, prices, a loaded file or failing file
 * operations, then builds, then reads the files back. All but one test build through the fixture,
 * whose series, loaded, prices and progress are shared by the builds of a test, so a test that
 * builds once per case must reset what the last round left. The remaining test gives the builder
 * the program's own loaded Companies file in place of the fake.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/CurrentFile.h"
#include "base/FileOps.h"
#include "base/Globals.h"
#include "data/Companies.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "download/MergeGauge.h"
#include "download/SeriesBuilder.h"
#include "download/SeriesMerger.h"
#include "download/SeriesTestSupport.h"
#include "services/GenSwitch.h"
#include "shell/DataDocuments.h"
#include "support/AnotherRunSaves.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Keeps what the build shows, in the order shown, and answers its cancel polls from a script. Name
// lines are dropped, as no test here looks at them.
class ScriptedBuildProgress : public TSeriesBuildProgress {
 public:
  std::vector<std::string> files;
  std::vector<std::string> entries;  // "k of count"
  int cancelAtPoll = -1;             // the poll (from 0) that reports Cancel
  int polls = 0;

  void ShowFile(const std::string& fileName) override { files.push_back(fileName); }
  void ShowNameLine(const std::string&) override {}
  void ShowEntry(int k, int count) override {
    entries.push_back(std::to_string(k) + " of " + std::to_string(count));
  }
  // The poll's number is compared before it is counted, so cancelAtPoll = 2 answers true on the
  // third call and false on the others. The default -1 matches no call, since polls counts up from
  // 0.
  bool Cancelled() override { return polls++ == cancelAtPoll; }
};

// Fails the creation of every staging file of one target.
class FailingCreate : public FileOps {
 public:
  explicit FailingCreate(std::string target) : target_(std::move(target)) {}
  int CreateExclusive(const fs::path& path, unsigned mode, int& fd) override {
    // The target is looked for anywhere in the file name, so a staging name only has to contain
    // it. Other files go on to the real FileOps, which lets a build write its earlier files before
    // it meets the failure.
    if (path.filename().string().find(target_) != std::string::npos) return ENOSPC;
    return FileOps::CreateExclusive(path, mode, fd);
  }

 private:
  std::string target_;
};

class SeriesBuilderTest : public SeriesTestBase {
 protected:
  // Makes a new builder for each call, so a second build in a test learns of the first one's names
  // only through the folder, the loaded table and the other fixture members.
  TSeriesBuildResult Build(const std::vector<TSeriesEntry>& entries) {
    TSeriesBuilder builder(series, loaded, progress);
    return builder.Build(entries, prices);
  }
  void Price(const std::string& code, const std::string& name, double price) {
    TPriceDataRec record;
    record.Code = code;
    record.Name = name;
    record.Price = price;
    prices.AddRecord(record);
    // Sorted again after each record, so the list is in name order whenever a build gets it, in
    // whatever order a test adds its prices.
    prices.SortByName();
  }

  ScriptedBuildProgress progress;
  TPriceDataList prices;
};

TEST_F(SeriesBuilderTest, EachLetterGetsItsSeriesAndTheOthersTheHashSeries) {
  // An entry is code first, then name, the reverse of the TTestName rows given to WriteSeries. The
  // last name's literal is split after \xC9 because the c of "clair" is a hex digit and would be
  // read as part of the escape.
  const TSeriesBuildResult result = Build({{"3IN", "3i Group"},
                                           {"ACM", "Acme"},
                                           {"APL", "apple"},
                                           {"BLT", "Bolt"},
                                           {"ZET", "Zeta"},
                                           {"TIL", "~Tilde"},
                                           {"EAC",
                                            "\xC9"
                                            "clair"}});
  EXPECT_TRUE(result.Failure.ok());
  EXPECT_EQ(result.NamesAdded, 7);
  // The '#' file is written before the letters, and letters without an entry get no file. The
  // seven names divide as 3, 2, 1 and 1.
  EXPECT_THAT(result.FilesWritten,
              ElementsAre("orva_#01.pr7", "orva_a01.pr7", "orva_b01.pr7", "orva_z01.pr7"));
  const SeriesFile hash = ReadSeries(PathOf("orva_#01.pr7"));
  EXPECT_EQ(hash.header.Description, "Names starting: 0-9");
  EXPECT_THAT(hash.Names(), ElementsAre("3i Group", "~Tilde",
                                        "\xC9"
                                        "clair"));
  const SeriesFile a = ReadSeries(PathOf("orva_a01.pr7"));
  EXPECT_EQ(a.header.Description, "Names starting: A");
  // A lower-case initial counts as its letter, so "apple" joins "Acme" here and not the names of
  // the '#' file.
  EXPECT_THAT(a.Names(), ElementsAre("Acme", "apple"));
  EXPECT_EQ(a.Find("Acme")->Code, "ACM");
  EXPECT_THAT(Headings(), IsEmpty());
}

TEST_F(SeriesBuilderTest, APriceExponentKeepsTheDecimalsOfTheListsPrice) {
  struct Case {
    const char* name;
    double price;  // 0: not in the price data
    int exponent;
  } cases[] = {{"Big", 1e8, -4},  {"Mid", 123.45, 2},     {"Negative", -1, 1},
               {"Small", 0.5, 3}, {"Thousands", 5000, 1}, {"Unpriced", 0, 1}};
  std::vector<TSeriesEntry> entries;
  for (const Case& c : cases) {
    entries.push_back({std::string("C") + c.name, c.name});
    // A price of 0 adds no record at all, so "Unpriced" tests a name the price list lacks, which
    // is expected to get exponent 1.
    if (c.price != 0) Price(std::string("C") + c.name, c.name, c.price);
  }
  Build(entries);
  for (const Case& c : cases) {
    // The six names have different initials, so each lands in the first file of its own letter:
    // "Mid" is looked for in orva_m01.pr7.
    const std::string file = series.FileName(TCompaniesSeries::LetterOfName(c.name), 1);
    const SeriesFile read = ReadSeries(PathOf(file));
    // Stops the test when the name is missing, since the next line dereferences the result of
    // Find.
    ASSERT_NE(read.Find(c.name), nullptr) << c.name;
    EXPECT_EQ(read.Find(c.name)->PriceExponent, c.exponent) << c.name;
  }
}

TEST_F(SeriesBuilderTest, AFullFileSendsNewNamesToTheNextNumber) {
  std::vector<TTestName> full;
  for (int k = 1; k <= TSeriesBuilder::kFullAt; ++k)
    full.push_back({"A company " + std::to_string(k), "A" + std::to_string(k), {}});
  WriteSeries(PathOf("orva_a01.pr7"), full);
  const std::string before = ReadBytes(PathOf("orva_a01.pr7"));

  // "A company 7" is already in the full file and must not be added again, so only "Aardvark"
  // counts. It shows that a full file is still read for the names it holds.
  const TSeriesBuildResult result = Build({{"A7", "A company 7"}, {"AAR", "Aardvark"}});

  EXPECT_EQ(result.NamesAdded, 1);
  // Equal bytes show that the full file was not even rewritten with the same content.
  EXPECT_EQ(ReadBytes(PathOf("orva_a01.pr7")), before);
  const SeriesFile next = ReadSeries(PathOf("orva_a02.pr7"));
  EXPECT_EQ(next.header.Description, "Names starting: A");
  EXPECT_THAT(next.Names(), ElementsAre("Aardvark"));
}

// The two entries test the two ways of being held. "APEX" matches the held "Apex" without regard
// to case and is left out in both rounds; "Acme Corp" has a new name but the held code ACM, so it
// is left out only when updating by code.
TEST_F(SeriesBuilderTest, HeldNamesAndByCodeHeldCodesAreNotAddedAgain) {
  struct Case {
    bool byCode;
    std::vector<std::string> added;
  } cases[] = {{false, {"Acme Corp"}}, {true, {}}};
  for (const Case& c : cases) {
    MiscDown.UpdateByCode = c.byCode;
    // The series' second file holds them, after a gap in the numbers.
    WriteSeries(PathOf("orva_a07.pr7"), {{"Acme", "ACM", {}}, {"Apex", "", {}}});
    // The first round's build makes this file, and if it stayed, the second round would find "Acme
    // Corp" held by name and prove nothing about codes. In the first round there is nothing to
    // remove, which fs::remove accepts.
    fs::remove(PathOf("orva_a01.pr7"));
    // A known code under a new name; a known name under a new code.
    const TSeriesBuildResult result = Build({{"ACM", "Acme Corp"}, {"APX", "APEX"}});
    std::vector<std::string> added;
    // New names go to the free number 01 and not to file 07, though that has room. No such file
    // means nothing was added.
    if (fs::exists(PathOf("orva_a01.pr7"))) added = ReadSeries(PathOf("orva_a01.pr7")).Names();
    EXPECT_EQ(added, c.added) << "by code " << c.byCode;
    EXPECT_EQ(result.NamesAdded, static_cast<int>(c.added.size()));
  }
}

TEST_F(SeriesBuilderTest, AFileThatCannotBeReadStopsTheBuildKeepingWhatWasWritten) {
  WriteBytes(PathOf("orva_a01.pr7"), "no Companies file\r\n");
  // One entry each for '#', A and B, which are built in that order: the first is written, the
  // second fails, and the third shows whether the build went on.
  const TSeriesBuildResult result = Build({{"1", "1st"}, {"A", "Acme"}, {"B", "Bolt"}});
  EXPECT_FALSE(result.Failure.ok());
  EXPECT_THAT(result.FilesWritten, ElementsAre("orva_#01.pr7"));
  EXPECT_FALSE(fs::exists(PathOf("orva_b01.pr7")));
  ASSERT_THAT(Headings(), ElementsAre("Cannot Open File"));
  EXPECT_THAT(ui.messages[0].text, HasSubstr("orva_a01.pr7"));
}

TEST_F(SeriesBuilderTest, AFailedSaveStopsTheBuildAndSaysWhy) {
  // The target has no extension, so it matches whatever the staging name adds after "orva_a01".
  // The scoped operations must be in place before Build and fail only the A file.
  FailingCreate ops("orva_a01");
  ScopedFileOps scoped(ops);
  const TSeriesBuildResult result = Build({{"1", "1st"}, {"A", "Acme"}, {"B", "Bolt"}});
  EXPECT_EQ(result.Failure.code(), StatusCode::DiscFull);
  EXPECT_THAT(result.FilesWritten, ElementsAre("orva_#01.pr7"));
  // The failed save must leave no partial A file under the final name, and B must not be started.
  EXPECT_FALSE(fs::exists(PathOf("orva_a01.pr7")));
  EXPECT_FALSE(fs::exists(PathOf("orva_b01.pr7")));
  ASSERT_THAT(Headings(), ElementsAre("Cannot Save File"));
  EXPECT_THAT(ui.messages[0].text, HasSubstr("the disc is full"));
}

// Another run saves a file of the series after the build read it: the
// build leaves that run's file as it is and stops, saying why.
TEST_F(SeriesBuilderTest, AFileAnotherRunSavedSinceTheBuildReadItIsLeftAlone) {
  WriteSeries(PathOf("orva_a01.pr7"), {{"Apex", "APX", {1}}}, {"13Mar13"});
  AnotherRunSaves ops(PathOf("orva_a01.pr7"));
  // Taken before the build, so that the file can be compared afterwards with exactly what the
  // other run saved.
  const std::string theirs = ops.Theirs();
  ScopedFileOps scoped(ops);
  const TSeriesBuildResult result = Build({{"A", "Acme"}, {"B", "Bolt"}});
  EXPECT_EQ(result.Failure.code(), StatusCode::ChangedOnDisc);
  EXPECT_EQ(ReadBytes(PathOf("orva_a01.pr7")), theirs);
  EXPECT_FALSE(fs::exists(PathOf("orva_b01.pr7")));
  ASSERT_THAT(Headings(), ElementsAre("Cannot Save File"));
  EXPECT_THAT(ui.messages[0].text, HasSubstr("changed the file on disc"));
}

TEST_F(SeriesBuilderTest, TheLoadedFileTakesItsNamesInMemory) {
  struct Case {
    bool userChanges;
    std::vector<std::string> log;
    bool leftUnsaved;
  } cases[] = {{false, {"changed", "save"}, false}, {true, {"changed"}, true}};
  // The fixture's loaded file lives through both rounds, so each round writes the disc file,
  // refills the table and sets the flag and the log anew.
  for (const Case& c : cases) {
    WriteSeries(PathOf("orva_a01.pr7"), {{"Apex", "APX", {}}});
    const std::string disc = ReadBytes(PathOf("orva_a01.pr7"));
    loaded.path = PathOf("orva_a01.pr7");
    // The table holds "Alpha" and the disc file does not. A build that read the disc would add
    // both entries; one that uses the table adds only "Acme", which makes the count 2 + 1 = 3.
    FillTable(*loaded.table, {}, {{"Apex", "APX", {}}, {"Alpha", "", {}}});
    loaded.modified = c.userChanges;
    loaded.log.clear();

    // The loaded copy's own name counts as held, the disc's is not read.
    const TSeriesBuildResult result = Build({{"ALP", "Alpha"}, {"ACM", "Acme"}});

    EXPECT_EQ(loaded.log, c.log);
    EXPECT_EQ(result.LoadedLeftUnsaved, c.leftUnsaved);
    EXPECT_EQ(loaded.table->NameCount, 3);
    // With the user's own changes pending, the build must not save them unasked: the new name
    // stays in memory and the disc file keeps its bytes.
    if (c.userChanges) EXPECT_EQ(ReadBytes(PathOf("orva_a01.pr7")), disc);
  }
}

TEST_F(SeriesBuilderTest, TheProgramsLoadedFileIsSavedThroughTheFileSaver) {
  DataPaths[fkCompanies] = folder.string();
  TSelectedList lists;
  TDataDocuments documents{lists};
  GenSwitch().Documents = &documents;
  // Undoes the global bindings even when the ASSERT below returns early. It is declared after
  // documents, so it is destroyed first and GenSwitch() does not keep a pointer to a dead object.
  struct Unbind {
    ~Unbind() {
      GenSwitch().Documents = nullptr;
      ForgetCurrent(fkCompanies);
      Companies().Clear();
    }
  } unbind;
  WriteSeries(PathOf("orva_a01.pr7"), {{"Apex", "APX", {}}});
  ASSERT_TRUE(
      GenSwitch().Files.LoadFileOfKind(fkCompanies, PathOf("orva_a01.pr7").string(), false));

  TSeriesBuilder builder(series, ProgramLoadedCompanies(), progress);
  const TSeriesBuildResult result = builder.Build({{"ACM", "Acme"}}, prices);

  EXPECT_THAT(result.FilesWritten, ElementsAre("orva_a01.pr7"));
  // The new name must be in the program's table and in the file alike, with the current file
  // marked as saved; a build that wrote only the disc would leave the two apart.
  EXPECT_TRUE(Current(fkCompanies).Saved);
  EXPECT_EQ(Companies().Prices->NameCount, 2);
  EXPECT_THAT(ReadSeries(PathOf("orva_a01.pr7")).Names(), ElementsAre("Apex", "Acme"));
}

TEST_F(SeriesBuilderTest, ABuiltSeriesOf1200NamesMergesIntoFilesOf490) {
  std::vector<TSeriesEntry> entries;
  // Adding 10000 gives every number five digits, "A company 10001" to "A company 11200", so text
  // order and number order agree.
  for (int k = 1; k <= 1200; ++k)
    entries.push_back({"A" + std::to_string(k), "A company " + std::to_string(10000 + k)});
  EXPECT_EQ(Build(entries).NamesAdded, 1200);
  // The build moves on to the next file at 495 names: 495 + 495 + 210 = 1200. The merge below
  // packs the same names as 490 + 490 + 220.
  const int built[] = {495, 495, 210};
  for (int number = 1; number <= 3; ++number)
    EXPECT_EQ(ReadSeries(PathOf(series.FileName(1, number))).table->NameCount, built[number - 1]);

  test::SilentMergeGauge gauge;
  // An empty '#' file is enough for the series to have one. Without it, merging A would also move
  // names with other initials into new '#' files.
  WriteSeries(PathOf("orva_#01.pr7"), {});
  EXPECT_EQ(TSeriesMerger(series, gauge).Merge(1).LettersMerged, 1);
  const int merged[] = {490, 490, 220};
  for (int number = 1; number <= 3; ++number)
    EXPECT_EQ(ReadSeries(PathOf(series.FileName(1, number))).table->NameCount, merged[number - 1]);
}

TEST_F(SeriesBuilderTest, CancelStopsAfterTheCurrentEntryAndKeepsItsFile) {
  // The third poll answers Cancel, when two names have been taken. "Avon" is left out, and the
  // file is still saved with the two.
  progress.cancelAtPoll = 2;
  const TSeriesBuildResult result = Build({{"A", "Acme"}, {"B", "Apex"}, {"C", "Avon"}});
  EXPECT_TRUE(result.Cancelled);
  EXPECT_THAT(ReadSeries(PathOf("orva_a01.pr7")).Names(), ElementsAre("Acme", "Apex"));
}

TEST_F(SeriesBuilderTest, ProgressShowsTheFileAndEveryTenthEntryOfALetter) {
  std::vector<TSeriesEntry> entries{{"1", "1st"}};
  for (int k = 1; k <= 20; ++k)
    entries.push_back({"B" + std::to_string(k), "B" + std::to_string(100 + k)});
  Build(entries);
  EXPECT_THAT(progress.files, ElementsAre("orva_#01.pr7", "orva_b01.pr7"));
  // The tenth is counted within the letter but shown as a place in the whole list. B's entries are
  // numbers 2 to 21, so its tenth is 11 and its twentieth 21; the lone '#' entry shows none.
  EXPECT_THAT(progress.entries, ElementsAre("11 of 21", "21 of 21"));
}

}  // namespace
}  // namespace tw::test
