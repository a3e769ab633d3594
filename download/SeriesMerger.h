#pragma once
// Merges each letter's series of a data source's Companies files into as
// few files as hold its names (490 a file), numbered from 01 again.
//
// The merged files are work copies, written through the safe writer into
// a new private folder inside the Companies folder (never under a name of
// the user's), and a letter's series is replaced only once its merged
// files are complete (TSeriesSwap). A failure names the step and the
// reason and leaves that letter's series as it was; the merge then stops.
// So does the user's Cancel, confirmed with "Cancel Merge", and a letter
// whose names would need a 99th file. What the merge made for a letter it
// did not finish is removed, and so is the private folder at the end.
//
// The merge reads the series from disc: its caller asks the save question
// for the loaded Companies file first and, afterwards, empties the
// Companies document when a letter was merged (its file may be among
// them) and rebuilds the names index.
#include <filesystem>
#include <string>

#include "base/Status.h"
#include "download/CompaniesSeries.h"

namespace tw {

class TMergeGauge;
struct TMergeStep;

struct TMergeResult {
  int LettersMerged = 0;
  // The user stopped the merge.
  bool Stopped = false;
  // Why a letter was not merged (the user was told); ok when none failed.
  TStatus Failure;
  // Files that could not be removed stay in this private folder (the user
  // was told); empty when it went.
  std::filesystem::path KeptFolder;
};

class TSeriesMerger {
 public:
  // The letter choices besides 0 ('#') and 1..26 ("a".."z").
  static constexpr int kAllLetters = -1;

  TSeriesMerger(TCompaniesSeries series, TMergeGauge& gauge);

  // Merges the chosen letter, or every letter: the '#' series then only
  // when any of its files 01..05 exists. Without such '#' files, merging
  // 'a' splits its files (see TMergedLetter).
  TMergeResult Merge(int choice);

 private:
  // False when the merge stops.
  bool MergeLetter(int letter, bool splitHash, TMergeResult& result);
  bool HashSeriesExists() const;
  // Polled after each name: Cancel, confirmed.
  bool StopRequested();
  // Tells the user what was not merged (the files of a letter, or none),
  // the step that failed and why.
  void Fail(const std::string& what, const TMergeStep& step, bool restoreFailed,
            TMergeResult& result);
  void RemoveWorkFolder(TMergeResult& result);

  TCompaniesSeries series_;
  TMergeGauge& gauge_;
  std::filesystem::path work_;
};

}  // namespace tw
