/*
 * Opens, refreshes and closes the Portfolio's windows and runs the commands that concern the whole
 * Portfolio. Each window has a tag from 100 to 199 and its reference sits in refs_ at tag - 100;
 * Entry and Report turn a tag into a window, or null when it is not open. Opening goes through
 * RaiseOrCreate, then Maximise, then ShowContents. Changes to the data end in Refresh, which
 * updates the open windows, or closes them when no Portfolio file is loaded, and clears ReloadAll.
 */
#include "portfolio/PortSwitch.h"

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/WindowTags.h"
#include "controls/CommandStart.h"
#include "portfolio/RenameInPortfolioFiles.h"
#include "settings/OptOperation.h"

namespace tw {

namespace {

// The refresh and caption loops walk these two lists, so a new window's tag has to be entered in
// one of them to be kept up to date.
constexpr int kEntryTags[] = {wtPortfolioUpdate, wtEnterTransactions,  wtEnterDividends,
                              wtEnterSecurities, wtEnterSecurityTypes, wtEnterAssociatedFiles};
constexpr int kReportTags[] = {wtCurrentSummary,       wtHistoricSummary,  wtTransactionsReport,
                               wtDividendsReport,      wtSecuritiesReport, wtSecurityTypesReport,
                               wtAssociatedFilesReport};

// These bounds keep tag - 100 within 0..99 as an index into refs_.
constexpr bool IsPortfolioTag(int tag) { return tag >= 100 && tag <= 199; }

}  // namespace

TPortSwitch::TPortSwitch(TGenSwitch& gen, TPortfolio& portfolio, TPortWindows& windows,
                         TPortServices services)
    : Services(services), gen_(gen), portfolio_(portfolio), windows_(windows) {}

bool TPortSwitch::IsOpen(int tag) const {
  // The range test stands first so that a foreign tag never reaches refs_.
  return IsPortfolioTag(tag) && gen_.Windows.IsWindowOpen(refs_[tag - 100], tag);
}

// Looks the window up afresh at each call; callers test for null, which also covers a window
// closed in the meantime.
TPortEntryWindow* TPortSwitch::Entry(int tag) {
  return IsOpen(tag) ? windows_.EntryWindow(refs_[tag - 100]) : nullptr;
}

TPortReport* TPortSwitch::Report(int tag) {
  return IsOpen(tag) ? windows_.Report(refs_[tag - 100]) : nullptr;
}

void TPortSwitch::ReleaseWindow(int tag) {
  if (IsOpen(tag)) gen_.MainForm->ReleaseWindow(refs_[tag - 100]);
}

// --- Opening and raising windows.

// Commands that arrive while the program closes open nothing.
bool TPortSwitch::MayOpen(int tag) {
  // The window limit is checked last, so it is not asked for a window that could not open anyway.
  return !gen_.Closing && windows_.Offers(tag) && gen_.Windows.CheckWindowLimit();
}

// True means the window is open and the caller may go on to maximise it. A failed creation is
// noticed by asking IsOpen again.
bool TPortSwitch::RaiseOrCreate(int tag) {
  if (!MayOpen(tag)) return false;
  TWindowRef& ref = refs_[tag - 100];
  if (IsOpen(tag)) {
    // An open window about to be maximised is emptied first; the callers end with ShowContents,
    // which brings the contents back.
    if (TPortEntryWindow* window = Entry(tag); window && !windows_.IsMaximised(ref))
      window->HideContents();
    return true;
  }
  ref = windows_.Create(tag);
  return IsOpen(tag);
}

void TPortSwitch::OpenEntryWindow(int tag) {
  if (!RaiseOrCreate(tag)) return;
  windows_.Maximise(refs_[tag - 100]);
  if (TPortEntryWindow* window = Entry(tag)) window->ShowContents();
}

void TPortSwitch::OpenPriceUpdate(int view) {
  // A view other than 1 counts as prices, so 7 opens view 0.
  if (view != 1) view = 0;
  if (!RaiseOrCreate(wtPortfolioUpdate)) return;
  windows_.Maximise(refs_[wtPortfolioUpdate - 100]);
  auto* window = dynamic_cast<TPortUpdateWindow*>(Entry(wtPortfolioUpdate));
  if (!window) return;
  // Switching again to the view it already shows fills it afresh.
  if (window->View() != view) window->SwitchView(view);
  window->SwitchView(view);
  window->ShowContents();
}

void TPortSwitch::OpenPortfolioUpdate() { OpenPriceUpdate(0); }
void TPortSwitch::OpenTransactions() { OpenEntryWindow(wtEnterTransactions); }
void TPortSwitch::OpenDividends() { OpenEntryWindow(wtEnterDividends); }
void TPortSwitch::OpenSecurities() { OpenEntryWindow(wtEnterSecurities); }
void TPortSwitch::OpenSecurityTypes() { OpenEntryWindow(wtEnterSecurityTypes); }

void TPortSwitch::OpenAssocFiles(bool bankFiles, bool keepShownList) {
  auto assocWindow = [this] {
    return dynamic_cast<TPortAssocFilesWindow*>(Entry(wtEnterAssociatedFiles));
  };
  if (keepShownList) {
    // The list on show overrides bankFiles; with no window open the answer is false, which selects
    // the portfolios list.
    const TPortAssocFilesWindow* shown = assocWindow();
    bankFiles = shown && shown->ShowsBankList();
  }
  // Has to be read before RaiseOrCreate, after which the window is open in either case.
  const bool wasOpen = IsOpen(wtEnterAssociatedFiles);
  if (!RaiseOrCreate(wtEnterAssociatedFiles)) return;
  // A window just made gets its list before it is maximised; one that was open keeps its old list
  // until after that.
  if (TPortAssocFilesWindow* made = assocWindow(); made && !wasOpen) made->SelectList(bankFiles);
  windows_.Maximise(refs_[wtEnterAssociatedFiles - 100]);
  if (TPortAssocFilesWindow* window = assocWindow()) {
    window->SelectList(bankFiles);
    window->ShowContents();
  }
}

void TPortSwitch::OpenAssocPortfolios() { OpenAssocFiles(false, false); }
void TPortSwitch::OpenAssocBanks() { OpenAssocFiles(true, false); }
void TPortSwitch::OpenAssocFilesAsShown() { OpenAssocFiles(false, true); }

// --- Refreshing.

void TPortSwitch::RefreshOrClose(bool closeTransactionReports) {
  // Without a loaded file there is nothing to show, so the kind's windows are closed instead of
  // refreshed.
  if (Current(fkPortfolio).Loaded) {
    RefreshEntryWindows();
    RefreshReports(closeTransactionReports);
  } else {
    gen_.Windows.ReleaseWindowsOfKind(fkPortfolio);
  }
  // Cleared last, so that the flag still stands while the windows refresh, and cleared on both
  // paths, since MarkChanged in the price model does nothing while it is set.
  ReloadAll = false;
}

void TPortSwitch::Refresh() { RefreshOrClose(false); }
// After a load the transactions and dividends reports are closed rather than rebuilt; the other
// open reports are rebuilt.
void TPortSwitch::RefreshAfterLoad() { RefreshOrClose(true); }

void TPortSwitch::RefreshEntryWindows() {
  for (int tag : kEntryTags)
    if (TPortEntryWindow* window = Entry(tag)) window->RefreshFromPortfolio();
}

// Clears the marks in every security, shown or hidden, and leaves TargetMark as it is. The file is
// not reported as modified.
void TPortSwitch::ClearStopLossMarks() {
  TSecurities& securities = portfolio_.Securities;
  for (int n = 1; n <= securities.Count(); ++n) securities.Rec(n).StopMark = 0;
  RefreshEntryWindows();
}

void TPortSwitch::ApplyShowAllSecurities() {
  if (auto* window = dynamic_cast<TPortUpdateWindow*>(Entry(wtPortfolioUpdate)))
    window->ApplyShowAllSecurities();
}

void TPortSwitch::RefreshPortfolioUpdate() {
  if (TPortEntryWindow* window = Entry(wtPortfolioUpdate)) window->RefreshFromPortfolio();
}

void TPortSwitch::RefreshReports(bool closeTransactionReports) {
  for (int tag : kReportTags) {
    const bool transactionReport = tag == wtTransactionsReport || tag == wtDividendsReport;
    if (closeTransactionReports && transactionReport)
      ReleaseWindow(tag);
    else if (TPortReport* report = Report(tag))
      report->RebuildReport();
  }
}

void TPortSwitch::RefreshCaptions() {
  for (int tag : kEntryTags)
    if (TPortEntryWindow* window = Entry(tag)) window->UpdateCaption();
  for (int tag : kReportTags)
    if (TPortReport* report = Report(tag)) report->UpdateCaption();
}

void TPortSwitch::ApplyReportFonts() {
  // Refreshes the presentation alone, without rebuilding the reports.
  for (int tag : kReportTags)
    if (TPortReport* report = Report(tag)) report->RefreshPresentation();
}

void TPortSwitch::ApplySmartScroll() {
  for (int tag : kReportTags)
    if (TPortReport* report = Report(tag)) report->ApplySmartScrolling();
}

// Does nothing unless the Securities window is open; it does not open it.
void TPortSwitch::SelectSecurityInWindow(const std::string& name, const std::string& code) {
  if (auto* window = dynamic_cast<TPortSecuritiesWindow*>(Entry(wtEnterSecurities)))
    window->SelectSecurity(name, code);
}

// --- Portfolio-wide commands.

void TPortSwitch::SetPortfolioCurrency() {
  if (!Services.Currency) return;
  const std::optional<TCurrencyRec> edited =
      Services.Currency->Execute(portfolio_.Currencies.Base());
  if (!edited) return;
  // Base() gives access to the stored record, so the edited currency replaces it in place. Cancel
  // has returned before this and leaves the file unmodified.
  portfolio_.Currencies.Base() = *edited;
  gen_.FileModified(fkPortfolio);
  if (TPortEntryWindow* securities = Entry(wtEnterSecurities)) securities->RefreshFromPortfolio();
  Refresh();
}

// A copy is a bulk change: the windows reload in full, and the refresh
// clears the flag again so that later edits mark the file modified.
void TPortSwitch::CopyFromFile() {
  if (!Services.CopyFromFile || !Services.CopyFromFile->Execute()) return;
  ReloadAll = true;
  Refresh();
  gen_.FileModified(fkPortfolio);
}

void TPortSwitch::CheckPortfolioNames(int check) {
  if (Services.NameChecks) Services.NameChecks->Execute(check);
}

void TPortSwitch::CheckPricesCopied() {
  // All tests come before the window opens, so it is not brought up when there is nothing to ask.
  if (!MiscOper.UpdateCompanies || !Services.PriceCopies ||
      !Services.PriceCopies->PricesNotCopied())
    return;
  OpenPortfolioUpdate();
  // Looked up again because opening may have been refused; then no question is asked.
  if (auto* window = dynamic_cast<TPortUpdateWindow*>(Entry(wtPortfolioUpdate)))
    window->AskCopyPrices();
}

void TPortSwitch::RenameInPortfolioFiles(int kind, const std::string& oldName,
                                         const std::string& newName) {
  TRenameCounts counts;
  bool ran = false;
  {
    // The main window comes back and the progress box goes also when the
    // run ends by an exception.
    struct TRunScope {
      TGenSwitch& gen;
      TPortWindows& windows;
      ~TRunScope() {
        windows.EnableMainWindow(true);
        gen.HideEnterNamesDlg();
      }
    } scope{gen_, windows_};
    // The scope object already exists here, so an exception from any later step still enables the
    // main window again.
    windows_.EnableMainWindow(false);
    gen_.ShowEnterNamesDlg();
    // Declared after the scope object and therefore destroyed before it: the progress box is gone
    // when the main window is enabled. It stays null while no maker is bound.
    std::unique_ptr<TCheckProgress> progress;
    if (Services.MakeProgress) progress = Services.MakeProgress("Update Portfolio files");
    // An earlier run's Cancel does not stop this one before its first file.
    TCommandStart start(0, progress.get());
    ran = RenameInPortfolioFolder(gen_, portfolio_, kind, oldName, newName, counts, start.Run());
    if (ran) Refresh();
  }
  // Shown after the block has ended, so the message appears over an enabled main window. A run
  // that returned false gives neither refresh nor message.
  if (ran)
    TaskMsgDlg("Update Portfolio files", RenameCountsText(counts), false, MsgKind::Information,
               mbOK);
}

// Answers whether a command can be offered: window commands ask windows_, the others test whether
// their service is bound. Closing and the window limit are not looked at here; MayOpen tests them
// when the command runs.
bool TPortSwitch::Offers(TPortCall call) const {
  using P = TPortCall;
  switch (call) {
    case P::OpenPriceUpdate:
    case P::OpenPortfolioUpdate:
      return windows_.Offers(wtPortfolioUpdate);
    case P::OpenTransactions:
      return windows_.Offers(wtEnterTransactions);
    case P::OpenDividends:
      return windows_.Offers(wtEnterDividends);
    case P::OpenSecurities:
    case P::ActiveNameSecurities:
      return windows_.Offers(wtEnterSecurities);
    case P::OpenSecurityTypes:
      return windows_.Offers(wtEnterSecurityTypes);
    case P::OpenAssocFilesAsShown:
    case P::OpenAssocPortfolios:
    case P::OpenAssocBanks:
      return windows_.Offers(wtEnterAssociatedFiles);
    case P::SetPortfolioCurrency:
      return Services.Currency != nullptr;
    case P::OpenCurrentSummary:
      return windows_.Offers(wtCurrentSummary);
    case P::OpenHistoricSummary:
      return windows_.Offers(wtHistoricSummary);
    case P::OpenTransactionsReport:
    case P::ActiveNameTransactions:
      return windows_.Offers(wtTransactionsReport);
    case P::OpenDividendsReport:
    case P::ActiveNameDividends:
      return windows_.Offers(wtDividendsReport);
    case P::OpenSecuritiesReport:
      return windows_.Offers(wtSecuritiesReport);
    case P::OpenSecurityTypesReport:
      return windows_.Offers(wtSecurityTypesReport);
    case P::OpenAssocFilesReport:
      return windows_.Offers(wtAssociatedFilesReport);
    case P::SpecifyActiveReport:
      return Services.Specify != nullptr;
    case P::CheckPortfolioNames:
      return Services.NameChecks != nullptr;
    case P::StartPracticePortfolio:
      return Services.PracticeWizard != nullptr;
  }
  // Reached by a call without a case above, which is then not offered. As the switch has no
  // default, compilers can warn about a forgotten enumerator.
  return false;
}

}  // namespace tw
