// What the options dialogs change beyond their settings, through the
// program's own composition root, played as a user plays them: the
// Portfolio Update window's rows and total line, the Portfolio's total
// entry in a Companies file on disc, the stop-loss marks, the open chart
// windows, the status bar's first panel and the brokers' comparison.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "app/Controllers.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "chartwin/ui/PlotChart4.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/ListGridColors.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "settings/ChartDefaults.h"
#include "settings/OptPresentation.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OptionsPlot8.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/StatusPanels.h"
#include "shell/ui/UserScript.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::StartUpDone;

// The program started on a copy of the fixture Portfolio, with a security
// it no longer holds, and a Companies file beside it in its folder.
class OptionsEffectsTest : public testing::Test {
 protected:
  void SetUp() override {
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    const fs::path data = env.root.path() / "data";
    fs::create_directories(data);
    fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), data / "Smith.ac7");
    program = std::make_unique<TProgram>(std::vector<std::string>{(data / "Smith.ac7").string()});
    ASSERT_TRUE(program->Start());
    EXPECT_TRUE(test::RunUntil(StartUpDone));
    EXPECT_TRUE(Current(fkPortfolio).Loaded);
    totals = fs::path(DataPaths[fkCompanies]) / "worth.pr7";
    fs::create_directories(totals.parent_path());
    fs::copy_file(test::FixturePath("companies/prices-v7.pr7"), totals);
  }
  ~OptionsEffectsTest() override { program->Stop(); }

  MainWindow& Window() { return *program->Window(); }
  TPortSwitch& Portfolios() { return program->Controllers()->Portfolio.Control; }

  // Runs the options command while the user does what is asked, then
  // presses the button named.
  std::vector<std::string> RunOptions(TCommandId id, std::function<void(QDialog&)> change,
                                      const char* button) {
    test::UserScript user({[&](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      change(*dialog);
      dialog->findChild<QPushButton*>(button)->click();
    }});
    Window().Commands().Execute(id);
    EXPECT_TRUE(test::RunUntil([&] { return user.Done(1); }));
    return user.Asked;
  }

  void ChooseTotalFile(const char* file) {
    RunOptions(
        TCommandId::OptOperFileInformation,
        [file](QDialog& dialog) {
          dialog.findChild<QComboBox*>("TotalFileBox")->setCurrentText(file);
        },
        "OKBtn");
  }

  static QCheckBox* BoxCaptioned(QDialog& dialog, const QString& caption) {
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
      if (box->text() == caption) return box;
    return nullptr;
  }

  test::ProgramEnv env;
  std::unique_ptr<TProgram> program;
  fs::path totals;
};

TEST_F(OptionsEffectsTest, ShowAllSecuritiesChangesTheOpenPortfolioUpdateWindowsRows) {
  MiscPres.AllSecurities = false;
  const int nil = Portfolio().AddSecurity("Nil Holdings", "");
  ASSERT_GT(nil, 0);
  Portfolios().OpenPortfolioUpdate();
  auto* update = dynamic_cast<TEnterPortPrices*>(Window().mdiArea()->activeSubWindow()->widget());
  ASSERT_NE(update, nullptr);
  update->RefreshFromPortfolio();
  const int held = update->Model().Count();

  RunOptions(
      TCommandId::OptPresMisc,
      [](QDialog& dialog) { BoxCaptioned(dialog, "Show &all securities on update")->click(); },
      "OKBtn");
  EXPECT_TRUE(MiscPres.AllSecurities);
  EXPECT_GT(update->Model().Count(), held);
}

TEST_F(OptionsEffectsTest, ATotalValueFileChosenHoldsThePortfoliosTotalNameOnDisc) {
  const std::string before = test::ReadBytes(totals);
  ASSERT_EQ(before.find("Total:  Smith"), std::string::npos);
  ChooseTotalFile("worth.pr7");
  EXPECT_EQ(Portfolio().TotalsFile, "worth");
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  const std::string after = test::ReadBytes(totals);
  EXPECT_NE(after.find("Total:  Smith"), std::string::npos);
  EXPECT_TRUE(after != before);
}

// A locked file takes no name; the user is told why and the Portfolio keeps
// its choice.
TEST_F(OptionsEffectsTest, ALockedTotalValueFileIsLeftAsItWasWithTheReasonShown) {
  std::string bytes = test::ReadBytes(totals);
  const std::size_t lock = bytes.find("\r\nFALSE\r\n");
  ASSERT_NE(lock, std::string::npos);
  bytes.replace(lock, 9, "\r\nTRUE\r\n");
  test::WriteBytes(totals, bytes);
  test::UserScript user(
      {[](QWidget* modal) {
         modal->findChild<QComboBox*>("TotalFileBox")->setCurrentText("worth.pr7");
         // Pressed once this answer is over, so that the
         // message it brings is answered in its turn.
         QTimer::singleShot(0, modal->findChild<QPushButton*>("OKBtn"), &QPushButton::click);
       },
       test::Press(QMessageBox::Ok)});
  Window().Commands().Execute(TCommandId::OptOperFileInformation);
  ASSERT_TRUE(test::RunUntil([&] { return user.Done(2); }));
  ASSERT_EQ(user.Asked.size(), 2u);
  EXPECT_THAT(user.Asked[1], testing::HasSubstr("Companies File Locked"));
  EXPECT_EQ(Portfolio().TotalsFile, "worth");
  EXPECT_EQ(test::ReadBytes(totals), bytes);
}

TEST_F(OptionsEffectsTest, ShowTotalHidesAndShowsTheOpenPortfolioUpdatesTotalLine) {
  ASSERT_TRUE(MiscPres.Total);
  Portfolios().OpenPortfolioUpdate();
  auto* update = dynamic_cast<TEnterPortPrices*>(Window().mdiArea()->activeSubWindow()->widget());
  ASSERT_NE(update, nullptr);
  ASSERT_FALSE(update->TotalGrid().isHidden());
  for (bool shown : {false, true}) {
    RunOptions(
        TCommandId::OptPresMisc,
        [](QDialog& dialog) {
          BoxCaptioned(dialog, "Show &total portfolio value on update")->click();
        },
        "OKBtn");
    EXPECT_EQ(MiscPres.Total, shown);
    EXPECT_EQ(update->TotalGrid().isHidden(), !shown);
  }
}

// A user's own chart background, reset to the program's: an open chart
// window draws with it at once.
TEST_F(OptionsEffectsTest, ResettingTheChartDefaultsRedrawsTheOpenChartWindows) {
  TOptChartDefaults programs;
  SetDefaultChartOptions(programs);
  const int own = programs.BackColor == 4 ? 5 : 4;
  ChartDefaults.BackColor = own;
  ASSERT_TRUE(Window().Commands().Targets.Gen->OpenFile(fkCompanies, totals.string()));
  program->Controllers()->Companies.Control.PlotPriceChartOf("Barclays");
  auto* chart = qobject_cast<TPlotChart4*>(Window().mdiArea()->activeSubWindow()->widget());
  ASSERT_NE(chart, nullptr);
  const auto background = [chart] { return chart->Model().Screen().Settings().BackColour; };
  ASSERT_EQ(background(), own);

  RunOptions(
      TCommandId::OptPresChartScales,
      [](QDialog& dialog) { dialog.findChild<TOptionsPlot8*>()->ResetBox()->click(); }, "OKBtn");
  EXPECT_EQ(ChartDefaults.BackColor, programs.BackColor);
  EXPECT_EQ(background(), programs.BackColor);
}

// A hint shown in the status bar's first panel gives way to the panel's own
// text once "Use system colors" changes.
TEST_F(OptionsEffectsTest, UseSystemColorsGivesTheFirstStatusPanelItsOwnTextBack) {
  MiscPres.Hint = false;
  TStatusPanels& panels = *Window().StatusPanels();
  const QString own = panels.PanelText(0);
  QAction* item = Window().Action(TCommandId::FilePrinterSetup);
  item->setStatusTip(QStringLiteral("Set up the printer"));
  item->showStatusText(Window().menuBar());
  ASSERT_EQ(panels.PanelText(0), "Set up the printer");

  RunOptions(
      TCommandId::OptPresMisc,
      [](QDialog& dialog) { BoxCaptioned(dialog, "Use system &colors")->click(); }, "OKBtn");
  EXPECT_EQ(panels.PanelText(0), own);
}

TEST_F(OptionsEffectsTest, TheDealingCostsCompareButtonShowsTheBrokersComparison) {
  test::UserScript user({[](QWidget* modal) {
                           // The comparison shows over the options, which close after it.
                           auto* compare = modal->findChild<QPushButton*>("CompareBtn");
                           auto* cancel = modal->findChild<QPushButton*>("CancelBtn");
                           QTimer::singleShot(0, modal, [compare, cancel] {
                             compare->click();
                             cancel->click();
                           });
                         },
                         test::Press(QMessageBox::Cancel)});
  Window().Commands().Execute(TCommandId::OptCostDealingCosts);
  ASSERT_TRUE(test::RunUntil([&] { return user.Done(2); }));
  ASSERT_EQ(user.Asked.size(), 2u);
  EXPECT_THAT(user.Asked[1], testing::HasSubstr("Comparison of dealing costs"));
}

TEST_F(OptionsEffectsTest, CancellingThePresentationOptionsClearsTheStopLossMarks) {
  TSecurities& securities = Portfolio().Securities;
  ASSERT_GT(securities.Count(), 0);
  for (int n = 1; n <= securities.Count(); ++n) securities.Rec(n).StopMark = 1;
  RunOptions(
      TCommandId::OptPresMisc, [](QDialog&) {}, "CancelBtn");
  for (int n = 1; n <= securities.Count(); ++n) EXPECT_EQ(securities.Rec(n).StopMark, 0) << n;
}

// "Use system colors" recolours the list grids as its box is clicked: a
// table that follows their colours takes the choice at once and the old
// one back on Cancel, and an open window's grid shows the choice kept.
TEST_F(OptionsEffectsTest, UseSystemColorsRecoloursTheListGridsAsTheBoxIsClicked) {
  MiscPres.SystemColors = false;
  Window().Commands().Execute(TCommandId::EntriesTransactions);
  auto* entry = dynamic_cast<TEntryWindow*>(Window().mdiArea()->activeSubWindow()->widget());
  ASSERT_NE(entry, nullptr);
  TDataGrid& grid = entry->Grid();
  QStandardItemModel model(2, 2);
  QTableView table;
  table.setModel(&model);
  FollowListGridColors(&table);
  const QColor paleYellow(0xFF, 0xFF, 0xDF);
  const QColor system = grid.palette().color(QPalette::Base);
  ASSERT_NE(system, paleYellow);
  const auto shown = [&grid] {
    const QRect cell = grid.CellRect(0, grid.RowCount() - 1);
    return grid.grab().toImage().pixelColor(cell.right() - 1, cell.center().y());
  };
  EXPECT_EQ(shown(), paleYellow);
  const auto clickBox = [&](QDialog& dialog) {
    BoxCaptioned(dialog, "Use system &colors")->click();
    const QColor chosen =
        MiscPres.SystemColors ? QApplication::palette(&table).color(QPalette::Base) : paleYellow;
    EXPECT_EQ(table.palette().color(QPalette::Base), chosen) << "as the box is clicked";
  };

  RunOptions(TCommandId::OptPresMisc, clickBox, "OKBtn");
  EXPECT_TRUE(MiscPres.SystemColors);
  EXPECT_EQ(shown(), system);

  RunOptions(TCommandId::OptPresMisc, clickBox, "CancelBtn");
  EXPECT_TRUE(MiscPres.SystemColors);
  EXPECT_EQ(table.palette().color(QPalette::Base),
            QApplication::palette(&table).color(QPalette::Base))
      << "given back on Cancel";
  EXPECT_EQ(shown(), system);
}

}  // namespace
}  // namespace tw
