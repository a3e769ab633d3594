#pragma once
// Counts the paint events of the widgets it is installed on, so that a test
// can tell whether a change reached the screen.
#include <QEvent>
#include <QObject>

namespace tw::test {

class PaintCount : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

}  // namespace tw::test
