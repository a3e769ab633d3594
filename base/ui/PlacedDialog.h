#pragma once
// A dialog that places itself each time it is shown: by default centred
// over its owner's window and kept on that screen (DialogPlacement.h).
// Wherever it places itself, and however it grows while shown, it stays
// inside the available area of its screen.
//
// The placing waits until the dialog's own showEvent has run and its
// layout has taken the size that showEvent left it, so a dialog that shows
// or hides parts of itself as it opens is placed by its final size.
#include <QDialog>

namespace tw {

class TPlacedDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TPlacedDialog(QWidget* parent);

  bool event(QEvent* event) override;

 protected:
  // Where a show puts the dialog; the default centres it over its owner's
  // window (none: it stays where it is).
  virtual void Place();
};

}  // namespace tw
