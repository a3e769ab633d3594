#include "portfolio/ui/PortWindowHost.h"

#include <QWidget>

namespace tw {

TPortWindowHost::TPortWindowHost(QMdiArea& area, QWidget& mainWindow)
    : TMdiWindowHost(area), mainWindow_(&mainWindow) {}

void TPortWindowHost::EnableMainWindow(bool on) {
  if (mainWindow_) mainWindow_->setEnabled(on);
}

}  // namespace tw
