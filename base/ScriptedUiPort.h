#pragma once
// A UiPort for tests: records every message and beep, and answers from a
// queue. When the queue is empty it gives the safe answer (see SafeAnswer)
// and counts the message as unanswered, so a test can tell that an
// unexpected question was asked.
#include <deque>
#include <utility>
#include <vector>

#include "base/UiPort.h"

namespace tw {

class ScriptedUiPort : public UiPort {
 public:
  // Installs itself for its lifetime and restores the previous port after.
  ScriptedUiPort();
  ~ScriptedUiPort() override;
  ScriptedUiPort(const ScriptedUiPort&) = delete;
  ScriptedUiPort& operator=(const ScriptedUiPort&) = delete;

  void QueueAnswer(int modalResult) { answers_.push_back(modalResult); }
  // Answers for file-name questions, taken in turn until one is accepted;
  // with none left the question counts as cancelled.
  void QueueFileName(FileNameAnswer answer) { fileAnswers_.push_back(std::move(answer)); }

  // Answers for download questions: the button and whether the box was ticked.
  void QueueConfirm(int modalResult, bool dontAskAgain = false) {
    confirmAnswers_.emplace_back(modalResult, dontAskAgain);
  }

  int ShowMessage(const MessageRequest& request) override;
  void Beep() override { ++beeps; }
  bool AskFileName(const FileNameRequest& request, FileNameAnswer& answer) override;
  // With no answer queued: No, unticked, counted as unanswered.
  int ConfirmDownload(const ConfirmDownloadRequest& request, bool& dontAskAgain) override;

  std::vector<MessageRequest> messages;
  std::vector<ConfirmDownloadRequest> confirmRequests;
  std::vector<FileNameRequest> fileRequests;
  int beeps = 0;
  int unanswered = 0;

 private:
  std::deque<int> answers_;
  std::deque<FileNameAnswer> fileAnswers_;
  std::deque<std::pair<int, bool>> confirmAnswers_;
  UiPort* previous_;
};

}  // namespace tw
