/*
 * Passes the request to enable or disable windows on for the main window, and ignores it once that
 * window is destroyed.
 */
#include "portfolio/ui/PortWindowHost.h"

#include <QWidget>

#include "shell/ui/OtherWindows.h"

namespace tw {

TPortWindowHost::TPortWindowHost(QMdiArea& area, QWidget& mainWindow)
    : TMdiWindowHost(area), mainWindow_(&mainWindow) {}

void TPortWindowHost::EnableMainWindow(bool on) {
  if (mainWindow_) EnableOtherWindows(mainWindow_, on);
}

}  // namespace tw
