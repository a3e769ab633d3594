#pragma once
// The note a merge keeps in its private folder while it swaps a letter's
// series: whose series, which letter, which old files go aside (each as
// its name + ".old" in that folder), which merged files come in with how
// many names, and how far it got. It is written through the safe writer
// before the first file moves and removed once the old files are gone, so
// a merge that stops half way (a crash, the power going) leaves what its
// recovery needs to put every name back in one file (MergeRecovery.h).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "download/MergedLetter.h"

namespace tw {

struct TSwapRecord {
  std::string Prefix;  // the series' (TCompaniesSeries::Prefix)
  int Letter = 0;      // 0 '#', 1..26 "a".."z"
  // The merged files are all in place and read back: what is left to do
  // is removing the old files.
  bool Placed = false;
  std::vector<std::string> Old;
  std::vector<TMergedFile> Made;

  // Its name in the merge's folder, one for each letter: this and the
  // letter.
  static constexpr std::string_view kFileStart = "swap-";
  static std::string FileName(int letter);
  // The letter whose record a file of that name is; -1 for none.
  static int LetterOfFileName(std::string_view name);

  std::string Bytes() const;
  // Reads a record written by Bytes; refused with the reason when it is
  // not one.
  static TStatus Parse(std::string_view bytes, TSwapRecord& record);
  // Whether every file it names is a file of the series, which no name
  // taken from a damaged record may leave.
  bool NamesOnlyFilesOf(const TCompaniesSeries& series) const;
};

}  // namespace tw
