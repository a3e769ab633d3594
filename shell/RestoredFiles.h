#pragma once
// What a restore means for the files the program has open: a loaded data
// file is replaced only when the user agrees, and is read again at once; a
// restored settings file is read at once, so that the program's close
// never writes the old settings back over it.
#include <string>
#include <vector>

namespace tw {

class TGenSwitch;

class TRestoredFiles {
 public:
  explicit TRestoredFiles(TGenSwitch& gen) : gen_(gen) {}

  // Before target is replaced: mrYes when it is no loaded data file or the
  // user agrees to replace it, mrNo to skip it, mrCancel to stop the run.
  int AskReplace(const std::string& target) const;
  // After the run: the settings files among the targets are read again
  // (their changed flags cleared), and so are the loaded data files.
  void TakeRestored(const std::vector<std::string>& targets) const;

 private:
  TGenSwitch& gen_;
};

}  // namespace tw
