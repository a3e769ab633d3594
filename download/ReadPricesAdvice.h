#pragma once
// After a build that leaves names of the download list without prices (a
// list no day was read into yet, or names added after its last day), the
// user is told how many and which commands of the list's window read them,
// as its buttons show them. The commands
// that build tell it, where they end: the window's calls, the build offered
// when the window opens, and the names update asked for at start-up.
#include <string>

#include "controls/RunContext.h"
#include "download/EnterMasterModel.h"

namespace tw {

// The commands that read prices, as the list's window shows them to the
// user; the command table that puts them there spells them.
struct TReadPricesCommands {
  std::string CompleteUpdate;
  std::string LoadPrices;
  std::string UpdateListAndFiles;
};

// Tells it in a box with the heading. Nothing is told with nobody there (a
// batch or unattended run), nor when an update follows the build (a new
// source's first update).
void TellHowToReadPrices(TEnterMasterModel& list, const TRunContext& run,
                         const std::string& heading, const TReadPricesCommands& commands);

}  // namespace tw
