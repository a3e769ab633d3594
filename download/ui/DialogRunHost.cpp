/*
 * Chooses the window by the run's dynamic type and blocks until its modal dialog closes; a run
 * that is neither a download nor a connection is passed on to TQtRunHost.
 */
#include "download/ui/DialogRunHost.h"

#include "download/ui/QtRunHost.h"
#include "download/ui/RasConnDlg.h"
#include "download/ui/RasDownDlg.h"

namespace tw {

namespace {

template <class Dialog, class Run>
void ShowModal(Run& run, QWidget* owner) {
  Dialog dialog(run, owner);
  dialog.exec();
}

}  // namespace

void TDialogRunHost::Show(TRun& run) {
  if (auto* download = dynamic_cast<TDownloadRun*>(&run))
    ShowModal<TRasDownDlg>(*download, owner_);
  else if (auto* connect = dynamic_cast<TConnectRun*>(&run))
    ShowModal<TRasConnDlg>(*connect, owner_);
  else
    TQtRunHost().Show(run);
}

}  // namespace tw
