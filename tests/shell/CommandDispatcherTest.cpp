/*
 * Checks the command dispatcher by comparing, as text, the calls it makes on fake controllers. The
 * fixture fills a few globals, the dispatcher runs a command, the fakes write to one log, and the
 * test takes that log, joins it into a line and looks up the expected line by command id. The
 * first test walks the whole command table through Run. The later ones take targets away, make
 * fakes refuse calls or pick out pending rows, and then look at Available and Execute. Taking the
 * log also empties it, which keeps the calls of one command out of the check of the next.
 */
#include <gtest/gtest.h>

#include <map>

#include "CommandFakes.h"
#include "base/Globals.h"
#include "data/PriceDataList.h"
#include "shell/CommandTable.h"

namespace tw {
namespace {

using Id = TCommandId;

using test::Joined;

// The button every popup row is run from: left 100, top 50, 40 x 30.
const TRect kButton{100, 50, 40, 30};

// What each row that makes a call runs, with every file loaded and every
// question answered yes.
const std::map<Id, std::string>& ExpectedCalls() {
  // Built once, on the first call, and shared by later lookups. A row that isn't a submenu needs
  // an entry even when it makes no call, as ChartPause does with its empty string, because the row
  // test stops at a missing id. The file kinds in brackets are 1 for the Port rows, 2 for the Comp
  // rows and 3 for the Bank rows. For entry.Run the number is the value of the TEntryCall, so
  // reordering that enum changes these strings.
  static const std::map<Id, std::string> calls = {
      {Id::FileNewPort, "gen.NewFile(1)"},
      {Id::FileNewBank, "gen.NewFile(3)"},
      {Id::FileNewComp, "gen.NewFile(2)"},
      {Id::FileOpenPort, "gen.OpenFileDialog(1)"},
      {Id::FileOpenBank, "gen.OpenFileDialog(3)"},
      {Id::FileOpenComp, "gen.OpenFileDialog(2)"},
      {Id::FileRestore, "gen.ShowRestore()"},
      {Id::FileSavePort, "gen.SaveCurrentFile(1)"},
      {Id::FileSaveBank, "gen.SaveCurrentFile(3)"},
      {Id::FileSaveComp, "gen.SaveCurrentFile(2)"},
      {Id::FileBackup, "gen.ShowBackup()"},
      {Id::FileSaveAsPort, "gen.SaveFileAs(1)"},
      {Id::FileSaveAsBank, "gen.SaveFileAs(3)"},
      {Id::FileSaveAsComp, "gen.SaveFileAs(2)"},
      {Id::FileRenamePort, "gen.RenameFile(1); gen.ShowCurrentFile(1)"},
      {Id::FileRenameBank, "gen.RenameFile(3); gen.ShowCurrentFile(3)"},
      {Id::FileRenameComp, "gen.RenameFile(2); gen.ShowCurrentFile(2)"},
      {Id::FileDeletePort,
       "gen.DeleteFileOfKind(1); gen.FileModified(1); gen.ShowCurrentFile(1); gen.UpdateMenus()"},
      {Id::FileDeleteBank,
       "gen.DeleteFileOfKind(3); gen.FileModified(3); gen.ShowCurrentFile(3); gen.UpdateMenus()"},
      {Id::FileDeleteComp,
       "gen.DeleteFileOfKind(2); gen.FileModified(2); gen.ShowCurrentFile(2); gen.UpdateMenus()"},
      {Id::FileDescPort,
       "gen.EditFileDescription(1); gen.FileModified(1); gen.ShowCurrentFile(1); "
       "gen.RefreshWindowsOfKind(1)"},
      {Id::FileDescBank,
       "gen.EditFileDescription(3); gen.FileModified(3); gen.ShowCurrentFile(3); "
       "gen.RefreshWindowsOfKind(3)"},
      {Id::FileDescComp,
       "gen.EditFileDescription(2); gen.FileModified(2); gen.ShowCurrentFile(2); "
       "gen.RefreshWindowsOfKind(2)"},
      {Id::FilePrint, "gen.PrintActiveWindow()"},
      {Id::FilePrinterSetup, "gen.PrinterSetup()"},
      {Id::FileExit, "gen.ExitProgram()"},

      {Id::EditAdd, "entry.Run(0)"},
      {Id::EditEdit, "entry.Run(1)"},
      {Id::EditDelete, "entry.Run(2)"},
      {Id::EditConfirmDelete, "entry.Run(3)"},
      {Id::EditCopyFromFile, "entry.Run(4)"},
      {Id::EditByItem, "entry.Run(5)"},
      {Id::EditSortName, "entry.Run(6)"},
      {Id::EditSortDate, "entry.Run(7)"},
      {Id::EditSortManual, "entry.Run(8)"},
      {Id::EditRaise, "entry.Run(9)"},
      {Id::EditLower, "entry.Run(10)"},
      {Id::EditBalances, "entry.Run(11)"},
      {Id::WinEditCopy, "entry.Run(4)"},
      {Id::TransSortSecurity, "entry.Run(6)"},
      {Id::TransSortReference, "entry.Run(12)"},
      {Id::TransTotalCosts, "entry.Run(14)"},
      {Id::NamesSortCode, "entry.Run(13)"},
      {Id::NamesSortDate, "entry.Run(7)"},
      {Id::NamesAddCodes, "entry.Run(15)"},
      {Id::PricesNextDate, "entry.Run(16)"},
      {Id::PricesInsertDate, "entry.Run(17)"},
      {Id::PricesDeleteDate, "entry.Run(2)"},
      {Id::PricesConfirmDelete, "entry.Run(3)"},
      {Id::PricesCopy, "entry.Run(4)"},
      {Id::PricesSortSecurity, "entry.Run(6)"},
      {Id::PricesSortCode, "entry.Run(13)"},
      {Id::PricesSortManual, "entry.Run(8)"},
      {Id::PricesRaise, "entry.Run(9)"},
      {Id::PricesLower, "entry.Run(10)"},
      {Id::PricesMoveDown, "entry.Run(18)"},
      {Id::PricesUpload, "entry.Run(19)"},
      {Id::PricesUpdatePortfolios, "entry.Run(20)"},
      {Id::PricesDownload, "entry.Run(21)"},
      {Id::PricesDeleteDaily, "entry.Run(22)"},
      {Id::WinOpenPort, "gen.OpenFileDialog(1)"},
      {Id::WinOpenBank, "gen.OpenFileDialog(3)"},
      {Id::WinOpenComp, "gen.OpenFileDialog(2)"},
      {Id::WinSavePort, "gen.SaveCurrentFile(1)"},
      {Id::WinSaveBank, "gen.SaveCurrentFile(3)"},
      {Id::WinSaveComp, "gen.SaveCurrentFile(2)"},
      {Id::WinClose, "gen.CloseActiveWindow()"},

      {Id::EntriesPortPrices, "port.OpenPriceUpdate(0)"},
      {Id::EntriesPEYields, "port.OpenPriceUpdate(1)"},
      {Id::EntriesTransactions, "port.OpenTransactions()"},
      {Id::EntriesDividends, "port.OpenDividends()"},
      {Id::EntriesBankTransactions, "bank.OpenTransactions()"},
      {Id::EntriesCompPrices, "comp.OpenCompPricesWindow()"},
      {Id::EntriesPriceAdjustments, "comp.ShowPriceAdjustments()"},
      {Id::EntriesSecurities, "port.OpenSecurities()"},
      {Id::EntriesTypesOfSecurity, "port.OpenSecurityTypes()"},
      {Id::EntriesPortCurrency, "port.SetPortfolioCurrency()"},
      {Id::EntriesAssocPortFiles, "port.OpenAssocPortfolios()"},
      {Id::EntriesAssocBankFiles, "port.OpenAssocBanks()"},
      {Id::EntriesBankCategories, "bank.OpenCategories()"},
      {Id::EntriesBankCurrency, "bank.SetBankCurrency()"},
      {Id::EntriesCompNames, "comp.OpenCompNamesWindow()"},
      {Id::EntriesDownloadList1, "down.ShowDownloadList(1)"},
      {Id::EntriesDownloadList2, "down.ShowDownloadList(2)"},
      {Id::EntriesDownloadList3, "down.ShowDownloadList(3)"},
      {Id::EntriesDownloadList4, "down.ShowDownloadList(4)"},
      {Id::EntriesDownloadList5, "down.ShowDownloadList(5)"},
      {Id::EntriesDownloadPrices, "gen.AskDownloadPrices()"},

      {Id::ReportsCurrentSummary, "port.OpenCurrentSummary(menu)"},
      {Id::ReportsHistoricSummary, "port.OpenHistoricSummary(menu)"},
      {Id::ReportsAssocFilesSummary, "port.OpenAssocFilesReport(menu)"},
      {Id::ReportsTransactions, "port.OpenTransactionsReport(menu)"},
      {Id::ReportsDividends, "port.OpenDividendsReport(menu)"},
      {Id::ReportsBankTransactions, "bank.OpenTransactionsReport(menu)"},
      {Id::ReportsCompPrices, "comp.OpenCompPricesReport(menu)"},
      {Id::ReportsSecurities, "port.OpenSecuritiesReport(menu)"},
      {Id::ReportsTypesOfSecurity, "port.OpenSecurityTypesReport()"},
      {Id::ReportsBankCategories, "bank.OpenCategoriesReport()"},
      {Id::ReportsCompNames, "comp.OpenCompNamesReport()"},
      {Id::ReportsCompaniesList, "comp.ShowCompaniesList()"},
      {Id::ReportsSpecify,
       "port.SpecifyActiveReport(); bank.SpecifyActiveReport(); comp.RespecifyActiveReport()"},
      {Id::ReportsSave, "gen.SaveReportToFile()"},

      {Id::ChartsPrice, "comp.PlotAFixedScreen(1)"},
      {Id::ChartsAverage, "comp.PlotAFixedScreen(5)"},
      {Id::ChartsActiveName, "comp.PlotActiveNameChart()"},
      {Id::ChartsPortTotal, "comp.PlotPortfolioTotal()"},

      {Id::OptOperDataFolders, "gen.ShowOperationOptions(0)"},
      {Id::OptOperOpenSave, "gen.ShowOperationOptions(1)"},
      {Id::OptOperFileInformation, "gen.ShowOperationOptions(2)"},
      {Id::OptOperDeletionDates, "gen.ShowOperationOptions(3)"},
      {Id::OptOperMisc, "gen.ShowOperationOptions(7)"},
      {Id::OptPresReportFonts, "gen.ShowPresentationOptions(0)"},
      {Id::OptPresReportLayout, "gen.ShowPresentationOptions(1)"},
      {Id::OptPresBasicChart, "gen.ShowPresentationOptions(2)"},
      {Id::OptPresChartScales, "gen.ShowPresentationOptions(5)"},
      {Id::OptPresChartDesign, "gen.ShowPresentationOptions(6)"},
      {Id::OptPresMisc, "gen.ShowPresentationOptions(7)"},
      {Id::OptDownSources, "gen.ShowDownloadOptions(0)"},
      {Id::OptDownInternet, "gen.ShowDownloadOptions(1)"},
      {Id::OptDownMisc, "gen.ShowDownloadOptions(4)"},
      {Id::OptCostTaxRates, "gen.ShowCostOptions(0)"},
      {Id::OptCostDealingCosts, "gen.ShowCostOptions(1)"},

      {Id::ToolsWizardsWelcome, "gen.ShowWelcomeWizard()"},
      {Id::ToolsWizardsCloseService, "down.RunServiceWizard(1)"},
      {Id::ToolsWizardsVirtual, "port.StartPracticePortfolio()"},
      {Id::ToolsPortCheck, "gen.ShowNameCheck(1)"},
      {Id::ToolsCompCheck, "gen.ShowNameCheck(2)"},
      {Id::ToolsPortNoCode, "port.CheckPortfolioNames(1)"},
      {Id::ToolsPortNameNoComp, "port.CheckPortfolioNames(2)"},
      {Id::ToolsPortNameNoDown, "port.CheckPortfolioNames(3)"},
      {Id::ToolsPortNameNoPrice, "port.CheckPortfolioNames(4)"},
      {Id::ToolsCompNoCode, "comp.ShowNameCheck(1)"},
      {Id::ToolsCompDupNames, "comp.ShowNameCheck(2)"},
      {Id::ToolsCompDupCodes, "comp.ShowNameCheck(3)"},
      {Id::ToolsCompNameNoDown, "comp.ShowNameCheck(4)"},
      {Id::ToolsCompNameNoPrice, "comp.ShowNameCheck(5)"},
      {Id::ToolsCalculator, "gen.ShowCalculator()"},

      {Id::WindowCascade, "gen.CascadeWindows()"},
      {Id::WindowTileHorz, "gen.TileHorizontally()"},
      {Id::WindowTileVert, "gen.TileVertically()"},
      {Id::WindowClose, "gen.CloseActiveWindow()"},
      {Id::WindowCloseAll, "gen.CloseAllWindows()"},
      {Id::WindowScreenLeft, "gen.ArrangeMainWindow(0)"},
      {Id::WindowScreenRight, "gen.ArrangeMainWindow(1)"},
      {Id::WindowScreenFull, "gen.ArrangeMainWindow(2)"},

      {Id::HelpContents, "gen.ShowHelpContents()"},
      {Id::HelpIndex, "gen.ShowHelpIndex()"},
      {Id::HelpWelcome, "gen.ShowWelcomeWizard()"},
      {Id::HelpManualStart, "gen.OpenManual(Tw6_Getting_Started.pdf)"},
      {Id::HelpManualUser, "gen.OpenManual(Tw6_User_Manual.pdf)"},
      {Id::HelpWebSite, "gen.OpenWebPage(www.orvaniteworks.example)"},
      {Id::HelpAboutProgram, "gen.ShowAboutProgram()"},
      {Id::HelpAboutComputer, "gen.ShowAboutComputer()"},

      // TAskPopupKind: 0 New, 1 Open, 2 Save, 3 Report, 4 chart.
      {Id::BarNew, "gen.ShowAskPopup(0@100,80)"},
      {Id::BarOpen, "gen.ShowAskPopup(1@100,80)"},
      {Id::BarSave, "gen.ShowAskPopup(2@100,80)"},
      {Id::BarPrint, "gen.PrintActiveWindow()"},
      {Id::BarDownload, "gen.AskDownloadPrices()"},
      {Id::BarPortfolio, "gen.EnsureFileLoaded(1); port.OpenPortfolioUpdate()"},
      {Id::BarTrans, "gen.EnsureFileLoaded(1); port.OpenTransactions()"},
      {Id::BarDivi, "gen.EnsureFileLoaded(1); port.OpenDividends()"},
      {Id::BarBank, "gen.EnsureFileLoaded(3); bank.OpenTransactions()"},
      {Id::BarPrices, "gen.EnsureFileLoaded(2); comp.OpenCompPricesWindow()"},
      {Id::BarReports, "gen.ShowAskPopup(3@22,80)"},
      {Id::BarSpecify,
       "port.SpecifyActiveReport(); bank.SpecifyActiveReport(); comp.RespecifyActiveReport()"},
      {Id::BarCharts, "gen.ShowAskPopup(4@28,80)"},
      {Id::BarCalculator, "gen.ShowCalculator()"},
      {Id::BarHelp, "gen.ShowHelpContents()"},

      {Id::LeftHelp, "gen.ShowContextHelp()"},
      {Id::LeftPrint, "gen.PrintActiveWindow()"},
      {Id::LeftClose, "gen.CloseActiveWindow()"},
      {Id::LeftNew, "gen.ShowAskPopup(0@106,80)"},
      {Id::LeftCalc, "gen.ShowCalculator()"},
      {Id::LeftCloseAll, "gen.CloseAllWindows()"},

      {Id::PagePortOpen, "gen.OpenFileDialog(1)"},
      {Id::PagePortSave, "gen.SaveCurrentFile(1)"},
      {Id::PagePortUpdate, "port.OpenPriceUpdate(0)"},
      {Id::PagePortTrans, "port.OpenTransactions()"},
      {Id::PagePortDivi, "port.OpenDividends()"},
      {Id::PagePortCurrent, "port.OpenCurrentSummary(button)"},
      {Id::PagePortHistoric, "port.OpenHistoricSummary(button)"},
      {Id::PagePortTransReport, "port.OpenTransactionsReport(button)"},
      {Id::PagePortDiviReport, "port.OpenDividendsReport(button)"},
      {Id::PageNamesSecurities, "port.OpenSecurities()"},
      {Id::PageNamesTypes, "port.OpenSecurityTypes()"},
      {Id::PageNamesAssoc, "port.OpenAssocFilesAsShown()"},
      {Id::PageNamesSecuritiesReport, "port.OpenSecuritiesReport(button)"},
      {Id::PageNamesTypesReport, "port.OpenSecurityTypesReport()"},
      {Id::PageNamesAssocReport, "port.OpenAssocFilesReport(button)"},
      {Id::PageBankOpen, "gen.OpenFileDialog(3)"},
      {Id::PageBankSave, "gen.SaveCurrentFile(3)"},
      {Id::PageBankTrans, "bank.OpenTransactions()"},
      {Id::PageBankCategories, "bank.OpenCategories()"},
      {Id::PageBankTransReport, "bank.OpenTransactionsReport(button)"},
      {Id::PageBankCategoriesReport, "bank.OpenCategoriesReport()"},
      {Id::PageCompOpen, "gen.OpenFileDialog(2)"},
      {Id::PageCompSave, "gen.SaveCurrentFile(2)"},
      {Id::PageCompPrices, "comp.OpenCompPricesWindow()"},
      {Id::PageCompNames, "comp.OpenCompNamesWindow()"},
      {Id::PageCompAdjust, "comp.ShowPriceAdjustments()"},
      {Id::PageCompPricesReport, "comp.OpenCompPricesReport(button)"},
      {Id::PageCompNamesReport, "comp.OpenCompNamesReport()"},
      {Id::PageChartsPrice, "comp.PlotAFixedScreen(1)"},
      {Id::PageChartsAverage, "comp.PlotAFixedScreen(5)"},
      {Id::PageDownList1, "down.ShowDownloadList(1)"},
      {Id::PageDownList2, "down.ShowDownloadList(2)"},
      {Id::PageDownList3, "down.ShowDownloadList(3)"},
      {Id::PageDownList4, "down.ShowDownloadList(4)"},
      {Id::PageDownList5, "down.ShowDownloadList(5)"},
      {Id::PageDownSetUpClose, "down.RunServiceWizard(1)"},

      {Id::PopupDownloadPrices, "gen.AskDownloadPrices()"},
      {Id::ToolbarSingle, "gen.SetToolBarStyle(0)"},
      {Id::ToolbarTabbed, "gen.SetToolBarStyle(1)"},
      {Id::FileBarNoShow, "gen.SetFileBarPosition(0)"},
      {Id::FileBarAbove, "gen.SetFileBarPosition(1)"},
      {Id::FileBarBelow, "gen.SetFileBarPosition(2)"},
      {Id::FileBarBottom, "gen.SetFileBarPosition(3)"},

      {Id::ActiveNameSecurities, "port.ActiveNameSecurities()"},
      {Id::ActiveNameTransReport, "port.ActiveNameTransactions()"},
      {Id::ActiveNameDiviReport, "port.ActiveNameDividends()"},
      {Id::ActiveNameCompPrices, "comp.EditActiveNameInPrices()"},
      {Id::ActiveNameCompNames, "comp.EditActiveNameInNames()"},
      {Id::ActiveNamePlotChart, "comp.PlotActiveNameChart()"},
      {Id::NamePopupPlotChart, "comp.PlotActiveNameChart()"},
      {Id::NamePopupOpenComp,
       "gen.AskSaveModified(2); gen.OpenFile(2,/data/comp/shares.pr7); "
       "comp.SelectNameInPricesWindow(Acme,ACM)"},
      {Id::ChartPrevFile, "comp.PlotPrevFile()"},
      {Id::ChartPrevName, "comp.PlotPrevName()"},
      {Id::ChartNextName, "comp.PlotNextName()"},
      {Id::ChartNextFile, "comp.PlotNextFile()"},
      {Id::ChartPause, ""},
  };
  // The popup positions depend on kButton. The y of 80 is its top plus its height, 50 + 30, so the
  // popup starts at the lower edge. The x is the left edge, 100, for New, Open and Save, while
  // Reports lands at 22, which is 78 further left, Charts at 28, which is 72 further left, and
  // LeftNew at 106, which is 6 to the right. Moving or resizing kButton means working these out
  // again.
  return calls;
}

// googletest builds a new fixture object for each test, so the fakes start fresh by themselves.
// The globals filled here outlive the test and have to be set and cleared by hand.
class CommandDispatcherTest : public testing::Test {
 protected:
  void SetUp() override {
    // The values set here meet in the NamePopupOpenComp row: the current security Acme with code
    // ACM matches the index record for shares, and that file name in this folder gives the
    // expected path /data/comp/shares.pr7. Changing one of them means changing that expectation
    // too.
    DataPaths[fkCompanies] = "/data/comp";
    CurrentSecurity = {"Acme", "ACM", "", ""};
    // Cleared before adding, so that a record left by another test in the same process can't
    // answer for Acme instead of this one.
    NamesIndex().Clear();
    NamesIndex().AddRecord({"shares", "Acme", "ACM"});
  }
  // googletest runs this even when an ASSERT has ended the test body early, so the globals don't
  // leak into other tests. The folder is emptied and not put back to an earlier value, so a test
  // elsewhere that needs it has to set it itself.
  void TearDown() override {
    ClearSecurityID();
    NamesIndex().Clear();
    DataPaths[fkCompanies].clear();
  }

  // A target set to null or a call put in refused lasts until the end of the test that did it,
  // since the next test gets its own set.
  test::BoundFakes fakes_;
};

// The walk goes from the rows to the expectations, so a new row without an expectation fails here.
// When a row is removed, its expectation has to be removed by hand.
TEST_F(CommandDispatcherTest, EveryRowCallsItsServiceWithItsArgument) {
  for (const TCommandRow& row : CommandRows()) {
    // Set again for each row because the fake DeleteFileOfKind takes the kind out of this set.
    // Without that, once FileDeletePort had run, EnsureFileLoaded(1) would answer false to
    // BarPortfolio, BarTrans and BarDivi, and the table assumes a yes.
    fakes_.gen.loadedKinds = {fkPortfolio, fkCompanies, fkBank};
    // Run is given the row itself, while the other tests go by id through Execute. The rectangle
    // matters to the rows that show a popup, whose position is part of the expected text.
    fakes_.dispatcher.Run(row, kButton);
    // Taken before the submenu check below, so that the early continue can't leave calls behind
    // for the next row.
    const std::string calls = Joined(fakes_.Take());
    // A submenu row has no entry in ExpectedCalls, so the lookup would fail for it. An empty log
    // is its whole expectation.
    if (std::holds_alternative<TSubmenu>(row.Call)) {
      EXPECT_EQ(calls, "") << row.Caption;
      continue;
    }
    const auto expected = ExpectedCalls().find(row.Id);
    // ASSERT and not EXPECT, because the next line dereferences the iterator, which is undefined
    // at end(). It leaves the test function, so the rows after a missing one go unchecked in that
    // run.
    ASSERT_NE(expected, ExpectedCalls().end()) << "no expectation for " << row.Caption;
    EXPECT_EQ(calls, expected->second) << row.Caption;
  }
}

TEST_F(CommandDispatcherTest, WithNothingBoundNoCommandIsAvailableOrRuns) {
  TCommandDispatcher unbound;
  for (const TCommandRow& row : CommandRows()) {
    // One comparison covers both directions: a submenu row must be available although there is no
    // target, and a row of another sort must not be.
    EXPECT_EQ(unbound.Available(row.Id), std::holds_alternative<TSubmenu>(row.Call)) << row.Caption;
    // This dispatcher has no fakes and so no log to compare. The step passes when Execute returns
    // instead of calling through a target that isn't there.
    unbound.Execute(row.Id, kButton);
  }
}

TEST_F(CommandDispatcherTest, AnUnboundControllerDisablesOnlyTheCommandsThatNeedIt) {
  // What counts is the target a row calls and not its name: FileOpenPort stays available with Port
  // null because it runs gen.OpenFileDialog(1).
  fakes_.dispatcher.Targets.Port = nullptr;
  // BarPortfolio needs two targets, the service for EnsureFileLoaded and Port for
  // OpenPortfolioUpdate. One of them missing is enough to disable it.
  for (Id id : {Id::EntriesTransactions, Id::ReportsCurrentSummary, Id::PagePortCurrent,
                Id::BarPortfolio, Id::ActiveNameSecurities, Id::ToolsPortNoCode})
    EXPECT_FALSE(fakes_.dispatcher.Available(id)) << CommandRow(id).Caption;
  // Specify still reaches the Bank and Companies reports.
  for (Id id : {Id::ReportsSpecify, Id::BarBank, Id::EntriesCompPrices, Id::FileOpenPort})
    EXPECT_TRUE(fakes_.dispatcher.Available(id)) << CommandRow(id).Caption;
  // Specify follows a looser rule than BarPortfolio: it stays available while some of its targets
  // are bound. With Port bound the table expects three calls, and here the Port call drops out
  // while the other two keep their order.
  fakes_.dispatcher.Execute(Id::ReportsSpecify);
  EXPECT_EQ(Joined(fakes_.Take()), "bank.SpecifyActiveReport(); comp.RespecifyActiveReport()");

  // Port is still null at this point, which makes no difference to EditAdd, as its one call is
  // entry.Run(0).
  fakes_.dispatcher.Targets.EntryWindow = nullptr;
  EXPECT_FALSE(fakes_.dispatcher.Available(Id::EditAdd));
}

// A command can be off because its target is null or because the target's Offers answers false.
// This test covers the second case, where the pointer is good and a single call is refused.
TEST_F(CommandDispatcherTest, ABoundControllerKeepsTheCallsItDoesNotOfferDisabled) {
  fakes_.port.refused = {TPortCall::OpenTransactions};
  // These three rows have different ids but share port.OpenTransactions, so refusing that one call
  // has to switch off each of them.
  for (Id id : {Id::EntriesTransactions, Id::PagePortTrans, Id::BarTrans})
    EXPECT_FALSE(fakes_.dispatcher.Available(id)) << CommandRow(id).Caption;
  // The refusal goes by call and not by controller: OpenDividends belongs to the same fake and is
  // still offered.
  EXPECT_TRUE(fakes_.dispatcher.Available(Id::EntriesDividends));
  fakes_.dispatcher.Execute(Id::BarTrans);
  // BarTrans normally begins with gen.EnsureFileLoaded(1), which the service does offer. The empty
  // log shows that the refused second call is noticed before the first one is made, so the user
  // isn't asked for a file that then goes unused.
  EXPECT_TRUE(fakes_.Take().empty());

  // The refusal set on Port above still holds, but neither row below uses Port. BarNew needs the
  // popup and goes off, while FileNewPort runs gen.NewFile(1) directly and stays on.
  fakes_.gen.refused = {TGenCall::ShowAskPopup};
  EXPECT_FALSE(fakes_.dispatcher.Available(Id::BarNew));
  EXPECT_TRUE(fakes_.dispatcher.Available(Id::FileNewPort));
}

// The targets are bound and nothing is refused here, so for these rows the Pending mark is what
// has to disable them.
TEST_F(CommandDispatcherTest, CommandsWhoseServiceIsPendingStayDisabled) {
  for (const TCommandRow& row : CommandRows()) {
    // Pending rows are found by their mark and not listed by id, so clearing the mark on a row
    // takes it out of this loop with no change here.
    if (!row.Pending) continue;
    EXPECT_FALSE(fakes_.dispatcher.Available(row.Id)) << row.Caption;
    fakes_.dispatcher.Execute(row.Id);
  }
  // One check after the loop is enough, because nothing empties the log in between and a call made
  // by an earlier row would still be in it.
  EXPECT_TRUE(fakes_.Take().empty());
  // The counterpart to the loop: with everything bound these rows must be available, so marking
  // one of them Pending, or a rule that disables too much, fails here.
  for (Id id : {Id::FileNewPort, Id::FileDeletePort, Id::WindowCascade, Id::FileExit, Id::FilePrint,
                Id::HelpContents, Id::ToolsCalculator, Id::OptOperMisc, Id::OptPresReportFonts,
                Id::OptPresBasicChart, Id::OptCostTaxRates, Id::OptCostDealingCosts,
                Id::HelpAboutProgram, Id::FileBackup})
    EXPECT_TRUE(fakes_.dispatcher.Available(id)) << CommandRow(id).Caption;
}

}  // namespace
}  // namespace tw
