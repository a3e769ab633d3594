#include "base/ui/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "base/Placement.h"

namespace tw {

namespace {

// The frame counts, so that a title bar is never pushed off the screen.
TRect FrameOf(const QWidget* widget) {
  const QRect frame = widget->frameGeometry();
  return {frame.left(), frame.top(), frame.width(), frame.height()};
}

// The work area of the screen under the rectangle's centre (the widget's
// own screen when it lies on none).
TRect WorkAreaAt(const TRect& rect, const QWidget* widget) {
  QScreen* screen =
      QGuiApplication::screenAt(QPoint(rect.Left + rect.Width / 2, rect.Top + rect.Height / 2));
  if (!screen) screen = widget->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  return {area.left(), area.top(), area.width(), area.height()};
}

void MoveTo(QWidget* control, const TRect& frame) { control->move(frame.Left, frame.Top); }

}  // namespace

void CentreOnMainForm(const QWidget* mainForm, QWidget* control) {
  if (!mainForm || !control) return;
  const TRect main = FrameOf(mainForm);
  MoveTo(control, CentreOn(main, FrameOf(control), WorkAreaAt(main, mainForm)));
}

void KeepOnScreen(QWidget* control) {
  if (!control) return;
  const TRect frame = FrameOf(control);
  MoveTo(control, KeepOnScreen(frame, WorkAreaAt(frame, control)));
}

}  // namespace tw
