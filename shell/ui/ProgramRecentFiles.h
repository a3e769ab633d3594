#pragma once
// The recent-file menus over the program's own lists: the Operation
// settings' lists, the kinds' normal folders, and a click that opens the
// file as the kind's current file.
#include "shell/ui/LastFilesPopupMenu.h"

namespace tw {

class TProgramRecentFiles : public TRecentFilesOwner {
 public:
  TRecentList& RecentList(int kind) override;
  std::string NormalFolder(int kind) const override;
  void OpenRecentFile(int kind, const std::string& path) override;
  void RecentListsEdited() override;
};

}  // namespace tw
