#include "reports/ui/PortReportWindows.h"

#include "core/Clock.h"
#include "core/OptPresentation.h"
#include "core/UiPort.h"
#include "core/WindowTags.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/ui/PortWindowHost.h"
#include "reports/ui/AssocFilesReport.h"
#include "reports/ui/AssocFilesReportDlg.h"
#include "reports/ui/CurSumReportDlg.h"
#include "reports/ui/DiviReportDlg.h"
#include "reports/ui/HstSumReportDlg.h"
#include "reports/ui/PortReportWindow.h"
#include "reports/ui/SecuritiesReportDlg.h"
#include "reports/ui/TransReportDlg.h"

namespace tw {
namespace {

// The Specify dialogs, made for one use each over the current Portfolio.
class TPortSpecifyDialogsQt : public TReportSpecifyDialogs {
 public:
  explicit TPortSpecifyDialogsQt(QWidget* owner) : owner_(owner) {}

  bool Offers(int tag) const override {
    return tag == wtCurrentSummary || tag == wtHistoricSummary || tag == wtTransactionsReport ||
           tag == wtDividendsReport || tag == wtSecuritiesReport || tag == wtAssociatedFilesReport;
  }
  bool Execute(int tag) override {
    if (tag == wtCurrentSummary) {
      TCurSumReportDlg dialog(PortReportChoices().CurrentSummary, Portfolio(), TodayText(), owner_);
      return dialog.exec() == mrOk;
    }
    if (tag == wtHistoricSummary) {
      THstSumReportDlg dialog(PortReportChoices().HistoricSummary, Portfolio(), owner_);
      return dialog.exec() == mrOk;
    }
    if (tag == wtTransactionsReport) {
      TTransReportDlg dialog(PortReportChoices().Transactions, Portfolio(), owner_);
      return dialog.exec() == mrOk;
    }
    if (tag == wtSecuritiesReport) {
      TSecuritiesReportDlg dialog(PortReportChoices().SecuritiesListOrder, owner_);
      return dialog.exec() == mrOk;
    }
    if (tag == wtDividendsReport) {
      TDiviReportDlg dialog(PortReportChoices().Dividends, Portfolio(), MiscPres.ShowFID, owner_);
      return dialog.exec() == mrOk;
    }
    if (tag == wtAssociatedFilesReport) {
      TAssocFilesReportDlg dialog(PortReportChoices().AssocFilesContent, owner_);
      return dialog.exec() == mrOk;
    }
    return false;
  }

 private:
  QWidget* owner_;
};

}  // namespace

TPortReportsBinding::TPortReportsBinding(TPortWindowHost& host, TPortSwitch& portSwitch,
                                         TCommandDispatcher& dispatcher, QWidget* owner)
    : portSwitch_(portSwitch), specify_(std::make_unique<TPortSpecifyDialogsQt>(owner)) {
  PresetReportChoices();
  portSwitch.Services.Specify = specify_.get();
  host.Bind(wtCurrentSummary, [&portSwitch, &dispatcher]() -> QWidget* {
    return MakeCurrentSummaryReport(Portfolio(), BankAccount(), portSwitch, dispatcher);
  });
  host.Bind(wtHistoricSummary, [&portSwitch, &dispatcher]() -> QWidget* {
    return MakeHistoricSummaryReport(Portfolio(), portSwitch, dispatcher);
  });
  host.Bind(wtTransactionsReport, [&portSwitch, &dispatcher]() -> QWidget* {
    return MakeTransactionsReport(Portfolio(), portSwitch, dispatcher);
  });
  host.Bind(wtSecuritiesReport, [&portSwitch, &dispatcher]() -> QWidget* {
    return MakeSecuritiesReport(Portfolio(), portSwitch, dispatcher);
  });
  host.Bind(wtSecurityTypesReport, [&portSwitch, &dispatcher]() -> QWidget* {
    return MakeInstrumentsReport(Portfolio(), portSwitch, dispatcher);
  });
  host.Bind(wtDividendsReport, [&portSwitch, &dispatcher]() -> QWidget* {
    return MakeDividendsReport(Portfolio(), portSwitch, dispatcher);
  });
  host.Bind(wtAssociatedFilesReport, [&portSwitch, &dispatcher]() -> QWidget* {
    return MakeAssocFilesReport(Portfolio(), BankAccount(), portSwitch, dispatcher);
  });
}

TPortReportsBinding::~TPortReportsBinding() {
  if (portSwitch_.Services.Specify == specify_.get()) portSwitch_.Services.Specify = nullptr;
}

}  // namespace tw
