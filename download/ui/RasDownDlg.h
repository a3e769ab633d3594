#pragma once
// "Download from Internet": the connection and web status of a download
// run, the file being fetched and where it goes, the percentage and the
// progress bar, with its event list. It closes once every file arrived;
// a run that failed shows its event list and waits for Cancel, and Cancel
// during a transfer aborts it at once.
#include "download/DownloadRun.h"
#include "download/ui/RunDialog.h"

class QProgressBar;

namespace tw {

class TRasDownDlg : public TRunDialog {
  Q_OBJECT
 public:
  // The run outlives the dialog.
  TRasDownDlg(TDownloadRun& run, QWidget* parent);
  ~TRasDownDlg() override;

  QLabel* Label(const QString& objectName) const;
  QProgressBar* ProgressBar() const { return progress_; }

 protected:
  void Stopped() override { ShowLog(true); }

 private:
  void ShowDestination(const std::string& folder);

  TDownloadRun& run_;
  QLabel* destination_;
  QLabel* percent_;
  QProgressBar* progress_;
};

}  // namespace tw
