#include "shell/RestoredFiles.h"

#include <filesystem>
#include <system_error>

#include "core/CurrentFile.h"
#include "core/FileKinds.h"
#include "core/GenSwitch.h"
#include "core/MessageBox.h"
#include "core/SetupFile.h"

namespace tw {

namespace {

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error) && !error;
}

// The data-file kind that has target loaded; 0 for none.
int LoadedKindOf(const std::string& target) {
  for (int kind = fkPortfolio; kind <= fkBank; ++kind)
    if (Current(kind).Loaded && SameFile(Current(kind).Path, target)) return kind;
  return 0;
}

}  // namespace

int TRestoredFiles::AskReplace(const std::string& target) const {
  const int kind = LoadedKindOf(target);
  if (kind == 0) return mrYes;
  return TaskMsgDlg("File Is Open",
                    target + "\r\rThis " + std::string(FolderKindName(kind)) +
                        " file is open in the program.\r\rReplace it with the restored file and "
                        "open that? Changes not saved yet will be lost.",
                    true, MsgKind::Confirmation, mbYesNoCancel);
}

void TRestoredFiles::TakeRestored(const std::vector<std::string>& targets) const {
  for (const std::string& target : targets) {
    for (int category = scOperation; category <= scCosts; ++category)
      if (SameFile(SetupFile().IniPath(category), target)) SetupFile().LoadCategory(category);
    // A copy: the load forgets the current file before it reads.
    if (const int kind = LoadedKindOf(target)) {
      const std::string path = Current(kind).Path;
      gen_.Files.LoadFileOfKind(kind, path, true);
    }
  }
}

}  // namespace tw
