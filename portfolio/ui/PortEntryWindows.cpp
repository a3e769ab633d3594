/*
 * Builds the Portfolio entry window that belongs to a tag and connects it to the rest of the
 * program. MakePortEntryWindow picks a maker, which creates the window over Portfolio(), hooks its
 * model to the shared refresh and fills in the window's command hooks. The hooks hold the switch,
 * the dispatcher and the owner by reference or pointer, so these must outlive the windows. Several
 * commands are hooked up only when the switch, a service or the dispatcher offers them. The owner
 * is handed to the dialogs, not to the windows' constructors.
 */
#include "portfolio/ui/PortEntryWindows.h"

#include "base/FileKinds.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/ui/AssocFileDlg.h"
#include "portfolio/ui/CopyNamesDlg.h"
#include "portfolio/ui/DividendDlg.h"
#include "portfolio/ui/EnterAssocFiles.h"
#include "portfolio/ui/EnterDividends.h"
#include "portfolio/ui/EnterInstruments.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "portfolio/ui/EnterSecurities.h"
#include "portfolio/ui/EnterTransactions.h"
#include "portfolio/ui/InstrumentDlg.h"
#include "portfolio/ui/PortEntryPopup.h"
#include "portfolio/ui/PortWindowHost.h"
#include "portfolio/ui/SecurityDlg.h"
#include "portfolio/ui/TransactionDlg.h"
#include "settings/MasterFiles.h"
#include "shell/CommandDispatcher.h"
#include "shell/ui/FilePopupItems.h"

namespace tw {
namespace {

// Turns the flag a window passes to OnReport into the sender the switch expects: true for the
// button, false for the menu.
TClickSender SenderOf(bool button) { return button ? TClickSender::Button : TClickSender::Menu; }

// What every Portfolio entry window shares: the popup, and a change made in
// it refreshes every Portfolio window.
void Join(TEntryWindow& window, TPortSwitch& portSwitch, TCommandDispatcher& dispatcher,
          int reportItem) {
  AttachPortPopup(window, dispatcher, reportItem);
  // Goes through the switch rather than the one window, since a change here can alter what the
  // others show.
  window.Model().Hooks.RefreshKind = [&portSwitch] { portSwitch.Refresh(); };
}

// Does not use Join: this window gets the refresh hook and the file items, but not the Entries and
// Reports submenus or the Ctrl+R report item.
QWidget* MakePortfolioUpdate(TPortSwitch& portSwitch, TCommandDispatcher& dispatcher,
                             TUpdateThesePrices& updatePrices) {
  auto* window = new TEnterPortPrices(Portfolio(), updatePrices);
  window->Model().Hooks.RefreshKind = [&portSwitch] { portSwitch.Refresh(); };
  AddFilePopupItems(window->Popup(), window, dispatcher, fkPortfolio);
  // The totals file is chosen on the file-information page.
  if (dispatcher.Available(TCommandId::OptOperFileInformation))
    window->OnFileOptions = [&dispatcher] {
      // Runs the options page through the dispatcher, the same object that was asked above whether
      // the command is available.
      dispatcher.Execute(TCommandId::OptOperFileInformation);
    };
  // When the switch does not offer the summary, OnReport stays unset.
  if (portSwitch.Offers(TPortCall::OpenCurrentSummary))
    window->OnReport = [&portSwitch](bool button) {
      portSwitch.OpenCurrentSummary(SenderOf(button));
    };
  // The pointer is copied into the hook, so a service put in its place later would not be used by
  // this window.
  if (TCompaniesFilesUpdate* update = portSwitch.Services.UpdateCompanies)
    window->OnUpdateCompanies = [update] { update->UpdateCompaniesFiles(); };
  return window;
}

// Securities need the name lists twice: for the window itself and for the dialog that picks names.
QWidget* MakeSecurities(TPortSwitch& portSwitch, TCommandDispatcher& dispatcher,
                        TSelectedList& lists, QWidget* owner) {
  TPortfolio& portfolio = Portfolio();
  auto* window = new TEnterSecurities(portfolio, lists);
  // The source a name was last picked from, OK or Cancel, is where the
  // next picker and the price update dialogs start.
  window->Securities().Dialog = [owner, &portfolio, &lists](TItemMode mode,
                                                            const TSecurityRec& record) {
    // The dialog starts from the shared source and returns a record only on OK, but a source in
    // either case. That is why the source is stored before the record is looked at.
    auto edited = RunSecurityDlg(owner, mode, record, MasterFiles.ChosenSource, portfolio, lists);
    MasterFiles.ChosenSource = edited.Source;
    return edited.Record;
  };
  // The report hook may follow this call, as the popup item reads it only when clicked.
  Join(*window, portSwitch, dispatcher, priSecurities);
  window->OnReport = [&portSwitch](bool button) {
    portSwitch.OpenSecuritiesReport(SenderOf(button));
  };
  // Without the service OnCopy stays unset.
  if (portSwitch.Services.CopyFromFile)
    window->OnCopy = [&portSwitch] { portSwitch.CopyFromFile(); };
  return window;
}

// Transactions can also post to the bank, so the window takes the bank account and the posting
// journal besides the portfolio.
QWidget* MakeTransactions(TPortSwitch& portSwitch, TCommandDispatcher& dispatcher,
                          TBankPostingJournal& postings, TSelectedList& lists, QWidget* owner) {
  TPortfolio& portfolio = Portfolio();
  auto* window = new TEnterTransactions(portfolio, BankAccount(), postings);
  window->Transactions().Dialog = [owner, &portfolio, &lists](TItemMode mode,
                                                              const TTransactionRec& record) {
    auto edited =
        RunTransactionDlg(owner, mode, record, MasterFiles.ChosenSource, portfolio, lists);
    // Stored on Cancel too, as for securities, so both dialogs share one starting source.
    MasterFiles.ChosenSource = edited.Source;
    return edited.Record;
  };
  Join(*window, portSwitch, dispatcher, priTransactions);
  // The report shows the highlighted transaction's security; the blank
  // row shows every security.
  if (portSwitch.Offers(TPortCall::OpenTransactionsReport))
    window->OnReport = [&portSwitch, &portfolio, window](bool button) {
      // Read at the click, so the report follows the highlight. RecordAt maps the grid position to
      // a record number, with 0 for no record, and Rec must not be asked for that. Record 5, for
      // example, passes on the Security of Rec(5), while 0 passes security 0.
      const int record = window->Transactions().RecordAt(window->Model().CurrentPos());
      portSwitch.OpenTransactionsReportFor(
          SenderOf(button), record ? portfolio.Transactions.Rec(record).Security : 0);
    };
  // Setting the hook is what lets the window enable its item for the cost rates; its
  // UpdateCommands tests it.
  if (dispatcher.Available(TCommandId::OptCostDealingCosts))
    window->OnCostRates = [&dispatcher] { dispatcher.Execute(TCommandId::OptCostDealingCosts); };
  return window;
}

// Takes no name lists, unlike the makers for securities and transactions: the dividend dialog is
// given only the portfolio and leaves ChosenSource alone.
QWidget* MakeDividends(TPortSwitch& portSwitch, TCommandDispatcher& dispatcher,
                       TBankPostingJournal& postings, QWidget* owner) {
  TPortfolio& portfolio = Portfolio();
  auto* window = new TEnterDividends(portfolio, BankAccount(), postings);
  window->Dividends().Dialog = [owner, &portfolio](TItemMode mode, const TDividendEntry& entry) {
    return RunDividendDlg(owner, mode, entry, portfolio);
  };
  Join(*window, portSwitch, dispatcher, priDividends);
  // The report shows the highlighted dividend's security; the blank row
  // shows every security.
  if (portSwitch.Offers(TPortCall::OpenDividendsReport))
    window->OnReport = [&portSwitch, &portfolio, window](bool button) {
      // Here the position itself is the record number, with no mapping as for transactions.
      const int pos = window->Model().CurrentPos();
      // Records count from 1. With three dividends, positions 1 to 3 give their security, while 0
      // and 4 give 0 without touching Rec.
      const bool onDividend = pos >= 1 && pos <= portfolio.Dividends.Count();
      portSwitch.OpenDividendsReportFor(SenderOf(button),
                                        onDividend ? portfolio.Dividends.Rec(pos).Security : 0);
    };
  // Left unset when the dispatcher cannot run the tax rates command.
  if (dispatcher.Available(TCommandId::OptCostTaxRates))
    window->OnTaxRates = [&dispatcher] { dispatcher.Execute(TCommandId::OptCostTaxRates); };
  return window;
}

QWidget* MakeSecurityTypes(TPortSwitch& portSwitch, TCommandDispatcher& dispatcher,
                           QWidget* owner) {
  TPortfolio& portfolio = Portfolio();
  auto* window = new TEnterInstruments(portfolio);
  // The dialog checks against the portfolio's own list of types, reached by reference, so it sees
  // types added since the window was made.
  window->Types().Dialog = [owner, &portfolio](TItemMode mode, const TInstrumentRec& record) {
    return RunInstrumentDlg(owner, mode, record, portfolio.Instruments);
  };
  Join(*window, portSwitch, dispatcher, priSecurityTypes);
  // The flag is dropped because this report call takes no sender.
  window->OnReport = [&portSwitch](bool) { portSwitch.OpenSecurityTypesReport(); };
  OfferCopyFromFile(*window, ckSecurityTypes, owner);
  return window;
}

// One window serves both kinds of associated file; the bank flag that comes with each dialog call
// tells them apart.
QWidget* MakeAssocFiles(TPortSwitch& portSwitch, TCommandDispatcher& dispatcher, QWidget* owner) {
  TPortfolio& portfolio = Portfolio();
  auto* window = new TEnterAssocFiles(portfolio);
  window->Files().Dialog = [owner, &portfolio](TItemMode mode, bool bank,
                                               const TAssocFile& record) {
    // The flag has to choose the list and be passed on as well, so that the dialog works on the
    // list that matches its kind.
    return RunAssocFileDlg(owner, mode, record,
                           bank ? portfolio.BankFiles : portfolio.PortfolioFiles, bank);
  };
  Join(*window, portSwitch, dispatcher, priAssocFiles);
  window->OnReport = [&portSwitch](bool button) {
    portSwitch.OpenAssocFilesReport(SenderOf(button));
  };
  return window;
}

}  // namespace

// Gives back a new window made without a parent argument, so placing and freeing it falls to the
// caller. Each call makes another one; nothing here looks for a window already open.
QWidget* MakePortEntryWindow(int tag, TPortSwitch& portSwitch, TCommandDispatcher& dispatcher,
                             TBankPostingJournal& postings, TSelectedList& lists,
                             TUpdateThesePrices& updatePrices, QWidget* owner) {
  switch (tag) {
    case wtPortfolioUpdate:
      return MakePortfolioUpdate(portSwitch, dispatcher, updatePrices);
    case wtEnterTransactions:
      return MakeTransactions(portSwitch, dispatcher, postings, lists, owner);
    case wtEnterDividends:
      return MakeDividends(portSwitch, dispatcher, postings, owner);
    case wtEnterSecurities:
      return MakeSecurities(portSwitch, dispatcher, lists, owner);
    case wtEnterSecurityTypes:
      return MakeSecurityTypes(portSwitch, dispatcher, owner);
    case wtEnterAssociatedFiles:
      return MakeAssocFiles(portSwitch, dispatcher, owner);
  }
  // A tag outside the cases above gives nullptr, which the caller has to test for.
  return nullptr;
}

}  // namespace tw
