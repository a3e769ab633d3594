#pragma once
// The host of the program's connection and download runs: a run somebody
// watches shows in its dialog over the main window, one in a run nobody
// watches (BatchMode) runs without a window.
#include <QPointer>
#include <QWidget>

#include "download/RunHost.h"

namespace tw {

class TProgramRunHost : public TRunHost {
 public:
  explicit TProgramRunHost(QWidget* owner) : owner_(owner) {}

  void Show(TRun& run) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tw
