#pragma once
// The running program's Companies controller: made once the main window
// exists, bound as the service object's Companies controller and as the
// target of the main window's Companies commands, with the shared name
// picker of the item dialogs, the Open File dialog's "Select name..." and
// the import of a handed price history or chart screen;
// unbound from all of them when it goes. The windows of each tag are bound
// into Windows() as the program gains them, the dialogs and the chart
// subsystem into Switch().Services; until then their commands stay
// disabled.
#include <QPointer>
#include <memory>

#include "companies/CompSwitch.h"
#include "companies/CopyPricesImport.h"
#include "companies/ui/CompDialogHost.h"
#include "companies/ui/CompWindowHost.h"
#include "companies/ui/CopyNamesDialogQt.h"
#include "companies/ui/GetNameDlg.h"
#include "companies/ui/NameCheckDialogs.h"
#include "companies/ui/UpdateCompPricesRuns.h"

namespace tw {

class MainWindow;

class TCompSwitchBinding {
 public:
  explicit TCompSwitchBinding(MainWindow& window);
  ~TCompSwitchBinding();
  TCompSwitchBinding(const TCompSwitchBinding&) = delete;
  TCompSwitchBinding& operator=(const TCompSwitchBinding&) = delete;

  TCompWindowHost& Windows() { return windows_; }
  TCompSwitch& Switch() { return switch_; }

 private:
  MainWindow& window_;
  TCompWindowHost windows_;
  TCompDialogHost dialogs_;
  TCompSwitch switch_;
  TNameCheckDialogs nameChecks_;
  // A handed price history's copy and chart, a handed screen's plot.
  TCopyPricesImport import_;
  // The one picker the Security and Transaction dialogs share; the main
  // window owns it.
  QPointer<TGetNameDlg> picker_;
  TCopyNamesDialogQt copyNames_;
  std::unique_ptr<TCompPricesUpdates> updates_;
};

}  // namespace tw
