#pragma once
// The default system beep, through the UI port so that model code can sound
// it and tests can count it.
#include "base/UiPort.h"

namespace tw {

inline void Bleep() { Ui().Beep(); }

}  // namespace tw
