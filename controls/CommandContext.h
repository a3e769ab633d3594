#pragma once
// The edge of a command that starts a long run: the run's context is made
// from the program-wide flags there, and what the run leaves for later
// commands and steps is set there, so the run itself reads none of them.
#include "base/Globals.h"
#include "controls/RunContext.h"
#include "settings/MasterFiles.h"

namespace tw {

// The context of a run from source. A download list's source becomes the
// chosen one, which the next update dialog offers first. The run stops
// also for a Cancel that sets CancelRequest while it runs (the floating
// names dialog's).
inline TRunContext StartCommandRun(int source, TCheckProgress* progress = nullptr) {
  if (source >= 1 && source <= TMasterFiles::kCapacity) MasterFiles.ChosenSource = source;
  TRunContext context;
  context.Source = source;
  context.Batch = BatchMode;
  context.Progress = progress;
  context.Cancel.Follow(CancelRequest);
  return context;
}

// The run's stop request stays program-wide, as the steps after it read it.
inline void EndCommandRun(const TRunContext& context) {
  if (context.Cancel.Requested()) CancelRequest = true;
}

}  // namespace tw
