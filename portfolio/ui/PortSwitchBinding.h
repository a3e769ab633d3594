#pragma once
// The running program's Portfolio controller: made once the main window
// exists, bound as the service object's Portfolio controller and as the
// target of the main window's Portfolio commands, and unbound from both
// when it goes. The windows of each tag and the dialogs are bound as the
// program gains them; until then their commands stay disabled.
#include "portfolio/PortSwitch.h"
#include "portfolio/ui/CopyFromFileDialog.h"
#include "portfolio/ui/PortCurrencyDialog.h"
#include "portfolio/ui/PortWindowHost.h"
#include "portfolio/ui/PracticePortfolioWizard.h"

namespace tw {

class MainWindow;

class TPortSwitchBinding {
 public:
  explicit TPortSwitchBinding(MainWindow& window);
  ~TPortSwitchBinding();
  TPortSwitchBinding(const TPortSwitchBinding&) = delete;
  TPortSwitchBinding& operator=(const TPortSwitchBinding&) = delete;

  TPortWindowHost& Windows() { return windows_; }
  TPortSwitch& Switch() { return switch_; }

 private:
  MainWindow& window_;
  TPortWindowHost windows_;
  TPortSwitch switch_;
  TPortCurrencyDialogQt currency_;
  TCopyFromFileDialogQt copy_;
  TPracticePortfolioWizardQt practice_;
};

}  // namespace tw
