#pragma once
// The full save that a user waits for, as the program does it: the
// program's documents bound to the service object, the current file of a
// kind saved in place through TFileSaver (the folder probe, the staging
// file, the backup rotation and the rename), with backups kept as the
// options preset them. Messages go to a scripted port.
#include <filesystem>
#include <string>

#include "core/GenSwitch.h"
#include "core/Globals.h"
#include "core/OptOperation.h"
#include "core/ScriptedUiPort.h"
#include "shell/DataDocuments.h"

namespace tw::bench {

class TBenchSaver {
 public:
  TBenchSaver() {
    MiscOper.Backup = true;
    gen_.Documents = &documents_;
  }

  // Makes the file the current file of its kind.
  bool Load(int kind, const std::filesystem::path& path) {
    return documents_.Load(kind, path.string());
  }
  // Saves the kind's current file where it is.
  bool Save(int kind) { return gen_.Saver.SaveFile(kind); }

 private:
  ScriptedUiPort quiet_;
  TDataDocuments documents_;
  TGenSwitch gen_;
};

}  // namespace tw::bench
