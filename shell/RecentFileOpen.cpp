/*
 * Tests for the file before asking about saving, so a missing one raises no save question.
 */
#include "shell/RecentFileOpen.h"

#include <filesystem>

#include "base/DiscNames.h"
#include "base/MessageBox.h"
#include "services/GenSwitch.h"

namespace tw {

bool OpenRecentFile(TGenSwitch& gen, int kind, const std::string& path) {
  std::error_code error;
  // The error_code overload returns false on a failed lookup instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    TaskMsgDlg("Cannot Find File", "Cannot find file " + ShownDiscName(path), false,
               MsgKind::Warning, mbOK);
    return false;
  }
  return gen.Saver.AskSaveModified(kind) && gen.Files.OpenFile(kind, path);
}

}  // namespace tw
