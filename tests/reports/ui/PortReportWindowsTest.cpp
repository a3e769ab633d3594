// The current summary and transactions report windows as the Portfolio
// controller opens, specifies and rebuilds them, the transactions window's
// Report button, and their printed and saved output.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QToolButton>

#include "controls/ui/DataGrid.h"
#include "controls/ui/MyReport.h"
#include "controls/ui/ReportPrinter.h"
#include "core/Clock.h"
#include "core/CurrentFile.h"
#include "core/GenSwitch.h"
#include "core/OptOperation.h"
#include "core/ScriptedUiPort.h"
#include "core/WindowTags.h"
#include "core/ui/QtMainFormPort.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/PortfolioTestSupport.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/ui/EnterTransactions.h"
#include "portfolio/ui/PortEntryWindows.h"
#include "portfolio/ui/PortWindowHost.h"
#include "reports/PortReportChoices.h"
#include "reports/ReportFixtures.h"
#include "reports/ui/PortReportWindow.h"
#include "reports/ui/PortReportWindows.h"
#include "shell/CommandDispatcher.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// Stands in for the modal dialogs: counts and answers.
class FakeSpecify : public TReportSpecifyDialogs {
 public:
  bool Offers(int) const override { return true; }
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
    BindPortEntryWindows(host, control, dispatcher, &main);
    control.Services.Specify = &specify;
    main.resize(1000, 700);
    main.show();
  }
  ~PortReportWindowsTest() override {
    area.closeAllSubWindows();
    GenSwitch().MainForm = nullptr;
    Portfolio().Clear();
    PresetReportChoices();
    SetClock({});
  }
  TPortReportWindow* Report(int tag) {
    for (QMdiSubWindow* sub : area.subWindowList())
      if (auto* report = dynamic_cast<TPortReportWindow*>(sub->widget()))
        if (report->Spec().Tag == tag) return report;
    return nullptr;
  }
  std::string Csv(TPortReportWindow& report) {
    const auto file = banks.path() / "out.csv";
    report.PrintOrSave(2, file.string(), 1);
    return test::ReadBytes(file);
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  test::TempDir banks;
  QWidget main;
  QMdiArea area{&main};
  QtMainFormPort port{area};
  TCommandDispatcher dispatcher;
  TPortWindowHost host{area, main};
  TPortSwitch control{GenSwitch(), Portfolio(), host};
  TPortReportsBinding reports{host, control, dispatcher, &main};
  FakeSpecify specify;
};

TEST_F(PortReportWindowsTest, OpenersMakeMaximiseAndSpecifyTheRealWindows) {
  EXPECT_TRUE(control.Offers(TPortCall::OpenCurrentSummary));
  EXPECT_TRUE(control.Offers(TPortCall::OpenTransactionsReport));
  control.OpenTransactionsReport(TClickSender::Menu);
  TPortReportWindow* report = Report(wtTransactionsReport);
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(area.activeSubWindow()->isMaximized());
  EXPECT_EQ(report->windowTitle().toStdString(), "List of Transactions: Mine");
  const int built = report->Report().Content().Generation();

  control.OpenTransactionsReport(TClickSender::Menu);  // maximised, from a menu: nothing
  EXPECT_TRUE(specify.runs.empty());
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
  EXPECT_TRUE(choices.ShowTakeovers);
  const std::string one = Csv(*report);
  EXPECT_NE(one.find("Security,:,Birch Foods"), std::string::npos) << one;
  EXPECT_EQ(one.find("Alder Mills"), std::string::npos) << one;

  area.setActiveSubWindow(area.subWindowList().front());
  window->Grid().GoToRecord(Portfolio().Transactions.Count() + 1);  // the blank row
  window->Button(TEntryWindow::btReport)->click();
  EXPECT_EQ(choices.Scope.SecurityNo, 0);
  EXPECT_EQ(choices.ChoiceNames[kChoiceSecurity], "All Entries");
  EXPECT_FALSE(choices.ShowTakeovers);
  EXPECT_NE(Csv(*report).find("Alder Mills"), std::string::npos);
}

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
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tw
