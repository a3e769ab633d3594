#pragma once
// "Options: Operation": the data folders, opening and saving, file
// information, deletion dates and miscellaneous operation options.
#include "shell/OperOptionsHost.h"
#include "shell/ui/OptionsDialog.h"

namespace tw {

class TOptOperDlg : public TOptionsDialog {
  Q_OBJECT
 public:
  TOptOperDlg(TOptionsServices& services, QWidget* owner);

  TOperOptionsHost& Host() { return host_; }

 private:
  TOperOptionsHost host_;
};

}  // namespace tw
