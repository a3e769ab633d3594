#pragma once
// Where a command that starts a long run begins: the one place that turns
// the program-wide flags into the run's context, so that the run itself
// reads none of them. A stop left by an earlier command is dropped; a
// download list's source becomes the chosen one, which the next update
// dialog offers first; the command's stop request is the program-wide
// one, so that a dialog's Cancel that sets it (the floating names dialog's,
// the progress box's) stops the run. Every step of the command shares the
// context, so a step that failed or was cancelled stops the steps after it.
#include "controls/RunContext.h"

namespace tw {

class TCommandStart {
 public:
  explicit TCommandStart(int source, TCheckProgress* progress = nullptr);
  TCommandStart(const TCommandStart&) = delete;
  TCommandStart& operator=(const TCommandStart&) = delete;

  TRunContext& Run() { return run_; }

 private:
  TRunContext run_;
};

}  // namespace tw
