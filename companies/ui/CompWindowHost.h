#pragma once
// The Companies windows (201, 202; reports 221, 222) as sub-windows of the
// main window's document area.
#include "companies/CompWindows.h"
#include "shell/ui/MdiWindowHost.h"

namespace tw {

class TCompWindowHost : public TMdiWindowHost<TCompWindows, TCompEntryWindow, TCompReport> {
 public:
  using TMdiWindowHost::TMdiWindowHost;
};

}  // namespace tw
