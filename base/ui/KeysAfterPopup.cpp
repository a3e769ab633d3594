#include "base/ui/KeysAfterPopup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace tw {

bool TKeysAfterPopup::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
    return false;
  auto* window = qobject_cast<QWindow*>(watched);
  if (window == nullptr || window->type() != Qt::Popup) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const std::pair<int, unsigned long> pressed{key->key(), key->timestamp()};
  if (window->isVisible()) {
    seenByPopup_ = pressed;
    return false;
  }
  // A list closes on Enter as it is asked whether Enter is a shortcut; the
  // press itself still comes to the closed list and is the list's, not the
  // dialog's (where it would press OK).
  if (type == QEvent::ShortcutOverride || pressed == seenByPopup_) return false;
  // Closing the popup gave the focus back to the control it was opened from.
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || !focus->isVisible() || focus->window()->windowHandle() == window)
    return false;
  QApplication::sendEvent(focus, event);
  return true;
}

}  // namespace tw
