#pragma once
// "Options: Presentation": report fonts, report layout and the
// miscellaneous presentation options. The chart tabs are hidden until the
// chart pages exist.
#include "shell/PresOptionsHost.h"
#include "shell/ui/OptionsDialog.h"

namespace tw {

class TOptPresDlg : public TOptionsDialog {
  Q_OBJECT
 public:
  TOptPresDlg(TOptionsServices& services, QWidget* owner);

  TPresOptionsHost& Host() { return host_; }

 private:
  TPresOptionsHost host_;
};

}  // namespace tw
