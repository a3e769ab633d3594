#pragma once
// The program's UI port: the Qt port, whose Open question shows the
// program's own Open File dialog (file descriptions, filter switching,
// trash) instead of the desktop's file dialog.
#include "services/ui/QtUiPort.h"

namespace tw {

// The Open question in the program's Open File dialog, as the program
// asks it; true with the chosen file's path.
bool AskOpenFile(const FileNameRequest& request, FileNameAnswer& answer);

class TProgramUiPort : public QtUiPort {
 public:
  bool AskFileName(const FileNameRequest& request, FileNameAnswer& answer) override;
};

}  // namespace tw
