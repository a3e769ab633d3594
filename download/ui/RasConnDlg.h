#pragma once
// "Connect to Internet": the connection label and status of a connection
// run, with its event list. It closes once connected; a connection it
// made stays up.
#include "download/ConnectRun.h"
#include "download/ui/RunDialog.h"

namespace tw {

class TRasConnDlg : public TRunDialog {
  Q_OBJECT
 public:
  // The run outlives the dialog.
  TRasConnDlg(TConnectRun& run, QWidget* parent);
  ~TRasConnDlg() override;

  QLabel* EntryLabel() const { return entry_; }
  QLabel* StatusLabel() const { return status_; }

 private:
  TConnectRun& run_;
  QLabel* entry_;
  QLabel* status_;
};

}  // namespace tw
