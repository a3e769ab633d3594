#pragma once
// The caption of a document window: its title, then the current file of
// its kind with the marks that say the file is modified ("+") or locked
// ("L"), as in "Enter Transactions: Smith (+L)". With no file of the kind
// loaded the caption is the title alone.
//
// The caption is screen text in the disc's spelling (UTF-8), not the
// model's: a file's name shows as the disc spells it, even with characters
// the data files cannot hold.
#include <string>

namespace tw {

// The title is text of the model (Windows-1252).
std::string WindowCaption(int kind, const std::string& title);

}  // namespace tw
