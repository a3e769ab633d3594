// The Portfolio report windows as the Portfolio controller opens,
// specifies and rebuilds them, the entry windows' Report buttons, and
// their printed and saved output.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/ReportChoices.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/MyReport.h"
#include "controls/ui/ReportPrinter.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/UpdatePortPrices.h"
#include "portfolio/ui/EnterDividends.h"
#include "portfolio/ui/EnterInstruments.h"
#include "portfolio/ui/EnterSecurities.h"
#include "portfolio/ui/EnterTransactions.h"
#include "portfolio/ui/PortWindowHost.h"
#include "reports/PortReportChoices.h"
#include "reports/ReportFixtures.h"
#include "reports/ui/PortReportWindow.h"
#include "reports/ui/SecuritiesReportDlg.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/OptOperation.h"
#include "settings/OptPresentation.h"
#include "shell/CommandDispatcher.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"
#include "support/ui/PortWindowBinding.h"

namespace tw {
namespace {

// Stands in for the modal dialogs: counts and answers.
class FakeSpecifyDialogs : public TReportSpecifyDialogs {
 public:
  bool Offers(int) const override { return true; }
  // Leaves the choices as they are, unlike a real dialog: a report rebuilt after true shows that
  // the answer alone sets the rebuild off, and the list of tags shows which reports asked.
  bool Execute(int tag) override {
    runs.push_back(tag);
    return ok;
  }
  std::vector<int> runs;
  bool ok = true;
};

class PortReportWindowsTest : public testing::Test {
 protected:
  PortReportWindowsTest() {
    SetClock([] { return MakeLocalTime(2014, 10, 20, 9, 0); });
    MiscOper.MatchingFiles = false;
    DataPaths[fkBank] = banks.path().string();
    GenSwitch().MainForm = &port;
    test::EditCurrent(fkPortfolio, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = "Mine";
      file.Description = "Test holdings";
    });
    test::MakeSharedPortfolio(Portfolio(), banks.path());
    test::BindPortEntryWindows(host, control, dispatcher, postings, lists, updatePrices, &main);
    // Set in the body, after the members are built, so that the fake takes the place of the
    // dialogs bound by reports.
    control.Services.Specify = &specify;
    main.resize(1000, 700);
    main.show();
  }
  // Closes the windows while the Portfolio and the controller they use still exist. The Portfolio
  // and the report choices are program-wide, so they are emptied and preset again for the next
  // test.
  ~PortReportWindowsTest() override {
    area.closeAllSubWindows();
    GenSwitch().MainForm = nullptr;
    Portfolio().Clear();
    PresetReportChoices();
    SetClock({});
  }
  // Finds a report by its tag, not by which window is active. Null means none is open, so the
  // tests assert on a new report before using the pointer.
  TPortReportWindow* Report(int tag) {
    for (QMdiSubWindow* sub : area.subWindowList())
      if (auto* report = dynamic_cast<TPortReportWindow*>(sub->widget()))
        if (report->Spec().Tag == tag) return report;
    return nullptr;
  }
  // Mode 2 of PrintOrSave writes the file; mode 0, in the last test, prints. The same file is
  // overwritten at each call, so the text shows the report as last built.
  std::string Csv(TPortReportWindow& report) {
    const auto file = banks.path() / "out.csv";
    report.PrintOrSave(2, file.string(), 1);
    return test::ReadBytes(file);
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  TBankPostingJournal postings{BankAccount(), DataPaths[fkPortfolio]};
  test::TempDir banks;
  QWidget main;
  QMdiArea area{&main};
  QtMainFormPort port{area};
  TCommandDispatcher dispatcher;
  TPortWindowHost host{area, main};
  TSelectedList lists;
  TUpdatePortPrices updater{GenSwitch(), Portfolio()};
  TUpdateThesePrices updatePrices{updater, lists};
  TPortSwitch control{GenSwitch(), Portfolio(), host};
  test::TPortReportsBound reports{host, control, dispatcher, &main};
  FakeSpecifyDialogs specify;
};

TEST_F(PortReportWindowsTest, OpenersMakeMaximiseAndSpecifyTheRealWindows) {
  EXPECT_TRUE(control.Offers(TPortCall::OpenCurrentSummary));
  EXPECT_TRUE(control.Offers(TPortCall::OpenTransactionsReport));
  control.OpenTransactionsReport(TClickSender::Menu);
  TPortReportWindow* report = Report(wtTransactionsReport);
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(area.activeSubWindow()->isMaximized());
  EXPECT_EQ(report->windowTitle().toStdString(), "List of Transactions: Mine");
  // The generation goes up with a build, so a later comparison with this number shows whether the
  // content was made again.
  const int built = report->Report().Content().Generation();

  control.OpenTransactionsReport(TClickSender::Menu);  // maximised, from a menu: nothing
  EXPECT_TRUE(specify.runs.empty());
  // The sender decides: the same call from a button asks Specify, and its OK rebuilds the window
  // already open.
  control.OpenTransactionsReport(TClickSender::Button);
  EXPECT_EQ(specify.runs, std::vector<int>{wtTransactionsReport});
  EXPECT_GT(report->Report().Content().Generation(), built);

  // The current summary counts a call without a sender as a button.
  control.OpenCurrentSummary();
  ASSERT_NE(Report(wtCurrentSummary), nullptr);
  control.OpenCurrentSummary();
  EXPECT_EQ(specify.runs.back(), wtCurrentSummary);
  EXPECT_NE(Csv(*Report(wtCurrentSummary)).find("Alder Mills,       900"), std::string::npos);
}

TEST_F(PortReportWindowsTest, TheReportButtonShowsTheRowsSecurityOrEverySecurity) {
  // Any Specify dialog is cancelled in this test, so what the report shows comes from the row the
  // button was pressed on.
  specify.ok = false;
  control.OpenTransactions();
  auto* window = dynamic_cast<TEnterTransactions*>(area.activeSubWindow()->widget());
  ASSERT_NE(window, nullptr);
  window->Grid().GoToRecord(5);  // Birch Foods' sale
  window->Button(TEntryWindow::btReport)->click();
  TPortReportWindow* report = Report(wtTransactionsReport);
  ASSERT_NE(report, nullptr);
  const TTransactionsChoices& choices = PortReportChoices().Transactions;
  EXPECT_EQ(choices.ChoiceNames[kChoiceSecurity], "Birch Foods");
  // Takeovers go with the choice of security: shown for the one security of the row, left out
  // again further down when the blank row stands for all.
  EXPECT_TRUE(choices.ShowTakeovers);
  const std::string one = Csv(*report);
  EXPECT_NE(one.find("Security,:,Birch Foods"), std::string::npos) << one;
  EXPECT_EQ(one.find("Alder Mills"), std::string::npos) << one;

  // The report is now in front. The area lists its windows in order of creation, so the first is
  // the entry window opened at the start.
  area.setActiveSubWindow(area.subWindowList().front());
  // Records count from 1, so Count() + 1 is the row after the last one, which belongs to no
  // security.
  window->Grid().GoToRecord(Portfolio().Transactions.Count() + 1);  // the blank row
  window->Button(TEntryWindow::btReport)->click();
  EXPECT_EQ(choices.Scope.SecurityNo, 0);
  EXPECT_EQ(choices.ChoiceNames[kChoiceSecurity], "All Entries");
  EXPECT_FALSE(choices.ShowTakeovers);
  // report is still the pointer from the first click: the open window was filled again, not
  // replaced.
  EXPECT_NE(Csv(*report).find("Alder Mills"), std::string::npos);
}

// With an empty menu name it searches the popup's top level, otherwise the submenu of that name.
// It returns null when nothing matches, and callers that use the result straight away rely on the
// item being there.
QAction* PopupItem(const TPortReportWindow& report, const QString& menu, const QString& text) {
  for (QAction* item : report.Popup()->actions()) {
    if (menu.isEmpty() && item->text() == text) return item;
    if (item->menu() && item->text() == menu)
      for (QAction* entry : item->menu()->actions())
        if (entry->text() == text) return entry;
  }
  return nullptr;
}

TEST_F(PortReportWindowsTest, TheSecuritiesAndTypesWindowsReportButtonsOpenTheirLists) {
  control.OpenSecurities();
  auto* securities = dynamic_cast<TEnterSecurities*>(area.activeSubWindow()->widget());
  ASSERT_NE(securities, nullptr);
  securities->Button(TEntryWindow::btReport)->click();
  TPortReportWindow* names = Report(wtSecuritiesReport);
  ASSERT_NE(names, nullptr);
  EXPECT_TRUE(area.activeSubWindow()->isMaximized());
  EXPECT_EQ(names->windowTitle().toStdString(), "List of Security Names: Mine");
  EXPECT_NE(Csv(*names).find("Cedar Gilt,Gilt"), std::string::npos) << Csv(*names);
  ASSERT_NE(PopupItem(*names, "&Entries", "&Securities"), nullptr);
  EXPECT_EQ(PopupItem(*names, "&Entries", "&Securities")->shortcut(), QKeySequence("Ctrl+E"));

  // Asked again by the button while maximised: its Specify dialog.
  securities->Button(TEntryWindow::btReport)->click();
  EXPECT_EQ(specify.runs, std::vector<int>{wtSecuritiesReport});

  control.OpenSecurityTypes();
  auto* types = dynamic_cast<TEnterInstruments*>(area.activeSubWindow()->widget());
  ASSERT_NE(types, nullptr);
  // Two presses, because the second is the one that would bring up a Specify dialog if this report
  // had one; the unchanged list of runs at the end shows it did not.
  for (int click = 0; click < 2; ++click) types->Button(TEntryWindow::btReport)->click();
  TPortReportWindow* typeList = Report(wtSecurityTypesReport);
  ASSERT_NE(typeList, nullptr);
  EXPECT_EQ(typeList->windowTitle().toStdString(), "List of Security Types: Mine");
  EXPECT_NE(Csv(*typeList).find("Gilt, - , - , - "), std::string::npos) << Csv(*typeList);
  EXPECT_EQ(PopupItem(*typeList, "&Entries", "&Types of security")->shortcut(),
            QKeySequence("Ctrl+E"));
  EXPECT_EQ(specify.runs, std::vector<int>{wtSecuritiesReport}) << "127 has nothing to specify";
}

TEST_F(PortReportWindowsTest, SpecifyOnTheTypesReportDoesNothingAndStaysDisabled) {
  std::vector<std::pair<bool, int>> enabled;
  GenSwitch().OnSpecifyEnabled = [&](bool on, int help) { enabled.emplace_back(on, help); };
  control.OpenSecuritiesReport(TClickSender::Menu);
  ASSERT_FALSE(enabled.empty());
  // A report that can be specified comes first, so the false heard next is a real change from true
  // and not a starting value.
  EXPECT_EQ(enabled.back(), std::make_pair(true, 4606));
  enabled.clear();
  control.OpenSecurityTypesReport();
  TPortReportWindow* types = Report(wtSecurityTypesReport);
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(enabled, (std::vector<std::pair<bool, int>>{{false, 4600}}));

  const int built = types->Report().Content().Generation();
  // Three ways of asking follow: the popup item, the general command and opening the window again.
  // None may run a dialog, build the content or send another enabled message.
  PopupItem(*types, "", "Specif&y report...")->trigger();
  control.SpecifyActiveReport();
  control.OpenSecurityTypesReport();
  EXPECT_TRUE(specify.runs.empty());
  EXPECT_EQ(types->Report().Content().Generation(), built);
  EXPECT_EQ(enabled, (std::vector<std::pair<bool, int>>{{false, 4600}}));
  // The callback writes to a local vector, so it is removed before the vector goes.
  GenSwitch().OnSpecifyEnabled = {};
}

// The list order outlives its window, and another Portfolio loaded
// rebuilds both lists from it rather than closing them.
TEST_F(PortReportWindowsTest, BothListsRebuildForAnotherPortfolioInTheOrderLastChosen) {
  // Order 1 groups the names: the type stands on a line of its own and its securities are indented
  // below it, as the texts searched for show.
  PortReportChoices().SecuritiesListOrder = 1;
  control.OpenSecuritiesReport(TClickSender::Menu);
  control.OpenSecurityTypesReport();
  ASSERT_NE(Report(wtSecuritiesReport), nullptr);
  // parentWidget() is the area's frame around the report; closing it closes the window as its
  // close button would.
  Report(wtSecuritiesReport)->parentWidget()->close();
  control.OpenSecuritiesReport(TClickSender::Menu);
  TPortReportWindow* names = Report(wtSecuritiesReport);
  ASSERT_NE(names, nullptr);
  EXPECT_NE(Csv(*names).find("Gilt:\r\n    Cedar Gilt"), std::string::npos) << Csv(*names);

  // The global Portfolio is changed in place, and RefreshAfterLoad() then plays the end of a load.
  // The new security falls under type 1, so renaming that type shows that names and types both
  // come from the new data.
  Portfolio().Clear();
  test::AddSecurity(Portfolio(), "Rowan Trust", "", 100);
  Portfolio().Instruments.Rec(1).Name = "Fund";
  control.RefreshAfterLoad();
  ASSERT_EQ(Report(wtSecuritiesReport), names);
  ASSERT_NE(Report(wtSecurityTypesReport), nullptr);
  EXPECT_NE(Csv(*names).find("Fund:\r\n    Rowan Trust"), std::string::npos) << Csv(*names);
  EXPECT_EQ(Csv(*names).find("Cedar Gilt"), std::string::npos);
  EXPECT_NE(Csv(*Report(wtSecurityTypesReport)).find("Fund,Yes"), std::string::npos);
}

// The real dialog: it opens on the order in use, OK stores the checked
// one and the report is rebuilt in it; Cancel stores nothing.
TEST_F(PortReportWindowsTest, TheSecuritiesSpecifyDialogChoosesTheListOrder) {
  // A second binding brings the real dialogs back in place of the fixture's fake.
  test::TPortReportsBound real{host, control, dispatcher, &main};
  control.OpenSecuritiesReport(TClickSender::Menu);
  TPortReportWindow* names = Report(wtSecuritiesReport);
  ASSERT_NE(names, nullptr);
  std::vector<std::string> seen;
  // Must be called before the dialog is opened, since the modal dialog holds up the caller until
  // it is closed; the queued function then finds it as the active modal widget. order and ok are
  // copied because the function runs after answer has returned, while seen lives on in the test.
  auto answer = [&](int order, bool ok) {
    QTimer::singleShot(0, [&seen, order, ok] {
      auto* dialog = dynamic_cast<TSecuritiesReportDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      seen.push_back(dialog->windowTitle().toStdString() + " " +
                     std::to_string(dialog->Form().Order()));
      dialog->OrderButton(order)->click();
      (ok ? dialog->OkButton() : dialog->CancelButton())->click();
    });
  };
  answer(1, true);
  control.OpenSecuritiesReport(TClickSender::Button);
  EXPECT_EQ(PortReportChoices().SecuritiesListOrder, 1);
  EXPECT_NE(Csv(*names).find("Share:"), std::string::npos) << Csv(*names);
  answer(0, false);
  control.SpecifyActiveReport();
  EXPECT_EQ(PortReportChoices().SecuritiesListOrder, 1);
  // The number is the order checked on opening, read before the click: 0 at first, then the 1 that
  // the first OK stored.
  EXPECT_EQ(seen, (std::vector<std::string>{"Specify Security Names Report 0",
                                            "Specify Security Names Report 1"}));
}

// The window starts from every type in the "Normal" style whenever it is
// made; the period and division stay as last chosen.
TEST_F(PortReportWindowsTest, HistoricSummaryOpensSpecifiesAndReopensInNormalForEveryType) {
  EXPECT_TRUE(control.Offers(TPortCall::OpenHistoricSummary));
  THistoricSummaryChoices& choices = PortReportChoices().HistoricSummary;
  // Used twice, since opening the window overwrites these answers with the "Normal" style and all
  // types.
  const auto chooseExtendedGilts = [&] {
    choices.SummaryStyle = kStyleExtended;
    choices.ChoiceNames[kChoiceFirst] = "Extended";
    ChooseSecurityType(choices.Scope, Portfolio(), test::kGiltType);
    choices.ChoiceNames[kChoiceType] = "Gilt";
  };
  chooseExtendedGilts();
  choices.SubdivideIndex = 1;
  // Fills in the period as the dialog would leave it: the tax year's dates, then the mode, and the
  // serial numbers last.
  SelectTaxYear(choices.Period, 1);
  choices.Period.DateMode = PeriodTaxYear;
  ComputePeriodSerials(choices.Period);

  control.OpenHistoricSummary(TClickSender::Menu);
  TPortReportWindow* report = Report(wtHistoricSummary);
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(area.activeSubWindow()->isMaximized());
  EXPECT_EQ(report->windowTitle().toStdString(), "Historic Summary: Mine");
  EXPECT_EQ(report->Report().Content().LeadingColumns, 3) << "divided by type";
  std::string csv = Csv(*report);
  EXPECT_NE(csv.find("Type of security,:,All Entries"), std::string::npos) << csv;
  EXPECT_NE(csv.find("Tax year (06Apr14 - 05Apr15)"), std::string::npos) << csv;
  // The report gives 600 Alder Mills shares for the tax year, while the security's record must
  // still read 900 afterwards: a report for a period must not leave its own figure in the
  // Portfolio.
  EXPECT_NE(csv.find(",Alder Mills,       600,10Jan13,\"    1,249\""), std::string::npos) << csv;
  EXPECT_EQ(csv.find("Birch Foods"), std::string::npos) << csv;
  EXPECT_DOUBLE_EQ(Portfolio().Securities.Rec(1).Holding, 900) << "the holdings of all dates";

  const int built = report->Report().Content().Generation();
  control.OpenHistoricSummary(TClickSender::Button);
  EXPECT_EQ(specify.runs, std::vector<int>{wtHistoricSummary});
  EXPECT_GT(report->Report().Content().Generation(), built);

  // The answers are set to extended gilts while the old window is still open; it is the making of
  // the next one that puts them back.
  chooseExtendedGilts();
  area.closeAllSubWindows();
  control.OpenHistoricSummary();
  ASSERT_NE(Report(wtHistoricSummary), nullptr);
  EXPECT_EQ(choices.SummaryStyle, kStyleNormal);
  EXPECT_EQ(choices.Scope.SecurityTypeNo, 0);
  EXPECT_EQ(choices.ChoiceNames[kChoiceType], "All Entries");
  EXPECT_EQ(choices.SubdivideIndex, 1);
  EXPECT_EQ(choices.Period.DateFromText, "06Apr14");
}

// What the main window's Print and Specify commands last heard.
struct TCommandStates {
  // The callbacks hold this object's address, so the destructor takes them away. As a local of the
  // test it goes before the fixture closes the remaining windows.
  TCommandStates() {
    GenSwitch().OnPrintEnabled = [this](bool on) { print = on; };
    GenSwitch().OnSpecifyEnabled = [this](bool on, int help) { specify = {on, help}; };
  }
  ~TCommandStates() {
    GenSwitch().OnPrintEnabled = {};
    GenSwitch().OnSpecifyEnabled = {};
  }
  bool print = false;
  std::pair<bool, int> specify;
};

TEST_F(PortReportWindowsTest, AReportDisablesPrintingOnlyWhileItIsTheActiveWindow) {
  TCommandStates commands;
  control.OpenTransactionsReport(TClickSender::Menu);
  control.OpenCurrentSummary();
  EXPECT_TRUE(commands.print);
  // The help number tells the reports apart: 4601 for the current summary, 4604 for transactions,
  // and 4600 when Specify goes off.
  EXPECT_EQ(commands.specify, std::make_pair(true, 4601));

  // Released with the transactions report behind it: that report is active
  // before the summary hears it was left, and keeps what it enabled.
  port.ReleaseWindow(port.ActiveChild());
  EXPECT_EQ(port.ActiveFormName(), "TTransactionsReport");
  EXPECT_TRUE(commands.print);
  EXPECT_EQ(commands.specify, std::make_pair(true, 4604));

  // Left for an entry window while still the active one: both go off.
  control.OpenCurrentSummary();
  control.OpenTransactions();
  EXPECT_FALSE(commands.print);
  EXPECT_EQ(commands.specify, std::make_pair(false, 4600));

  // The same the other way round, as when another Portfolio's load
  // releases the transactions report and leaves the summary in front.
  control.OpenCurrentSummary();
  control.OpenTransactionsReport(TClickSender::Menu);
  port.ReleaseWindow(port.ActiveChild());
  EXPECT_EQ(port.ActiveFormName(), "TCurrentSummaryReport");
  EXPECT_TRUE(commands.print);
  EXPECT_EQ(commands.specify, std::make_pair(true, 4601));

  // The last report closed: nothing is left to print.
  area.closeAllSubWindows();
  EXPECT_FALSE(commands.print);
}

TEST_F(PortReportWindowsTest, DividendsReportFollowsTheReportButtonAndTheActiveName) {
  specify.ok = false;
  EXPECT_TRUE(control.Offers(TPortCall::OpenDividendsReport));
  control.OpenDividends();
  auto* window = dynamic_cast<TEnterDividends*>(area.activeSubWindow()->widget());
  ASSERT_NE(window, nullptr);
  window->Grid().GoToRecord(2);  // Elm Power's scrip dividend
  window->Button(TEntryWindow::btReport)->click();
  TPortReportWindow* report = Report(wtDividendsReport);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->windowTitle().toStdString(), "List of Dividends: Mine");
  EXPECT_EQ(PortReportChoices().Dividends.ChoiceNames[kChoiceSecurity], "Elm Power");
  const std::string one = Csv(*report);
  EXPECT_NE(one.find("Security,:,Elm Power"), std::string::npos) << one;
  EXPECT_EQ(one.find("Alder Mills"), std::string::npos) << one;
  // The active report names its security in the status bar.
  EXPECT_EQ(GenSwitch().CurrentSecurityName, "Elm Power");

  area.setActiveSubWindow(area.subWindowList().front());
  window->Grid().GoToRecord(Portfolio().Dividends.Count() + 1);  // the blank row
  window->Button(TEntryWindow::btReport)->click();
  // The blank row widens the scope to all securities again, and the status bar name is emptied
  // with it.
  EXPECT_EQ(PortReportChoices().Dividends.Scope.SecurityNo, 0);
  EXPECT_NE(Csv(*report).find("Alder Mills"), std::string::npos);
  EXPECT_TRUE(GenSwitch().CurrentSecurityName.empty());

  // Sets the active name by hand, as if another window had chosen it, and lets the controller
  // carry it over to the open report.
  GenSwitch().CurrentSecurityName = "Alder Mills";
  control.ActiveNameDividends();
  EXPECT_EQ(PortReportChoices().Dividends.ChoiceNames[kChoiceSecurity], "Alder Mills");
  EXPECT_NE(Csv(*report).find("DV1"), std::string::npos);
}

TEST_F(PortReportWindowsTest, DividendsReportSmartScrollingHoldsUntilTheNextBuild) {
  // This option gives the smart scrolling state at a build; the popup item changes it for the
  // content on show and no longer.
  MiscPres.Scroll = true;
  // Set to something other than all, so that the new window has a choice to put back.
  PortReportChoices().Dividends.DividendType = kDiviScrip;
  control.OpenDividendsReport(TClickSender::Menu);
  TPortReportWindow* report = Report(wtDividendsReport);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(PortReportChoices().Dividends.DividendType, kDiviAll);  // a new window shows all
  QAction* item = report->SmartScrollingItem();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isVisible());
  EXPECT_EQ(item->text(), "Smart &scrolling");
  EXPECT_TRUE(item->isChecked());

  item->trigger();
  EXPECT_FALSE(report->Report().SmartScroll());
  EXPECT_FALSE(item->isChecked());
  control.OpenDividendsReport(TClickSender::Button);  // Specify and OK: built again
  EXPECT_TRUE(report->Report().SmartScroll());
  EXPECT_TRUE(item->isChecked());
  // The other reports offer no such item.
  control.OpenTransactionsReport(TClickSender::Menu);
  EXPECT_EQ(Report(wtTransactionsReport)->SmartScrollingItem(), nullptr);
}

// Needs the pdftotext program on the search path. -layout keeps the columns as laid out on the
// page, and the final dash sends the text to standard output. If the program cannot start, the
// result is empty and the caller's searches fail.
QString PdfText(const QString& file) {
  QProcess process;
  process.start("pdftotext", {"-layout", file, "-"});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(PortReportWindowsTest, PrintsToPdfAndSavesCommaSeparated) {
  control.OpenCurrentSummary();
  TPortReportWindow* report = Report(wtCurrentSummary);
  ASSERT_NE(report, nullptr);
  const QString pdf = QString::fromStdString((banks.path() / "summary.pdf").string());
  // The printer is shared and held by reference, so these settings must be made before
  // PrintOrSave() for the page to go to the PDF file.
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  report->PrintOrSave(0, "", 1);
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains("Current Summary")) << text.toStdString();
  EXPECT_TRUE(text.contains("Mine: Test holdings"));
  EXPECT_TRUE(text.contains("5,185"));
  const std::string csv = Csv(*report);
  EXPECT_NE(csv.find("Mine: Test holdings"), std::string::npos);
  EXPECT_NE(csv.find("Bank Accounts:"), std::string::npos);
  // Neither printing nor saving may have put up a message.
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tw
