#pragma once
// The one thing the user hears of the temporary files that a run stopped
// part-way through a save left behind: that one could not be removed.
#include "base/SafeFile.h"

namespace tw {

// Names the temporary file that stays and tells why it could not be
// removed; the file it belongs to is not affected.
void TellTemporaryKept(const TKeptTemporary& kept);

}  // namespace tw
