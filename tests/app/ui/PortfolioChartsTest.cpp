// The Portfolio windows' Chart buttons in the running program, offscreen:
// each plots the price chart of the highlighted security from the
// Companies file that holds it, and Portfolio Update's Total plots the
// Portfolio's total entry from its totals file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "CompaniesFiles.h"
#include "WindowButtons.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/WindowTags.h"
#include "chartwin/ui/PlotChart4.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/EntryWindow.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ButtonOf;
using test::Highlight;
using Id = TCommandId;

// The program started on a copy of the fixture Portfolio "Smith" (Shell,
// BP and Newco, its total kept in "totals"), with the Companies files that
// hold its securities and its total.
class PortfolioChartsTest : public testing::Test {
 protected:
  // The files are written before the program is made, because the Portfolio's path is handed to
  // its constructor and opened during start-up. The last check runs only once StartUpDone holds,
  // so each test begins with the Portfolio loaded.
  void SetUp() override {
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    const fs::path data = env.root.path() / "data";
    fs::create_directories(data / "Companies");
    fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), data / "Smith.ac7");
    // The securities and the total go into separate files, so the file name a chart reports shows
    // which one its prices came from.
    test::WriteBytes(data / "Companies" / "shares.pr7",
                     test::CompaniesBytes({"Shell", "BP", "Newco"}));
    test::WriteBytes(data / "Companies" / "totals.pr7", test::CompaniesBytes({"Total:  Smith"}));
    program = std::make_unique<TProgram>(std::vector<std::string>{(data / "Smith.ac7").string()});
    ASSERT_TRUE(program->Start());
    EXPECT_TRUE(test::RunUntil(test::StartUpDone));
    EXPECT_TRUE(Current(fkPortfolio).Loaded);
  }
  ~PortfolioChartsTest() override { program->Stop(); }

  QMdiArea& Area() { return *program->Window()->mdiArea(); }
  // Null while no subwindow is active, as when the last case's windows have all closed.
  QWidget* Active() {
    QMdiSubWindow* sub = Area().activeSubWindow();
    return sub ? sub->widget() : nullptr;
  }

  // Declared before the program so that it is destroyed after it: members go in reverse order.
  test::ProgramEnv env;
  std::unique_ptr<TProgram> program;
};

// The pointer cast gives null for other windows, which then go to the reference cast; a window of
// neither type throws std::bad_cast there.
TDataGrid& GridOf(QWidget* window) {
  if (auto* update = dynamic_cast<TEnterPortPrices*>(window)) return update->Grid();
  return dynamic_cast<TEntryWindow&>(*window).Grid();
}

TEST_F(PortfolioChartsTest, EachChartButtonPlotsTheChartItNames) {
  // The window is opened by command and recognised by tag; plotted and file are what the chart
  // must then report, the file without its .pr7 ending.
  struct Case {
    const char* what;
    Id opens;
    int tag;
    const char* highlighted;
    const char* button;
    const char* plotted;
    const char* file;
  };
  // The Total case highlights BP yet expects "Total:  Smith" from totals, so a button that merely
  // plotted the highlighted row would fail.
  const Case cases[] = {
      {"Portfolio Update, Chart", Id::EntriesPortPrices, wtPortfolioUpdate, "BP", "Chart", "BP",
       "shares"},
      {"Portfolio Update, Total", Id::EntriesPortPrices, wtPortfolioUpdate, "BP", "Total",
       "Total:  Smith", "totals"},
      {"transactions, Chart", Id::EntriesTransactions, wtEnterTransactions, "BP", "Chart", "BP",
       "shares"},
      {"dividends, Chart", Id::EntriesDividends, wtEnterDividends, "Shell", "Chart", "Shell",
       "shares"},
      {"securities, Chart", Id::EntriesSecurities, wtEnterSecurities, "Newco", "Chart", "Newco",
       "shares"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program->Window()->Commands().Execute(c.opens);
    ASSERT_TRUE(test::RunUntil([&] { return QtMainFormPort::WindowTag(Active()) == c.tag; }));
    QWidget* window = Active();
    ASSERT_TRUE(Highlight(GridOf(window), c.highlighted));
    QToolButton* button = ButtonOf(window, c.button);
    ASSERT_NE(button, nullptr);
    // Clicking a disabled Qt button does nothing, so without this check the failure would show
    // only as a chart that never came.
    ASSERT_TRUE(button->isEnabled());

    button->click();
    ASSERT_TRUE(
        test::RunUntil([&] { return QtMainFormPort::WindowTag(Active()) == wtChartBase + 1; }));
    auto* chart = qobject_cast<TPlotChart4*>(Active());
    ASSERT_NE(chart, nullptr);
    const TNameRecord& shown = chart->Model().Screen().Names[1].Record();
    EXPECT_EQ(shown.Name, c.plotted);
    EXPECT_EQ(shown.FileName, c.file);
    EXPECT_EQ(shown.DateCount, 3) << "its prices were read";
    Area().closeAllSubWindows();
    // Waits until the area is empty, so the next case starts with no entry window or chart left
    // over. The pointers taken above are not used past this point; each case fetches its own.
    ASSERT_TRUE(test::RunUntil([&] { return Area().subWindowList().isEmpty(); }));
  }
}

}  // namespace
}  // namespace tw
