#pragma once
// "Options: Download": the data sources, the internet connection and the
// miscellaneous download settings, each a page of the options frame. What
// OK, Cancel and the title bar's close do is TOptDownHost's; the Internet
// page's copy of the connection is stored before OK and dropped by Cancel.
#include "download/DownSwitch.h"
#include "download/OptDownHost.h"
#include "shell/ui/OptionsDialog.h"

namespace tw {

class TOptionsInternet;

class TOptDownDlg : public TOptionsDialog {
  Q_OBJECT
 public:
  enum TTab : int { tbSources = 0, tbInternet = 1, tbInternet2 = 2, tbZedeRada = 3, tbMiscell = 4 };

  TOptDownDlg(TOptionsServices& services, TSetupFile& setup, TDownSwitch& down, QWidget* owner);

  TOptDownHost& Host() { return host_; }

  // The controller's entry: the dialog modal at the page, centred over the
  // owner; true when its OK switched "Update files by" to code names.
  static bool ShowModal(TOptionsServices& services, TSetupFile& setup, TDownSwitch& down,
                        QWidget* owner, int page);

 private:
  // The Internet page's copy of the connection.
  void FinishPage(bool keep) override;

  TOptDownHost host_;
};

}  // namespace tw
