#pragma once
// The Bank file's windows (301, 302; reports 321, 322) as sub-windows of
// the main window's document area.
#include "portfolio/BankWindows.h"
#include "shell/ui/MdiWindowHost.h"

namespace tw {

class TBankWindowHost : public TMdiWindowHost<TBankWindows, TBankEntryWindow, TBankReport> {
 public:
  using TMdiWindowHost::TMdiWindowHost;
};

}  // namespace tw
