#pragma once
// The Bank controller: the one object through which the rest of the
// program opens, raises, refreshes and re-captions the windows of the
// current Bank file (entry windows 301 and 302, reports 321 and 322), runs
// the bank Specify dialog, outputs the active bank report and edits the
// Bank file's currency. It keeps no Bank data of its own.
//
// Windows are made through TBankWindows and known by one reference per
// tag, trusted only while the window registry confirms an open child
// window with that tag. Everything it does is a no-op once the program is
// closing, since the registry then reports no window open.
#include <array>

#include "portfolio/BankWindows.h"
#include "services/Controllers.h"
#include "services/GenSwitch.h"
#include "shell/BankCommands.h"

namespace tw {

class TBankAccount;

class TBankSwitch : public TBankController, public TBankCommands {
 public:
  TBankSwitch(TGenSwitch& gen, TBankAccount& account, TBankWindows& windows,
              TBankServices services = {});

  TBankServices Services;

  // --- Opening and raising windows.
  void OpenTransactions() override;
  void OpenCategories() override;
  // Made when not open; maximised when open but not maximised; when open
  // and maximised, a sender that counts as a button re-runs the Specify
  // dialog and the report is rebuilt on OK.
  void OpenTransactionsReport(TClickSender sender) override;
  void OpenTransactionsReport() override { OpenTransactionsReport(TClickSender::None); }
  void OpenCategoriesReport() override;

  // --- Refreshing.
  // With a Bank file loaded the entry windows reload and the reports are
  // rebuilt; without one every window 300 to 399 goes. Clears ReloadAll.
  void Refresh() override;
  void RefreshEntryWindows();
  void RefreshReports();
  void RefreshCaptions() override;

  // --- Reports.
  // Only with report 321 active; rebuilt on OK.
  void SpecifyActiveReport() override;
  bool SpecifyTransactionsReport();
  void SaveActiveReport(int mode, const std::string& path, int copies) override;
  void ApplyReportFonts() override;
  void ApplySmartScroll() override;

  // "Set Currency" in Bank mode; OK marks the Bank file modified, even
  // with the values unchanged, and refreshes.
  void SetBankCurrency() override;

  bool Offers(TBankCall call) const override;

 private:
  bool IsOpen(int tag) const;
  TBankEntryWindow* Entry(int tag);
  TBankReport* Report(int tag);
  TWindowRef& Ref(int tag) { return refs_[tag - 300]; }
  bool MayOpen(int tag);
  void OpenEntryWindow(int tag);

  TGenSwitch& gen_;
  TBankAccount& account_;
  TBankWindows& windows_;
  // The window last made of each tag (index tag - 300).
  std::array<TWindowRef, 100> refs_{};
};

}  // namespace tw
