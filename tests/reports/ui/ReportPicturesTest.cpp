// Renders the reports in each style and division and their Specify
// dialogs in each date mode, the securities list in each order with its
// dialog and the types list, and the associated files summary with and
// without its local column and its dialog, to PNG files for a look by eye
// (see tests/controls/ui/PictureFolder.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/ReportChoices.h"
#include "base/ScriptedUiPort.h"
#include "controls/ui/DateRangeGroup.h"
#include "controls/ui/MyReport.h"
#include "controls/ui/ReportWindow.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/PortfolioTestSupport.h"
#include "reports/AssocFilesReport.h"
#include "reports/CurrentSummaryReport.h"
#include "reports/DividendsReport.h"
#include "reports/HistoricSummaryReport.h"
#include "reports/InstrumentsReport.h"
#include "reports/ReportFixtures.h"
#include "reports/SecuritiesReport.h"
#include "reports/TransactionsReport.h"
#include "reports/ui/AssocFilesReportDlg.h"
#include "reports/ui/CurSumReportDlg.h"
#include "reports/ui/DiviReportDlg.h"
#include "reports/ui/HstSumReportDlg.h"
#include "reports/ui/SecuritiesReportDlg.h"
#include "reports/ui/TransReportDlg.h"
#include "support/ProgramState.h"
#include "tests/controls/ui/PictureFolder.h"

namespace tw {
namespace {

// Each test gets its own portfolio in a temporary folder and a clock held at 9:00 on 20 October
// 2014, so that two runs on different days give pictures that can be compared. Most of the result
// is judged by eye; the dialog tests add a few expectations on state.
class ReportPicturesTest : public testing::Test {
 protected:
  // The clock is fixed first, so whatever reads the time while the shared portfolio is being made
  // already gets the fixed day.
  ReportPicturesTest() {
    SetClock([] { return MakeLocalTime(2014, 10, 20, 9, 0); });
    DataPaths[fkBank] = banks.path().string();
    test::MakeSharedPortfolio(portfolio, banks.path());
  }
  // The clock is program-wide, so the fixed time is taken away here and does not reach the next
  // test. This body runs before the members below are destroyed.
  ~ReportPicturesTest() override { SetClock({}); }

  // The events are processed between show and grab so that layout and pending updates are done
  // before the picture is taken. Grabbing draws the widget itself, so windows lying over it on the
  // screen do not matter.
  void Save(QWidget& widget, const std::string& name) {
    widget.show();
    QApplication::processEvents();
    pictures.Save(widget.grab().toImage(), name.c_str());
  }
  // The window lives only within this call. The callers' build functions can therefore capture
  // their loop's choices by reference, as nothing holds them once the picture is saved. The fixed
  // size keeps the pictures of one report comparable.
  void SaveReport(const TReportWindowSpec& spec, TReportWindow::TBuild build,
                  const std::string& name) {
    TReportWindow window(spec, std::move(build));
    window.resize(900, 520);
    Save(window, name);
  }

  // Members are destroyed in reverse order, so this guard goes last, after the portfolio and the
  // folder. Keep it first.
  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  // Declared before the portfolio, so the folder outlives it.
  test::TempDir banks;
  TPortfolio portfolio;
  test::PictureFolder pictures;
};

TEST_F(ReportPicturesTest, CurrentSummaryInEachStyleAndDivision) {
  // Three styles by two divisions give six pictures, with both numbers in the file name so that
  // none overwrites another.
  for (int style : {kStyleNormal, kStyleDetailed, kStylePE})
    for (int divided : {0, 1}) {
      TCurrentSummaryChoices choices;
      choices.SummaryStyle = style;
      choices.SubdivideIndex = divided;
      SaveReport(
          {1, 121, "TCurrentSummaryReport", kCurrentSummaryTitle, 4101, 4601},
          [&](TReportContent& content) {
            BuildCurrentSummary(content, portfolio, choices, {6, 16, "20Oct14"}, BankAccount());
          },
          "summary-" + std::to_string(style) + "-" + std::to_string(divided) + ".png");
    }
}

TEST_F(ReportPicturesTest, TransactionsReportInEachDivisionAndForOneSecurity) {
  // Rounds 0 to 2 are values of SubdivideIndex. Round 3 is no division: it takes the
  // single-security choices instead and leaves SubdivideIndex to ShowSecurityInTransactions.
  for (int divided : {0, 1, 2, 3}) {
    TTransactionsChoices choices;
    choices.ShowDealCosts = true;
    if (divided == 3)
      ShowSecurityInTransactions(choices, portfolio, 1);
    else
      choices.SubdivideIndex = divided;
    SaveReport(
        {1, 123, "TTransactionsReport", kTransactionsReportTitle, 4104, 4604},
        [&](TReportContent& content) {
          BuildTransactionsReport(content, portfolio, choices, {6, 16, "20Oct14"});
        },
        "transactions-" + std::to_string(divided) + ".png");
  }
}

TEST_F(ReportPicturesTest, HistoricSummaryInEachStyleAndDivision) {
  for (int style : {kStyleNormal, kStyleDetailed, kStyleExtended})
    for (int divided : {0, 1}) {
      THistoricSummaryChoices choices;
      choices.SummaryStyle = style;
      choices.SubdivideIndex = divided;
      // The order matters: the tax year and the mode are set first, because ComputePeriodSerials
      // works from the period as it stands when called. A mode set after it would leave the
      // serials of the earlier one.
      SelectTaxYear(choices.Period, 1);
      choices.Period.DateMode = PeriodTaxYear;
      ComputePeriodSerials(choices.Period);
      SaveReport(
          {1, 122, "THistoricSummaryReport", kHistoricSummaryTitle, 4102, 4602},
          [&](TReportContent& content) {
            BuildHistoricSummary(content, portfolio, choices, {6, 16, "20Oct14"});
          },
          "historic-" + std::to_string(style) + "-" + std::to_string(divided) + ".png");
    }
}

// The edits of a range show only while it is chosen, the tax-year box only
// in its mode; Enter goes from style to type and back, and on to OK.
TEST_F(ReportPicturesTest, HistoricSummaryDialogInEachDateMode) {
  // The numbers are those Mode() returns: 1 for all dates, 2 for a range, 3 for a tax year.
  // Choices and dialog are made anew in each round, so no choice carries over.
  for (int mode : {1, 2, 3}) {
    THistoricSummaryChoices choices;
    THstSumReportDlg dialog(choices, portfolio);
    QRadioButton* button = mode == 1   ? dialog.Dates()->AllDates()
                           : mode == 2 ? dialog.Dates()->Range()
                                       : dialog.Dates()->TaxYear();
    // A click is used, not setChecked, so the dialog gets the clicked signal as it would from a
    // user, even where the button is already checked.
    button->click();
    Save(dialog, "historic-dialog-" + std::to_string(mode) + ".png");
    EXPECT_EQ(dialog.Form().Dates().Mode(), mode);
    // isVisible is true only for a widget whose window is shown, so these checks must follow Save,
    // which shows the dialog.
    EXPECT_EQ(dialog.Dates()->DateFrom()->isVisible(), mode == 2);
    EXPECT_EQ(dialog.Dates()->TaxYearBox()->isVisible(), mode == 3);
    // All dates is the preset, so choosing it leaves Reset ticked, while the other two modes
    // untick it.
    EXPECT_EQ(dialog.ResetBox()->isChecked(), mode == 1);
    EXPECT_EQ(dialog.windowTitle(), "Specify Historic Summary");
  }
  THistoricSummaryChoices choices;
  THstSumReportDlg dialog(choices, portfolio);
  dialog.show();
  // sendEvent delivers the key at once and straight to the given box, whether or not it has the
  // focus. The event can thus live on the stack, and the result can be checked on the next line.
  const auto enterIn = [](QWidget* box) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
  };
  enterIn(dialog.StyleBox());
  // focusWidget names the child that last took the focus within this dialog, so the check does not
  // need the dialog to be the active window.
  EXPECT_EQ(dialog.focusWidget(), dialog.TypeBox());
  enterIn(dialog.TypeBox());
  EXPECT_EQ(dialog.focusWidget(), dialog.StyleBox());
  // Style and type hand the focus to each other, so this step starts from the subdivision box to
  // reach OK.
  enterIn(dialog.SubdivideBox());
  EXPECT_EQ(dialog.focusWidget(), dialog.OkButton());
}

TEST_F(ReportPicturesTest, DividendsReportInEachDivisionAndForOneSecurity) {
  // As with the transactions, 3 stands for the report on one security, not for a fourth division.
  for (int divided : {0, 1, 2, 3}) {
    TDividendsChoices choices;
    if (divided == 3)
      ShowSecurityInDividends(choices, portfolio, 1);
    else
      choices.SubdivideIndex = divided;
    SaveReport(
        {1, 124, "TDividendsReport", kDividendsReportTitle, 4105, 4605},
        [&](TReportContent& content) {
          BuildDividendsReport(content, portfolio, choices, {6, 16, "20Oct14"});
        },
        "dividends-" + std::to_string(divided) + ".png");
  }
}

TEST_F(ReportPicturesTest, SpecifyDialogsInEachDateMode) {
  for (int mode : {1, 2, 3}) {
    TTransactionsChoices choices;
    TTransReportDlg dialog(choices, portfolio);
    QRadioButton* button = mode == 1   ? dialog.Dates()->AllDates()
                           : mode == 2 ? dialog.Dates()->Range()
                                       : dialog.Dates()->TaxYear();
    button->click();
    Save(dialog, "trans-dialog-" + std::to_string(mode) + ".png");
    EXPECT_EQ(dialog.Form().Dates().Mode(), mode);
  }
  for (int mode : {1, 2, 3}) {
    TDividendsChoices choices;
    // The last argument is true only in the tax-year round, so the pictures cover both of its
    // values.
    TDiviReportDlg dialog(choices, portfolio, mode == 3);
    QRadioButton* button = mode == 1   ? dialog.Dates()->AllDates()
                           : mode == 2 ? dialog.Dates()->Range()
                                       : dialog.Dates()->TaxYear();
    button->click();
    Save(dialog, "divi-dialog-" + std::to_string(mode) + ".png");
    EXPECT_EQ(dialog.Form().Dates().Mode(), mode);
    EXPECT_EQ(dialog.ResetBox()->isChecked(), mode == 1);
  }
  // The other choices keep their defaults, so the one click decides both results: all entries also
  // shows the bank files, and up to a date turns them off.
  for (bool all : {true, false}) {
    TCurrentSummaryChoices choices;
    TCurSumReportDlg dialog(choices, portfolio, "20Oct14");
    (all ? dialog.AllEntries() : dialog.UpToDate())->click();
    Save(dialog, std::string("summary-dialog-") + (all ? "all" : "upto") + ".png");
    EXPECT_EQ(dialog.Form().AllEntries, all);
    EXPECT_EQ(dialog.Form().BankFilesShown(), all);
  }
}

TEST_F(ReportPicturesTest, SecuritiesListInEachOrderTypesListAndTheOrderDialog) {
  for (int order : {kSecuritiesNormal, kSecuritiesByType})
    SaveReport(
        {1, 126, "TSecuritiesReport", kSecuritiesReportTitle, 4106, 4606},
        [&](TReportContent& content) {
          BuildSecuritiesReport(content, portfolio, order, {6, 10, "20Oct14"});
        },
        "securities-" + std::to_string(order) + ".png");
  // Set after the securities pictures are saved, so only the types list is drawn with these rates.
  portfolio.Currencies.Base().TaxRate = {7.5, 10, 20, 32.5, 38.1};
  SaveReport(
      {1, 127, "TInstrumentsReport", kInstrumentsReportTitle, 4107, 0},
      [&](TReportContent& content) { BuildInstrumentsReport(content, portfolio); }, "types.png");
  // The dialog is given the order that is not the normal one, and no button is clicked, so the
  // checked button must come from this value.
  int order = kSecuritiesByType;
  TSecuritiesReportDlg dialog(order);
  Save(dialog, "securities-dialog.png");
  EXPECT_TRUE(dialog.OrderButton(kSecuritiesByType)->isChecked());
}

TEST_F(ReportPicturesTest, AssocFilesSummaryWithAndWithoutTheLocalColumnAndItsDialog) {
  test::EditCurrent(fkPortfolio, [](TCurrentFile& file) {
    file.Loaded = true;
    file.Name = "shared";
    file.Description = "Shared holdings";
  });
  // The associated portfolios are put into the same temporary folder as the bank files, so both
  // kinds must point there.
  DataPaths[fkPortfolio] = banks.path().string();
  test::AddAssociatedPortfolios(portfolio, banks.path());
  // The round with the local column has to come first: the other one sets the factors to 1 in the
  // portfolio itself, and nothing puts them back.
  for (bool local : {true, false}) {
    // With a factor of 1 in every record of both lists the report is drawn without its local
    // column. Records count from 1, so the loop runs up to and including Count().
    if (!local)
      for (TAssocFiles* files : {&portfolio.PortfolioFiles, &portfolio.BankFiles})
        for (int n = 1; n <= files->Count(); ++n) files->Rec(n).Factor = 1;
    SaveReport(
        {1, 130, "TAssocFilesReport", kAssocFilesReportTitle, 4103, 4600},
        [&](TReportContent& content) {
          BuildAssocFilesReport(content, portfolio, kAssocPortfolioAndBank, {6, 16, "20Oct14"},
                                BankAccount());
        },
        std::string("assoc-") + (local ? "local" : "base") + ".png");
  }
  int content = kAssocBanksOnly;
  TAssocFilesReportDlg dialog(content);
  Save(dialog, "assoc-dialog.png");
}

}  // namespace
}  // namespace tw
