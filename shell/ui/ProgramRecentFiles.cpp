/*
 * Serves the recent-file menus from program-wide lists and folders, keeping no state of its own.
 */
#include "shell/ui/ProgramRecentFiles.h"

#include "base/Globals.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "settings/SetupFile.h"
#include "shell/RecentFileOpen.h"

namespace tw {

TRecentList& TProgramRecentFiles::RecentList(int kind) { return LastFiles.OfKind(kind); }

std::string TProgramRecentFiles::NormalFolder(int kind) const { return DataPaths[kind]; }

void TProgramRecentFiles::OpenRecentFile(int kind, const std::string& path) {
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  tw::OpenRecentFile(GenSwitch(), kind, path);
}

// Only marks the Operation settings as changed; nothing is saved here.
void TProgramRecentFiles::RecentListsEdited() { SetupFile().OperChanged = true; }

}  // namespace tw
