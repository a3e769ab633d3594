#include "shell/RestoredFiles.h"

#include <filesystem>
#include <system_error>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "services/GenSwitch.h"
#include "settings/SetupFile.h"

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

// The data-file kind whose own extension target carries; 0 for none.
int DataKindOf(const std::string& target) {
  const std::string extension = std::filesystem::path(target).extension().string();
  for (int kind = fkPortfolio; kind <= fkBank; ++kind)
    if (SameText(extension, DottedExtension(kind))) return kind;
  return 0;
}

// A file the system would not let us read is the copy's to report, with
// its offer to try again; a file that reads as no file of its kind is
// what may not replace one.
bool ReadsDamaged(const TStatus& status) {
  switch (status.code()) {
    case StatusCode::EndsEarly:
    case StatusCode::BadCount:
    case StatusCode::WrongKind:
    case StatusCode::Damaged:
    case StatusCode::Refused:
      return true;
    default:
      return false;
  }
}

}  // namespace

TStatus TRestoredFiles::CheckReplacement(const std::string& source,
                                         const std::string& target) const {
  const int kind = DataKindOf(target);
  if (kind == 0 || !gen_.Documents) return TStatus::Ok();
  TStatus loads = gen_.Documents->CheckLoads(kind, source);
  return ReadsDamaged(loads) ? loads : TStatus::Ok();
}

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
      if (!gen_.Files.LoadFileOfKind(kind, path, true) && Current(kind).Loaded)
        gen_.FileModified(kind);
    }
  }
}

}  // namespace tw
