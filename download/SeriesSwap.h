#pragma once
// Puts a letter's merged files in the place of its series, so that the
// Companies folder holds either the whole old series or the whole merged
// one: the old files are moved aside into the merge's work folder, the
// merged files renamed in and read back, and any failure on the way moves
// the merged files out and the old ones back. Renames within one folder
// tree never copy, so nothing is ever half moved.
#include <filesystem>
#include <string>
#include <vector>

#include "download/MergedLetter.h"

namespace tw {

class TSeriesSwap {
 public:
  TSeriesSwap(std::filesystem::path folder, std::filesystem::path work);

  // Replaces the files named old (in the Companies folder) by the merged
  // files made (in the work folder). On failure both folders are as they
  // were, unless putting them back failed too (RestoreFailed).
  TMergeStep Replace(const std::vector<std::string>& old, const std::vector<TMergedFile>& made);
  bool RestoreFailed() const { return restoreFailed_; }
  // After a replace: removes the old files from the work folder; the
  // names of those that stay there.
  std::vector<std::string> RemoveOld();

 private:
  std::filesystem::path Aside(const std::string& name) const;
  TMergeStep MoveAside(const std::vector<std::string>& old);
  TMergeStep MoveIn(const std::vector<TMergedFile>& made);
  TMergeStep ReadBack(const std::vector<TMergedFile>& made) const;
  // Moves what was moved in back out, and the old files back in.
  void Restore();

  std::filesystem::path folder_;
  std::filesystem::path work_;
  std::vector<std::string> movedAside_;
  std::vector<std::string> movedIn_;
  bool restoreFailed_ = false;
};

}  // namespace tw
