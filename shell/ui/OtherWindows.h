#pragma once
// Keeps the program's windows from input while a long run goes on (a
// download-list command, an update or a rename over many files), and gives
// it back once every run that asked has ended, the keyboard to the part of
// the window that had it.
// The main window's own parts (menus, tool bars, the child windows) are
// disabled, not the main window itself: the floating progress dialog and
// the command's dialogs are its children and must take input.
class QWidget;

namespace tw {

// window: any widget inside the main window (its top-level window counts).
void EnableOtherWindows(QWidget* window, bool on);
// A run keeps the windows from input now.
bool OtherWindowsDisabled();

}  // namespace tw
