// The Portfolio Update window on the offscreen platform: typing prices and
// dates, its two views, its commands' states and the questions it asks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "base/CurrentFile.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/TitleLabel.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/UpdatePortPrices.h"
#include "portfolio/UpdateThesePrices.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// Puts a TEnterPortPrices window over a portfolio held in memory and checks what typing, view
// changes, buttons and menu commands leave in the window, in the portfolio and in the recorded
// messages. A window test adds securities with Held, calls Show, acts through Type or the window's
// commands, and reads cells back with CellOf. Type and CellOf work on the window that Show made,
// so Show has to come first. The window, the updaters and the tests share the one portfolio p.
// Options sit in globals such as MiscOper, MiscPres and MasterFiles, so a test sets those it
// depends on before it acts.
class EnterPortPricesTest : public test::PortfolioTestBase {
 protected:
  EnterPortPricesTest() {
    // The bell test leans on this limit: a price going from 100 to 105 stays silent, one going
    // from 200 to 150 beeps.
    MiscOper.Bell = 10;
    MiscOper.DateStep = 7;
    // The empty-holdings test starts from this setting: it expects no rows at all until the
    // Current button is clicked.
    MiscPres.AllSecurities = false;
    p.Clear();
    TCurrentFile file;
    file.Name = "growth";
    // The portfolio needs a current file, because the tests read its Saved flag and lock it
    // through fkPortfolio.
    MakeCurrent(fkPortfolio, file);
    // The two dates lie seven days apart, like DateStep; the 12Jan07 typed in the first test is
    // one more such step.
    p.PriceDate = "05Jan07";
    p.PreviousPriceDate = "29Dec06";
  }

  // Returns the security's record number in p, counted from 1. The holding is written afterwards
  // through that number, since AddSecurity is given only the name, code and price.
  int Held(const std::string& name, double price, double holding = 100) {
    const int n = test::AddSecurity(p, name, "", price);
    p.Securities.Rec(n).Holding = holding;
    return n;
  }
  TEnterPortPrices& Show() {
    // A second call replaces the window and destroys the earlier one, so a reference returned
    // before must not be used again.
    window = std::make_unique<TEnterPortPrices>(p, update);
    window->resize(1000, 600);
    window->show();
    window->FinishRaise();
    // Key clicks are sent to the focused widget, and there is one only once the window is active
    // and its events have run.
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    return *window;
  }
  // Types text into the current cell of the grid and presses Enter.
  void Type(const char* text) {
    TDataGrid& grid = window->Grid();
    grid.setFocus();
    QApplication::processEvents();
    // The focused widget is asked for again at each key, so the text still arrives if the first
    // key opens an editor in the cell.
    for (const char* c = text; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // Turns a list position, counted from 1, into a grid row, where the header rows come first and
  // scrolled rows are taken off. With one header row, position 2 at offset 0 is row 2, and so is
  // position 7 at offset 5. The position must be scrolled into view.
  std::string CellOf(int col, int pos) {
    TDataGrid& grid = window->Grid();
    return grid.GetStringCell(col, pos - grid.TopOffset() + grid.HeaderRows() - 1);
  }

  TPortfolio p;
  TUpdatePortPrices updater{GenSwitch(), p};
  TSelectedList lists;
  TUpdateThesePrices update{updater, lists};
  // Declared last and so destroyed first, while the portfolio and the updater it was given still
  // exist.
  std::unique_ptr<TEnterPortPrices> window;
};

TEST_F(EnterPortPricesTest, TypedPricesMoveDownSoundTheBellAndRollOnANewDate) {
  Held("Acme", 100);
  Held("Bolt", 200);
  TEnterPortPrices& w = Show();
  ASSERT_EQ(w.Grid().CurrentRecord(), 1);
  ASSERT_EQ(w.Grid().Col(), 2);

  Type("105");
  EXPECT_EQ(ui_.beeps, 0) << "within the bell";
  EXPECT_EQ(w.Grid().CurrentRecord(), 2) << "Enter moves down";
  Type("150");
  EXPECT_EQ(ui_.beeps, 1);
  EXPECT_DOUBLE_EQ(p.Securities.Rec(1).Price, 105);
  EXPECT_DOUBLE_EQ(p.Securities.Rec(2).Price, 150);
  // Column 4 is searched for a part only, as the cell may carry more text than the change: 150 -
  // 200 = -50.
  EXPECT_NE(CellOf(4, 2).find("-50"), std::string::npos) << "the change column follows";
  EXPECT_FALSE(Current(fkPortfolio).Saved);

  // Setting the text alone does not enter the date; Return does. The new date then moves the price
  // of 150 into PreviousPrice.
  w.DateBox()->setText("12Jan07");
  QTest::keyClick(w.DateBox(), Qt::Key_Return);
  EXPECT_EQ(p.PriceDate, "12Jan07");
  EXPECT_DOUBLE_EQ(p.Securities.Rec(2).PreviousPrice, 150) << "rolled";
  // The box pads the date with two leading blanks, while the portfolio keeps it without them.
  EXPECT_EQ(w.DateBox()->text(), "  12Jan07");
  w.DateBox()->setText("not a date");
  QTest::keyClick(w.DateBox(), Qt::Key_Return);
  EXPECT_EQ(w.DateBox()->text(), "  12Jan07") << "a bad date shows the old one again";
}

TEST_F(EnterPortPricesTest, SwitchingViewsReturnsToTheRememberedPlace) {
  for (int n = 1; n <= 40; ++n) Held("Security " + std::to_string(100 + n), n);
  TEnterPortPrices& w = Show();
  // Each view keeps its own place: record 30 is left behind in the prices view and record 7 in the
  // PE view, and each must come back.
  w.Grid().GoToRecord(30);
  w.SetView(1);
  EXPECT_EQ(w.Title(), "Portfolio Update: PE ratios / Yields");
  EXPECT_EQ(w.Grid().ColCount(), 4);
  EXPECT_FALSE(w.TotalGrid().isVisible());
  EXPECT_FALSE(w.Button("Upload")->isEnabled()) << "prices view only";
  EXPECT_EQ(w.Grid().CurrentRecord(), 1) << "shown for the first time";
  w.Grid().GoToRecord(7);
  QTest::keyClick(&w.Grid(), Qt::Key_Right);
  EXPECT_EQ(w.Grid().Col(), 3);

  w.SetView(5);
  EXPECT_EQ(w.View(), 0) << "any other view shows the prices";
  EXPECT_EQ(w.Grid().CurrentRecord(), 30);
  EXPECT_TRUE(w.TotalGrid().isVisible());
  w.SetView(1);
  EXPECT_EQ(w.Grid().CurrentRecord(), 7);
  EXPECT_EQ(w.Grid().Col(), 3) << "the PE/yields view returns to its column";
}

TEST_F(EnterPortPricesTest, EmptyHoldingsShowNoRowsAndDisableTheUpdates) {
  Held("Acme", 100, 0);
  Held("Bolt", 200, 0);
  TEnterPortPrices& w = Show();
  EXPECT_EQ(w.Model().Count(), 0);
  EXPECT_EQ(CellOf(0, 1), "");
  EXPECT_FALSE(w.Button("Upload")->isEnabled());
  EXPECT_FALSE(w.Button("Download")->isEnabled());

  // Buttons are found by their caption. This click changes the caption to "All names", so a later
  // search for "Current" finds nothing.
  w.Button("Current")->click();
  EXPECT_EQ(w.Model().Count(), 2);
  EXPECT_EQ(CellOf(0, 2), "Bolt");
  EXPECT_TRUE(w.Button("Upload")->isEnabled());
  EXPECT_NE(w.Button("All names"), nullptr) << "the button tells what it shows";
  EXPECT_EQ(w.Button("Current"), nullptr);
}

// A roomy window shows every part; a narrow one keeps its grids, marks,
// bars and date box inside (the grid scrolls sideways) and grows only in
// height, while the title and the rest of the tool bar may be cut.
TEST_F(EnterPortPricesTest, TheWindowGrowsUntilItsGridsFitAndKeepsThemInsideAnyWidth) {
  for (const char* name : {"Acme", "Bolt", "Cray", "Dull", "Echo"}) Held(name, 100);
  struct Case {
    int view;
    bool total;
  };
  for (const Case& c : {Case{0, true}, Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << (c.total ? " total" : ""));
    // Set before Show, so that each case gets a new window built with its own total setting.
    MiscPres.Total = c.total;
    TEnterPortPrices& w = Show();
    w.SetView(c.view);
    // Too small for the grids, then roomy: the rows fill what there is.
    for (const QSize size : {QSize(120, 90), QSize(1100, 700)}) {
      w.resize(size);
      QApplication::processEvents();
      // Read after the resize has been processed, because the window may have grown beyond the 120
      // by 90 asked for.
      const QRect client = w.rect();
      const bool narrow = size.width() < 300;
      // The date box sits inside another widget, so its position is mapped to the window before
      // the two are compared.
      const QRect dateBox(w.DateBox()->mapTo(&w, QPoint(0, 0)), w.DateBox()->size());
      EXPECT_TRUE(client.contains(dateBox));
      // Only direct children are checked, as their geometry is in the window's own coordinates.
      for (QWidget* part : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Exempts the title and the part that holds the date box when narrow; the date box itself
        // was checked above at both sizes.
        const bool mayBeCut = qobject_cast<TTitleLabel*>(part) || part->isAncestorOf(w.DateBox());
        if (!part->isVisible() || (narrow && mayBeCut)) continue;
        SCOPED_TRACE(part->metaObject()->className());
        EXPECT_TRUE(client.contains(part->geometry()))
            << part->geometry().right() << "," << part->geometry().bottom() << " in "
            << client.width() << "x" << client.height();
      }
      EXPECT_GE(w.Grid().RowCount() - w.Grid().HeaderRows(), 2) << "two rows at least";
    }
  }
  // MiscPres outlives the test, so the total is left on whatever the last case used.
  MiscPres.Total = true;
}

TEST_F(EnterPortPricesTest, ALockedFileWarnsOnUpdateButStillTakesTypedPrices) {
  Held("Acme", 100);
  SetCurrentLocked(fkPortfolio, true);
  TEnterPortPrices& w = Show();
  int asked = 0;
  // Replaces the question for a source. The empty answer counts as a cancel, and the counter shows
  // that the lock message comes before any question.
  w.AskSource = [&](int, const std::string&) {
    ++asked;
    return std::optional<TUpdatePortChoice>();
  };
  w.Button("Upload")->click();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Locked");
  EXPECT_EQ(asked, 0);
  Type("120");
  EXPECT_DOUBLE_EQ(p.Securities.Rec(1).Price, 120);
}

// The Companies files count as a choice too: the next update offers them.
TEST_F(EnterPortPricesTest, TheSourceChosenForAnUpdateIsOfferedFirstNextTime) {
  Held("Acme", 100);
  MasterFiles.Count = 2;
  MasterFiles.ChosenSource = 2;
  TEnterPortPrices& w = Show();
  std::vector<int> offered;
  std::vector<int> answers = {0, 1};
  w.AskSource = [&](int source, const std::string&) {
    offered.push_back(source);
    TUpdatePortChoice choice;
    // The source offered is recorded first, so size - 1 picks the answer for this click. A third
    // click would run past the two answers, hence the other handler below.
    choice.Source = answers.at(offered.size() - 1);
    return std::optional<TUpdatePortChoice>(choice);
  };
  for (int i = 0; i < 2; ++i) w.Button("Upload")->click();
  w.AskSource = [&](int source, const std::string&) {
    offered.push_back(source);
    return std::optional<TUpdatePortChoice>();
  };
  w.Button("Upload")->click();
  // Offered first is the 2 set above, then the 0 and the 1 that the two updates were answered
  // with.
  EXPECT_EQ(offered, (std::vector<int>{2, 0, 1}));
}

// The update reads the source the user chose, not the one offered.
TEST_F(EnterPortPricesTest, AnUpdateReadsTheSourceChosen) {
  Held("Acme", 100);
  test::TempDir folder;
  MasterFiles.Count = 1;
  // Sources are numbered from 1, as 0 means the Companies files. The folder is empty, so the
  // message can only name this source if it was the one read.
  MasterFiles.Sources[1].Name = "Prices";
  MasterFiles.Sources[1].Path = folder.path().string();
  MasterFiles.Sources[1].ListFile = "prices";
  TEnterPortPrices& w = Show();
  w.AskSource = [](int, const std::string&) {
    TUpdatePortChoice choice;
    choice.Source = 1;
    return std::optional<TUpdatePortChoice>(choice);
  };
  w.Button("Upload")->click();
  // The folder is removed when the test ends, before the fixture's members go, so a list opened
  // from it is closed here first.
  lists.Close();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "No entries in Prices download list");
}

// The Sort button is a switch: on, the column headings sort the rows.
TEST_F(EnterPortPricesTest, TheSortButtonTurnsTheHeadingsSortOnAndOff) {
  Held("Acme", 100);
  Held("Bolt", 200);
  TEnterPortPrices& w = Show();
  for (bool on : {true, false}) {
    w.Button("Sort")->click();
    EXPECT_EQ(w.Grid().SortMode(), on);
  }
}

TEST_F(EnterPortPricesTest, EnterInTheLastRowUpdatesCompaniesOnlyForManualPricesWithTheOption) {
  Held("Acme", 100);
  Held("Bolt", 200);
  TEnterPortPrices& w = Show();
  int updates = 0;
  w.OnUpdateCompanies = [&] { ++updates; };
  struct Case {
    int source;
    bool option;
    int updates;
  };
  // Only source 0 together with the option may update: source 1 with the option on and source 0
  // with it off must both leave the count at 0.
  const Case cases[] = {{0, false, 0}, {1, true, 0}, {0, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    MasterFiles.CurrentSource = c.source;
    MiscOper.UpdateCompanies = c.option;
    updates = 0;
    // Starting each case on record 1 makes the first Enter fall in row 1 and the second in row 2,
    // the last.
    w.Grid().GoToRecord(1);
    Type("101");
    EXPECT_EQ(updates, 0) << "not the last row";
    Type("201");
    // Lets an update that Enter has queued run before it is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(updates, c.updates);
  }
  MasterFiles.CurrentSource = 0;
}

TEST_F(EnterPortPricesTest, TheEditMenuSortsAndMovesAndTheTotalsFileIsAskedFor) {
  Held("Bolt", 100);
  Held("Acme", 200);
  TEnterPortPrices& w = Show();
  TEntryWindowCommands& edit = w;
  EXPECT_FALSE(edit.Offers(TEntryCall::Add));
  ASSERT_TRUE(edit.Offers(TEntryCall::SortByName));
  edit.Run(TEntryCall::SortByName);
  EXPECT_EQ(CellOf(0, 1), "Acme");
  w.Grid().GoToRecord(2);
  // Sorted by name the rows are Acme, Bolt; raising the second puts Bolt first again and turns the
  // sort letter to manual.
  edit.Run(TEntryCall::RaiseEntry);
  EXPECT_EQ(CellOf(0, 1), "Bolt");
  EXPECT_EQ(w.Model().SortLetter(), 'M');

  p.TotalsFile = "";
  int options = 0;
  w.OnFileOptions = [&] { ++options; };
  // Queued before the call, because the question is asked and answered inside
  // UpdateTotalValueFile.
  ui_.QueueAnswer(mrYes);
  w.UpdateTotalValueFile();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "No Totals File");
  EXPECT_EQ(options, 1);
}

TEST_F(EnterPortPricesTest, TheUpdateDialogAsksForADateOnlyForTheCompaniesFiles) {
  MasterFiles.Count = 1;
  MasterFiles.Sources[1].Name = "Prices";
  TUpdatePortDlg dialog(7);
  dialog.SetDate("12Jan07");
  dialog.show();
  // The Companies files plus the one source.
  EXPECT_EQ(dialog.SourceList()->count(), 2);
  EXPECT_EQ(dialog.SourceList()->currentIndex(), 0) << "a source out of range becomes 0";
  EXPECT_TRUE(dialog.DateGroup()->isVisible());
  EXPECT_FALSE(dialog.DateBox()->isEnabled());

  dialog.EarlierButton()->setChecked(true);
  dialog.DateBox()->clear();
  dialog.OkButton()->click();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Incomplete Information");
  EXPECT_TRUE(dialog.isVisible());

  dialog.DateBox()->setText("03Jan07");
  dialog.OkButton()->click();
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_FALSE(dialog.Choice().Latest);
  EXPECT_EQ(dialog.Choice().DateText, "03Jan07");

  TUpdatePortDlg list(0);
  list.SourceList()->setCurrentIndex(1);
  // This dialog is never shown, so isVisible would be false for every group; isVisibleTo tells
  // whether the group would show along with it.
  EXPECT_FALSE(list.DateGroup()->isVisibleTo(&list));
  list.OkButton()->click();
  EXPECT_EQ(list.Choice().Source, 1);
}

// The source offered is shown chosen; one that is not in the list
// offers the Companies files.
TEST_F(EnterPortPricesTest, TheUpdateDialogShowsTheSourceOfferedOrTheCompaniesFiles) {
  MasterFiles.Count = 1;
  MasterFiles.Sources[1].Name = "Prices";
  // With one source the valid choices are 0 and 1; 2 and -1 lie just outside on either side and
  // fall back to 0.
  const struct { int offered, shown; } cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offered);
    TUpdatePortDlg dialog(c.offered);
    EXPECT_EQ(dialog.SourceList()->currentIndex(), c.shown);
  }
}

}  // namespace
}  // namespace tw
