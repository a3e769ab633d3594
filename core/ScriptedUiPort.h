#pragma once
// A UiPort for tests: records every message and beep, and answers from a
// queue. When the queue is empty it gives the safe answer (see SafeAnswer)
// and counts the message as unanswered, so a test can tell that an
// unexpected question was asked.
#include <deque>
#include <vector>

#include "core/UiPort.h"

namespace tw {

class ScriptedUiPort : public UiPort {
 public:
  // Installs itself for its lifetime and restores the previous port after.
  ScriptedUiPort();
  ~ScriptedUiPort() override;
  ScriptedUiPort(const ScriptedUiPort&) = delete;
  ScriptedUiPort& operator=(const ScriptedUiPort&) = delete;

  void QueueAnswer(int modalResult) { answers_.push_back(modalResult); }

  int ShowMessage(const MessageRequest& request) override;
  void Beep() override { ++beeps; }

  std::vector<MessageRequest> messages;
  int beeps = 0;
  int unanswered = 0;

 private:
  std::deque<int> answers_;
  UiPort* previous_;
};

}  // namespace tw
