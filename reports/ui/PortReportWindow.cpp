/*
 * Makes the Portfolio report windows, each from a descriptor and a function that builds its
 * content. That function fetches the shared PortReportChoices() at every build, so answers stored
 * by a Specify dialog take effect at the next rebuild without the window being told of them.
 * Reports with a scope first reset part of their choices for the new window, and resolve them
 * against the portfolio before each build. JoinPortReport then connects each window to Specify,
 * the presentation options and the popup menus.
 */
#include "reports/ui/PortReportWindow.h"

#include "base/FileKinds.h"
#include "base/WindowTags.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "portfolio/PortSwitch.h"
#include "reports/CurrentSummaryReport.h"
#include "reports/DividendsReport.h"
#include "reports/HistoricSummaryReport.h"
#include "reports/InstrumentsReport.h"
#include "reports/SecuritiesReport.h"
#include "reports/TransactionsReport.h"
#include "services/GenSwitch.h"
#include "shell/CommandDispatcher.h"
#include "shell/ui/FilePopupItems.h"
#include "shell/ui/GeneralPopupMenu.h"

namespace tw {
namespace {

// Entries items of the Portfolio popup given Ctrl+E.
constexpr int kUpdateItem = 0;
constexpr int kTransactionsItem = 1;
constexpr int kDividendsItem = 2;
constexpr int kSecuritiesItem = 4;
constexpr int kSecurityTypesItem = 5;

// The status bar names the chosen security, or nothing when every
// security is shown.
void ShowChosenSecurity(const TPortfolio& portfolio, int chosen) {
  // 0 stands for every security and is no record number, so it must not reach Securities.Rec().
  if (chosen == 0) {
    GenSwitch().ClearStatusBar();
    return;
  }
  const TSecurityRec& security = portfolio.Securities.Rec(chosen);
  GenSwitch().SetCurrentSecurity(security.Name, security.Code, fkPortfolio);
}

}  // namespace

// The handlers keep references to portSwitch and dispatcher, so both must outlive the window.
void JoinPortReport(TPortReportWindow& window, int entryItem, TPortSwitch& portSwitch,
                    TCommandDispatcher& dispatcher) {
  window.OnSpecify = [&portSwitch] { portSwitch.SpecifyActiveReport(); };
  window.OnPresentationOptions = [&dispatcher](int page) {
    // The target is looked up at each call and may be null, in which case the request is dropped.
    if (dispatcher.Targets.Gen) dispatcher.Targets.Gen->ShowPresentationOptions(page);
  };
  // Owned by the window: freed with it.
  auto* popup = new TPortPopupMenu(&window, dispatcher);
  popup->SetEntryShortCut(entryItem, QStringLiteral("Ctrl+E"));
  window.SetKindMenus(popup->EntriesMenu(), popup->ReportsMenu());
  AddFilePopupItems(window.Popup(), &window, dispatcher, fkPortfolio);
}

// The window keeps references to portfolio and bank for its later builds, so both must outlive it.
// The other makers hold portfolio in the same way.
TPortReportWindow* MakeCurrentSummaryReport(TPortfolio& portfolio, TBankAccount& bank,
                                            TPortSwitch& portSwitch,
                                            TCommandDispatcher& dispatcher) {
  // Done here and not in the build function, or each rebuild would throw away the type and style
  // just chosen in Specify.
  ResetForNewWindow(PortReportChoices().CurrentSummary);
  auto* window = new TPortReportWindow(
      {fkPortfolio, wtCurrentSummary, "TCurrentSummaryReport", kCurrentSummaryTitle, 4101, 4601},
      [&portfolio, &bank](TReportContent& content) {
        TCurrentSummaryChoices& choices = PortReportChoices().CurrentSummary;
        // The choices outlast any one window and may have been made against other portfolio
        // contents, so they are resolved before each build reads them.
        ResolveChoices(choices, portfolio);
        BuildCurrentSummary(content, portfolio, choices, CurrentPortReportOptions(), bank);
      });
  JoinPortReport(*window, kUpdateItem, portSwitch, dispatcher);
  return window;
}

TPortReportWindow* MakeHistoricSummaryReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                             TCommandDispatcher& dispatcher) {
  ResetForNewWindow(PortReportChoices().HistoricSummary);
  // The last two descriptor numbers differ by report. The final one, 4602 here, equals
  // kSpecifyHelp in the matching Specify dialog, so the two must be changed together.
  auto* window = new TPortReportWindow(
      {fkPortfolio, wtHistoricSummary, "THistoricSummaryReport", kHistoricSummaryTitle, 4102, 4602},
      [&portfolio](TReportContent& content) {
        THistoricSummaryChoices& choices = PortReportChoices().HistoricSummary;
        ResolveChoices(choices, portfolio);
        BuildHistoricSummary(content, portfolio, choices, CurrentPortReportOptions());
      });
  JoinPortReport(*window, kUpdateItem, portSwitch, dispatcher);
  return window;
}

TPortReportWindow* MakeTransactionsReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                          TCommandDispatcher& dispatcher) {
  ResetForNewWindow(PortReportChoices().Transactions);
  auto* window = new TPortReportWindow(
      {fkPortfolio, wtTransactionsReport, "TTransactionsReport", kTransactionsReportTitle, 4104,
       4604},
      [&portfolio](TReportContent& content) {
        TTransactionsChoices& choices = PortReportChoices().Transactions;
        ResolveChoices(choices, portfolio);
        BuildTransactionsReport(content, portfolio, choices, CurrentPortReportOptions());
      });
  // This changes the choices alone; TPortReportWindow::ShowSecurity rebuilds the report straight
  // after it.
  window->OnShowSecurity = [&portfolio](int security) {
    ShowSecurityInTransactions(PortReportChoices().Transactions, portfolio, security);
  };
  // The security is read from the choices at each activation, so the status bar follows the latest
  // choice and not the one in force when the window was made.
  window->OnActivated = [&portfolio] {
    ShowChosenSecurity(portfolio, PortReportChoices().Transactions.Scope.SecurityNo);
  };
  JoinPortReport(*window, kTransactionsItem, portSwitch, dispatcher);
  return window;
}

TPortReportWindow* MakeSecuritiesReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                        TCommandDispatcher& dispatcher) {
  // There is no reset here: a new window takes up the list order last chosen.
  auto* window = new TPortReportWindow(
      {fkPortfolio, wtSecuritiesReport, "TSecuritiesReport", kSecuritiesReportTitle, 4106, 4606},
      [&portfolio](TReportContent& content) {
        BuildSecuritiesReport(content, portfolio, PortReportChoices().SecuritiesListOrder,
                              CurrentPortReportOptions());
      });
  JoinPortReport(*window, kSecuritiesItem, portSwitch, dispatcher);
  return window;
}

TPortReportWindow* MakeInstrumentsReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                         TCommandDispatcher& dispatcher) {
  // The build takes neither choices nor options, and the final 0 stands where the other reports
  // give their Specify help number.
  auto* window = new TPortReportWindow(
      {fkPortfolio, wtSecurityTypesReport, "TInstrumentsReport", kInstrumentsReportTitle, 4107, 0},
      [&portfolio](TReportContent& content) { BuildInstrumentsReport(content, portfolio); });
  JoinPortReport(*window, kSecurityTypesItem, portSwitch, dispatcher);
  return window;
}

TPortReportWindow* MakeDividendsReport(TPortfolio& portfolio, TPortSwitch& portSwitch,
                                       TCommandDispatcher& dispatcher) {
  ResetForNewWindow(PortReportChoices().Dividends);
  auto* window = new TPortReportWindow(
      {fkPortfolio, wtDividendsReport, "TDividendsReport", kDividendsReportTitle, 4105, 4605},
      [&portfolio](TReportContent& content) {
        TDividendsChoices& choices = PortReportChoices().Dividends;
        ResolveChoices(choices, portfolio);
        BuildDividendsReport(content, portfolio, choices, CurrentPortReportOptions());
      });
  window->OnShowSecurity = [&portfolio](int security) {
    ShowSecurityInDividends(PortReportChoices().Dividends, portfolio, security);
  };
  window->OnActivated = [&portfolio] {
    ShowChosenSecurity(portfolio, PortReportChoices().Dividends.Scope.SecurityNo);
  };
  // A rebuild can change the chosen security while the window stays active. Without this the
  // status bar would wait for the next activation to name it.
  window->ActivatesOnBuild = true;
  window->OfferSmartScrolling();
  JoinPortReport(*window, kDividendsItem, portSwitch, dispatcher);
  return window;
}

}  // namespace tw
