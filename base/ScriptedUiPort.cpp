/*
 * Stands in for the user: a request is recorded, then answered from the queue of its own kind,
 * oldest first.
 */
#include "base/ScriptedUiPort.h"

namespace tw {

// previous_ is read before the install replaces it; nested ports must be destroyed in reverse
// order of creation, or a dead one is put back.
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

bool ScriptedUiPort::AskFileName(const FileNameRequest& request, FileNameAnswer& answer) {
  fileRequests.push_back(request);
  while (!fileAnswers_.empty()) {
    FileNameAnswer given = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    // A refused answer is used up; an empty accept takes the first one.
    if (!request.accept || request.accept(given)) {
      answer = std::move(given);
      return true;
    }
  }
  return false;
}

int ScriptedUiPort::ConfirmDownload(const ConfirmDownloadRequest& request, bool& dontAskAgain) {
  confirmRequests.push_back(request);
  if (confirmAnswers_.empty()) {
    ++unanswered;
    dontAskAgain = false;
    return mrNo;
  }
  // Copied, since pop_front destroys the queued pair.
  const auto [answer, ticked] = confirmAnswers_.front();
  confirmAnswers_.pop_front();
  dontAskAgain = ticked;
  return answer;
}

}  // namespace tw
