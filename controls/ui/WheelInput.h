#pragma once
// The wheel events of one control turned into whole steps down and to the
// right (negative: up and to the left), in the direction the desktop
// delivers them, so a reversed ("natural") setting is followed. Shift turns
// a vertical wheel sideways. Events that carry only pixels count against
// the distance one notch scrolls the control.
#include <QPoint>

#include "controls/WheelSteps.h"

class QWheelEvent;

namespace tw {

struct TWheelMove {
  int right = 0;
  int down = 0;
};

class TWheelInput {
 public:
  // notchPixels: how far one notch scrolls the control sideways (x) and
  // down (y).
  TWheelMove Take(const QWheelEvent& event, QPoint notchPixels);

 private:
  TWheelSteps sideways_;
  TWheelSteps vertical_;
};

}  // namespace tw
