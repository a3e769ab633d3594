// The securities, types and associated-files windows on the offscreen
// platform: what the user sees of their rules, the Edit menu they carry,
// and the layout of grid, tool bar and scroll bar.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "base/WindowTags.h"
#include "controls/ui/DataGrid.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/ui/EnterAssocFiles.h"
#include "portfolio/ui/EnterInstruments.h"
#include "portfolio/ui/EnterSecurities.h"
#include "portfolio/ui/PortEntryPopup.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/CommandDispatcher.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// Runs the securities, types and associated-files windows over a portfolio held in memory and
// checks their rows, command states and messages. A test fills p, hands a new window to Show,
// which sizes it, loads its rows and takes ownership, then acts through buttons, Run or the grid.
// Cell reads text back but also moves the highlight, so the order of reads and commands matters.
// The item dialogs are replaced by functions set as Dialog on the window's model, which lets Add
// run without a user. The two tests with an QMdiArea leave the window to that area and must not
// pass it to Show.
class EntryWindowsTest : public test::PortfolioTestBase {
 protected:
  EntryWindowsTest() {
    MiscOper.MatchingFiles = false;
    p.Clear();
    // Both kinds of file are looked for in a new, empty folder, so a listed file counts as missing
    // in every test that does not create it.
    DataPaths[fkPortfolio] = folder.path().string();
    DataPaths[fkBank] = folder.path().string();
  }
  // Shows the window at a fixed size, as the main window's area would.
  template <class Window>
  Window* Show(Window* window) {
    window->resize(900, 600);
    window->show();
    window->RefreshFromDocument();
    // From here the fixture owns the window; a caller passes one made with new and never deletes
    // it.
    windows.emplace_back(window);
    return window;
  }
  void AddSecurities(int count) {
    for (int n = 1; n <= count; ++n) test::AddSecurity(p, "Security " + std::to_string(n));
  }
  // Adds "Charlie" (code "C") through the window's Add button.
  static void AddCharlie(TEnterSecurities& window) {
    // The function copies the record that Add proposes and changes only name and code. It captures
    // nothing, so it may stay set after this helper has returned.
    window.Securities().Dialog = [](TItemMode, const TSecurityRec& record) {
      TSecurityRec added = record;
      added.Name = "Charlie";
      added.Code = "C";
      return std::optional<TSecurityRec>(added);
    };
    window.Button(TEntryWindow::btAdd)->click();
  }
  // Moves to the record first, since only a row in view can be read, and leaves the highlight
  // there. With one header row and 480 records scrolled off, record 501 is read from row 21.
  std::string Cell(TEntryWindow& window, int col, int record) {
    TDataGrid& grid = window.Grid();
    grid.GoToRecord(record);
    return grid.GetStringCell(col, record - grid.TopOffset() + grid.HeaderRows() - 1);
  }

  test::TempDir folder;
  TPortfolio p;
  TSelectedList lists;
  // Declared after the portfolio and the lists, so the windows are destroyed before the data they
  // were given.
  std::vector<std::unique_ptr<QWidget>> windows;
};

TEST_F(EntryWindowsTest, AFullSecuritiesListShowsItsBlankRowAndRefusesAdd) {
  // Filled to the limit of 500. The grid still has its blank row after the last security, which
  // makes 501 records.
  AddSecurities(TSecurities::kCapacity);
  auto* window = Show(new TEnterSecurities(p, lists));
  int dialogs = 0;
  // Counts the dialogs opened, to show that a full list is refused before the user is asked for
  // anything.
  window->Securities().Dialog = [&](TItemMode, const TSecurityRec&) {
    ++dialogs;
    return std::optional<TSecurityRec>();
  };
  EXPECT_EQ(window->Grid().RecordCount(), 501);
  EXPECT_EQ(window->Grid().CurrentRecord(), 501) << "the cursor starts on the blank row";
  EXPECT_EQ(Cell(*window, 0, 501), "");
  EXPECT_EQ(Cell(*window, 0, 500), "Security 500");
  EXPECT_TRUE(window->ScrollBar().isVisible());

  window->Button(TEntryWindow::btAdd)->click();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Full");
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(p.Securities.Count(), TSecurities::kCapacity);
}

TEST_F(EntryWindowsTest, TheToolBarStandsCentredAboveTheGridAndTheScrollBarOnlyWhenNeeded) {
  AddSecurities(3);
  auto* window = Show(new TEnterSecurities(p, lists));
  const QRect grid = window->Grid().geometry();
  // The tool bar stands in a panel, and it is the panel's edges that are compared with the grid's.
  const QWidget* panel = window->ToolBar()->parentWidget();
  EXPECT_FALSE(window->ScrollBar().isVisible()) << "three securities fit";
  EXPECT_LE(panel->geometry().bottom(), grid.top());
  // Two pixels are allowed for halves lost when centres are worked out in whole numbers.
  EXPECT_NEAR(panel->geometry().center().x(), grid.center().x(), 2);
  EXPECT_NEAR(grid.center().x(), window->width() / 2, 2);
  EXPECT_EQ(window->windowTitle().toStdString(), "Enter Securities");
}

TEST_F(EntryWindowsTest, AChildWindowSortsWhatWasAddedWhenAnotherWindowBecomesActive) {
  test::AddSecurity(p, "Beta", "B");
  test::AddSecurity(p, "Delta", "D");
  // Sort state 3 belongs to the securities and 'C' is the order by code. Charlie's code C lies
  // between B and D, so the sorted place is row 2 and the unsorted one row 3.
  p.Securities.SortState(3).Letter = 'C';
  QMdiArea area;
  area.resize(1000, 700);
  area.show();
  auto* window = new TEnterSecurities(p, lists);
  QMdiSubWindow* sub = area.addSubWindow(window);
  // A subwindow made by addSubWindow is merely hidden on closing unless this is set; the last
  // check of the test needs it gone.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->showMaximized();
  EXPECT_EQ(QtMainFormPort::WindowTag(window), wtEnterSecurities);
  area.setActiveSubWindow(sub);
  AddCharlie(*window);
  EXPECT_EQ(Cell(*window, 0, 3), "Charlie") << "last while the window is active";
  EXPECT_EQ(window->windowTitle().toStdString(), "Enter Securities");

  QMdiSubWindow* other = area.addSubWindow(new QWidget);
  other->show();
  // Activating the other window is what sets off the sort, so the order is read again only after
  // this.
  area.setActiveSubWindow(other);
  EXPECT_EQ(Cell(*window, 0, 2), "Charlie") << "in code order once the window was left";
  EXPECT_EQ(Cell(*window, 0, 3), "Delta");

  sub->close();
  EXPECT_EQ(area.subWindowList().size(), 1) << "closing frees the window";
}

// Closed while still active, the window sorts what was added all the same,
// so the file keeps its entries in order.
TEST_F(EntryWindowsTest, ClosingAnActiveChildWindowSortsWhatWasAdded) {
  test::AddSecurity(p, "Beta", "B");
  test::AddSecurity(p, "Delta", "D");
  p.Securities.SortState(3).Letter = 'C';
  QMdiArea area;
  area.show();
  auto* window = new TEnterSecurities(p, lists);
  // Without the delete-on-close attribute here, the window survives close() and its rows can still
  // be read.
  QMdiSubWindow* sub = area.addSubWindow(window);
  sub->show();
  area.setActiveSubWindow(sub);
  AddCharlie(*window);
  ASSERT_EQ(Cell(*window, 0, 3), "Charlie");
  sub->close();
  EXPECT_EQ(Cell(*window, 0, 2), "Charlie");
  EXPECT_EQ(Cell(*window, 0, 3), "Delta");
}

TEST_F(EntryWindowsTest, TheEditMenuFollowsTheHighlightedRow) {
  AddSecurities(2);
  auto* window = Show(new TEnterSecurities(p, lists));
  struct Case {
    int record;
    bool edit, raise, lower;
  };
  // Two securities and the blank row: the first cannot go up, the second cannot go below the blank
  // row, and the blank row has nothing to edit, delete or move. Add is offered on all three.
  for (const Case& c :
       {Case{1, true, false, true}, Case{2, true, true, false}, Case{3, false, false, false}}) {
    window->Grid().GoToRecord(c.record);
    window->Grid().grab();  // the grid tells of a new row once it has painted it
    // Delivers the row change that the painting has posted; before that the commands still
    // describe the former row.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(window->Offers(TEntryCall::Add)) << c.record;
    EXPECT_EQ(window->Offers(TEntryCall::Edit), c.edit) << c.record;
    EXPECT_EQ(window->Offers(TEntryCall::Delete), c.edit) << c.record;
    EXPECT_EQ(window->Offers(TEntryCall::RaiseEntry), c.raise) << c.record;
    EXPECT_EQ(window->Offers(TEntryCall::LowerEntry), c.lower) << c.record;
    EXPECT_EQ(window->Button(TEntryWindow::btUp)->isEnabled(), c.raise) << c.record;
  }
  EXPECT_FALSE(window->Offers(TEntryCall::SortByDate)) << "no date column";
  EXPECT_FALSE(window->Offers(TEntryCall::CopyFromFile)) << "no copy bound yet";
  // The command is a switch that starts on, so one call turns the confirmation off.
  window->Run(TEntryCall::ConfirmDelete);
  EXPECT_FALSE(window->Model().ConfirmDelete);
  QStringList items;
  for (const QAction* item : window->Popup()->actions()) items << item->text();
  EXPECT_TRUE(items.contains("&Delete")) << "no dialog promised without the confirmation";
}

TEST_F(EntryWindowsTest, ThePopupCarriesTheKindsMenusAndTheReportKey) {
  auto* window = new TEnterSecurities(p, lists);
  std::vector<bool> reports;
  // Set before the window is shown. The argument tells the tool bar button, true, from the menu
  // command, false.
  window->OnReport = [&](bool button) { reports.push_back(button); };
  Show(window);
  TCommandDispatcher dispatcher;
  AttachPortPopup(*window, dispatcher, priSecurities);
  QStringList menus;
  QAction* report = nullptr;
  for (const QAction* item : window->Popup()->actions()) {
    if (!item->menu()) continue;
    menus << item->text();
    // The report command is found by its shortcut, whichever submenu holds it.
    for (QAction* sub : item->menu()->actions())
      if (sub->shortcut() == QKeySequence("Ctrl+R")) report = sub;
  }
  EXPECT_EQ(menus, (QStringList{"&Entries", "&Reports"}));
  ASSERT_NE(report, nullptr);
  report->trigger();
  window->Button(TEntryWindow::btReport)->click();
  EXPECT_EQ(reports, (std::vector<bool>{false, true})) << "the window's own Report command";
}

TEST_F(EntryWindowsTest, SortModeShowsTheTitlesButtonsUntilATitleSorts) {
  test::AddSecurity(p, "Beta", "Z");
  test::AddSecurity(p, "Alpha", "Y");
  auto* window = Show(new TEnterSecurities(p, lists));
  QToolButton* sort = window->Button(TEntryWindow::btSort);
  sort->click();
  EXPECT_TRUE(window->Grid().SortMode());
  EXPECT_EQ(window->Grid().cursor().shape(), Qt::BitmapCursor) << "the sort cursor";
  // Calls the heading's handler directly with column 1. The codes are Z and Y, so Alpha moves to
  // the first row, and one sort also ends sort mode and releases the button.
  window->Grid().OnSortTable(1);  // the Code title's button
  EXPECT_EQ(p.Securities.SortState(3).Letter, 'C');
  EXPECT_EQ(Cell(*window, 0, 1), "Alpha");
  EXPECT_FALSE(window->Grid().SortMode());
  EXPECT_FALSE(sort->isChecked());
  EXPECT_EQ(window->Grid().SortColumn(), 1);
  window->Grid().OnSortTable(2);  // the Type column does not sort
  EXPECT_EQ(p.Securities.SortState(3).Letter, 'C');
}

TEST_F(EntryWindowsTest, TheContentsHideBehindTheCoverWhileTheWindowIsRaised) {
  auto* window = Show(new TEnterSecurities(p, lists));
  const QPoint inGrid = window->Grid().geometry().center();
  window->HideContents();
  // childAt gives the topmost widget at a point, so while the contents are hidden it must find
  // something other than the grid.
  EXPECT_NE(window->childAt(inGrid), &window->Grid());
  window->ShowContents();
  const QWidget* shown = window->childAt(inGrid);
  // Once uncovered, the point may belong to the grid itself or to a widget inside it.
  EXPECT_TRUE(shown == &window->Grid() || window->Grid().isAncestorOf(shown));
}

TEST_F(EntryWindowsTest, AddCodeNamesWithoutADownloadListChangesNothing) {
  AddSecurities(2);
  auto* window = Show(new TEnterSecurities(p, lists));
  int modified = 0;
  window->Securities().Hooks.FileModified = [&](int) { ++modified; };
  window->AddCodeNames();
  EXPECT_EQ(modified, 0);
  // An empty code is shown as a dash, so this also tells that no code was filled in.
  EXPECT_EQ(Cell(*window, 1, 1), "-");
}

TEST_F(EntryWindowsTest, ATypeInUseStaysAndDeletingTypeTwoRenumbers) {
  const int later = test::AddSecurity(p, "Gilt 2030");
  // Type 4 is Gilt in a new portfolio. Deleting type 2 moves the later types down by one, so this
  // security must follow from 4 to 3, and row 3 must read Gilt.
  p.Securities.Rec(later).SecurityType = 4;
  const int used = test::AddSecurity(p, "Tesco");
  p.Securities.Rec(used).SecurityType = 1;
  auto* window = Show(new TEnterInstruments(p));
  EXPECT_EQ(window->Grid().HeaderRows(), 2);
  // With the confirmation off, the only message left is the refusal for type 1, which a security
  // still uses.
  window->Types().ConfirmDelete = false;
  window->Grid().GoToRecord(1);
  window->Run(TEntryCall::Delete);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Securities Entered");
  window->Grid().GoToRecord(2);
  window->Run(TEntryCall::Delete);
  EXPECT_EQ(p.Instruments.Count(), 4);
  EXPECT_EQ(p.Securities.Rec(later).SecurityType, 3);
  EXPECT_EQ(Cell(*window, 0, 3), "Gilt");
}

TEST_F(EntryWindowsTest, AssociatedFilesShowMissingFilesAndKeepEachListsPlace) {
  for (const char* name : {"A", "B", "C"}) {
    // Inserting at Count() + 1 appends, and the count has then grown, so Rec(Count()) is the new
    // entry.
    p.PortfolioFiles.InsertFile(p.PortfolioFiles.Count() + 1);
    p.PortfolioFiles.Rec(p.PortfolioFiles.Count()).FileName = name;
  }
  auto* window = Show(new TEnterAssocFiles(p));
  EXPECT_EQ(Cell(*window, 1, 1), "[File not found]");
  window->Grid().GoToRecord(2);
  // Each list keeps its own highlighted row: the Portfolio list is left on record 2 and must be
  // there again after the visit to the Bank list.
  window->SelectList(true);
  EXPECT_TRUE(window->ShowsBankList());
  EXPECT_EQ(window->HelpContextOfList(), 3190);
  EXPECT_EQ(window->Grid().CurrentRecord(), 1) << "the empty Bank list's blank row";
  window->SelectList(false);
  EXPECT_EQ(window->Grid().CurrentRecord(), 2);
}

TEST_F(EntryWindowsTest, ClickingARowOfAListSortedByNameTurnsItToManualOrder) {
  for (const char* name : {"A", "C"}) {
    p.BankFiles.InsertFile(p.BankFiles.Count() + 1);
    p.BankFiles.Rec(p.BankFiles.Count()).FileName = name;
  }
  // 'A' stands for the order by name, in which an added file would be sorted in; the click must
  // change it to 'M' before Add can insert at a chosen row.
  p.BankFiles.Sort.Letter = 'A';
  auto* window = Show(new TEnterAssocFiles(p));
  window->SelectList(true);
  TDataGrid& grid = window->Grid();
  // Grid row 2 is the second record, C, because row 0 holds the headings.
  QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(0, 2).center());
  EXPECT_EQ(p.BankFiles.Sort.Letter, 'M');
  EXPECT_EQ(grid.CurrentRecord(), 2);
  window->Files().Dialog = [](TItemMode, bool, const TAssocFile& record) {
    TAssocFile added = record;
    added.FileName = "B";
    return std::optional<TAssocFile>(added);
  };
  window->Button(TEntryWindow::btAdd)->click();
  // Inserted before C, the new file becomes record 2 and the list reads A, B, C.
  EXPECT_EQ(p.BankFiles.Rec(2).FileName, "B") << "inserted at the highlighted row";
}

TEST_F(EntryWindowsTest, TwentyBankFilesFillTheBankList) {
  for (int n = 1; n <= TAssocFiles::kCapacity; ++n) {
    p.BankFiles.InsertFile(n);
    p.BankFiles.Rec(n).FileName = "Bank" + std::to_string(n);
  }
  auto* window = Show(new TEnterAssocFiles(p));
  window->SelectList(true);
  window->Run(TEntryCall::Add);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Full");
  // The twenty files and the blank row.
  EXPECT_EQ(window->Grid().RecordCount(), 21);
}

}  // namespace
}  // namespace tw
