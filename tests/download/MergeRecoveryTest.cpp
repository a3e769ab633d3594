#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/DateSerial.h"
#include "download/MergeRecovery.h"
#include "download/SeriesMerger.h"
#include "download/SeriesTestSupport.h"
#include "download/SwapRecord.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TFiles = std::map<std::string, std::string>;

// Names "<initial> company 0001".. with a price on each of two dates.
std::vector<TTestName> Numbered(const std::string& initial, int first, int last) {
  std::vector<TTestName> names;
  for (int k = first; k <= last; ++k)
    names.push_back(
        {initial + " company " + ZeroPad(k, 4), initial + ZeroPad(k, 4), {1.0 * k, k + 0.5}});
  return names;
}

// The merge's file operations, noting the first and last call of each
// write of the note of letter 'a''s swap.
class NoteWrites : public FaultyFileOps {
 public:
  std::vector<std::pair<int, int>> writes;

  int CreateExclusive(const fs::path& path, unsigned mode, int& fd) override {
    if (path.filename().string().find(TSwapRecord::FileName(1) + ".") != std::string::npos)
      writes.push_back({Next(), -1});
    return FaultyFileOps::CreateExclusive(path, mode, fd);
  }
  int Rename(const fs::path& from, const fs::path& to) override {
    if (to.filename() == TSwapRecord::FileName(1) && !writes.empty()) writes.back().second = Next();
    return FaultyFileOps::Rename(from, to);
  }

 private:
  int Next() const { return static_cast<int>(calls.size()); }
};

class MergeRecoveryTest : public SeriesTestBase {
 protected:
  // A letter of three files; with hash, a '#' series beside it, else the
  // merge of 'a' makes '#' files of the names not beginning with "A".
  void Fixture(bool hash) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::vector<TTestName> first = Numbered("A", 1, 3);
    first.push_back({"3i", "III", {7, 8}});
    WriteSeries(PathOf("orva_a01.pr7"), first, kDates);
    WriteSeries(PathOf("orva_a02.pr7"), Numbered("A", 4, 5), kDates);
    WriteSeries(PathOf("orva_a04.pr7"), Numbered("A", 6, 7), kDates);
    if (hash) WriteSeries(PathOf("orva_#01.pr7"), Numbered("1", 1, 1), kDates);
  }
  void MergeDyingAt(int call, std::vector<std::string>* calls = nullptr) {
    std::vector<std::string> made = test::MergeDyingAt(series, 1, call);
    if (calls) *calls = std::move(made);
    ui.messages.clear();
  }
  void MergeWith(FaultyFileOps& ops) {
    {
      ScopedFileOps scoped(ops);
      SilentMergeGauge gauge;
      (void)TSeriesMerger(series, gauge).Merge(1);
    }
    ui.messages.clear();
  }
  std::vector<TRecoveredSwap> Recover(const std::string& only = {}) {
    TMergeRecovery recovery(folder, "pr7");
    if (!only.empty()) recovery.OnlySeries(only);
    return recovery.Recover();
  }
  // Each name of the series' files with its prices; a name in two files,
  // or in a file outside the series' names, fails.
  std::map<std::string, std::vector<double>> NamesInSeries() const {
    std::map<std::string, std::vector<double>> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string file = entry.path().filename().string();
      EXPECT_TRUE(entry.is_regular_file() && file.rfind("orva_", 0) == 0) << file << " left";
      if (!entry.is_regular_file()) continue;
      const SeriesFile read = ReadSeries(entry.path());
      for (int n = 1; n <= read.table->NameCount; ++n) {
        std::vector<double>& prices = names[read.table->Names[n].Name];
        EXPECT_TRUE(prices.empty()) << read.table->Names[n].Name << " twice, again in " << file;
        for (int s = 1; s <= read.table->DateCount; ++s)
          prices.push_back(read.table->ValueAt(kSeriesClose, n, s));
      }
    }
    return names;
  }
  // The note of letter 'a''s swap that a stopped merge left; empty when none.
  fs::path NoteLeft() const {
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_directory() && fs::exists(entry.path() / TSwapRecord::FileName(1)))
        return entry.path() / TSwapRecord::FileName(1);
    return {};
  }
  // Every name in one series file, the series whole as it was before the
  // merge or after it, and the user told which.
  void ExpectSetRightAndTold(const std::vector<TRecoveredSwap>& done,
                             const std::map<std::string, std::vector<double>>& names,
                             const TFiles& before, const TFiles& merged) {
    EXPECT_EQ(NamesInSeries(), names);
    const TFiles after = FolderBytes(folder);
    EXPECT_TRUE(after == before || after == merged);
    if (done.empty()) return;
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_THAT(ui.messages[0].text, HasSubstr(after == before ? "are as they were before the merge"
                                                               : "starting A are merged"));
  }
  fs::path KilledWith(const std::string& fileName) {
    const fs::path work = KilledMergeLeaving(series, 1, fileName, [this] { Fixture(true); });
    ui.messages.clear();
    return work;
  }

  const std::vector<std::string> kDates = {"02Jan07", "03Jan07"};
};

TEST_F(MergeRecoveryTest, AMergeKilledAtAnyCallLeavesEveryNameInOneSeriesFileAfterTheRecovery) {
  for (const bool hash : {true, false}) {
    SCOPED_TRACE(hash ? "beside a '#' series" : "splitting off '#' files");
    Fixture(hash);
    const TFiles before = FolderBytes(folder);
    const auto names = NamesInSeries();
    std::vector<std::string> calls;
    MergeDyingAt(-1, &calls);
    const TFiles merged = FolderBytes(folder);
    ASSERT_NE(merged, before);
    ASSERT_GT(calls.size(), 40u);

    int undone = 0, completed = 0;
    for (int call = 0; call < static_cast<int>(calls.size()); ++call) {
      SCOPED_TRACE("killed at call " + std::to_string(call) + " " + calls[call]);
      Fixture(hash);
      MergeDyingAt(call);
      const std::vector<TRecoveredSwap> done = Recover();

      EXPECT_EQ(NamesInSeries(), names);
      const TFiles after = FolderBytes(folder);
      EXPECT_TRUE(after == before || after == merged);
      EXPECT_LE(ui.messages.size(), 1u);
      for (const TRecoveredSwap& swap : done) {
        EXPECT_NE(swap.Outcome, TRecoveredSwap::TOutcome::Left) << swap.Why.What;
        undone += swap.Outcome == TRecoveredSwap::TOutcome::Undone;
        completed += swap.Outcome == TRecoveredSwap::TOutcome::Completed;
      }
      if (!done.empty()) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_THAT(ui.messages[0].text, HasSubstr("Companies files of names starting A"));
      }
    }
    // Swaps were caught half way both before and after all merged files
    // were in place.
    EXPECT_GT(undone, 0);
    EXPECT_GT(completed, 0);
  }
}

// The note that the merged files are in place cannot be written, and then
// the program stops at any later call: the merge is undone or completed as
// the files show, never undone over merged files, and the user is told
// which.
TEST_F(MergeRecoveryTest, AFailedNoteOfTheMergedFilesThenAStopLeaveEveryNameInOneSeriesFile) {
  for (const bool hash : {true, false}) {
    SCOPED_TRACE(hash ? "beside a '#' series" : "splitting off '#' files");
    Fixture(hash);
    const TFiles before = FolderBytes(folder);
    const auto names = NamesInSeries();
    NoteWrites clean;
    MergeWith(clean);
    const TFiles merged = FolderBytes(folder);
    // The note that the files are moving, then that they are in place.
    ASSERT_EQ(clean.writes.size(), 2u);
    const auto [placedFrom, placedTo] = clean.writes[1];
    ASSERT_GT(placedTo, placedFrom);

    for (int fails = placedFrom; fails <= placedTo; ++fails) {
      Fixture(hash);
      NoteWrites once;
      once.failFrom = fails;
      MergeWith(once);
      const int calls = static_cast<int>(once.calls.size());
      for (int dies = fails + 1; dies <= calls; ++dies) {
        SCOPED_TRACE("note failing at call " + std::to_string(fails) + " " + once.calls[fails] +
                     ", stopped at call " + std::to_string(dies));
        Fixture(hash);
        NoteWrites twice;
        twice.failFrom = fails;
        twice.dieFrom = dies;
        MergeWith(twice);
        ExpectSetRightAndTold(Recover(), names, before, merged);
      }
    }
  }
}

// The note that the merged files are in place cannot be written (its new
// file not made, not written, or not put in place) and the program goes
// on: the swap stops there and puts the old files back at once, and the
// user is told; nothing is left for a recovery to set right.
TEST_F(MergeRecoveryTest, APlacedNoteThatCannotBeWrittenPutsTheOldFilesBackAtOnce) {
  Fixture(true);
  const TFiles before = FolderBytes(folder);
  NoteWrites clean;
  MergeWith(clean);
  ASSERT_EQ(clean.writes.size(), 2u);
  const auto [placedFrom, placedTo] = clean.writes[1];

  for (const std::string step : {"create", "write", "rename"}) {
    SCOPED_TRACE(step);
    const auto first = clean.calls.begin() + placedFrom, last = clean.calls.begin() + placedTo + 1;
    ASSERT_NE(std::find(first, last, step), last);
    Fixture(true);
    ui.messages.clear();
    FaultyFileOps ops;
    ops.failFrom = static_cast<int>(std::find(first, last, step) - clean.calls.begin());
    TMergeResult result;
    {
      ScopedFileOps scoped(ops);
      SilentMergeGauge gauge;
      result = TSeriesMerger(series, gauge).Merge(1);
    }
    EXPECT_FALSE(result.Failure.ok());
    EXPECT_EQ(result.LettersMerged, 0);
    ASSERT_THAT(Headings(), ElementsAre("Merge Failed"));
    EXPECT_THAT(ui.messages[0].text, HasSubstr("stopped noting the merged files in place"));
    EXPECT_THAT(ui.messages[0].text, HasSubstr("The files are as they were."));
    EXPECT_EQ(FolderBytes(folder), before);
    ui.messages.clear();
    EXPECT_THAT(Recover(), IsEmpty());
    EXPECT_EQ(FolderBytes(folder), before);
  }
}

// A merge of one series stopped before its first note went in place
// leaves merged files and new files of the writer's without a note: only
// that series' own recovery clears them away.
TEST_F(MergeRecoveryTest, AStoppedMergeWithoutANoteIsClearedOnlyByItsOwnSeries) {
  Fixture(true);
  const TFiles companies = FolderBytes(folder);
  const fs::path work = folder / ".merge-k3x9q0";
  fs::create_directories(work);
  for (const char* name :
       {"orva_a01.pr7", ".tw6-orva_a02.pr7.k3x9q0ab.tmp", ".tw6-swap-a.a1b2c3d4.tmp"})
    WriteBytes(work / name, "half made");
  const TFiles left = FolderBytes(work);

  EXPECT_THAT(Recover("othr"), IsEmpty());
  EXPECT_EQ(FolderBytes(work), left);
  EXPECT_THAT(Recover("orva"), IsEmpty());
  EXPECT_FALSE(fs::exists(work));
  EXPECT_EQ(FolderBytes(folder), companies);
  EXPECT_THAT(Headings(), IsEmpty());
}

// A note that never came to say the merged files are in place, while old
// files are being removed: the merged first file under an old file's name
// is no old file.
TEST_F(MergeRecoveryTest, ANoteStillSayingMovingWhileOldFilesGoIsCompleted) {
  Fixture(true);
  const TFiles before = FolderBytes(folder);
  const auto names = NamesInSeries();
  std::vector<std::string> calls;
  MergeDyingAt(-1, &calls);
  const TFiles merged = FolderBytes(folder);

  int completed = 0;
  for (int call = 0; call < static_cast<int>(calls.size()); ++call) {
    SCOPED_TRACE("stopped at call " + std::to_string(call) + " " + calls[call]);
    Fixture(true);
    MergeDyingAt(call);
    const fs::path note = NoteLeft();
    if (note.empty()) continue;
    std::string bytes = ReadBytes(note);
    const std::size_t placed = bytes.find("step placed");
    if (placed == std::string::npos) continue;
    WriteBytes(note, bytes.replace(placed, 11, "step moving"));
    const std::vector<TRecoveredSwap> done = Recover();
    ExpectSetRightAndTold(done, names, before, merged);
    completed += !done.empty() && done[0].Outcome == TRecoveredSwap::TOutcome::Completed;
  }
  EXPECT_GT(completed, 0);
}

TEST_F(MergeRecoveryTest, AStoppedMergeOfAnotherSeriesIsLeftAloneUntilItsOwnRecovery) {
  Fixture(true);
  const auto names = NamesInSeries();
  const fs::path work = KilledWith("orva_a01.pr7.old");
  ASSERT_FALSE(work.empty());
  const TFiles companies = FolderBytes(folder);
  const TFiles left = FolderBytes(work);

  EXPECT_THAT(Recover("othr"), IsEmpty());
  EXPECT_EQ(FolderBytes(folder), companies);
  EXPECT_EQ(FolderBytes(work), left);
  EXPECT_THAT(Headings(), IsEmpty());

  const std::vector<TRecoveredSwap> done = Recover("orva");
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].Outcome, TRecoveredSwap::TOutcome::Undone);
  EXPECT_EQ(NamesInSeries(), names);
  EXPECT_THAT(Headings(), ElementsAre("Merge Files"));
  EXPECT_THAT(ui.messages[0].text,
              HasSubstr("The Companies files of names starting A are as they were before the "
                        "merge: orva_a01.pr7, orva_a02.pr7, orva_a04.pr7."));
}

TEST_F(MergeRecoveryTest, ADamagedNoteLeavesItsFolderAloneAndSaysWhere) {
  const fs::path work = KilledWith(TSwapRecord::FileName(1));
  ASSERT_FALSE(work.empty());
  const fs::path note = work / TSwapRecord::FileName(1);
  const std::string bytes = ReadBytes(note);
  const TFiles companies = FolderBytes(folder);
  // Every cut, and a name that is no file of the series.
  std::vector<std::string> damaged;
  for (std::size_t size = 0; size < bytes.size(); ++size) damaged.push_back(bytes.substr(0, size));
  std::string foreign = bytes;
  foreign.replace(foreign.find("old orva_a01.pr7"), 16, "old ../other.pr7");
  damaged.push_back(foreign);

  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    WriteBytes(note, text);
    ui.messages.clear();
    const std::vector<TRecoveredSwap> done = Recover();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].Outcome, TRecoveredSwap::TOutcome::Left);
    EXPECT_EQ(FolderBytes(folder), companies);
    ASSERT_THAT(Headings(), ElementsAre("Merge Files"));
    EXPECT_THAT(ui.messages[0].text, HasSubstr(work.string()));
  }
}

}  // namespace
}  // namespace tw::test
