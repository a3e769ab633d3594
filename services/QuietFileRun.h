#pragma once
// TQuietFileRun: while a run loads and saves one file after another, the
// program behaves as when nobody watches: loads and saves ask nothing, a
// loaded Companies file's passes wait, the recent lists stay as the user
// left them and idle work waits. The run's own questions and messages
// follow its context, not this.
#include "base/FlagScope.h"
#include "base/Globals.h"

namespace tw {

class TQuietFileRun {
 public:
  TQuietFileRun() : batch_(BatchMode, true) {}

 private:
  TFlagScope batch_;
};

}  // namespace tw
