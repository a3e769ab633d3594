#pragma once
// Completes or undoes one swap of a letter's series that a merge noted
// (TSwapRecord) but did not finish, going by where each of its files is
// now. A swap whose merged files were all in place, or whose old files
// were already partly removed, can only be completed: the merged files
// still waiting are read back and moved in, and the old ones removed.
// Any other is undone: the merged files that moved in go back to the
// merge's folder and the old files back to their places. Each step is
// one rename or removal, so a repair stopped half way is taken up again
// from the same note.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "download/MergedLetter.h"
#include "download/SwapRecord.h"

namespace tw {

// What became of a stopped swap.
struct TRecoveredSwap {
  enum class TOutcome { Undone, Completed, Left };
  TOutcome Outcome = TOutcome::Left;
  int Letter = -1;  // -1: the merge's folder itself
  std::filesystem::path Folder;
  // The series files it left in place: the old ones when undone, the
  // merged ones when completed.
  std::vector<std::string> Files;
  TMergeStep Why;  // for Left: the step that failed and why
};

class TSwapRepair {
 public:
  // folder: the Companies folder; work: the merge's own.
  TSwapRepair(const TSwapRecord& record, std::filesystem::path folder, std::filesystem::path work);

  TRecoveredSwap Run() const;

 private:
  bool InWork(const std::string& name) const;
  bool Aside(const std::string& name) const;
  // A merged file left the work folder only for its place, and took the
  // place of an old file of its name only once that file was aside.
  bool MovedIn(const std::string& name) const;
  // An old file still (or again) under its usual name. A merged file of
  // that name that left the work folder is the one there: the name alone
  // never tells.
  bool InPlace(const std::string& name) const;
  bool IsOld(const std::string& name) const { return old_.count(name) > 0; }
  bool IsMade(const std::string& name) const;
  TMergeStep Complete() const;
  TMergeStep Undo() const;

  const TSwapRecord& record_;
  std::filesystem::path folder_;
  std::filesystem::path work_;
  std::set<std::string> old_;
};

}  // namespace tw
