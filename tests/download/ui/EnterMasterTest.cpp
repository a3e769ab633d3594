// The download-list window over its list's model, offscreen, with the
// list's dialogs, downloads and data-file updates played by fakes: what the
// grid shows after the commands run from the window's items.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "base/ui/Cp1252.h"
#include "controls/DataGridCell.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/SortButton.h"
#include "data/PriceDataList.h"
#include "download/ListTestEnv.h"
#include "download/ui/EnterMaster.h"

namespace tw {
namespace {

using test::ListEnv;
using Texts = std::vector<std::string>;

// Strips blanks from both ends but leaves tabs and inner blanks alone. For "  98.25 " the first
// non-blank is at 2 and the last at 6, so 6 - 2 + 1 = 5 characters are kept.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // An empty or all-blank cell has no first character. Passing npos on to substr would throw, so
  // such a cell reads as "", which is how the tests recognise the blank row.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Each test gets its own folder, list and window. Commands run through the window's real buttons
// and menu items, and the dialogs they open take answers queued beforehand in env.dialogs. The
// tests then compare both the grid's text and the list behind it.
class EnterMasterTest : public testing::Test {
 protected:
  EnterMasterTest() {
    // The files must be in env.folder before a command runs, because QueueFile names that folder
    // in its answers.
    for (const char* file : {"names.csv", "15032013.csv"})
      std::filesystem::copy_file(test::FixturePath("download/list-window/") / file,
                                 env.folder / file);
    window.resize(1000, 640);
    window.show();
    // Keyboard focus needs an active window. Without one, QApplication::focusWidget() would give
    // the typing tests no cell editor to send keys to.
    QApplication::setActiveWindow(&window);
    env.model.ShowList();
  }

  TDataGrid& Grid() { return window.Grid(); }
  // The visible text of column col in the first n body rows.
  Texts Column(int col, int n) {
    Texts texts;
    // Row 0 holds the titles, so the records start at row 1 and row numbers match record numbers.
    for (int row = 1; row <= n; ++row)
      texts.push_back(Trimmed(VisibleCellText(Grid().Cell(col, row))));
    return texts;
  }
  // The header lines of a column, without their aligning blanks.
  std::string Header(int col) {
    std::string title = Grid().Cell(col, 0);
    // This removes each blank, including those between words, but keeps the tab. Expected titles
    // are therefore written as "[date]\tPrice" with no blanks at all.
    std::erase(title, ' ');
    return title;
  }
  // The cursor moved as a click on the row moves it.
  void GoTo(int record) {
    // Moving the grid's cursor is followed by a refresh of the commands, since tests read the
    // buttons' enabled state, the date box and the price title straight after it.
    Grid().GoToRecord(record);
    window.UpdateCommands();
  }
  // Queues the answer to the next name dialog, so it has to be called before the click that opens
  // the dialog. A names file sets both NameFileMode and AllNames; a price file leaves both off.
  void QueueFile(const std::string& file, bool nameFile) {
    TNameDialogAnswer answer;
    answer.Folder = env.folder.string();
    answer.FileName = file;
    answer.NameFileMode = nameFile;
    answer.AllNames = nameFile;
    // The first value is how the dialog was closed: true for OK, false for Cancel.
    env.dialogs.names.push_back({true, answer});
  }
  // Four entries, sorted by code, from the fixture's names file.
  void AddNames() {
    QueueFile("names.csv", true);
    window.Button(TListCall::Add)->click();
  }
  void Click(TListCall call) { window.Button(call)->click(); }
  // The flag picks one of the two menu items that carry the same command. The tests use both, so a
  // change must keep the pair in step. Triggering a disabled action does nothing, as in Qt
  // generally.
  void Trigger(TListCall call) { window.Item(call, true)->trigger(); }

  // The window is built on env.model, so env must be declared first: it is then constructed before
  // the window and destroyed after it.
  ListEnv env;
  TEnterMaster window{env.model};
};

TEST_F(EnterMasterTest, NamesFromAFileAndPricesFromAPriceFileShowInTheGridUnderTheListsDate) {
  EXPECT_EQ(Header(2), "[???????]\tPrice") << "a list never loaded";
  EXPECT_EQ(Header(0), "\tCode");
  EXPECT_EQ(Header(1), "\tName");

  AddNames();
  ASSERT_EQ(env.dialogs.asked.size(), 1u);
  EXPECT_EQ(env.dialogs.asked[0].Mode, TNameDialogMode::Add);
  // Five rows are read for four entries, because the grid ends with a blank row.
  EXPECT_EQ(Column(0, 5), (Texts{"AZN", "BARC", "TSCO", "VOD", ""}));
  EXPECT_EQ(Column(1, 4),
            (Texts{"Astrazeneca plc", "Barclays plc", "Tesco plc", "Vodafone Group plc"}));
  // A names file brings no prices, so new entries start at 0 until a price file is taken.
  EXPECT_EQ(Column(2, 4), (Texts{"0", "0", "0", "0"}));

  QueueFile("15032013.csv", false);
  ASSERT_TRUE(window.Button(TListCall::UpdateList)->isEnabled());
  Click(TListCall::UpdateList);
  EXPECT_EQ(env.dialogs.asked.back().Mode, TNameDialogMode::UpdateList);
  EXPECT_EQ(Column(2, 4), (Texts{"4012", "123.5", "98.25", "101.75"}));
  EXPECT_EQ(Header(2), "[" + env.list().GetListDate() + "]\tPrice");
  EXPECT_NE(env.list().GetListDate(), NoListDate);
  // The date box shows the list's date after two leading blanks; the same prefix is expected
  // wherever its text is compared.
  EXPECT_EQ(ToCp1252(window.DateEdit()->text()), "  " + env.list().GetListDate());
  EXPECT_EQ(env.ui().unanswered, 0);
}

TEST_F(EnterMasterTest, DeleteAsksUntilConfirmationIsTurnedOffAndLosingTheFocusTurnsItOn) {
  AddNames();
  // Record 2 is BARC in code order. The cursor stays on row 2 after a deletion, so the confirmed
  // delete takes BARC and the next one, without a dialog, takes TSCO, which has moved up into its
  // place.
  GoTo(2);
  env.dialogs.names.push_back({false, {}});  // Cancel
  Click(TListCall::Delete);
  EXPECT_EQ(env.dialogs.asked.back().Mode, TNameDialogMode::Delete);
  EXPECT_EQ(env.dialogs.asked.back().Entry.Code, "BARC");
  EXPECT_EQ(env.Codes(), (Texts{"AZN", "BARC", "TSCO", "VOD"}));
  env.dialogs.names.push_back({true, {}});
  Click(TListCall::Delete);
  EXPECT_EQ(env.Codes(), (Texts{"AZN", "TSCO", "VOD"}));
  EXPECT_EQ(Column(0, 4), (Texts{"AZN", "TSCO", "VOD", ""}));

  Trigger(TListCall::ConfirmDelete);
  EXPECT_FALSE(window.Item(TListCall::ConfirmDelete, true)->isChecked());
  // The dots in the item's text promise a dialog, so they go when confirmation is off and return
  // with it.
  EXPECT_EQ(window.Item(TListCall::Delete, false)->text(), "&Delete");
  const std::size_t asked = env.dialogs.asked.size();
  Click(TListCall::Delete);
  EXPECT_EQ(env.dialogs.asked.size(), asked) << "deleted without a dialog";
  EXPECT_EQ(env.Codes(), (Texts{"AZN", "VOD"}));

  // The handler is called directly, so the test needs no second window to take the focus.
  window.Deactivated();
  EXPECT_TRUE(window.Item(TListCall::ConfirmDelete, false)->isChecked());
  EXPECT_EQ(window.Item(TListCall::Delete, true)->text(), "&Delete...");
}

TEST_F(EnterMasterTest, UpAndDownMoveTheEntryAndMakeTheOrderManual) {
  AddNames();
  GoTo(1);
  EXPECT_FALSE(window.Button(TListCall::Raise)->isEnabled());
  Trigger(TListCall::Raise);  // disabled: nothing runs
  EXPECT_TRUE(window.Item(TListCall::SortByCode, true)->isChecked());

  // Record 3 is TSCO. Raising it swaps it with BARC, and the cursor follows it to 2. Lowering it
  // twice takes it through 3 to 4, past BARC and then VOD.
  GoTo(3);
  Click(TListCall::Raise);
  EXPECT_EQ(Column(0, 4), (Texts{"AZN", "TSCO", "BARC", "VOD"}));
  EXPECT_EQ(Grid().CurrentRecord(), 2) << "the entry stays current";
  EXPECT_TRUE(window.Item(TListCall::SortManually, false)->isChecked());
  Click(TListCall::Lower);
  Click(TListCall::Lower);
  EXPECT_EQ(Column(0, 4), (Texts{"AZN", "BARC", "VOD", "TSCO"}));
  EXPECT_EQ(Grid().CurrentRecord(), 4);
  EXPECT_FALSE(window.Button(TListCall::Lower)->isEnabled()) << "the last entry";
}

TEST_F(EnterMasterTest, EntriesSortByCodeOrByNameFromTheMenusAndTheTitles) {
  AddNames();
  Trigger(TListCall::SortByName);
  // These four entries have the same order by name as by code. That is why the steps below first
  // move an entry out of place and then check that a sort puts it back.
  EXPECT_EQ(Column(1, 4),
            (Texts{"Astrazeneca plc", "Barclays plc", "Tesco plc", "Vodafone Group plc"}));
  window.Item(TListCall::SortManually, false)->trigger();
  // Record 4 is VOD; raising it puts it above TSCO and gives the next sort something to undo.
  GoTo(4);
  Click(TListCall::Raise);
  ASSERT_EQ(Column(0, 4), (Texts{"AZN", "BARC", "VOD", "TSCO"}));
  window.Item(TListCall::SortByCode, false)->trigger();
  EXPECT_EQ(Column(0, 4), (Texts{"AZN", "BARC", "TSCO", "VOD"}));
  EXPECT_EQ(Grid().SortColumn(), 0);

  // "Sort", then a click on a title: the name title sorts by name.
  GoTo(4);
  Click(TListCall::Raise);
  // This command only brings up the buttons on the titles. The sort happens when one of them is
  // clicked, and that click also ends the mode.
  Click(TListCall::HeaderSort);
  EXPECT_TRUE(window.Button(TListCall::HeaderSort)->isChecked());
  ASSERT_NE(Grid().SortButton(1), nullptr);
  ASSERT_TRUE(Grid().SortButton(1)->isVisible());
  EXPECT_FALSE(Grid().SortButton(2)->isVisible()) << "prices do not sort";
  Grid().SortButton(1)->click();
  EXPECT_EQ(Column(0, 4), (Texts{"AZN", "BARC", "TSCO", "VOD"}));
  EXPECT_EQ(Grid().SortColumn(), 1);
  EXPECT_TRUE(window.Item(TListCall::SortByName, true)->isChecked());
  EXPECT_FALSE(window.Button(TListCall::HeaderSort)->isChecked());
}

TEST_F(EnterMasterTest, TheFindBoxGoesToTheFirstCodeStartingWithWhatIsTyped) {
  AddNames();
  GoTo(1);
  // A lower-case "t" finds TSCO, so the search ignores case.
  QTest::keyClicks(window.FindEdit(), "t");
  EXPECT_EQ(Grid().CurrentRecord(), 3);
  QTest::keyClicks(window.FindEdit(), "x");
  EXPECT_EQ(Grid().CurrentRecord(), 3) << "no code starts TX: the cursor stays";
  // Keys add to what the box already holds. Without clearing it the search would be for "txv"
  // instead of "v".
  window.FindEdit()->clear();
  QTest::keyClicks(window.FindEdit(), "v");
  EXPECT_EQ(Grid().CurrentRecord(), 4);
  EXPECT_EQ(GenSwitch().CurrentSecurityCode, "") << "the window is not the active one";
}

// Closing keeps a price still being typed and hands the changed prices to
// the rest of the program.
TEST_F(EnterMasterTest, ClosingKeepsThePriceBeingTypedAndHandsOnThePrices) {
  AddNames();
  GoTo(2);
  Click(TListCall::Prices);
  Grid().setFocus();
  // The first key goes to the grid, which opens an editor in the cell. The remaining keys must go
  // to the widget that now has the focus. Together they read "12.1/2", that is 12 + 1/2 = 12.5.
  QTest::keyClick(&Grid(), '1');
  QTest::keyClicks(QApplication::focusWidget(), "2.1/2");
  // No Return is sent first, so the price is still in the open editor when the window closes.
  window.close();
  EXPECT_DOUBLE_EQ(env.list().GetPrice(2), 12.5);
  EXPECT_FALSE(env.model.PricesChanged);
}

TEST_F(EnterMasterTest, TheCaptionNamesTheList) {
  EXPECT_EQ(window.windowTitle().toStdString(), env.model.Caption());
  EXPECT_FALSE(window.windowTitle().isEmpty());
}

TEST_F(EnterMasterTest, PricesTypedInTheGridGoIntoTheList) {
  AddNames();
  GoTo(2);
  Click(TListCall::Prices);
  EXPECT_TRUE(window.Button(TListCall::Prices)->isChecked());
  EXPECT_TRUE(Grid().CellEditing());
  EXPECT_EQ(Grid().RecordCount(), 4) << "no blank row while prices are typed";
  Grid().setFocus();
  QTest::keyClick(&Grid(), '1');                           // opens the cell's editor
  QTest::keyClicks(QApplication::focusWidget(), "2.1/2");  // twelve and a half
  // Return stores the price in the list, but PricesChanged stays set until the window hands the
  // prices on.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_DOUBLE_EQ(env.list().GetPrice(2), 12.5);
  EXPECT_TRUE(env.model.PricesChanged);
  EXPECT_EQ(Column(2, 2), (Texts{"0", "12.5"}));

  // With no editor open, Escape leaves price entry altogether, and the count goes from 4 back to 4
  // + 1 for the blank row.
  QTest::keyClick(&Grid(), Qt::Key_Escape);
  EXPECT_FALSE(Grid().CellEditing());
  EXPECT_EQ(Grid().RecordCount(), 5) << "the blank row is back";

  // Losing the focus hands the changed prices to the rest of the program.
  window.Deactivated();
  EXPECT_FALSE(env.model.PricesChanged);
  EXPECT_DOUBLE_EQ(env.selected.Prices().PriceOfCode("BARC"), 12.5);
}

TEST_F(EnterMasterTest, AnUnreadableDateBeepsAndKeepsTheListsDate) {
  AddNames();
  env.list().SetListDate("15-Mar-13");
  // The date was set on the list itself, behind the window's back, so the window has to be
  // refreshed before its date box can be compared.
  window.UpdateCommands();
  const std::string date = env.list().GetListDate();
  window.DateEdit()->setText("not a date");
  window.DateEnterButton()->click();
  EXPECT_EQ(env.ui().beeps, 1);
  EXPECT_EQ(env.list().GetListDate(), date);
  EXPECT_EQ(ToCp1252(window.DateEdit()->text()), "  " + date);

  // Blanks around a date are accepted, and Return in the box does the work of the button beside
  // it.
  window.DateEdit()->setText(" 18-Mar-13 ");
  QTest::keyClick(window.DateEdit(), Qt::Key_Return);
  EXPECT_NE(env.list().GetListDate(), date);
  EXPECT_EQ(Header(2), "[" + env.list().GetListDate() + "]\tPrice");
}

// Another run of the program takes a day while the window shows the list:
// with the next click in the window the price title carries the new date
// over the new prices, as the date box does, and as it does after a date
// typed in the date box.
TEST_F(EnterMasterTest, ThePriceTitleFollowsTheListsDateWhoeverChangedIt) {
  AddNames();
  ASSERT_EQ(Header(2), "[???????]\tPrice");
  // A second list object on the same source plays the other program. It changes the data without
  // telling the window's model.
  TDownloadList other;
  other.SelectSource(1);
  std::vector<TDownloadRec> day = other.GetRecords(1, other.Count());
  for (TDownloadRec& entry : day) entry.Price = 50;
  TDayTaken taken;
  // The day is taken against the date this list read beforehand, with all four prices set to 50.
  // The list is then closed before the window looks again.
  ASSERT_TRUE(other.TakeDay("16Dec26", day, other.GetListDate(), taken).ok());
  other.Close();
  GoTo(2);
  EXPECT_EQ(Header(2), "[16Dec26]\tPrice");
  EXPECT_EQ(ToCp1252(window.DateEdit()->text()), "  16Dec26");
  EXPECT_EQ(Column(2, 4), (Texts{"50", "50", "50", "50"}));

  // The typed form differs from the shown one: 17/12/2026 is displayed as 17Dec26.
  window.DateEdit()->setText("17/12/2026");
  QTest::keyClick(window.DateEdit(), Qt::Key_Return);
  EXPECT_EQ(Header(2), "[17Dec26]\tPrice");
}

// The cover hides the list while the controller raises the window; the
// Update panel shows when the list does, and the switches change panels.
TEST_F(EnterMasterTest, TheCoverAndThePanels) {
  EXPECT_FALSE(window.Covered());
  window.CoverList();
  EXPECT_TRUE(window.Covered());
  EXPECT_FALSE(Grid().isVisible());
  // The switches work while the list is covered. This one brings up the panel with PurgeList, so
  // the test can see ShowList below return to the Update panel.
  window.PanelSwitch(false)->click();
  EXPECT_FALSE(window.UpdatePanelShown());
  EXPECT_TRUE(window.Button(TListCall::PurgeList)->isVisible());
  EXPECT_FALSE(window.Button(TListCall::UpdateList)->isVisible());
  env.model.ShowList();
  EXPECT_FALSE(window.Covered());
  EXPECT_TRUE(Grid().isVisible());
  EXPECT_TRUE(window.UpdatePanelShown());
  EXPECT_TRUE(window.Button(TListCall::UpdateList)->isVisible());
  EXPECT_TRUE(window.PanelSwitch(true)->isChecked());
}

TEST_F(EnterMasterTest, ThePopupOffersTheOtherListsAndTheConnectionsSetUp) {
  MasterFiles.Count = 2;
  // A single & in a menu text marks a shortcut letter in Qt, so the item must double it for the
  // name to show as written.
  MasterFiles.Sources[2].Name = "Evening & Co";
  std::vector<int> opened;
  window.OnShowList = [&opened](int source) { opened.push_back(source); };
  window.UpdateCommands();
  const QList<QAction*> lists = window.ListsMenu()->actions();
  EXPECT_EQ(lists[0]->text(), "Prices");
  EXPECT_EQ(lists[1]->text(), "Evening && Co");
  EXPECT_TRUE(lists[1]->isVisible());
  EXPECT_FALSE(lists[2]->isVisible());
  // Actions count from 0 and sources from 1, so lists[1] reports source 2. The third action exists
  // but stays hidden, because Count is 2.
  lists[1]->trigger();
  EXPECT_EQ(opened, std::vector<int>{2});

  // Both servers are "-", so the second connection counts as set up only through its proxy.
  // Switching UseProxy on is the single change between the two checks of the menu.
  Connection1.Server = "-";
  Connection1.NeverDial = true;
  Connection2.Server = "-";
  Connection2.UseProxy = false;
  Connection2.NeverDial = false;
  window.UpdateCommands();
  EXPECT_FALSE(window.ConnectionMenu()->menuAction()->isVisible()) << "one connection set up";
  Connection2.UseProxy = true;
  window.UpdateCommands();
  EXPECT_TRUE(window.ConnectionMenu()->menuAction()->isVisible());
  EXPECT_EQ(window.ConnectionMenu()->actions()[1]->text(), "2: Proxy server");
}

}  // namespace
}  // namespace tw
