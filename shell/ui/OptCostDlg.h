#pragma once
// "Options: Tax Rates": the tax rates and the brokers' dealing costs.
#include "shell/CostOptionsHost.h"
#include "shell/ui/OptionsDialog.h"

namespace tw {

class TOptCostDlg : public TOptionsDialog {
  Q_OBJECT
 public:
  TOptCostDlg(TOptionsServices& services, QWidget* owner);

  TCostOptionsHost& Host() { return host_; }

 private:
  TCostOptionsHost host_;
};

}  // namespace tw
