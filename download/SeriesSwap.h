#pragma once
// Puts a letter's merged files in the place of its series, so that the
// Companies folder holds either the whole old series or the whole merged
// one: the old files are moved aside into the merge's work folder, the
// merged files renamed in and read back, and any failure on the way moves
// the merged files out and the old ones back. Renames within one folder
// tree never copy, so nothing is ever half moved.
//
// Before the first file moves, the swap notes what it is about to do in
// the work folder (TSwapRecord); the note goes once the old files are
// removed or put back. A merge stopped in between (the program killed,
// the power gone) is completed or undone from it at the next start
// (TMergeRecovery).
#include <filesystem>
#include <string>
#include <vector>

#include "download/MergedLetter.h"
#include "download/SwapRecord.h"

namespace tw {

class TSeriesSwap {
 public:
  TSeriesSwap(const TCompaniesSeries& series, std::filesystem::path work);

  // Replaces the files named old (in the Companies folder) by the merged
  // files made (in the work folder) for letter. On failure both folders
  // are as they were, unless putting them back failed too (RestoreFailed).
  TMergeStep Replace(int letter, const std::vector<std::string>& old,
                     const std::vector<TMergedFile>& made);
  bool RestoreFailed() const { return restoreFailed_; }
  // No note of the swap is left: the merged files still in the work
  // folder may go. False while the recovery may need them.
  bool Settled() const { return settled_; }
  // After a replace: removes the old files from the work folder, and the
  // note once they are all gone; the names of those that stay there.
  std::vector<std::string> RemoveOld();

  // Where an old file waits while it is aside.
  static std::filesystem::path Aside(const std::filesystem::path& work, const std::string& name);

 private:
  TMergeStep MoveAside(const std::vector<std::string>& old);
  TMergeStep MoveIn(const std::vector<TMergedFile>& made);
  TMergeStep ReadBack(const std::vector<TMergedFile>& made) const;
  TMergeStep NotePlaced();
  // Moves what was moved in back out, and the old files back in.
  void Restore();
  TStatus WriteRecord() const;
  void RemoveRecord();

  const TCompaniesSeries& series_;
  std::filesystem::path work_;
  TSwapRecord record_;
  std::vector<std::string> movedAside_;
  std::vector<std::string> movedIn_;
  bool restoreFailed_ = false;
  bool settled_ = true;
};

}  // namespace tw
