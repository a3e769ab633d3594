#pragma once
// The Portfolio controller: the one object through which the rest of the
// program opens, raises, refreshes and re-captions the windows of the
// current Portfolio file (entry windows 101 to 107, reports 121 to 130),
// runs the reports' Specify dialogs, and carries the Portfolio-wide
// commands. It keeps no Portfolio data of its own.
//
// Windows are made through TPortWindows and known by one reference per
// tag, trusted only while the window registry confirms an open child
// window with that tag; a tag whose window the program does not have yet
// is not offered, and its commands stay disabled. Everything it does is a
// no-op once the program is closing, since the registry then reports no
// window open.
#include <array>
#include <string>

#include "data/Portfolio.h"
#include "portfolio/PortServices.h"
#include "portfolio/PortWindows.h"
#include "portfolio/UpdatePortPrices.h"
#include "services/Controllers.h"
#include "services/GenSwitch.h"
#include "shell/PortCommands.h"

namespace tw {

class TPortSwitch : public TPortController, public TPortCommands {
 public:
  TPortSwitch(TGenSwitch& gen, TPortfolio& portfolio, TPortWindows& windows,
              TPortServices services = {});

  // --- Opening and raising windows.
  void OpenPriceUpdate(int view) override;
  void OpenPortfolioUpdate() override;
  void OpenTransactions() override;
  void OpenDividends() override;
  void OpenSecurities() override;
  void OpenSecurityTypes() override;
  // On the Portfolio files (bankFiles false) or the Bank files; with
  // keepShownList the open window's list is kept (Portfolio files when the
  // window is not open).
  void OpenAssocFiles(bool bankFiles, bool keepShownList);
  void OpenAssocPortfolios() override;
  void OpenAssocBanks() override;
  void OpenAssocFilesAsShown() override;

  // A report that is not open is made (it builds itself); one open but not
  // maximised is only maximised; one open and maximised re-runs its
  // Specify dialog when the sender counts as a button, and is rebuilt on
  // OK. The current summary also counts a call without a sender.
  void OpenReport(int tag, TClickSender sender);
  void OpenCurrentSummary(TClickSender sender) override;
  void OpenHistoricSummary(TClickSender sender) override;
  void OpenTransactionsReport(TClickSender sender) override;
  void OpenDividendsReport(TClickSender sender) override;
  void OpenSecuritiesReport(TClickSender sender) override;
  void OpenAssocFilesReport(TClickSender sender) override;
  // The same without a sender.
  void OpenCurrentSummary() override;
  void OpenHistoricSummary() override;
  void OpenTransactionsReport() override;
  void OpenDividendsReport() override;
  // Report 127 has no Specify dialog: maximised when open, else made.
  void OpenSecurityTypesReport() override;
  // The transactions and dividends windows' Report buttons: the report
  // opened as above, then limited to that security (0: all securities) and
  // rebuilt.
  void OpenTransactionsReportFor(TClickSender sender, int security);
  void OpenDividendsReportFor(TClickSender sender, int security);

  // --- Refreshing.
  // After a change of Portfolio data; RefreshAfterLoad closes the
  // transactions and dividends reports instead of rebuilding them. With
  // no Portfolio loaded both release every Portfolio window instead. Both
  // clear ReloadAll.
  void Refresh();
  void RefreshAfterLoad() override;
  void RefreshEntryWindows() override;
  void RefreshReports(bool closeTransactionReports) override;
  void RefreshCaptions() override;
  // Every security's stop-loss mark is cleared, then the entry windows
  // reload.
  void ClearStopLossMarks();
  // The Portfolio Update window, when open, takes the show-all option, or
  // reloads (for the total line).
  void ApplyShowAllSecurities();
  void RefreshPortfolioUpdate();
  // Every open report takes the presentation options, or the smart
  // scrolling option, again.
  void ApplyReportFonts() override;
  void ApplySmartScroll() override;
  // When the securities window is open, its cursor moves to the security.
  void SelectSecurityInWindow(const std::string& name, const std::string& code);

  // --- Reports.
  // Acts on the active window when it is one of the reports with a
  // Specify dialog.
  void SpecifyActiveReport() override;
  // Runs the report's Specify dialog; true on OK.
  bool SpecifyReport(int tag);
  // Prints or saves the active window when it is a Portfolio report.
  void SaveActiveReport(int mode, const std::string& fileName, int copies) override;

  // --- Portfolio-wide commands.
  void SetPortfolioCurrency() override;
  void CopyFromFile();
  void CheckPortfolioNames(int check) override;
  void StartPracticePortfolio() override;
  void ActiveNameSecurities() override;
  void ActiveNameTransactions() override;
  void ActiveNameDividends() override;
  void CheckPricesCopied() override;
  // Replaces a renamed file's name (kind 1 Portfolio, 2 Companies, 3 Bank)
  // in every Portfolio file of the Portfolio folder; see
  // portfolio/RenameInPortfolioFiles.h.
  void RenameInPortfolioFiles(int kind, const std::string& oldName,
                              const std::string& newName) override;

  // Copies the prices at date from the loaded Companies file (or, with
  // allCompanies, from every Companies file after the save question) into
  // the Portfolio file fileName of folder or every Portfolio file there,
  // through the Portfolio Update window, by Services.PriceUpdater; the
  // Companies file loaded before is loaded again and its prices window
  // raised.
  TUpdateFilesResult UpdatePortfoliosFromCompanies(const std::string& date, bool allCompanies,
                                                   bool allPortfolios, const std::string& fileName,
                                                   const std::string& folder);

  bool Offers(TPortCall call) const override;

  // The one-use dialogs, bound as the program gains them.
  TPortServices Services;

  // --- Names.
  // "Total:  ".
  static std::string TotalPrefix();
  // TotalPrefix and the current Portfolio file name.
  static std::string PortfolioTotalName();
  // Names under which no security is kept: those that begin with
  // TotalPrefix, and "rpi" and "cpi", without regard to case.
  static bool IsSpecialName(const std::string& name);
  // Record number (1-based) of the first security whose code is the given
  // code (when both have one), else whose name is the given name; exact
  // comparisons, since the names come from these same records. 0 when none.
  int IndexOfSecurity(const std::string& name, const std::string& code) const;
  // Current price of the first security called exactly name; -1 when none.
  double PriceOfName(const std::string& name) const;

 private:
  bool IsOpen(int tag) const;
  TPortEntryWindow* Entry(int tag);
  TPortReport* Report(int tag);
  void OpenReportFor(int tag, TClickSender sender, int security);
  // The window may be made or raised: the program is not closing, the
  // window is offered and the user did not cancel the window-limit
  // question.
  bool MayOpen(int tag);
  // Steps shared by the entry-window openers, up to the window made or
  // found; false when nothing is to be shown.
  bool RaiseOrCreate(int tag);
  void OpenEntryWindow(int tag);
  void ReleaseWindow(int tag);
  void RefreshOrClose(bool closeTransactionReports);
  // The security the main window's active name stands for, after asking
  // to open another file while it is not found; 0 when none.
  int FindActiveSecurity();
  void ShowActiveSecurityIn(int reportTag);
  bool ConfirmNewPracticePortfolio();

  TGenSwitch& gen_;
  TPortfolio& portfolio_;
  TPortWindows& windows_;
  // The window last made of each tag (index tag - 100).
  std::array<TWindowRef, 100> refs_{};
};

}  // namespace tw
