/*
 * Adds the connection and status rows to the shared run dialog and points the run's two callbacks
 * at them.
 */
#include "download/ui/RasConnDlg.h"

#include <QLabel>

#include "base/ui/Cp1252.h"

namespace tw {

TRasConnDlg::TRasConnDlg(TConnectRun& run, QWidget* parent)
    : TRunDialog(run, run.Log, "Connect to Internet", parent), run_(run) {
  setObjectName("RasConnDlg");
  entry_ = AddRow("Connection:", "EntryLabel");
  status_ = AddRow("Status:", "StatusLabel");
  run.OnEntry = [this](const std::string& entry) { entry_->setText(FromCp1252(entry)); };
  run.OnStatus = [this](const std::string& text) { status_->setText(FromCp1252(text)); };
}

// Unhooks the callbacks, which would otherwise write to deleted labels.
TRasConnDlg::~TRasConnDlg() {
  run_.OnEntry = nullptr;
  run_.OnStatus = nullptr;
}

}  // namespace tw
