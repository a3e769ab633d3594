// The associated files summary (130) as the Portfolio controller, the
// associated-files window's Report button and the report chooser open it,
// its popup, and its Specify dialog.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/ScriptedUiPort.h"
#include "base/UiPort.h"
#include "base/WindowTags.h"
#include "controls/ui/MyReport.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/UpdatePortPrices.h"
#include "portfolio/ui/EnterAssocFiles.h"
#include "portfolio/ui/PortWindowHost.h"
#include "reports/AssocFilesReport.h"
#include "reports/PortReportChoices.h"
#include "reports/ReportFixtures.h"
#include "reports/ui/AssocFilesReportDlg.h"
#include "reports/ui/PortReportWindow.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/OptOperation.h"
#include "shell/CommandDispatcher.h"
#include "shell/CommandFakes.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"
#include "support/ui/PortWindowBinding.h"

namespace tw {
namespace {

// Checks the associated files report from its ways in to its Specify dialog. The report chooser,
// menu and button calls and the entry window's Report button lead to the controller, which opens
// the window or runs Specify. The fake dialog answers by writing the content choice into
// PortReportChoices(), from where the report is built again. What a report contains is read back
// from a saved comma-separated file. The last test uses the real dialog alone, on a plain int that
// changes at OK and not at Cancel.
class FakeSpecify : public TReportSpecifyDialogs {
 public:
  bool Offers(int) const override { return true; }
  // Answers as a user would who picks the bank files and presses OK: the choice is stored before
  // the return, and true tells the caller to build the report again.
  bool Execute(int tag) override {
    runs.push_back(tag);
    PortReportChoices().AssocFilesContent = kAssocBanksOnly;
    return true;
  }
  std::vector<int> runs;
};

class AssocFilesReportWindowTest : public testing::Test {
 protected:
  // The Portfolio is marked loaded and filled before the entry windows are bound. The dispatcher
  // then gets a fake target for general commands and the real controller for Portfolio commands.
  AssocFilesReportWindowTest() {
    SetClock([] { return MakeLocalTime(2014, 10, 20, 9, 0); });
    MiscOper.MatchingFiles = false;
    DataPaths[fkBank] = folder.path().string();
    DataPaths[fkPortfolio] = folder.path().string();
    GenSwitch().MainForm = &port;
    test::EditCurrent(fkPortfolio, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = "Mine";
      file.Description = "Test holdings";
    });
    test::MakeSharedPortfolio(Portfolio(), folder.path());
    test::AddAssociatedPortfolios(Portfolio(), folder.path());
    test::BindPortEntryWindows(host, control, dispatcher, postings, lists, updatePrices, &main);
    gen.loadedKinds = {fkPortfolio};
    dispatcher.Targets.Gen = &gen;
    dispatcher.Targets.Port = &control;
    main.resize(1000, 700);
    main.show();
  }
  ~AssocFilesReportWindowTest() override {
    area.closeAllSubWindows();
    GenSwitch().MainForm = nullptr;
    Portfolio().Clear();
    PresetReportChoices();
    SetClock({});
  }
  TPortReportWindow* Report() {
    for (QMdiSubWindow* sub : area.subWindowList())
      if (auto* report = dynamic_cast<TPortReportWindow*>(sub->widget()))
        if (report->Spec().Tag == wtAssociatedFilesReport) return report;
    return nullptr;
  }
  // Needs an open report, since the result of Report() is used unchecked. The file is written anew
  // at each call, so the text is that of the report as it stands now.
  std::string Csv() {
    const auto file = folder.path() / "out.csv";
    Report()->PrintOrSave(2, file.string(), 1);
    return test::ReadBytes(file);
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  TBankPostingJournal postings{BankAccount(), DataPaths[fkPortfolio]};
  test::TempDir folder;
  QWidget main;
  QMdiArea area{&main};
  QtMainFormPort port{area};
  TCommandDispatcher dispatcher;
  test::TCallLog calls;
  test::FakeGen gen{calls};
  TPortWindowHost host{area, main};
  TSelectedList lists;
  TUpdatePortPrices updater{GenSwitch(), Portfolio()};
  TUpdateThesePrices updatePrices{updater, lists};
  TPortSwitch control{GenSwitch(), Portfolio(), host};
  test::TPortReportsBound reports{host, control, dispatcher, &main};
};

TEST_F(AssocFilesReportWindowTest, TheReportChooserOpensItAndAButtonSpecifiesIt) {
  FakeSpecify specify;
  control.Services.Specify = &specify;
  EXPECT_TRUE(control.Offers(TPortCall::OpenAssocFilesReport));
  dispatcher.DispatchReport(105, TClickSender::None);
  TPortReportWindow* report = Report();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(area.activeSubWindow()->isMaximized());
  EXPECT_EQ(report->windowTitle().toStdString(), "Summary of Associated Files: Mine");
  EXPECT_EQ(report->objectName().toStdString(), "TAssocFilesReport");
  EXPECT_EQ(report->Spec().HelpContext, 4103);
  // The saved file is UTF-8, for the programs that read it.
  EXPECT_NE(Csv().find("euro,:,Euro holdings,[\xE2\x82\xAC],\"     2,000.00 \",\"     1,739.13 \""),
            std::string::npos)
      << Csv();

  control.OpenAssocFilesReport(TClickSender::Menu);  // open and maximised, from a menu
  EXPECT_TRUE(specify.runs.empty());
  // A button call on the open, maximised window runs Specify instead; its true answer rebuilds the
  // report with bank files only.
  control.OpenAssocFilesReport(TClickSender::Button);
  EXPECT_EQ(specify.runs, std::vector<int>{wtAssociatedFilesReport});
  const std::string banksOnly = Csv();
  EXPECT_EQ(banksOnly.find("Portfolios:"), std::string::npos) << banksOnly;
  EXPECT_NE(banksOnly.find("Bank Accounts:"), std::string::npos) << banksOnly;

  // A new window keeps the content chosen.
  area.closeAllSubWindows();
  // The choice lives in PortReportChoices(), not in the window, which is why closing the window
  // does not lose it.
  control.OpenAssocFilesReport(TClickSender::Menu);
  ASSERT_NE(Report(), nullptr);
  EXPECT_EQ(Csv().find("Portfolios:"), std::string::npos);
  // control outlives this local fake, so the pointer is taken back before the fake goes.
  control.Services.Specify = nullptr;
}

TEST_F(AssocFilesReportWindowTest, TheAssociatedFilesWindowsReportButtonOpensIt) {
  control.OpenAssocPortfolios();
  auto* window = dynamic_cast<TEnterAssocFiles*>(area.activeSubWindow()->widget());
  ASSERT_NE(window, nullptr);
  window->Button(TEntryWindow::btReport)->click();
  ASSERT_NE(Report(), nullptr);
  EXPECT_EQ(area.activeSubWindow()->widget(), Report());
}

TEST_F(AssocFilesReportWindowTest, ItsPopupOffersSpecifyBeforeSaveAndCtrlEOnAssociatedFiles) {
  control.OpenAssocFilesReport(TClickSender::Menu);
  ASSERT_NE(Report(), nullptr);
  std::vector<std::string> items;
  QMenu* entries = nullptr;
  for (QAction* action : Report()->Popup()->actions()) {
    items.push_back(action->text().toStdString());
    if (action->text() == "&Entries") entries = action->menu();
  }
  // Stops here with fewer than three items, as the copy below would run past the end.
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(
      (std::vector<std::string>(items.begin(), items.begin() + 3)),
      (std::vector<std::string>{"&Print...", "Specif&y report...", "Sa&ve report to file..."}));
  ASSERT_NE(entries, nullptr);
  // Gathers all entries with the shortcut rather than the first, since Qt treats a shortcut shared
  // by two actions as ambiguous and triggers neither.
  std::vector<std::string> withCtrlE;
  for (QAction* action : entries->actions())
    if (action->shortcut() == QKeySequence("Ctrl+E"))
      withCtrlE.push_back(action->text().toStdString());
  EXPECT_EQ(withCtrlE, std::vector<std::string>{"&Associated files"});

  std::vector<std::pair<bool, int>> specify;
  GenSwitch().OnSpecifyEnabled = [&](bool on, int help) { specify.emplace_back(on, help); };
  Report()->Activated();
  Report()->Deactivated();
  // Put back before specify goes out of scope: the callback refers to it, and the fixture closes
  // the windows later.
  GenSwitch().OnSpecifyEnabled = {};
  EXPECT_EQ(specify, (std::vector<std::pair<bool, int>>{{true, 4600}, {false, 4600}}));
}

TEST_F(AssocFilesReportWindowTest, TheDialogShowsTheContentAndStoresTheCheckedOneAtOkOnly) {
  for (int shown : {kAssocPortfolioAndBank, kAssocPortfoliosOnly, kAssocBanksOnly}) {
    int content = shown;
    TAssocFilesReportDlg dialog(content, &main);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Specify Associated Files Report");
    EXPECT_EQ(dialog.HelpContext, 4603);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.Choice(i)->isChecked(), i == shown);
    // Picks a button other than the one shown: 0 leads to 1, 1 to 2 and 2 back to 0. A Cancel that
    // stored the answer would therefore be noticed.
    dialog.Choice((shown + 1) % 3)->click();
    dialog.CancelButton()->click();
    EXPECT_EQ(content, shown);
  }
  int content = kAssocPortfolioAndBank;
  TAssocFilesReportDlg dialog(content, &main);
  EXPECT_EQ(dialog.Choice(2)->text().toStdString(), "&Bank files only");
  EXPECT_EQ(dialog.Choice(1)->toolTip().toStdString(),
            "Show summary of current values of associated Portfolio files only");
  dialog.Choice(2)->click();
  // exec() does not return until the dialog is closed, so the click on OK is queued beforehand and
  // runs in the dialog's own event loop.
  QTimer::singleShot(0, dialog.OkButton(), &QPushButton::click);
  EXPECT_EQ(dialog.exec(), mrOk);
  EXPECT_EQ(content, kAssocBanksOnly);
}

}  // namespace
}  // namespace tw
