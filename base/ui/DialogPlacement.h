#pragma once
// Placing dialogs: centred over the main window and kept inside the work
// area of the screen they end up on (whichever monitor that is), 8 pixels
// in from its edges.
class QWidget;

namespace tw {

void CentreOnMainForm(const QWidget* mainForm, QWidget* control);
void KeepOnScreen(QWidget* control);

}  // namespace tw
