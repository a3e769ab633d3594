#pragma once
// What a restore means for the data and settings files: a data file
// replaces one only when it loads; a loaded data file is replaced only
// when the user agrees, and is read again at once; a restored settings
// file is read at once, so that the program's close never writes the old
// settings back over it.
#include <string>
#include <vector>

#include "base/Status.h"

namespace tw {

class TGenSwitch;

class TRestoredFiles {
 public:
  explicit TRestoredFiles(TGenSwitch& gen) : gen_(gen) {}

  // Before target is replaced: mrYes when it is no loaded data file or the
  // user agrees to replace it, mrNo to skip it, mrCancel to stop the run.
  int AskReplace(const std::string& target) const;
  // Before target is replaced by source: why not when target is a
  // Portfolio, Companies or Bank file (by its extension) and source reads
  // as a damaged one or one of another kind; ok otherwise (a source that
  // cannot be read is left to the copy, which says why and offers to try
  // again).
  TStatus CheckReplacement(const std::string& source, const std::string& target) const;
  // After the run: the settings files among the targets are read again
  // (their changed flags cleared), and so are the loaded data files. A
  // loaded file that then does not load keeps its document, counted as
  // modified: the file on disc is no longer what it holds.
  void TakeRestored(const std::vector<std::string>& targets) const;

 private:
  TGenSwitch& gen_;
};

}  // namespace tw
