#pragma once
// The look of the program's dialogs: the desktop's own user-interface font
// in the palette's window-text colour, whatever font the dialog was built
// with.
class QWidget;

namespace tw {

void SetDialogFont(QWidget* dialog);
// The same: the desktop's font is the system dialog font on every system
// this program runs on.
void SetSystemDialogFont(QWidget* dialog);

}  // namespace tw
