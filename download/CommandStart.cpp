#include "download/CommandStart.h"

#include "base/Globals.h"
#include "base/UiPort.h"

namespace tw {

TCommandStart::TCommandStart(int source) {
  CancelRequest = false;
  run_.Source = source;
  run_.Batch = BatchMode;
  run_.Progress = &poll_;
}

// The press is taken over by the command, so that a step clearing the
// command's stop request is not stopped again by a Cancel already seen.
bool TCommandStart::TCancelPoll::Cancelled() {
  Ui().ProcessEvents();
  const bool pressed = CancelRequest;
  CancelRequest = false;
  return pressed;
}

}  // namespace tw
