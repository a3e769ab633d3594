#pragma once
// The child windows of the current Bank file as the Bank controller sees
// them, and the dialogs it runs for one use. The controller keeps one
// reference per window tag and trusts it only while the window registry
// says it is an open child window with that tag; everything else goes
// through these interfaces, so the controller runs headless against fakes.
#include <optional>
#include <string>

#include "base/Wiring.h"
#include "portfolio/CurrencyForm.h"
#include "services/MainFormPort.h"

namespace tw {

// An entry window (301 transactions, 302 categories).
class TBankEntryWindow {
 public:
  virtual ~TBankEntryWindow() = default;
  // Before an open window is raised while it is not maximised.
  virtual void PrepareRaise() {}
  // After the window was made or raised and maximised: sort mode off,
  // commands and status up to date, the grid focused.
  virtual void FinishRaise() = 0;
  // Reloads from the Bank file in memory.
  virtual void RefreshFromBankFile() = 0;
  virtual void UpdateCaption() = 0;
};

// A bank report window (321, 322).
class TBankReport {
 public:
  virtual ~TBankReport() = default;
  virtual void RebuildReport() = 0;
  virtual void UpdateCaption() = 0;
  // Stamped from the report layout options and the Bank file; see
  // TReportWindow::PrintOrSave.
  virtual void PrintOrSave(int mode, const std::string& fileName, int copies) = 0;
  // The presentation options again, then a redraw.
  virtual void RefreshPresentation() = 0;
  virtual void ApplySmartScrolling() = 0;
};

// Makes and moves the windows. A tag whose window this program does not
// have is not offered, and the controller leaves it alone.
class TBankWindows {
 public:
  virtual ~TBankWindows() = default;
  virtual bool Offers(int tag) const = 0;
  // Makes the window of an offered tag as a shown child of the main
  // window carrying the tag; its reference, or 0 when none was made.
  virtual TWindowRef Create(int tag) = 0;
  virtual bool IsMaximised(TWindowRef window) const = 0;
  virtual void Maximise(TWindowRef window) = 0;
  virtual TBankEntryWindow* EntryWindow(TWindowRef window) = 0;
  virtual TBankReport* Report(TWindowRef window) = 0;
};

// "Set Currency" in Bank mode: the edited name and symbol on OK.
class TBankCurrencyDialog {
 public:
  virtual ~TBankCurrencyDialog() = default;
  virtual std::optional<TCurrencyValues> Execute(const TCurrencyValues& values) = 0;
};

// "Specify Bank Transactions Report", which stores the choices itself;
// true on OK.
class TBankSpecifyDialog {
 public:
  virtual ~TBankSpecifyDialog() = default;
  virtual bool Execute() = 0;
};

struct TBankServices {
  TPort<TBankCurrencyDialog> Currency;
  TPort<TBankSpecifyDialog> Specify;

  void RegisterPoints(TWiring& wiring) {
    wiring.Add("BankServices.Currency", Currency);
    wiring.Add("BankServices.Specify", Specify);
  }
};

}  // namespace tw
