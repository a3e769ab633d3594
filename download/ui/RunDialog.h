#pragma once
// The frame shared by the "Connect to Internet" and "Download from
// Internet" dialogs: the rows of labels its run fills, the event list
// behind "Show &event log", and Cancel. The run begins once the dialog is
// on the screen, is ticked every second on the Qt loop and moves on with
// the loop's socket and timer events, so the dialog never blocks the loop
// and Cancel stays live. The dialog closes itself when the run finishes; a
// run stopped on a failure waits for Cancel. Centred over its owner's
// window, it stays inside the screen when its event list opens.
#include "base/ui/PlacedDialog.h"
#include "download/RunHost.h"
#include "download/RunLog.h"

class QCheckBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace tw {

class TRunDialog : public TPlacedDialog {
  Q_OBJECT
 public:
  ~TRunDialog() override;

  QListWidget* EventList() const { return events_; }
  QCheckBox* ShowLogBox() const { return showLog_; }
  QPushButton* CancelButton() const { return cancel_; }

  // Esc and the close box: the run is cancelled, and the dialog closes.
  void reject() override;

 protected:
  TRunDialog(TRun& run, TRunLog& log, const QString& caption, QWidget* parent);

  // The rows of labels; subclasses add theirs before the dialog is shown.
  QFormLayout* Labels() const { return labels_; }
  // A label of the form's right column, showing "-" until the run fills it.
  QLabel* AddRow(const QString& caption, const QString& objectName);
  void ShowLog(bool shown);
  // The run stopped on a failure and waits for Cancel.
  virtual void Stopped() {}

  void showEvent(QShowEvent* event) override;

 private:
  void Begin();
  // Looks at the run once the loop is back from what moved it.
  void CheckSoon();
  void Check();

  TRun& run_;
  TRunLog& log_;
  QFormLayout* labels_;
  QCheckBox* showLog_;
  QListWidget* events_;
  QPushButton* cancel_;
  QTimer* tick_;
  bool begun_ = false;
  bool checkPending_ = false;
  bool stoppedShown_ = false;
};

}  // namespace tw
