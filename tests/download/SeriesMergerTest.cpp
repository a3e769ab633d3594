/*
 * Runs TSeriesMerger on small and large series written to a scratch folder and checks the files,
 * the gauge and the messages. Tests write files with known names and prices, merge, and compare:
 * PricesOf gathers prices by name, so it holds across a change of files, while FolderBytes shows
 * whether anything in the folder changed. A merge that fails or is stopped must leave the letter
 * it was working on as it was. The scripted gauge supplies the Cancel presses, and the queued
 * answers of ui must be set before the merge that asks for them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/DateSerial.h"
#include "download/MergeGauge.h"
#include "download/SeriesMerger.h"
#include "download/SeriesTestSupport.h"
#include "support/FaultyFileOps.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Keeps the letters and files shown with their percentages, and plays the user's presses of
// Cancel. Its poll count runs on through all the merges of a test.
class ScriptedGauge : public TMergeGauge {
 public:
  std::vector<std::string> letters;  // "A 100"
  std::vector<std::string> files;
  std::vector<int> cancelAtPolls;  // the polls (from 0) at which Cancel was pressed
  int polls = 0;
  int resumed = 0;

  void SetLetter(char letter, int percent) override {
    letters.push_back(std::string(1, letter) + " " + std::to_string(percent));
  }
  void SetFile(const std::string& name, int percent) override {
    files.push_back(name + " " + std::to_string(percent));
  }
  void SetName(const std::string&, int) override {}
  bool CancelPressed() override {
    const int poll = polls++;
    // Only the listed polls report a press, so a merge that is resumed after one press goes on
    // until the next listed poll.
    return std::find(cancelAtPolls.begin(), cancelAtPolls.end(), poll) != cancelAtPolls.end();
  }
  void Resume() override { ++resumed; }
};

// Three dates, to match the three prices that Numbered gives each name.
const std::vector<std::string> kDates = {"02Jan07", "03Jan07", "04Jan07"};

// Names "<initial> company 0001".. with prices k, k + 1, k + 2.
std::vector<TTestName> Numbered(const std::string& initial, int first, int last) {
  std::vector<TTestName> names;
  for (int k = first; k <= last; ++k) {
    // Four digits keep text order equal to number order, which the merge tests rely on to know
    // which names end up in which file. Both ends are included: k = 7 with initial "A" gives "A
    // company 0007", code "A0007" and prices 7, 8, 9.
    const std::string number = ZeroPad(k, 4);
    names.push_back(
        {initial + " company " + number, initial + number, {1.0 * k, k + 1.0, k + 2.0}});
  }
  return names;
}

// Each name of the files with its three prices, whichever file holds it.
std::map<std::string, std::vector<double>> PricesOf(const std::vector<fs::path>& paths) {
  std::map<std::string, std::vector<double>> prices;
  for (const fs::path& path : paths) {
    const SeriesFile file = ReadSeries(path);
    for (int n = 1; n <= file.table->NameCount; ++n) {
      // The lookup makes an empty row for a new name, so a row that already has prices means the
      // name was met before, in this file or an earlier one. This needs files with at least one
      // date, as without dates a row stays empty.
      std::vector<double>& row = prices[file.table->Names[n].Name];
      EXPECT_TRUE(row.empty()) << file.table->Names[n].Name << " twice";
      for (int s = 1; s <= file.table->DateCount; ++s)
        row.push_back(file.table->ValueAt(kSeriesClose, n, s));
    }
  }
  return prices;
}

// True when the folder has any subfolder. The tests write only files there, so one can only be a
// folder that a merge left behind.
bool HasWorkFolder(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_directory()) return true;
  return false;
}

class SeriesMergerTest : public SeriesTestBase {
 protected:
  TMergeResult Merge(int choice) {
    TSeriesMerger merger(series, gauge);
    return merger.Merge(choice);
  }
  void Write(const std::string& fileName, const std::vector<TTestName>& names,
             const std::vector<std::string>& dates = kDates) {
    // The description "mine" marks a file as written by the test, so a heading such as "Names
    // starting: 0-9" must come from the merge.
    WriteSeries(PathOf(fileName), names, dates, "mine");
  }
  std::vector<fs::path> Paths(std::initializer_list<const char*> names) const {
    std::vector<fs::path> paths;
    for (const char* name : names) paths.push_back(PathOf(name));
    return paths;
  }

  ScriptedGauge gauge;
};

TEST_F(SeriesMergerTest, ASeriesOf1200NamesMergesIntoFilesOf490WithEveryPrice) {
  // Three files, the last after a gap in the numbers, and the user's own
  // files beside them.
  Write("orva_a01.pr7", Numbered("A", 1, 400));
  Write("orva_a03.pr7", Numbered("A", 401, 800));
  Write("orva_a09.pr7", Numbered("A", 801, 1200));
  // With a '#' file present, merging A leaves the '#' series alone, which the byte comparison
  // below checks.
  Write("orva_#01.pr7", Numbered("1", 1, 2));
  Write("temp01.pr7", Numbered("T", 1, 2));
  const auto before = PricesOf(Paths({"orva_a01.pr7", "orva_a03.pr7", "orva_a09.pr7"}));
  const std::string hash = ReadBytes(PathOf("orva_#01.pr7"));
  const std::string user = ReadBytes(PathOf("temp01.pr7"));

  const TMergeResult result = Merge(1);

  EXPECT_EQ(result.LettersMerged, 1);
  EXPECT_TRUE(result.Failure.ok());
  EXPECT_THAT(Headings(), IsEmpty());
  // The new files use the numbers 01 to 03 without the gap, so the names have moved between files;
  // comparing by name shows that none was lost, doubled or given another's prices.
  EXPECT_EQ(PricesOf(Paths({"orva_a01.pr7", "orva_a02.pr7", "orva_a03.pr7"})), before);
  EXPECT_EQ(ReadSeries(PathOf("orva_a01.pr7")).table->NameCount, 490);
  // 1200 names fill two files of 490 and leave 220 for the third.
  EXPECT_EQ(ReadSeries(PathOf("orva_a03.pr7")).table->NameCount, 220);
  // The merge puts two spaces before the letter where the build puts one, so the descriptions of
  // the two differ.
  EXPECT_EQ(ReadSeries(PathOf("orva_a02.pr7")).header.Description, "Names starting:  A");
  EXPECT_FALSE(fs::exists(PathOf("orva_a09.pr7")));
  EXPECT_EQ(ReadBytes(PathOf("orva_#01.pr7")), hash);
  EXPECT_EQ(ReadBytes(PathOf("temp01.pr7")), user);
  EXPECT_FALSE(HasWorkFolder(folder));
  EXPECT_THAT(gauge.letters, ElementsAre("A 100"));
  // The gauge shows the old files as they are read, under their old names: 1, 2 and 3 of 3 round
  // to 33, 67 and 100.
  EXPECT_THAT(gauge.files, ElementsAre("orva_a01.pr7 33", "orva_a03.pr7 67", "orva_a09.pr7 100"));
}

TEST_F(SeriesMergerTest, AFailureAtAnyStepLeavesTheSeriesAsItWas) {
  // Lays the folder out afresh, so that each merge starts from the same bytes and makes the same
  // file calls up to the one that fails.
  const auto fixture = [this] {
    fs::remove_all(folder);
    fs::create_directories(folder);
    Write("orva_a01.pr7", Numbered("A", 1, 3));
    Write("orva_a02.pr7", Numbered("A", 4, 5));
    Write("orva_#01.pr7", Numbered("1", 1, 1));
  };
  fixture();
  const auto before = FolderBytes(folder);
  int calls = 0;
  std::map<std::string, std::string> merged;
  {
    // A run without faults counts the file calls and gives the folder that a complete merge
    // leaves; the loop then fails each of those calls in turn.
    FaultyFileOps counting;
    ScopedFileOps scoped(counting);
    ASSERT_EQ(Merge(1).LettersMerged, 1);
    calls = static_cast<int>(counting.calls.size());
    merged = FolderBytes(folder);
  }
  // Guards against a sweep that proves nothing because the merge made hardly any calls through the
  // replaced operations.
  ASSERT_GT(calls, 10);
  for (int call = 0; call < calls; ++call) {
    fixture();
    ui.messages.clear();
    FaultyFileOps ops;
    ops.failFrom = call;
    // Declared outside the block so that it outlives the scoped faults; the checks below then read
    // the folder with the normal file operations back in place.
    TMergeResult result;
    {
      ScopedFileOps scoped(ops);
      result = Merge(1);
    }
    const std::string step = "call " + std::to_string(call) + " " + ops.calls[call];
    // Three endings are allowed: a reported failure with the old folder intact, a success equal to
    // the run without faults, or a success that kept a folder and says so. A half-merged series
    // fits none of them.
    if (!result.Failure.ok()) {
      EXPECT_EQ(FolderBytes(folder), before) << step;
      EXPECT_THAT(Headings(), ElementsAre("Merge Failed")) << step;
    } else if (result.KeptFolder.empty()) {
      EXPECT_EQ(FolderBytes(folder), merged) << step;
    } else {
      // Only an old file that could not be removed stays behind, and the
      // user is told where.
      EXPECT_EQ(ReadBytes(PathOf("orva_a01.pr7")), merged["orva_a01.pr7"]) << step;
      EXPECT_THAT(Headings(), ElementsAre("Merge Files")) << step;
    }
  }
}

TEST_F(SeriesMergerTest, MergingEveryLetterMakesAFirstFileForEachLetter) {
  Write("orva_b01.pr7", Numbered("B", 1, 2));
  Write("orva_b04.pr7", Numbered("B", 3, 4));
  const TMergeResult result = Merge(TSeriesMerger::kAllLetters);
  // The 24 letters that had no names beside A and B count too, and each gets an empty first file,
  // as Z shows below.
  EXPECT_EQ(result.LettersMerged, 26);
  for (int letter = 1; letter <= 26; ++letter)
    EXPECT_TRUE(fs::exists(PathOf(series.FileName(letter, 1)))) << letter;
  EXPECT_THAT(ReadSeries(PathOf("orva_b01.pr7")).Names(),
              ElementsAre("B company 0001", "B company 0002", "B company 0003", "B company 0004"));
  EXPECT_FALSE(fs::exists(PathOf("orva_b04.pr7")));
  EXPECT_EQ(ReadSeries(PathOf("orva_z01.pr7")).table->NameCount, 0);
  // The percentages fit 27 series, '#' included: A is 1 of 27, which rounds to 4, and Z is 26 of
  // 27, which rounds to 96.
  EXPECT_EQ(gauge.letters.front(), "A 4");
  EXPECT_EQ(gauge.letters.back(), "Z 96");
}

TEST_F(SeriesMergerTest, MergingAWithoutHashFilesMovesOtherNamesToHashFiles) {
  // No '#' file is written here, and that is what makes the merge of A move "3i" and "~Tilde" out.
  // "apple" stays, as case does not matter for the initial.
  Write("orva_a01.pr7", {{"Acme", "ACM", {1, 2, 3}}, {"3i", "III", {4, 5, 6}}});
  Write("orva_a02.pr7", {{"apple", "APL", {7, 8, 9}}, {"~Tilde", "TIL", {1, 1, 1}}});
  const auto before = PricesOf(Paths({"orva_a01.pr7", "orva_a02.pr7"}));

  EXPECT_EQ(Merge(1).LettersMerged, 1);

  EXPECT_THAT(ReadSeries(PathOf("orva_a01.pr7")).Names(), ElementsAre("Acme", "apple"));
  const SeriesFile hash = ReadSeries(PathOf("orva_#01.pr7"));
  EXPECT_THAT(hash.Names(), ElementsAre("3i", "~Tilde"));
  EXPECT_EQ(hash.header.Description, "Names starting: 0-9");
  EXPECT_EQ(PricesOf(Paths({"orva_a01.pr7", "orva_#01.pr7"})), before);
  EXPECT_FALSE(fs::exists(PathOf("orva_a02.pr7")));
}

TEST_F(SeriesMergerTest, AFileWhoseHashCopyCannotBeMadeIsNotSplit) {
  // Five full files merge into six; a '#' file of the sixth's number is
  // the user's, though the '#' series' first five files are not there.
  for (int file = 1; file <= 5; ++file) {
    // Each file covers 499 numbers, 1 to 499, then 501 to 999 and so on. With the two extra names
    // that makes 5 * 499 + 2 = 2497, and five files of 490 take 2450, so 47 are left for a sixth.
    std::vector<TTestName> names = Numbered("A", 500 * file - 499, 500 * file - 1);
    if (file == 1) names.push_back({"1st", "1ST", {}});
    // "Zulu" sorts after the numbered names and so falls in the sixth file, while "1st" sorts
    // before them and falls in the first.
    if (file == 5) names.push_back({"Zulu", "ZUL", {}});
    Write(series.FileName(1, file), names, {});
  }
  Write("orva_#06.pr7", Numbered("9", 1, 1));
  const std::string user = ReadBytes(PathOf("orva_#06.pr7"));

  EXPECT_EQ(Merge(1).LettersMerged, 1);

  EXPECT_EQ(ReadBytes(PathOf("orva_#06.pr7")), user);
  // The '#' copy of a file takes that file's number. Number 06 is taken, so "Zulu" stays where it
  // is; 01 is free, so "1st" moves out as usual.
  EXPECT_TRUE(ReadSeries(PathOf("orva_a06.pr7")).Find("Zulu"));
  EXPECT_THAT(ReadSeries(PathOf("orva_#01.pr7")).Names(), ElementsAre("1st"));
  EXPECT_FALSE(ReadSeries(PathOf("orva_a01.pr7")).Find("1st"));
}

TEST_F(SeriesMergerTest, AStoppedMergeLeavesTheSeriesUntouched) {
  Write("orva_a01.pr7", Numbered("A", 1, 3));
  Write("orva_a02.pr7", Numbered("A", 4, 6));
  Write("orva_#01.pr7", Numbered("1", 1, 1));
  const auto before = FolderBytes(folder);
  // The press at poll 1 is answered No, which resumes the merge, and the one at poll 4 is answered
  // Yes, which stops it. The answers are used in the order queued.
  gauge.cancelAtPolls = {1, 4};
  ui.QueueAnswer(mrNo);
  ui.QueueAnswer(mrYes);

  const TMergeResult result = Merge(TSeriesMerger::kAllLetters);

  EXPECT_TRUE(result.Stopped);
  EXPECT_EQ(result.LettersMerged, 1);  // the '#' series, before the stop
  EXPECT_EQ(gauge.resumed, 1);
  EXPECT_THAT(Headings(), ElementsAre("Cancel Merge", "Cancel Merge"));
  EXPECT_EQ(ReadBytes(PathOf("orva_a01.pr7")), before.at("orva_a01.pr7"));
  EXPECT_EQ(ReadBytes(PathOf("orva_a02.pr7")), before.at("orva_a02.pr7"));
  // B comes after A, so a first file for it would mean that the merge went on after the stop.
  EXPECT_FALSE(fs::exists(PathOf("orva_b01.pr7")));
  EXPECT_FALSE(HasWorkFolder(folder));
}

TEST_F(SeriesMergerTest, FilesWhoseDatesTogetherOverflowAFileAreNotMerged) {
  std::vector<std::string> early, late;
  for (int d = 0; d < 400; ++d) {
    // The first run of 400 days ends in February 2002 and the second starts in January 2003, so no
    // date is shared and a merged file would need 800.
    early.push_back(SerialToDateText(DateTextToSerial("01Jan01") + d));
    late.push_back(SerialToDateText(DateTextToSerial("01Jan03") + d));
  }
  Write("orva_a01.pr7", {{"Acme", "ACM", {1}}}, early);
  Write("orva_a02.pr7", {{"Apex", "APX", {2}}}, late);
  Write("orva_#01.pr7", Numbered("1", 1, 1));
  const auto before = FolderBytes(folder);

  const TMergeResult result = Merge(1);

  EXPECT_EQ(result.LettersMerged, 0);
  EXPECT_EQ(result.Failure.code(), StatusCode::Refused);
  EXPECT_EQ(FolderBytes(folder), before);
  ASSERT_THAT(Headings(), ElementsAre("Merge Failed"));
  // The message must give the figure 780, which the 800 dates together exceed although each file's
  // 400 do not.
  EXPECT_THAT(ui.messages[0].text, HasSubstr("780"));
}

}  // namespace
}  // namespace tw::test
