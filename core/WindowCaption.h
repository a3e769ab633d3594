#pragma once
// The caption of a document window: its title, then the current file of
// its kind with the marks that say the file is modified ("+") or locked
// ("L"), as in "Enter Transactions: Smith (+L)". With no file of the kind
// loaded the caption is the title alone.
#include <string>

namespace tw {

std::string WindowCaption(int kind, const std::string& title);

}  // namespace tw
