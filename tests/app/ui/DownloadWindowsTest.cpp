// The download windows in the whole program, offscreen in a private tree:
// the main window's download commands as the bound controller and the
// current data source allow them, a source's list window opened from
// them, and the dialogs the lists' commands and the price history open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "PricesSource.h"
#include "app/Controllers.h"
#include "app/Program.h"
#include "base/WindowTags.h"
#include "chartwin/ui/ChartWindowFactory.h"
#include "companies/ui/EnterCompPrices.h"
#include "controls/CommandStart.h"
#include "controls/DataGridCell.h"
#include "controls/ui/DataGrid.h"
#include "data/DownloadList.h"
#include "download/ui/AddCodesDlg.h"
#include "download/ui/EnterMaster.h"
#include "download/ui/EnterNamesDlg.h"
#include "download/ui/HistoryFileDlg.h"
#include "download/ui/MergeFilesDlg.h"
#include "download/ui/SortingGauge.h"
#include "services/ControllerNotices.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/CommandId.h"
#include "shell/FloatingProgress.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Id = TCommandId;

// Plays the user of the next modal dialog: notes its class and closes it
// as Cancel would.
class ModalWatch {
 public:
  // The zero delay timer fires once, in the next event loop that runs, which is the dialog's own
  // loop when the watched call blocks. So a watch is made just before that call, and has to
  // outlive it because the timer's function writes to this object.
  ModalWatch() {
    QTimer::singleShot(0, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      seen = modal->metaObject()->className();
      modal->close();
    });
  }
  // Holds the class name with its namespace, such as "tw::TMergeFilesDlg". It stays empty when no
  // modal dialog was up as the timer fired, so a comparison with a class name then fails.
  std::string seen;
};

// An independent source "Prices" (nothing is downloaded, nothing asked at
// start-up) whose list holds two entries.
class DownloadWindows : public testing::Test {
 protected:
  // The settings and the source are written before Start, so that the program finds them on disc
  // as it comes up. The tests begin only after the start-up work is done.
  void SetUp() override {
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    test::MakePricesSource(env.root.path() / "config", folder, test::TPricesMethod::Independent,
                           false);
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(test::RunUntil(test::StartUpDone));
  }
  void TearDown() override { program.Stop(); }

  MainWindow& Window() { return *program.Window(); }
  QMdiArea& Area() { return *Window().mdiArea(); }
  // Collected afresh from the MDI area on each call, leaving out sub-windows of other kinds. The
  // pointers are not owned and must not be used after their window has closed.
  std::vector<TEnterMaster*> ListWindows() {
    std::vector<TEnterMaster*> windows;
    for (QMdiSubWindow* sub : Area().subWindowList())
      if (auto* list = qobject_cast<TEnterMaster*>(sub->widget())) windows.push_back(list);
    return windows;
  }

  // The order of these members matters: folder is built from env's root, and program, declared
  // last, is destroyed before the tree it works in.
  test::ProgramEnv env;
  fs::path folder = env.root.path() / "data" / "prices";
  TProgram program{{}};
};

TEST_F(DownloadWindows, TheDownloadCommandsFollowTheControllerAndTheCurrentSource) {
  // One command with the state expected of it in each of the three cases below, in the same order
  // as the cases.
  struct Row {
    Id id;
    bool bound, noCurrent, unbound;
  };
  // For example, EntriesDownloadPrices needs a current source and is on in the first case only,
  // while EntriesDownloadList1 needs just the controller and stays on when the current source is
  // 0. EntriesDownloadList2 is off throughout.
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
  // The pointer to member chooses the column of Row that applies, so a single loop checks every
  // command in all cases: with &Row::noCurrent, row.*c.expected reads row.noCurrent.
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
    // The controller is reached by two pointers, and both are changed together so that the
    // commands never see one bound and the other not.
    GenSwitch().DownSwitch = c.bound ? &control : nullptr;
    Window().Commands().Targets.Down = c.bound ? &control : nullptr;
    MasterFiles.CurrentSource = c.current;
    // Told only once the pointers and the current source are in place; the states read below would
    // otherwise belong to the previous case.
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
  // A list window's tag is the base plus the number of its source, so source 1 gives
  // wtDownloadListBase + 1.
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
  // The sub-window may leave the area only after further events have run, so the test waits for
  // that before asking the controller whether list 1 is still open.
  ASSERT_TRUE(test::RunUntil([&] { return ListWindows().empty(); }));
  EXPECT_FALSE(program.Controllers()->Downloads.Control.ListWindowOpen(1));
  Window().Action(Id::PageDownList1)->trigger();
  EXPECT_EQ(ListWindows().size(), 1u) << "a closed list opens again";
}

// A list window too narrow for its columns keeps its grid left of the
// panels, and the last column scrolls into view there.
TEST_F(DownloadWindows, ANarrowListWindowScrollsItsColumnsBesideItsPanels) {
  Window().Action(Id::EntriesDownloadList1)->trigger();
  ASSERT_EQ(ListWindows().size(), 1u);
  TEnterMaster& list = *ListWindows()[0];
  QMdiSubWindow* sub = Area().activeSubWindow();
  // The list opens maximised, so it is put back to normal size before it is given a geometry of
  // its own.
  sub->showNormal();
  sub->setGeometry(0, 0, 300, 500);
  // Lets the pending layout work run, so that the widths and positions read below are those of the
  // narrow window.
  QApplication::processEvents();
  EXPECT_EQ(sub->width(), 300) << "not widened";
  TDataGrid& grid = list.Grid();
  ASSERT_LT(grid.width(), grid.sizeHint().width()) << "the columns do not fit";
  // The switch's left edge is translated into the list window's coordinates, to be compared with
  // the grid's right edge.
  const int panelsLeft = list.PanelSwitch(true)->mapTo(&list, QPoint(0, 0)).x();
  EXPECT_GE(grid.geometry().left(), 0);
  EXPECT_LE(grid.geometry().right(), panelsLeft) << "the grid stays left of the panels";
  QScrollBar* side = grid.HorizontalScrollBar();
  ASSERT_TRUE(side->isVisible());
  // At the far end of the scroll range the whole cell has to lie inside the grid. The cell tested
  // is the last column's in the first row below the heading, whose index equals HeaderRows().
  side->setValue(side->maximum());
  EXPECT_TRUE(grid.rect().contains(grid.CellRect(grid.ColCount() - 1, grid.HeaderRows())))
      << "the last column is in view";
}

TEST_F(DownloadWindows, TheFloatingProgressDialogTakesInputWhileALongRunKeepsTheRestFromIt) {
  auto* dialog = dynamic_cast<TEnterNamesDlg*>(GenSwitch().EnterNamesDlg.get());
  ASSERT_NE(dialog, nullptr);
  // What the price updaters and the rename ask while they run.
  Window().EnableMainWindow(false);
  GenSwitch().ShowEnterNamesDlg();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(Area().isEnabled());
  EXPECT_FALSE(Window().menuBar()->isEnabled());
  ASSERT_TRUE(dialog->CancelButton()->isEnabled());
  // Cleared first, so that a true value afterwards can only come from the Cancel click.
  CancelRequest = false;
  // Queued before the click because the confirmation box holds up click() until it is answered;
  // this function runs inside the box's own event loop and presses Yes.
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->button(QMessageBox::Yes)->click();
  });
  dialog->CancelButton()->click();
  EXPECT_TRUE(CancelRequest) << "Cancel, confirmed, stops the run";
  CancelRequest = false;
  GenSwitch().HideEnterNamesDlg();
  Window().EnableMainWindow(true);
  EXPECT_TRUE(Area().isEnabled());

  // The rename over the Portfolio files shows its progress in the same
  // dialog, and no box of its own.
  auto& services = program.Controllers()->Portfolio.Control.Services;
  const std::unique_ptr<TCheckProgress> progress = services.MakeProgress("Update Portfolio files");
  EXPECT_NE(dynamic_cast<TFloatingProgress*>(progress.get()), nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Update Portfolio files");
}

// The presentation options, ended either way, show every open list window
// again as its list is now: here with an entry renamed on disc meanwhile.
TEST_F(DownloadWindows, ThePresentationOptionsShowTheOpenListsAgain) {
  Window().Action(Id::EntriesDownloadList1)->trigger();
  ASSERT_EQ(ListWindows().size(), 1u);
  const TDataGrid& grid = ListWindows()[0]->Grid();
  // Joins the text of all columns, so the checks do not depend on which column shows the name. It
  // reads the grid at each call, and so serves both before and after the change.
  const auto rowText = [&grid](int row) {
    std::string text;
    for (int col = 0; col < grid.ColCount(); ++col) text += VisibleCellText(grid.Cell(col, row));
    return text;
  };
  ASSERT_NE(rowText(2).find("Name of VOD"), std::string::npos);
  TDownloadList onDisc;
  onDisc.SelectSource(1);
  // Records count from 1 up to and including LastRecord. The entry is read whole, and only its
  // name is changed before it is put back, so its other fields stay as they were.
  for (int n = 1; n <= onDisc.LastRecord(); ++n) {
    TDownloadRec entry;
    onDisc.GetRecord(n, entry);
    if (entry.Code != "VOD") continue;
    entry.Name = "Vodafone";
    onDisc.PutRecord(n, entry);
  }
  // The test's own list is closed before the command runs, so it no longer has the source open
  // when the window reads its entries again.
  onDisc.Close();

  test::UserScript user(
      {[](QWidget* modal) { modal->findChild<QPushButton*>("CancelBtn")->click(); }});
  Window().Commands().Execute(Id::OptPresMisc);
  ASSERT_TRUE(test::RunUntil([&] { return user.Done(1); }));
  EXPECT_NE(rowText(2).find("Vodafone"), std::string::npos) << rowText(2);
}

TEST_F(DownloadWindows, TheListsCommandsOpenTheirDialogs) {
  Window().Action(Id::EntriesDownloadList1)->trigger();
  ASSERT_EQ(ListWindows().size(), 1u);
  TEnterMaster& list = *ListWindows()[0];
  EXPECT_NE(dynamic_cast<TSortingGauge*>(list.SortGauge()), nullptr);

  for (const auto& [call, dialog] : {std::pair{TListCall::AddCodes, "tw::TAddCodesDlg"},
                                     {TListCall::EditNames, "tw::TAddCodesDlg"}}) {
    QAction* item = list.Item(call, false);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
    // A new watch for each pass, since its timer fires only once. Made after the checks on the
    // item, it is still waiting when the trigger opens the dialog.
    ModalWatch watch;
    item->trigger();
    EXPECT_EQ(watch.seen, dialog) << item->text().toStdString();
  }

  ModalWatch merge;
  TCommandStart start(1);
  program.Controllers()->Downloads.Series.MergeFiles(start.Run());
  EXPECT_EQ(merge.seen, "tw::TMergeFilesDlg") << "the merge asks the letter";
}

TEST_F(DownloadWindows, ThePriceHistoryOpensItsDialogFromAChartAndFromThePricesWindow) {
  TChartWindows& charts = *program.Controllers()->Companies.Control.Services.Charts;
  // A cast to a reference throws when the type does not match, so the test fails here rather than
  // going on with a wrong factory.
  auto& factory = dynamic_cast<TChartWindowFactory&>(charts);
  ASSERT_TRUE(factory.PriceHistory.Bound());
  ModalWatch chart;
  factory.PriceHistory->Download({{"Name of VOD"}, "Name of VOD", "mine"});
  EXPECT_EQ(chart.seen, "tw::THistoryFileDlg");

  test::MakeOpen(fkCompanies, env.root.path() / "data" / "mine.pr7");
  program.Controllers()->Companies.Control.OpenCompPricesWindow();
  TEnterCompPrices* prices = nullptr;
  // The prices window is looked up among the sub-windows by its type; prices stays null if none
  // was opened, and the assertion below then ends the test.
  for (QMdiSubWindow* sub : Area().subWindowList())
    if (auto* window = qobject_cast<TEnterCompPrices*>(sub->widget())) prices = window;
  ASSERT_NE(prices, nullptr);
  QAction* item = nullptr;
  // The item is found by its exact caption, with the ampersand and the dots, so a changed caption
  // leaves it null.
  for (QAction* action : prices->Popup()->actions())
    if (action->text() == "D&ownload prices...") item = action;
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled()) << "a download controller is bound";
  ModalWatch window;
  item->trigger();
  EXPECT_EQ(window.seen, "tw::THistoryFileDlg");
}

}  // namespace
}  // namespace tw
