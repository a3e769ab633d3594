/*
 * Fills a run's context from the program-wide flags, clearing CancelRequest before sharing it so
 * that an old stop cannot end the new run.
 */
#include "controls/CommandStart.h"

#include "base/Globals.h"
#include "settings/MasterFiles.h"

namespace tw {

TCommandStart::TCommandStart(int source, TCheckProgress* progress) {
  CancelRequest = false;
  if (source >= 1 && source <= TMasterFiles::kCapacity) MasterFiles.ChosenSource = source;
  run_.Source = source;
  run_.Batch = BatchMode;
  run_.Progress = progress;
  run_.Cancel.Share(CancelRequest);
}

}  // namespace tw
