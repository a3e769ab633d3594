#pragma once
// "Enter Name and Password": the question a connection or a web log-in
// asks when a user name or password is missing or was refused. The
// password box echoes nothing readable and starts empty. With a time-out
// the dialog closes as timed out after that many minutes without a key
// in either box.
#include <QPoint>

#include "base/ui/PlacedDialog.h"
#include "download/CredentialPrompt.h"

class QCheckBox;
class QLineEdit;
class QTimer;

namespace tw {

class TRasPasswordDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  // Placed at the request's offset from anchor's top-left corner, inside
  // the screen (no anchor: where the desktop puts it).
  TRasPasswordDlg(const TPromptRequest& request, QWidget* anchor);

  // The answer once the dialog has closed.
  TPromptAnswer Answer() const;

  QLineEdit* UserBox() const { return user_; }
  QLineEdit* PasswordBox() const { return password_; }
  QCheckBox* SaveBox() const { return save_; }
  // Runs only with a time-out; tests fire it.
  QTimer* TimeOutTimer() const { return timeOut_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void Place() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* user_;
  QLineEdit* password_;
  QCheckBox* save_;
  QTimer* timeOut_;
  QPoint offset_;
  bool timedOut_ = false;
};

}  // namespace tw
