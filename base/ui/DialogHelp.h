#pragma once
// The Help buttons of the dialogs show a help context through whatever
// help the program binds; without one they do nothing.
#include "base/Wiring.h"

class QDialogButtonBox;

namespace tw {

THook<void(int context)>& HelpHandler();
void ShowHelpContext(int context);

// Adds a "&Help" button to the box that shows the context *context holds
// when it is pressed (so a dialog may change its context later).
void AddHelpButton(QDialogButtonBox* box, const int* context);

}  // namespace tw
