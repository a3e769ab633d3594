#pragma once
// The host of the program's attended runs: a connection run in "Connect
// to Internet", a download run in "Download from Internet", modal over the
// owner. Any other run goes to the windowless host.
#include "download/RunHost.h"

class QWidget;

namespace tw {

class TDialogRunHost : public TRunHost {
 public:
  explicit TDialogRunHost(QWidget* owner) : owner_(owner) {}

  void Show(TRun& run) override;

 private:
  QWidget* owner_;
};

}  // namespace tw
