#include "controls/ui/WheelInput.h"

#include <QWheelEvent>

namespace tw {

TWheelMove TWheelInput::Take(const QWheelEvent& event, QPoint notchPixels) {
  const bool pixelsOnly = event.angleDelta().isNull();
  QPoint delta = pixelsOnly ? event.pixelDelta() : event.angleDelta();
  if ((event.modifiers() & Qt::ShiftModifier) && delta.x() == 0) delta = QPoint(delta.y(), 0);
  // The desktop's deltas are positive when the wheel turns away from the
  // user or to the left, and the view then moves up or to the left.
  if (pixelsOnly)
    return {-sideways_.AddPixels(delta.x(), notchPixels.x()),
            -vertical_.AddPixels(delta.y(), notchPixels.y())};
  return {-sideways_.Add(delta.x()), -vertical_.Add(delta.y())};
}

}  // namespace tw
