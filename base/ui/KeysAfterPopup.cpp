#include "base/ui/KeysAfterPopup.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tw {

bool TKeysAfterPopup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* window = qobject_cast<QWindow*>(watched);
  if (window == nullptr || window->isVisible() || window->type() != Qt::Popup) return false;
  // Closing the popup gave the focus back to the control it was opened from.
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || !focus->isVisible() || focus->window()->windowHandle() == window)
    return false;
  QApplication::sendEvent(focus, event);
  return true;
}

}  // namespace tw
