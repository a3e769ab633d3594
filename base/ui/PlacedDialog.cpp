#include "base/ui/PlacedDialog.h"

#include <QEvent>
#include <QLayout>

#include "base/ui/DialogPlacement.h"

namespace tw {

TPlacedDialog::TPlacedDialog(QWidget* parent) : QDialog(parent) {}

bool TPlacedDialog::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // A window coming back from the task bar stays where the user left it.
  if (event->type() == QEvent::Show && !event->spontaneous()) {
    if (layout()) layout()->activate();
    Place();
  }
  return handled;
}

void TPlacedDialog::Place() {
  if (parentWidget()) CentreOnMainForm(parentWidget()->window(), this);
}

}  // namespace tw
