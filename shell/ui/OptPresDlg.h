#pragma once
// "Options: Presentation": report fonts, report layout, the chart pages
// and the miscellaneous presentation options.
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
