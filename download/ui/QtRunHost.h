#pragma once
// Runs a connection or download run on the Qt loop without a window: the
// host of unattended runs in the program. Its loop ticks the run once a
// second and returns when the run has finished; a run that stops on a
// failure is cancelled, as nobody is there to press Cancel. The windows
// that show runs are hosts of their own.
#include "download/RunHost.h"

namespace tw {

class TQtRunHost : public TRunHost {
 public:
  void Show(TRun& run) override;
};

}  // namespace tw
