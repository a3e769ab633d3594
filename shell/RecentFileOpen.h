#pragma once
// A click on an entry of the recent-file menus.
#include <string>

namespace tw {

class TGenSwitch;

// Opens the file as the kind's current file after the question whether to
// save the kind's modified file; a file that is no longer there is named
// in a "Cannot Find File" warning and stays in its list. True when the
// file was opened.
bool OpenRecentFile(TGenSwitch& gen, int kind, const std::string& path);

}  // namespace tw
