#pragma once
// Saving the current file of a kind: the question whether to save a
// modified file, Save, Save As, and the safe save all of them end in.
// Every save acts on the current file's own path (CurrentPath), wherever
// the file was opened from; a successful save makes its target the current
// path. Questions and messages go through the UI port.
#include <string>

namespace tw {

class TGenSwitch;

class TFileSaver {
 public:
  explicit TFileSaver(TGenSwitch& gen) : gen_(gen) {}

  // Asks whether to save the kind's modified current file; Yes saves it as
  // SaveCurrentFile does. False only when the user cancels or the save
  // fails: the caller then abandons what it was doing. Nothing is asked
  // when the kind counts as saved (also when no file was ever loaded).
  bool AskSaveModified(int kind);
  // Saves the current file where it is, converting an older format into
  // the kind's own extension beside it. A file opened as "corrupt" goes to
  // Save As instead, so it can never overwrite what it was read from.
  bool SaveCurrentFile(int kind);
  // Save As dialog, the overwrite question, then the save. True when saved.
  bool SaveFileAs(int kind);
  // The safe save, with and without the recent-list update. An empty path
  // saves the current file (see SaveCurrentFile for where).
  bool SaveFile(int kind, const std::string& path = {});
  bool SaveFileNoRecent(int kind, const std::string& path = {});
  bool SaveFileOfKind(int kind, const std::string& path, bool noRecent);

  // Where the current file of the kind is saved: its own path when that
  // carries the kind's extension, else the same folder and name with it.
  static std::string CurrentFileTarget(int kind);

 private:
  // A read-only target: false unless the user lets it be made writable
  // (never asked in BatchMode, where the save just fails). changed tells
  // whether it was, so that a failed save can make it read-only again.
  bool MakeTargetWritable(int kind, const std::string& target, bool& changed);
  // Both tell the user and give false.
  bool ReportMissingFolder(int kind, const std::string& folder);
  bool ReportCannotSave(int kind, const std::string& target, bool discFull);

  TGenSwitch& gen_;
};

}  // namespace tw
