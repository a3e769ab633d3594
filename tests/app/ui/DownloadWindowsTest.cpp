// The download windows in the whole program, offscreen in a private tree:
// the main window's download commands as the bound controller and the
// current data source allow them, and a source's list window opened from
// them.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <fstream>

#include "app/Controllers.h"
#include "app/Program.h"
#include "base/WindowTags.h"
#include "controls/DataGridCell.h"
#include "controls/ui/DataGrid.h"
#include "data/DownloadList.h"
#include "download/ui/EnterMaster.h"
#include "services/ControllerNotices.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Id = TCommandId;

// An independent source "Prices" (nothing is downloaded, nothing asked at
// start-up) whose list holds two entries.
class DownloadWindows : public testing::Test {
 protected:
  DownloadWindows() {
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    fs::create_directories(folder);
    std::ofstream(env.root.path() / "config" / "tw6_down.ini", std::ios::binary)
        << "[Download Source 1]\r\nName=Prices\r\nPath=" << folder.string()
        << "\r\nFile=prices\r\nPrefix=prc\r\nData feed=0\r\nMethod=0\r\n"
        << "Name/Price: Extension=csv\r\nName/Price: Layout=1\r\n"
        << "[Download lists]\r\nInitial list=1\r\n"
        << "[Download Miscell]\r\nPrompt on open=0\r\nNames download freq=0\r\n";
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.Sources[1].Name = "Prices";
    MasterFiles.Sources[1].Path = folder.string();
    MasterFiles.Sources[1].ListFile = "prices";
    TDownloadList list;
    list.SelectSource(1);
    for (const char* code : {"VOD", "BARC"}) {
      TDownloadRec entry;
      entry.Code = code;
      entry.Name = std::string("Name of ") + code;
      list.AppendRecord();
      list.PutRecord(list.LastRecord(), entry);
    }
    list.SetSortMode('F');
    list.SetSorted(false);
    list.Close();
    EXPECT_TRUE(program.Start());
    EXPECT_TRUE(test::RunUntil(test::StartUpDone));
  }
  ~DownloadWindows() override { program.Stop(); }

  MainWindow& Window() { return *program.Window(); }
  QMdiArea& Area() { return *Window().mdiArea(); }
  std::vector<TEnterMaster*> ListWindows() {
    std::vector<TEnterMaster*> windows;
    for (QMdiSubWindow* sub : Area().subWindowList())
      if (auto* list = qobject_cast<TEnterMaster*>(sub->widget())) windows.push_back(list);
    return windows;
  }

  test::ProgramEnv env;
  fs::path folder = env.root.path() / "data" / "prices";
  TProgram program{{}};
};

TEST_F(DownloadWindows, TheDownloadCommandsFollowTheControllerAndTheCurrentSource) {
  struct Row {
    Id id;
    bool bound, noCurrent, unbound;
  };
  const Row rows[] = {
      {Id::EntriesDownloadLists, true, true, true},
      {Id::EntriesDownloadList1, true, true, false},
      {Id::EntriesDownloadList2, false, false, false},
      {Id::PageDownList1, true, true, false},
      {Id::EntriesDownloadPrices, true, false, false},
      {Id::BarDownload, true, false, false},
      {Id::PopupDownloadPrices, true, false, false},
      {Id::ToolsWizardsCloseService, true, true, false},
      {Id::PageDownSetUpClose, true, true, false},
      {Id::OptDownSources, true, true, false},
      {Id::OptDownInternet, true, true, false},
      {Id::OptDownMisc, true, true, false},
  };
  TDownSwitch& control = program.Controllers()->Downloads.Control;
  struct Case {
    const char* what;
    bool bound;
    int current;
    bool Row::*expected;
  };
  const Case cases[] = {{"bound, source 1 current", true, 1, &Row::bound},
                        {"bound, no current source", true, 0, &Row::noCurrent},
                        {"no controller", false, 1, &Row::unbound}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GenSwitch().DownSwitch = c.bound ? &control : nullptr;
    Window().Commands().Targets.Down = c.bound ? &control : nullptr;
    MasterFiles.CurrentSource = c.current;
    DownNotices().DoSourcesChanged();
    Window().UpdateCommands();
    for (const Row& row : rows)
      EXPECT_EQ(Window().Action(row.id)->isEnabled(), row.*c.expected)
          << Window().Action(row.id)->text().toStdString();
  }
}

TEST_F(DownloadWindows, ASourcesListOpensMaximisedOnceWithItsEditMenuOnTheMenuBar) {
  Window().Action(Id::EntriesDownloadList1)->trigger();
  ASSERT_EQ(ListWindows().size(), 1u);
  TEnterMaster& list = *ListWindows()[0];
  EXPECT_EQ(QtMainFormPort::WindowTag(&list), wtDownloadListBase + 1);
  EXPECT_TRUE(Area().activeSubWindow()->isMaximized());
  EXPECT_EQ(Area().activeSubWindow()->widget(), &list);
  EXPECT_EQ(list.windowTitle(), "Download List: Prices");
  EXPECT_FALSE(list.Covered());
  EXPECT_EQ(VisibleCellText(list.Grid().Cell(0, 1)), "BARC") << "sorted as it opens";
  EXPECT_TRUE(Window().menuBar()->actions().contains(list.EditMenu()->menuAction()));

  Window().Action(Id::EntriesDownloadList1)->trigger();
  EXPECT_EQ(ListWindows().size(), 1u) << "the open list is raised, not made again";

  Area().activeSubWindow()->close();
  ASSERT_TRUE(test::RunUntil([&] { return ListWindows().empty(); }));
  EXPECT_FALSE(program.Controllers()->Downloads.Control.ListWindowOpen(1));
  Window().Action(Id::PageDownList1)->trigger();
  EXPECT_EQ(ListWindows().size(), 1u) << "a closed list opens again";
}

}  // namespace
}  // namespace tw
