#pragma once
// Counts the paint events a widget receives, so that a test or a benchmark
// of drawing can tell that a change reached the screen.
#include <QEvent>
#include <QObject>

namespace tw::test {

class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QObject* watched) { watched->installEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

}  // namespace tw::test
