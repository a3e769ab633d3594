#include "shell/ui/OtherWindows.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace tw {

namespace {

int disabledDepth = 0;
// Only what was taken from input is given it back: a part the program had
// turned off for its own reasons stays off.
std::vector<QPointer<QWidget>> turnedOff;
// Turning a part off takes the keyboard from it, and nothing would give it
// back: the user goes on typing where the run began.
QPointer<QWidget> keyboard;

void TurnOff(QWidget* main) {
  keyboard = main->focusWidget();
  for (QWidget* part : main->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (part->isWindow() || !part->isEnabled()) continue;
    part->setEnabled(false);
    turnedOff.emplace_back(part);
  }
}

void TurnBackOn() {
  for (const QPointer<QWidget>& part : turnedOff)
    if (part) part->setEnabled(true);
  turnedOff.clear();
  if (keyboard && keyboard->isVisible() && keyboard->isEnabled()) keyboard->setFocus();
  keyboard = nullptr;
}

}  // namespace

void EnableOtherWindows(QWidget* window, bool on) {
  if (on ? disabledDepth == 0 || --disabledDepth > 0 : disabledDepth++ > 0) return;
  if (on) {
    TurnBackOn();
    return;
  }
  if (QWidget* main = window ? window->window() : nullptr) TurnOff(main);
}

bool OtherWindowsDisabled() { return disabledDepth > 0; }

}  // namespace tw
