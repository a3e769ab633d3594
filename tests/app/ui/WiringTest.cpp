// The program as its composition root puts it together, offscreen in a
// private tree: every hook and port bound or declared to wait for a named
// later part, every window the program has made once, and the menus
// following their rules after the start-up work.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <span>

#include "MenuWindows.h"
#include "app/Controllers.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/WindowTags.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using test::StartUpDone;

int SubWindowsTagged(const QMdiArea& area, int tag) {
  int count = 0;
  for (QMdiSubWindow* sub : area.subWindowList())
    if (QtMainFormPort::WindowTag(sub->widget()) == tag) ++count;
  return count;
}

// The window of the tag, just made, has registered the hooks it makes for
// itself, and every point of the program, its own included, is bound.
void ExpectOwnPointsBound(const TWiring& wiring, int tag) {
  const std::string own = "Window " + std::to_string(tag) + ".";
  const Names names = wiring.Names();
  EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                          [&](const std::string& name) { return name.starts_with(own); }));
  EXPECT_EQ(wiring.Unbound(), wiring.LaterNames());
}

template <class Host>
void OpenEachTwice(Host& host, const QMdiArea& area, const TWiring& wiring,
                   std::span<const int> tags) {
  for (int tag : tags) {
    SCOPED_TRACE(tag);
    ASSERT_TRUE(host.Offers(tag));
    const TWindowRef first = host.Create(tag);
    ASSERT_NE(first, 0);
    EXPECT_EQ(SubWindowsTagged(area, tag), 1);
    ExpectOwnPointsBound(wiring, tag);
    area.activeSubWindow()->close();
    // Made again from its factory, while the first may still be going:
    // one window, with its own bindings.
    const TWindowRef second = host.Create(tag);
    ASSERT_NE(second, 0);
    EXPECT_EQ(SubWindowsTagged(area, tag), 1);
    ExpectOwnPointsBound(wiring, tag);
    area.activeSubWindow()->close();
  }
}

TEST(Wiring, EveryHookAndPortIsBoundOrWaitsForANamedLaterPartAndEveryWindowOpens) {
  test::ProgramEnv env;
  env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
  const test::WindowFiles files = test::CopyWindowFiles(env.root.path());
  // A data source, so that its download list has a window to open.
  test::DefinePriceSource(env.root.path());
  TProgram program({});
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(test::RunUntil(StartUpDone));
  TGenCommands& commands = *program.Window()->Commands().Targets.Gen;
  ASSERT_TRUE(commands.OpenFile(fkPortfolio, files.portfolio.string()));
  ASSERT_TRUE(commands.OpenFile(fkCompanies, files.companies.string()));
  ASSERT_TRUE(commands.OpenFile(fkBank, files.bank.string()));
  QMdiArea& area = *program.Window()->mdiArea();
  area.closeAllSubWindows();

  const TWiring& wiring = *program.Wiring();
  TControllers& parts = *program.Controllers();
  OpenEachTwice(parts.Portfolio.Windows, area, wiring, test::kPortfolioWindows);
  OpenEachTwice(parts.Companies.Windows, area, wiring, test::kCompaniesWindows);
  OpenEachTwice(parts.Bank.Windows, area, wiring, test::kBankWindows);
  TChartWindows& charts = *parts.Companies.Control.Services.Charts;
  for (int slot = 1; slot <= kChartWindowCount; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_NE(charts.Create(slot, "Chart"), 0);
    EXPECT_EQ(SubWindowsTagged(area, wtChartBase + slot), 1);
    ExpectOwnPointsBound(wiring, wtChartBase + slot);
    area.activeSubWindow()->close();
  }
  program.Window()->Commands().Execute(TCommandId::EntriesDownloadList1);
  EXPECT_EQ(SubWindowsTagged(area, wtDownloadListBase + 1), 1);
  EXPECT_EQ(wiring.Unbound(), wiring.LaterNames());
  area.activeSubWindow()->close();

  EXPECT_EQ(wiring.Unbound(), wiring.LaterNames());
  for (const std::string& name : wiring.LaterNames())
    EXPECT_FALSE(wiring.LaterReason(name).empty()) << name;
  // The download windows' dialogs are bound, so nothing waits any more.
  EXPECT_TRUE(wiring.LaterNames().empty());
  EXPECT_TRUE(parts.Companies.Control.CanPlotCharts()) << "the chart-name dialog is bound";
  EXPECT_EQ(wiring.LaterReason("Options.DownRefreshListWindows"), "");
  EXPECT_EQ(GenSwitch().DownSwitch.get(), &parts.Downloads.Control);
  program.Stop();
  EXPECT_EQ(program.Wiring(), nullptr);
}

TEST(Wiring, AControllerGoneLeavesNothingBoundToItAndItsCommandsOff) {
  test::ProgramEnv env;
  TProgram program({});
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(test::RunUntil(StartUpDone));
  MainWindow& window = *program.Window();
  EXPECT_EQ(GenSwitch().PortSwitch.get(), &program.Controllers()->Portfolio.Control);
  EXPECT_TRUE(window.Commands().Available(TCommandId::EntriesSecurities));
  program.Stop();
  EXPECT_EQ(GenSwitch().PortSwitch.get(), nullptr);
  EXPECT_EQ(GenSwitch().CompSwitch.get(), nullptr);
  EXPECT_EQ(GenSwitch().BankSwitch.get(), nullptr);
  EXPECT_EQ(program.Controllers(), nullptr);
}

// What the main window's submenus and their items allow once the start-up
// work (the command-line file opened) is done, for each kind loaded.
TEST(Wiring, SubmenuItemsFollowTheirRulesAfterTheStartUpWork) {
  using Id = TCommandId;
  struct Row {
    Id id;
    bool none, portfolio, companies, bank;
  };
  const Row rows[] = {
      {Id::FileSaveAs, false, true, true, true},
      {Id::FileSaveAsPort, false, true, false, false},
      {Id::FileSaveAsComp, false, false, true, false},
      {Id::FileSaveAsBank, false, false, false, true},
      {Id::FileRename, false, true, true, true},
      {Id::FileRenamePort, false, true, false, false},
      {Id::FileDelete, false, true, true, true},
      {Id::FileDeleteComp, false, false, true, false},
      {Id::FileDesc, false, true, true, true},
      {Id::FileDescBank, false, false, false, true},
      {Id::EntriesPortUpdate, false, true, false, false},
      {Id::EntriesPortPrices, false, true, false, false},
      {Id::EntriesNames, false, true, true, true},
      {Id::EntriesCompNames, false, false, true, false},
      {Id::EntriesAssocFiles, false, true, false, false},
      {Id::EntriesDownloadLists, false, false, false, false},
      {Id::ReportsPortSummaries, false, true, false, false},
      {Id::ReportsNames, false, true, true, true},
      {Id::ReportsBankCategories, false, false, false, true},
      {Id::ActiveNameMenu, false, false, false, false},
      {Id::FileNew, true, true, true, true},
      {Id::FileOpen, true, true, true, true},
  };
  struct Case {
    const char* what;
    int kind;
    bool Row::*expected;
  };
  const Case cases[] = {{"nothing loaded", 0, &Row::none},
                        {"a Portfolio", fkPortfolio, &Row::portfolio},
                        {"a Companies file", fkCompanies, &Row::companies},
                        {"a Bank file", fkBank, &Row::bank}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ProgramEnv env;
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    const test::WindowFiles files = test::CopyWindowFiles(env.root.path());
    const std::map<int, fs::path> path = {
        {fkPortfolio, files.portfolio}, {fkCompanies, files.companies}, {fkBank, files.bank}};
    TProgram program(c.kind ? std::vector<std::string>{path.at(c.kind).string()}
                            : std::vector<std::string>{});
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(StartUpDone));
    if (c.kind) ASSERT_TRUE(Current(c.kind).Loaded);
    // Later idle moments change nothing.
    program.Window()->IdleWork().ApplicationIdle();
    for (const Row& row : rows)
      EXPECT_EQ(program.Window()->Action(row.id)->isEnabled(), row.*c.expected)
          << static_cast<int>(row.id) << " "
          << program.Window()->Action(row.id)->text().toStdString();
    program.Stop();
  }
}

}  // namespace
}  // namespace tw
