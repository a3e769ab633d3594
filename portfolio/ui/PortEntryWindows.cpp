#include "portfolio/ui/PortEntryWindows.h"

#include "core/WindowTags.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/ui/AssocFileDlg.h"
#include "portfolio/ui/EnterAssocFiles.h"
#include "portfolio/ui/EnterInstruments.h"
#include "portfolio/ui/EnterSecurities.h"
#include "portfolio/ui/EnterTransactions.h"
#include "portfolio/ui/InstrumentDlg.h"
#include "portfolio/ui/PortEntryPopup.h"
#include "portfolio/ui/PortWindowHost.h"
#include "portfolio/ui/SecurityDlg.h"
#include "portfolio/ui/TransactionDlg.h"
#include "shell/CommandDispatcher.h"

namespace tw {
namespace {

TClickSender SenderOf(bool button) { return button ? TClickSender::Button : TClickSender::Menu; }

// What every Portfolio entry window shares: the popup, and a change made in
// it refreshes every Portfolio window.
void Join(TEntryWindow& window, TPortSwitch& portSwitch, TCommandDispatcher& dispatcher,
          int reportItem) {
  AttachPortPopup(window, dispatcher, reportItem);
  window.Model().Hooks.RefreshKind = [&portSwitch] { portSwitch.Refresh(); };
}

}  // namespace

void BindPortEntryWindows(TPortWindowHost& host, TPortSwitch& portSwitch,
                          TCommandDispatcher& dispatcher, QWidget* owner) {
  host.Bind(wtEnterSecurities, [&portSwitch, &dispatcher, owner]() -> QWidget* {
    TPortfolio& portfolio = Portfolio();
    auto* window = new TEnterSecurities(portfolio);
    window->Securities().Dialog = [owner, &portfolio](TItemMode mode, const TSecurityRec& record) {
      return RunSecurityDlg(owner, mode, record, portfolio);
    };
    Join(*window, portSwitch, dispatcher, priSecurities);
    window->OnReport = [&portSwitch](bool button) {
      portSwitch.OpenSecuritiesReport(SenderOf(button));
    };
    if (portSwitch.Services.CopyFromFile)
      window->OnCopy = [&portSwitch] { portSwitch.CopyFromFile(); };
    return window;
  });
  host.Bind(wtEnterTransactions, [&portSwitch, &dispatcher, owner]() -> QWidget* {
    TPortfolio& portfolio = Portfolio();
    auto* window = new TEnterTransactions(portfolio, BankAccount());
    window->Transactions().Dialog = [owner, &portfolio](TItemMode mode,
                                                        const TTransactionRec& record) {
      return RunTransactionDlg(owner, mode, record, portfolio);
    };
    Join(*window, portSwitch, dispatcher, priTransactions);
    if (portSwitch.Offers(TPortCall::OpenTransactionsReport))
      window->OnReport = [&portSwitch](bool button) {
        portSwitch.OpenTransactionsReport(SenderOf(button));
      };
    if (dispatcher.Available(TCommandId::OptCostDealingCosts))
      window->OnCostRates = [&dispatcher] { dispatcher.Execute(TCommandId::OptCostDealingCosts); };
    return window;
  });
  host.Bind(wtEnterSecurityTypes, [&portSwitch, &dispatcher, owner]() -> QWidget* {
    TPortfolio& portfolio = Portfolio();
    auto* window = new TEnterInstruments(portfolio);
    window->Types().Dialog = [owner, &portfolio](TItemMode mode, const TInstrumentRec& record) {
      return RunInstrumentDlg(owner, mode, record, portfolio.Instruments);
    };
    Join(*window, portSwitch, dispatcher, priSecurityTypes);
    window->OnReport = [&portSwitch](bool) { portSwitch.OpenSecurityTypesReport(); };
    return window;
  });
  host.Bind(wtEnterAssociatedFiles, [&portSwitch, &dispatcher, owner]() -> QWidget* {
    TPortfolio& portfolio = Portfolio();
    auto* window = new TEnterAssocFiles(portfolio);
    window->Files().Dialog = [owner, &portfolio](TItemMode mode, bool bank,
                                                 const TAssocFile& record) {
      return RunAssocFileDlg(owner, mode, record,
                             bank ? portfolio.BankFiles : portfolio.PortfolioFiles, bank);
    };
    Join(*window, portSwitch, dispatcher, priAssocFiles);
    window->OnReport = [&portSwitch](bool button) {
      portSwitch.OpenAssocFilesReport(SenderOf(button));
    };
    return window;
  });
}

}  // namespace tw
