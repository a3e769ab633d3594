#include "portfolio/ui/PortEntryWindows.h"

#include <memory>

#include "controls/ui/CheckGauge.h"
#include "core/WindowTags.h"
#include "core/ui/Cp1252.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/UpdatePortPrices.h"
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

// Whether the current Portfolio's prices were copied, for the question
// before it is saved or closed.
class TCurrentPriceCopies : public TPortPriceCopies {
 public:
  bool PricesNotCopied() const override { return Portfolio().PricesNotCopied; }
};

// The progress box of each pass of a run over Portfolio files; its Cancel
// stops the run.
void BindUpdaterProgress(TUpdatePortPrices& updater, TPortSwitch& portSwitch, TPortWindowHost& host,
                         QWidget* owner) {
  updater.Hooks.MakeProgress = [owner](const std::string& caption) {
    return std::make_unique<TCheckGauge>(owner, FromCp1252(caption), QStringLiteral("File:"));
  };
  updater.Hooks.EnableWindows = [&host](bool on) { host.EnableMainWindow(on); };
  updater.Hooks.Refresh = [&portSwitch] { portSwitch.Refresh(); };
}

}  // namespace

void BindPortEntryWindows(TPortWindowHost& host, TPortSwitch& portSwitch,
                          TCommandDispatcher& dispatcher, QWidget* owner) {
  static TCurrentPriceCopies priceCopies;
  portSwitch.Services.PriceCopies = &priceCopies;
  BindUpdaterProgress(PortPriceUpdater(), portSwitch, host, owner);
  host.Bind(wtPortfolioUpdate, [&portSwitch, &dispatcher]() -> QWidget* {
    auto* window = new TEnterPortPrices(Portfolio(), PortPriceUpdater());
    window->Model().Hooks.RefreshKind = [&portSwitch] { portSwitch.Refresh(); };
    // The totals file is chosen on the file-information page.
    if (dispatcher.Available(TCommandId::OptOperFileInformation))
      window->OnFileOptions = [&dispatcher] {
        dispatcher.Execute(TCommandId::OptOperFileInformation);
      };
    if (portSwitch.Offers(TPortCall::OpenCurrentSummary))
      window->OnReport = [&portSwitch](bool button) {
        portSwitch.OpenCurrentSummary(SenderOf(button));
      };
    if (TCompaniesFilesUpdate* update = portSwitch.Services.UpdateCompanies)
      window->OnUpdateCompanies = [update] { update->UpdateCompaniesFiles(); };
    return window;
  });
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
    // The report shows the highlighted transaction's security; the blank
    // row shows every security.
    if (portSwitch.Offers(TPortCall::OpenTransactionsReport))
      window->OnReport = [&portSwitch, &portfolio, window](bool button) {
        const int record = window->Transactions().RecordAt(window->Model().CurrentPos());
        portSwitch.OpenTransactionsReportFor(
            SenderOf(button), record ? portfolio.Transactions.Rec(record).Security : 0);
      };
    if (dispatcher.Available(TCommandId::OptCostDealingCosts))
      window->OnCostRates = [&dispatcher] { dispatcher.Execute(TCommandId::OptCostDealingCosts); };
    return window;
  });
  host.Bind(wtEnterDividends, [&portSwitch, &dispatcher, owner]() -> QWidget* {
    TPortfolio& portfolio = Portfolio();
    auto* window = new TEnterDividends(portfolio, BankAccount());
    window->Dividends().Dialog = [owner, &portfolio](TItemMode mode, const TDividendEntry& entry) {
      return RunDividendDlg(owner, mode, entry, portfolio);
    };
    Join(*window, portSwitch, dispatcher, priDividends);
    // The report shows the highlighted dividend's security; the blank row
    // shows every security.
    if (portSwitch.Offers(TPortCall::OpenDividendsReport))
      window->OnReport = [&portSwitch, &portfolio, window](bool button) {
        const int pos = window->Model().CurrentPos();
        const bool onDividend = pos >= 1 && pos <= portfolio.Dividends.Count();
        portSwitch.OpenDividendsReportFor(SenderOf(button),
                                          onDividend ? portfolio.Dividends.Rec(pos).Security : 0);
      };
    if (dispatcher.Available(TCommandId::OptCostTaxRates))
      window->OnTaxRates = [&dispatcher] { dispatcher.Execute(TCommandId::OptCostTaxRates); };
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
    OfferCopyFromFile(*window, ckSecurityTypes, owner);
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
