#pragma once
// Copies the chosen files of a backup or restore into the To folder, one
// by one, asking the user through the UI port where a target exists, and
// offering a retry or a stop, with the system's reason, when a file cannot
// be read, written or the disc is full.
#include <functional>
#include <string>
#include <vector>

#include "base/Status.h"
#include "shell/BackupListing.h"

namespace tw {

// A file that may not replace its target, and why.
struct TLeftOutFile {
  std::string Source;
  TStatus Why;
};

struct TBackupRunReport {
  int Copied = 0;
  int Skipped = 0;                     // existing targets left alone
  std::vector<std::string> SameFiles;  // files that are their own target
  std::vector<TLeftOutFile> LeftOut;   // files refused by CheckReplacement
  std::vector<std::string> Targets;    // every target written, in order
  bool Cancelled = false;
};

class TBackupCopier {
 public:
  bool Overwrite = true;  // "O&verwrite existing files"
  bool AskFirst = true;   // "A&sk before overwriting"
  // Set by the dialog's Cancel: the run stops after the current file.
  bool CancelRequested = false;

  // Before each file: its shown name, its number from 1 and the count.
  std::function<void(const std::string& shown, int n, int count)> OnProgress;
  // Before a target is replaced that the program has loaded: mrYes,
  // mrNo (skip the file) or mrCancel (stop). Unset: every target is free.
  std::function<int(const std::string& target)> AskReplaceLoaded;
  // Before an existing target is replaced, before anything is asked about
  // it: why source must not replace it (a data file that does not load),
  // ok when it may. A refused file is left out and the run goes on. Unset:
  // every file may.
  std::function<TStatus(const std::string& source, const std::string& target)> CheckReplacement;

  // Copies each file into folder to under its target name
  // (BackupTargetName). A file whose real path is its own target (through
  // links too) is never copied but reported.
  TBackupRunReport Run(const std::vector<TBackupFile>& files, const std::string& to);

 private:
  enum class TStep { Copy, Skip, Stop };
  TStep Decide(const std::string& target);
  // Copies until done, the user gives up, or cancels.
  bool CopyWithRetry(const TBackupFile& file, const std::string& target);
};

}  // namespace tw
