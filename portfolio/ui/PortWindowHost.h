#pragma once
// The Portfolio's windows (101 to 107; reports 121 to 130) as sub-windows
// of the main window's document area.
#include <QPointer>

#include "portfolio/PortWindows.h"
#include "shell/ui/MdiWindowHost.h"

class QWidget;

namespace tw {

class TPortWindowHost : public TMdiWindowHost<TPortWindows, TPortEntryWindow, TPortReport> {
 public:
  // mainWindow is disabled while a run over many files goes on.
  TPortWindowHost(QMdiArea& area, QWidget& mainWindow);

  void EnableMainWindow(bool on) override;

 private:
  QPointer<QWidget> mainWindow_;
};

}  // namespace tw
