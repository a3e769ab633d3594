/*
 * Puts itself in as the program's port while it lives and restores the earlier one, so nested
 * instances must end in reverse order.
 */
#include "core/ScriptedUiPort.h"

namespace tw {

ScriptedUiPort::ScriptedUiPort() : previous_(&Ui()) { InstallUiPort(this); }

ScriptedUiPort::~ScriptedUiPort() { InstallUiPort(previous_); }

int ScriptedUiPort::ShowMessage(const MessageRequest& request) {
  messages.push_back(request);
  if (answers_.empty()) {
    ++unanswered;
    return SafeAnswer(request.buttons);
  }
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace tw
