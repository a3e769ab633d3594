#pragma once
// Editing the description of the current file of a kind.

namespace tw {

// Asks for the description of the kind's current file (the File
// Description question of the UI port); true when it changed, the kind's
// CurrentDescription holding the new text. Nothing is asked, and the
// result is false, when no file of the kind is loaded. Marking the file
// modified is the caller's.
bool EditFileDescription(int kind);

}  // namespace tw
