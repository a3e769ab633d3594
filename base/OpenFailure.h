#pragma once
// The one message for another file that could not be read where the user
// asked for something from it (its names listed or copied, its entries
// checked): the file's name and the reason, in the system's words where the
// system refused ("permission denied") or the reader's ("the file ends
// early").
#include <string>

#include "base/Status.h"

namespace tw {

// Shows "Cannot Open File" through the UI port.
void TellOpenFailure(const std::string& path, const TStatus& why);

}  // namespace tw
