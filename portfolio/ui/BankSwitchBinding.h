#pragma once
// The running program's Bank controller: made once the main window
// exists, bound as the service object's Bank controller and as the target
// of the main window's Bank commands, and unbound from both when it goes.
// It binds the Bank windows (301, 302, 321, 322) with their dialogs.
#include "portfolio/BankSwitch.h"
#include "portfolio/ui/BankCurrencyDialog.h"
#include "portfolio/ui/BankReportDlg.h"
#include "portfolio/ui/BankWindowHost.h"

namespace tw {

class MainWindow;

class TBankSwitchBinding {
 public:
  explicit TBankSwitchBinding(MainWindow& window);
  ~TBankSwitchBinding();
  TBankSwitchBinding(const TBankSwitchBinding&) = delete;
  TBankSwitchBinding& operator=(const TBankSwitchBinding&) = delete;

  TBankWindowHost& Windows() { return windows_; }
  TBankSwitch& Switch() { return switch_; }

 private:
  void BindWindows();

  MainWindow& window_;
  TBankWindowHost windows_;
  TBankSwitch switch_;
  TBankCurrencyDialogQt currency_;
  TBankSpecifyDialogQt specify_;
};

}  // namespace tw
