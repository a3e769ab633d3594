/*
 * Maps window tags to the report windows and to their Specify dialogs. Execute opens a dialog
 * directly on the shared PortReportChoices(), so an accepted answer is already stored when it
 * returns true, and the report's next build reads it. MakePortReportWindow passes the current
 * portfolio, and for two reports the bank account as well, to the maker for the tag.
 */
#include "reports/ui/PortReportWindows.h"

#include "base/Clock.h"
#include "base/UiPort.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "portfolio/PortSwitch.h"
#include "reports/ui/AssocFilesReport.h"
#include "reports/ui/AssocFilesReportDlg.h"
#include "reports/ui/CurSumReportDlg.h"
#include "reports/ui/DiviReportDlg.h"
#include "reports/ui/HstSumReportDlg.h"
#include "reports/ui/PortReportWindow.h"
#include "reports/ui/SecuritiesReportDlg.h"
#include "reports/ui/TransReportDlg.h"
#include "settings/OptPresentation.h"

namespace tw {

// The tags here must match the branches of Execute. wtSecurityTypesReport is left out of both,
// though it has a window.
bool TPortSpecifyDialogsQt::Offers(int tag) const {
  return tag == wtCurrentSummary || tag == wtHistoricSummary || tag == wtTransactionsReport ||
         tag == wtDividendsReport || tag == wtSecuritiesReport || tag == wtAssociatedFilesReport;
}

// Each dialog lives on the stack for one exec(). True means it closed with mrOk; a cancelled
// dialog and an unknown tag both give false.
bool TPortSpecifyDialogsQt::Execute(int tag) {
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
    // ShowFID is read as the dialog opens, so a changed option counts from the next opening.
    TDiviReportDlg dialog(PortReportChoices().Dividends, Portfolio(), MiscPres.ShowFID, owner_);
    return dialog.exec() == mrOk;
  }
  if (tag == wtAssociatedFilesReport) {
    TAssocFilesReportDlg dialog(PortReportChoices().AssocFilesContent, owner_);
    return dialog.exec() == mrOk;
  }
  return false;
}

// A tag added here also belongs in kPortReportWindowTags, which lists the same seven.
QWidget* MakePortReportWindow(int tag, TPortSwitch& portSwitch, TCommandDispatcher& dispatcher) {
  switch (tag) {
    case wtCurrentSummary:
      return MakeCurrentSummaryReport(Portfolio(), BankAccount(), portSwitch, dispatcher);
    case wtHistoricSummary:
      return MakeHistoricSummaryReport(Portfolio(), portSwitch, dispatcher);
    case wtTransactionsReport:
      return MakeTransactionsReport(Portfolio(), portSwitch, dispatcher);
    case wtDividendsReport:
      return MakeDividendsReport(Portfolio(), portSwitch, dispatcher);
    case wtSecuritiesReport:
      return MakeSecuritiesReport(Portfolio(), portSwitch, dispatcher);
    case wtSecurityTypesReport:
      return MakeInstrumentsReport(Portfolio(), portSwitch, dispatcher);
    case wtAssociatedFilesReport:
      return MakeAssocFilesReport(Portfolio(), BankAccount(), portSwitch, dispatcher);
  }
  return nullptr;
}

}  // namespace tw
