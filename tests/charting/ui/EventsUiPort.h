#pragma once
// A scripted UI port that, like the program's own, runs the events waiting
// when a long loop yields, so that a Cancel pressed by an event reaches the
// loop's progress box.
#include <QApplication>

#include "base/ScriptedUiPort.h"

namespace tw::test {

class EventsUiPort : public ScriptedUiPort {
 public:
  void ProcessEvents() override { QApplication::processEvents(); }
};

}  // namespace tw::test
