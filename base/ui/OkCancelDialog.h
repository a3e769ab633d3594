#pragma once
// The shape the program's small modal dialogs share: their fields above a
// row of "OK", "Cancel" and "&Help". exec() gives mrOk or mrCancel (the
// modal results of the UI port); Esc and closing the window are Cancel.
#include "base/ui/PlacedDialog.h"

class QDialogButtonBox;
class QPushButton;
class QVBoxLayout;

namespace tw {

class TOkCancelDialog : public TPlacedDialog {
  Q_OBJECT
 public:
  explicit TOkCancelDialog(QWidget* parent);

  int HelpContext = 0;

  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

  void reject() override;

 protected:
  // The fields go into this layout, above the buttons.
  QVBoxLayout* Body() const { return body_; }
  // What "OK" does; the dialog decides there whether it closes.
  virtual void OkClicked() = 0;
  // Each show sets the desktop's dialog font again, centres the dialog
  // over its owner's window and gives focus the focus (none: the dialog
  // gives it itself). A dialog that places itself does not ask for this.
  void CentreWhenShown(QWidget* focus = nullptr);
  void showEvent(QShowEvent* event) override;
  void Place() override;

 private:
  QVBoxLayout* body_;
  QDialogButtonBox* buttons_;
  QPushButton* ok_;
  QPushButton* cancel_;
  bool centred_ = false;
  QWidget* showFocus_ = nullptr;
};

}  // namespace tw
