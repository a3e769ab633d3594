#pragma once
// Where a download-list command starts: the one place that turns the
// program-wide flags into the command's run context. The stop request of
// an earlier command is dropped; the context's progress hands the Cancel
// of the floating progress dialog (which sets the program-wide
// CancelRequest) to the command's own stop request while pending events
// run. Every step of the command shares the context, so a step that failed
// or was cancelled stops the steps after it.
#include "controls/CheckProgress.h"
#include "controls/RunContext.h"

namespace tw {

class TCommandStart {
 public:
  explicit TCommandStart(int source);
  TCommandStart(const TCommandStart&) = delete;
  TCommandStart& operator=(const TCommandStart&) = delete;

  TRunContext& Run() { return run_; }

 private:
  // Counts nothing: the list's commands show their steps in their own
  // progress display.
  class TCancelPoll : public TCheckProgress {
   public:
    void SetMaximum(int) override {}
    void SetFileName(const std::string&) override {}
    void StepProgress() override {}
    void SetProgress(int) override {}
    bool Cancelled() override;
  };

  TCancelPoll poll_;
  TRunContext run_;
};

}  // namespace tw
