// Every Specify dialog of the Portfolio reports, in each of its date modes,
// offers each mnemonic letter once.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "controls/ui/DateRangeGroup.h"
#include "data/Portfolio.h"
#include "data/PortfolioTestSupport.h"
#include "reports/PortReportChoices.h"
#include "reports/ui/AssocFilesReportDlg.h"
#include "reports/ui/CurSumReportDlg.h"
#include "reports/ui/DiviReportDlg.h"
#include "reports/ui/HstSumReportDlg.h"
#include "reports/ui/SecuritiesReportDlg.h"
#include "reports/ui/TransReportDlg.h"
#include "support/ProgramState.h"
#include "support/ui/Mnemonics.h"

namespace tw {
namespace {

// The dialog in each of its date modes.
void ExpectEachLetterOnceInEveryDateMode(QWidget& dialog, TDateRangeGroup& dates,
                                         const std::string& name) {
  // The mode is clicked before the check, so the letters are counted with the dialog in the state
  // that choice gives it, and a failure names the mode.
  for (QRadioButton* mode : {dates.AllDates(), dates.Range(), dates.TaxYear()}) {
    mode->click();
    test::ExpectEachMnemonicOnce(dialog, name + ", " + mode->text().toStdString());
  }
}

TEST(ReportDialogMnemonics, EachLetterLeadsToOneControl) {
  test::ProgramStateGuard state;
  TPortfolio portfolio;
  portfolio.Clear();
  // With a security on file the dialogs are built as for a Portfolio in use.
  test::AddSecurity(portfolio, "Acme", "ACME", 250);

  TTransactionsChoices transactions;
  TTransReportDlg trans(transactions, portfolio);
  ExpectEachLetterOnceInEveryDateMode(trans, *trans.Dates(), "Transactions report");

  // The flag is passed both ways, as a letter that is unique in one form of the dialog may clash
  // in the other.
  for (const bool showFid : {false, true}) {
    TDividendsChoices dividends;
    TDiviReportDlg divi(dividends, portfolio, showFid);
    ExpectEachLetterOnceInEveryDateMode(divi, *divi.Dates(), "Dividends report");
  }

  THistoricSummaryChoices historic;
  THstSumReportDlg hstSum(historic, portfolio);
  ExpectEachLetterOnceInEveryDateMode(hstSum, *hstSum.Dates(), "Historic summary");

  TCurrentSummaryChoices current;
  TCurSumReportDlg curSum(current, portfolio, "20Oct14");
  // This dialog is checked by hand: it has two choices of date, all entries or up to a date, and
  // no date range group to pass to the helper.
  for (QRadioButton* mode : {curSum.AllEntries(), curSum.UpToDate()}) {
    mode->click();
    test::ExpectEachMnemonicOnce(curSum, "Current summary, " + mode->text().toStdString());
  }

  // The last two dialogs work on a plain int and have no date modes to switch here, so one check
  // each is enough.
  int order = 1;
  TSecuritiesReportDlg securities(order);
  test::ExpectEachMnemonicOnce(securities, "Securities list");

  int content = 1;
  TAssocFilesReportDlg assocFiles(content);
  test::ExpectEachMnemonicOnce(assocFiles, "Associated files summary");
}

}  // namespace
}  // namespace tw
