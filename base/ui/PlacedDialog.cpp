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
    KeepOnScreen(this);
  }
  // A dialog that grows as the user fills it in (the fields of the kind
  // picked) keeps its buttons on the screen; a size the user drags stays
  // where the user takes it.
  if (event->type() == QEvent::Resize && !event->spontaneous() && isVisible()) KeepOnScreen(this);
  return handled;
}

void TPlacedDialog::Place() {
  if (parentWidget()) CentreOnMainForm(parentWidget()->window(), this);
}

}  // namespace tw
