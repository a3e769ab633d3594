#pragma once
// TQuietFileRun: while a run loads and saves one file after another, the
// services it is handed behave as when nobody watches (TGenSwitch::Quiet):
// loads and saves ask nothing, a loaded Companies file's passes wait, the
// recent lists stay as the user left them and idle work waits. The run's
// own questions and messages follow its context, not this.
#include "base/FlagScope.h"
#include "services/GenSwitch.h"

namespace tw {

class TQuietFileRun {
 public:
  explicit TQuietFileRun(TGenSwitch& gen) : run_(gen.InQuietFileRun, true) {}

 private:
  TFlagScope run_;
};

}  // namespace tw
