/*
 * Polls for a stop between steps: events first, so a waiting Cancel counts at once.
 */
#include "controls/RunContext.h"

#include "base/UiPort.h"
#include "controls/CheckProgress.h"

namespace tw {

bool RunGoesOn(TRunContext& run, TCheckProgress* progress) {
  Ui().ProcessEvents();
  if (progress && progress->Cancelled()) run.Cancel.Request();
  return !run.Cancel.Requested();
}

}  // namespace tw
