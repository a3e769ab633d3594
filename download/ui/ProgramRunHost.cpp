/*
 * Hands each run to a temporary host, chosen by BatchMode at the moment of the call.
 */
#include "download/ui/ProgramRunHost.h"

#include "base/Globals.h"
#include "download/ui/DialogRunHost.h"
#include "download/ui/QtRunHost.h"

namespace tw {

void TProgramRunHost::Show(TRun& run) {
  if (BatchMode)
    TQtRunHost().Show(run);
  else
    TDialogRunHost(owner_).Show(run);
}

}  // namespace tw
