#include "base/ui/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace tw {

namespace {

bool IsDialog(const QWidget* window) { return window->windowType() == Qt::Dialog; }

// The program holds the keyboard, yet no window of it that shows does. A
// dialog closing while the user works in another program leaves the
// keyboard there.
bool KeyboardLost() {
  const QWidget* active = QApplication::activeWindow();
  return QGuiApplication::applicationState() == Qt::ApplicationActive &&
         (!active || !active->isVisible());
}

}  // namespace

bool TFocusReturn::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!window->isWindow()) return false;
  if (event->type() == QEvent::WindowActivate) Took(window);
  // A window the desktop hides (minimised) is not closing.
  if (event->type() == QEvent::Hide && !event->spontaneous() && IsDialog(window) && KeyboardLost())
    HandBack(window);
  return false;
}

// The desktop may hand the keyboard to a dialog only after it has closed
// (a message answered at once): that dialog hands it straight back.
void TFocusReturn::Took(QWidget* window) {
  if (!window->isVisible()) {
    if (IsDialog(window)) HandBack(window);
    return;
  }
  std::erase_if(taken_, [window](const QPointer<QWidget>& w) { return !w || w == window; });
  taken_.push_back(window);
}

void TFocusReturn::HandBack(QWidget* closed) {
  std::erase(taken_, closed);
  for (auto before = taken_.rbegin(); before != taken_.rend(); ++before)
    if (*before && (*before)->isVisible() && !(*before)->isMinimized()) {
      (*before)->activateWindow();
      return;
    }
}

}  // namespace tw
