#pragma once
// After a build that leaves the download list's names without prices (no
// day read into the list yet), the user is told which commands of the
// list's window read them, as its buttons show them. The commands
// that build tell it, where they end: the window's calls, the build offered
// when the window opens, and the names update asked for at start-up.
#include <string>

#include "controls/RunContext.h"
#include "download/EnterMasterModel.h"

namespace tw {

// Tells it in a box with the heading. Nothing is told with nobody there (a
// batch or unattended run), nor when an update follows the build (a new
// source's first update).
void TellHowToReadPrices(TEnterMasterModel& list, const TRunContext& run,
                         const std::string& heading);

}  // namespace tw
