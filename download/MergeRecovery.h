#pragma once
// Sets right what a merge of a source's Companies files left when it
// stopped half way through swapping a letter's series (the program
// killed, the power gone). From the note in the merge's private ".merge-"
// folder (TSwapRecord) a swap whose merged files were all in place, or
// whose old files were already partly removed, is completed; any other is
// undone, the merged files moved out and the old ones back. Either way
// every name is in one series file under its usual name again, and the
// folder goes with the merge work left in it.
//
// A folder without a note holds only merge work that never reached the
// series and goes too. One that holds old files but no note (left by an
// earlier edition) and one whose note belongs to another series are left
// as they are. The user is told once what was done and, for a swap that
// could not be set right, which folder holds its files.
#include <filesystem>
#include <string>
#include <vector>

#include "download/SwapRepair.h"

namespace tw {

class TMergeRecovery {
 public:
  // folder: the Companies folder; extension: its files'.
  TMergeRecovery(std::filesystem::path folder, std::string extension);

  // Only the merges of the series of this prefix (TCompaniesSeries::
  // Prefix); every series' when never called.
  TMergeRecovery& OnlySeries(std::string prefix);

  // Sets right every stopped merge found and tells the user; what it did.
  std::vector<TRecoveredSwap> Recover();

 private:
  void RecoverFolder(const std::filesystem::path& work, std::vector<TRecoveredSwap>& done);
  // Reads the notes among files; false (with why) when one cannot be read.
  bool ReadRecords(const std::filesystem::path& work, const std::vector<std::string>& files,
                   std::vector<TSwapRecord>& records, TMergeStep& why) const;
  bool IsOwn(const std::vector<std::string>& files) const;
  // Removes the notes first, then the merge work, then the folder.
  TMergeStep RemoveFolder(const std::filesystem::path& work) const;
  static void Tell(const std::vector<TRecoveredSwap>& done);

  std::filesystem::path folder_;
  std::string extension_;
  bool onlyOne_ = false;
  std::string prefix_;
};

}  // namespace tw
