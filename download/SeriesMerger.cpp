/*
 * Merges the Companies files of one letter or of all, a letter at a time. Merge makes a private
 * folder; MergeLetter has TMergedLetter build the new files there and then TSeriesSwap put them in
 * place of the old ones, so the swap begins only when a letter's new files are complete. A failure
 * or a stop ends the loop, letters merged before it stay merged, and the private folder is removed
 * at the end if it is empty.
 */
#include "download/SeriesMerger.h"

#include <cmath>
#include <cstdlib>

#include "base/FileOps.h"
#include "base/MessageBox.h"
#include "download/MergeGauge.h"
#include "download/MergedLetter.h"
#include "download/SeriesSwap.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// The '#' series counts as there when one of its first five files is.
constexpr int kHashFilesLooked = 5;

// A single choice is taken as it is, even '#' when no file of it was found; only the run over all
// letters leaves out a '#' series that is not there.
bool Takes(int choice, int letter, bool hashSeries) {
  if (choice == TSeriesMerger::kAllLetters) return letter != 0 || hashSeries;
  return choice == letter;
}

std::string LetterFiles(int letter) {
  return "The Companies files of names starting " + TCompaniesSeries::ShownLetter(letter);
}

std::vector<std::string> FileNames(const TCompaniesSeries& series, int letter,
                                   const std::vector<int>& numbers) {
  std::vector<std::string> names;
  for (int number : numbers) names.push_back(series.FileName(letter, number));
  return names;
}

}  // namespace

TSeriesMerger::TSeriesMerger(TCompaniesSeries series, TMergeGauge& gauge)
    : series_(std::move(series)), gauge_(gauge) {}

bool TSeriesMerger::HashSeriesExists() const {
  for (int number = 1; number <= kHashFilesLooked; ++number)
    if (Files().Exists(series_.PathOf(0, number))) return true;
  return false;
}

TMergeResult TSeriesMerger::Merge(int choice) {
  TMergeResult result;
  // Looked up once, before any file changes: it decides both whether a full run takes '#' and
  // whether letter 1 is made with splitHash.
  const bool hashSeries = HashSeriesExists();
  // A private folder of a name no user's file has: mkdtemp makes it new,
  // readable by this user alone.
  std::string pattern = (series_.Folder() / ".merge-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    Fail("The Companies files",
         {"making a private folder in " + series_.Folder().string(), TStatus::FromErrno(errno)},
         false, result);
    return result;
  }
  work_ = pattern;
  for (int letter = 0; letter < TCompaniesSeries::kLetterCount; ++letter) {
    if (!Takes(choice, letter, hashSeries)) continue;
    // In a full run, the share of letters that come before this one, so '#' shows 0; a single
    // letter shows 100 from its start.
    const int percent =
        choice == kAllLetters
            ? static_cast<int>(std::nearbyint(100.0 * letter / TCompaniesSeries::kLetterCount))
            : 100;
    gauge_.SetLetter(letter == 0 ? '#' : TCompaniesSeries::ShownLetter(letter)[0], percent);
    if (!MergeLetter(letter, letter == 1 && !hashSeries, result)) break;
  }
  RemoveWorkFolder(result);
  return result;
}

bool TSeriesMerger::MergeLetter(int letter, bool splitHash, TMergeResult& result) {
  const std::vector<int> numbers = series_.ExistingNumbers(letter);
  TMergedLetter merged(series_, letter, work_, gauge_, [this] { return StopRequested(); });
  const TMergeStep made = merged.Make(numbers, splitHash);
  // Nothing has been swapped yet, so removing the made files is all the undoing done here. A stop
  // the user confirmed shows no further box; a failure does.
  if (merged.Stopped() || !made.ok()) {
    merged.RemoveMade();
    result.Stopped = merged.Stopped();
    if (!made.ok()) Fail(LetterFiles(letter), made, false, result);
    return false;
  }
  TSeriesSwap swap(series_, work_);
  const TMergeStep replaced =
      swap.Replace(letter, FileNames(series_, letter, numbers), merged.Made());
  if (!replaced.ok()) {
    // The made files go only when the swap reports itself settled; otherwise they are left where
    // they are.
    if (swap.Settled()) merged.RemoveMade();
    Fail(LetterFiles(letter), replaced, swap.RestoreFailed(), result);
    return false;
  }
  // Whatever old file cannot be removed stays in the private folder, which
  // then stays too and is named at the end.
  (void)swap.RemoveOld();
  ++result.LettersMerged;
  return true;
}

// Handed to TMergedLetter as its stop test. True only after Cancel and then a Yes; any other
// answer resumes the gauge and the merge goes on.
bool TSeriesMerger::StopRequested() {
  if (!gauge_.CancelPressed()) return false;
  if (TaskMsgDlg("Cancel Merge", "Are you sure that you want to stop merging the Companies files?",
                 true, MsgKind::Confirmation, mbYesNo) == mrYes)
    return true;
  gauge_.Resume();
  return false;
}

void TSeriesMerger::Fail(const std::string& what, const TMergeStep& step, bool restoreFailed,
                         TMergeResult& result) {
  std::string after = "The files are as they were.";
  if (restoreFailed) {
    after =
        "Not every file could be put back: the files missing from the Companies folder are "
        "in the folder " +
        work_.string() + ".";
    result.KeptFolder = work_;
  }
  TaskMsgDlg("Merge Failed",
             what + " have not been merged.\r\rThe merge stopped " + step.What + ": " +
                 step.Why.Describe() + ".\r\r" + after,
             true, MsgKind::Warning, mbOK);
  result.Failure = step.Why;
}

void TSeriesMerger::RemoveWorkFolder(TMergeResult& result) {
  // remove takes only an empty folder. Files left in it may be the user's old ones that could not
  // be put back, so a folder that still holds files stays and is named to the user.
  std::error_code error;
  if (fs::remove(work_, error) || !fs::exists(work_, error)) return;
  // A failed merge that could not put its files back has named it already.
  if (!result.KeptFolder.empty()) return;
  result.KeptFolder = work_;
  TaskMsgDlg("Merge Files",
             "The merge could not remove every file it made or replaced; they are in the folder " +
                 work_.string() + ".",
             true, MsgKind::Warning, mbOK);
}

}  // namespace tw
