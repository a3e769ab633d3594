// The Companies entry windows and the chart entry dialog as a user meets
// them, offscreen: names added and sorted, a range change that would spoil
// a price, and dates and prices typed into the prices grid. The dialog is
// also drawn to PNG files for a look by eye (TW_CONTROLS_PICTURES names
// the folder).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <utility>

#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "companies/CompSwitch.h"
#include "companies/CompSwitchFakes.h"
#include "companies/UpdateCompPrices.h"
#include "companies/ui/AdjustmentsDlg.h"
#include "companies/ui/ChartEntryDlg.h"
#include "companies/ui/CopyDatesValuesDlg.h"
#include "companies/ui/CopyNamesDialogQt.h"
#include "companies/ui/DeletePricesDlg.h"
#include "companies/ui/EnterCompNames.h"
#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/EnterCompPricesGrid.h"
#include "companies/ui/EnterCompWindows.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/SortButton.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/Portfolio.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/PortSwitchFakes.h"
#include "portfolio/ui/CopyNamesDlg.h"
#include "portfolio/ui/NamePickButton.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"
#include "shell/CommandDispatcher.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"
#include "support/ui/NextSourcePicker.h"
#include "tests/controls/ui/PictureFolder.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

// Answers every lookup with an empty text, so that a chart entry dialog gets no name or code from
// an index.
class NoIndex : public TNameCodeLookup {
 public:
  std::string CodeOfName(std::string_view) override { return {}; }
  std::string NameOfCode(std::string_view) override { return {}; }
};

// Behaves like a picker the user cancelled: it returns false and leaves the three arguments as
// they were.
class NoPicker : public TNamePicker {
 public:
  bool PickName(int&, std::string&, std::string&) override { return false; }
};

// Holds the shared companies table, a temporary folder and a scripted port that records messages
// and gives queued answers. The windows work on program-wide state, so tests set up the file
// through the helpers here and the guard puts that state back afterwards. Modal dialogs are worked
// from timers queued before the click that opens them.
class EnterCompWindowsTest : public testing::Test {
 protected:
  // The records are deliberately out of name order: Delta is 1, Beta 2 and Alpha 3. Beta has no
  // code, which shows where a missing code sorts. The options are fixed because they belong to the
  // whole program.
  EnterCompWindowsTest() {
    MiscOper.MatchingFiles = false;
    MiscOper.DateStep = 7;
    test::MakeOpen(fkCompanies, temp.path() / "mine.pr7");
    test::FillTable(*Companies().Prices, {"02Jan20", "03Jan20"},
                    {{"Delta", "D", {100, 101}}, {"Beta", "", {3, 4}}, {"Alpha", "A", {5, 6}}});
  }
  // This runs before the members are destroyed, so the table is emptied while the guarded state is
  // still in place.
  ~EnterCompWindowsTest() override { Companies().Clear(); }
  // The window is made active because the tests send keys to whichever widget has the focus.
  static void Show(QWidget& widget) {
    widget.show();
    widget.activateWindow();
    QApplication::processEvents();
  }
  // False when the dialog stayed open or closed with another result, so a refusal and an
  // acceptance can both be tested with it.
  static bool PressOk(TOkCancelDialog& dialog) {
    dialog.OkButton()->click();
    QApplication::processEvents();
    return !dialog.isVisible() && dialog.result() == mrOk;
  }
  // Shows the window with the file's contents, the grid focused.
  static TCompPricesGrid& ShowWithContents(TEnterCompPrices& window) {
    window.resize(1000, 600);
    Show(window);
    // ReloadAll is a global flag, so it is set only around this one reload and cleared again
    // before anything else can act on it.
    ReloadAll = true;
    window.ReloadFromFile();
    ReloadAll = false;
    window.ShowContents();
    window.Grid().setFocus();
    return window.Grid();
  }
  // Shows the window with the file's contents and types text into the
  // first name's latest price, leaving it in the cell's editor.
  static void TypeAtTheFirstNamesLatestPrice(TEnterCompPrices& window, const char* text) {
    TCompPricesGrid& grid = ShowWithContents(window);
    QTest::keyClick(&grid, Qt::Key_Left);  // from the new-date column to the latest date
    QTest::keyClick(&grid, Qt::Key_Down);  // from the date to the first name
    ASSERT_EQ(window.Prices().Row(), 1);
    // The keys go to the widget that has the focus, which need not be the grid itself once a cell
    // is being edited.
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  // The text must match exactly, with its & and any dots. The result is null when no item has it,
  // and some tests rely on that.
  static QAction* PopupItem(const TEnterCompPrices& window, const char* text) {
    for (QAction* action : window.Popup()->actions())
      if (action->text() == QString::fromLatin1(text)) return action;
    return nullptr;
  }
  // Reads from row 1, as row 0 is the header.
  static Texts GridColumn(const TDataGrid& grid, int col, int rows) {
    Texts texts;
    for (int row = 1; row <= rows; ++row) texts.push_back(grid.Cell(col, row));
    return texts;
  }
  // With n above 0 the dialog gets a copy of record n's entry as it stands in the table; with 0 it
  // gets a blank record, as for adding a name.
  std::unique_ptr<TChartEntryDlg> Dialog(int n, int mode) {
    auto dialog = std::make_unique<TChartEntryDlg>(*Companies().Prices, index, &picker);
    TDatePricesName blank;
    TDatePrices::ClearName(blank);
    dialog->LoadRecord(n > 0 ? Companies().Prices->Names[n] : blank, mode, n, 0);
    Show(*dialog);
    return dialog;
  }

  // Declared first and so destroyed last: the program's state is put back after everything else
  // here has gone.
  test::ProgramStateGuard state;
  test::TempDir temp;
  ScriptedUiPort ui;
  NoIndex index;
  NoPicker picker;
  TSelectedList lists;
  test::PictureFolder pictures;
};

TEST_F(EnterCompWindowsTest, ANameAddedInCodeOrderIsLastUntilAnotherWindowIsActivated) {
  TEnterCompNames window(Companies(), lists);
  window.resize(900, 500);
  // Replaces the entry dialog with a function that returns Gamma with code B at once, so no modal
  // dialog opens.
  window.Names().Dialog = [](TItemMode, const TDatePricesName& record, int) {
    TDatePricesName added = record;
    added.Name = "Gamma";
    added.Code = "B";
    return std::optional<TDatePricesName>(added);
  };
  Show(window);
  ReloadAll = true;
  window.ReloadFromFile();
  ReloadAll = false;
  window.Names().SortBy('C');
  // Beta's missing code is shown as "-" and sorts ahead of A and D.
  EXPECT_EQ(GridColumn(window.Grid(), 1, 3), (Texts{"-", "A", "D"}));
  window.Button(TEntryWindow::btAdd)->click();
  QApplication::processEvents();
  // B belongs between A and D, but the new name stays at the end so that the rows do not move
  // while names are being added.
  EXPECT_EQ(GridColumn(window.Grid(), 0, 4), (Texts{"Beta", "Alpha", "Delta", "Gamma"}));
  EXPECT_EQ(window.Grid().CurrentRecord(), 5) << "the cursor on the blank row";
  // Leaving the window sorts again, which puts Gamma between Alpha (A) and Delta (D).
  window.Deactivated();
  EXPECT_EQ(GridColumn(window.Grid(), 0, 4), (Texts{"Beta", "Alpha", "Gamma", "Delta"}));
  EXPECT_EQ(NamesWindowFile, "mine");
}

TEST_F(EnterCompWindowsTest, TheNamesWindowKeepsTheSourceANameWasPickedFromEvenAfterCancel) {
  TGenSwitch gen;
  test::FakeCompWindows compWindows;
  test::FakePortWindows portWindows;
  TCompSwitch comp(gen, Companies(), compWindows);
  TPortSwitch port(gen, Portfolio(), portWindows);
  TUpdateCompPrices updater(gen, Companies());
  TCommandDispatcher dispatcher;
  std::unique_ptr<QWidget> made(
      MakeCompEntryWindow(wtEnterCompanyNames, comp, port, updater, lists, dispatcher, nullptr));
  auto* window = dynamic_cast<TEnterCompNames*>(made.get());
  ASSERT_NE(window, nullptr);
  Show(*window);
  // This local picker hides the fixture's one of the same name. It notes the source it is given
  // and moves on to the next.
  test::NextSourcePicker picker;
  SetSharedNamePicker(&picker);
  MasterFiles.ChosenSource = 2;
  bool picked = false;
  // The click on Add does not return until the modal dialog closes, so this timer has to be queued
  // first; it then fires in the dialog's own event loop.
  QTimer::singleShot(0, [&picked] {
    auto* dialog = qobject_cast<TChartEntryDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<TNamePickButton*>()->click();
    picked = true;
    dialog->CancelButton()->click();
  });
  window->Button(TEntryWindow::btAdd)->click();
  // The shared pointer must be cleared before the local picker goes out of scope, or it would be
  // left dangling.
  SetSharedNamePicker(nullptr);
  // A failed ASSERT inside the timer's function leaves only that function, so this flag shows that
  // the picking really took place.
  EXPECT_TRUE(picked);
  EXPECT_EQ(picker.Given, std::vector<int>{2});
  // Source 2 went in and the picker moved on to 3. Cancelling the entry drops the name but not
  // this choice.
  EXPECT_EQ(MasterFiles.ChosenSource, 3);
  EXPECT_EQ(Companies().Prices->NameCount, 3) << "Cancel adds nothing";
}

TEST_F(EnterCompWindowsTest, TheDialogShowsItsModes) {
  // Record 0 stands for a blank entry, so the price range checked below is the default for a new
  // name.
  auto add = Dialog(0, imAdd);
  EXPECT_EQ(add->windowTitle(), "Add company name");
  EXPECT_EQ(add->PriceRange()->currentText(), "___,__6,400   __,__0.1  ");
  EXPECT_FALSE(add->WarningBox()->isVisible());
  pictures.Save(add->grab().toImage(), "chart-entry-add.png");
  add->close();

  auto remove = Dialog(2, imDelete);
  EXPECT_EQ(remove->windowTitle(), "Delete company name");
  EXPECT_EQ(remove->OkButton()->text(), "Delete");
  EXPECT_TRUE(remove->WarningBox()->isVisible());
  EXPECT_FALSE(remove->NameEdit()->isEnabled());
  pictures.Save(remove->grab().toImage(), "chart-entry-delete.png");
  EXPECT_TRUE(PressOk(*remove));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EnterCompWindowsTest, ARangeChangeThatSpoilsAPriceAsksAndCancelPutsTheRangeBack) {
  TDatePrices& table = *Companies().Prices;
  // The exponent and the scale go together: one decimal place means a scale of 10. Changing one
  // alone would make the stored prices read wrongly.
  table.Names[1].PriceExponent = 1;
  table.Names[1].PriceScale = 10;
  double x = 700;
  table.SetValue(kSeriesClose, 1, x, 2);
  auto dialog = Dialog(1, imEdit);
  dialog->PriceRange()->setFocus();
  // Index 5 is the range with one decimal place and index 6 the one with two. The price of 700
  // fits the first and is too large for the second.
  dialog->PriceRange()->setCurrentIndex(6);
  ui.QueueAnswer(mrCancel);
  EXPECT_FALSE(PressOk(*dialog));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Prices Too Large");
  // Cancel puts the box back to index 5, so the range has to be chosen again before the second
  // try.
  EXPECT_EQ(dialog->PriceRange()->currentIndex(), 5);
  EXPECT_TRUE(dialog->isVisible());

  dialog->PriceRange()->setCurrentIndex(6);
  // OK to the same question accepts the new range despite the price, and the dialog closes with
  // exponent 2.
  ui.QueueAnswer(mrOk);
  EXPECT_TRUE(PressOk(*dialog));
  EXPECT_EQ(dialog->Record().PriceExponent, 2);
}

TEST_F(EnterCompWindowsTest, DatesAndPricesAreTypedIntoTheGrid) {
  TEnterCompPrices window(Companies());
  TCompPricesGrid& grid = ShowWithContents(window);
  ASSERT_EQ(window.Prices().Column(), 3) << "the new-date column";
  // Typing a date in the new-date column and pressing Return adds it to the table as slot 3. The
  // cursor drops to the first name, ready for its price.
  QTest::keyClicks(&grid, "06Jan20");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  const TDatePrices& table = *Companies().Prices;
  ASSERT_EQ(table.DateCount, 3);
  EXPECT_EQ(table.ShiftedDateOfSlot(3, 0), "06Jan20");
  EXPECT_EQ(window.Prices().Row(), 1) << "Enter moved down";

  // Fractions may be typed after the point: 99.3/8 is 99 + 3/8 = 99.375, kept to two places as
  // 99.38.
  QTest::keyClicks(QApplication::focusWidget(), "99.3/8");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The x never reaches the text, so 4x.5 is taken as 4.5 for the second name.
  QTest::keyClicks(QApplication::focusWidget(), "4x.5");  // the letter is refused
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, 1, 3), 99.38);
  EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, 2, 3), 4.5);
  EXPECT_EQ(window.Prices().Row(), 3);
  EXPECT_FALSE(Current(fkCompanies).Saved);
  pictures.Save(window.grab().toImage(), "company-prices.png");
}

// A price still being typed when the window closes is kept, F2 pressed
// while typing it too.
TEST_F(EnterCompWindowsTest, APriceBeingTypedIsKeptWhenTheWindowCloses) {
  TEnterCompPrices window(Companies());
  TypeAtTheFirstNamesLatestPrice(window, "7");
  // F2 must neither drop nor select the text already typed. The next 7 then joins the first to
  // give 77, where replacing it would leave 7.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  QTest::keyClicks(QApplication::focusWidget(), "7");
  window.close();
  EXPECT_DOUBLE_EQ(Companies().Prices->ValueAt(kSeriesClose, 1, 2), 77);
}

// A price too large for its name is refused as Return refuses it, also by
// a command and by the window's close: each time the cursor stays, the
// window stays open and the editor keeps the keyboard with the text
// selected, so the next keys type the price again.
TEST_F(EnterCompWindowsTest, ARefusedPriceKeepsItsCellAndTheKeyboard) {
  TEnterCompPrices window(Companies());
  TypeAtTheFirstNamesLatestPrice(window, "999999999");
  const TDatePrices& table = *Companies().Prices;
  // The three ways run one after another on the same open editor, so each also shows that the one
  // before left the bad price in place.
  const std::pair<const char*, std::function<void()>> tries[] = {
      {"Return", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
      {"Next", [&window] { window.Button("Next")->click(); }},
      {"close", [&window] { window.close(); }},
  };
  for (const auto& [name, refused] : tries) {
    SCOPED_TRACE(name);
    // Cleared each time, so that the count below is of this way's messages alone.
    ui.messages.clear();
    refused();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].heading, "Number Too Large");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Prices().Row(), 1);
    // Next would have added a third date if it had gone ahead after the refusal.
    EXPECT_EQ(table.DateCount, 2);
    ASSERT_TRUE(window.Grid().Editing());
    // Focus changes that were only queued take effect here, before the keyboard's owner is
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget()->parentWidget(), &window.Grid()) << "the editor";
  }
  // The refused text is still selected, so this one key replaces it and the price becomes 7.
  // Without the selection the 7 would be added to the old digits.
  QTest::keyClicks(QApplication::focusWidget(), "7");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, 1, 2), 7);
  EXPECT_EQ(window.Prices().Row(), 2);
}

// A command, from its button or its item, takes the price being typed
// before it runs, and the buttons show the window's states after it.
TEST_F(EnterCompWindowsTest, ACommandTakesThePriceBeingTypedAndTheButtonsFollowIt) {
  for (bool fromButton : {true, false}) {
    SCOPED_TRACE(fromButton ? "button" : "item");
    // The table is filled again for each way, because the first pass leaves it with a price of 77
    // and a third date.
    test::FillTable(*Companies().Prices, {"02Jan20", "03Jan20"},
                    {{"Delta", "D", {100, 101}}, {"Beta", "", {3, 4}}, {"Alpha", "A", {5, 6}}});
    TEnterCompPrices window(Companies());
    TypeAtTheFirstNamesLatestPrice(window, "77");
    if (fromButton)
      window.Button("Next")->click();
    else
      PopupItem(window, "&Next date")->trigger();
    const TDatePrices& table = *Companies().Prices;
    EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, 1, 2), 77);
    // The cursor was on the latest date, so Next had to add a new one. With 77 stored above, this
    // shows that the price was taken and the command still ran.
    ASSERT_EQ(table.DateCount, 3);
    // The states are read after the command, so buttons left as they were before it would fail the
    // comparison.
    const TCompPricesStates states = window.Prices().States();
    for (const auto& [caption, enabled] :
         {std::pair{"Next", states.Next}, std::pair{"Insert", states.InsertDelete},
          std::pair{"Up", states.Up}, std::pair{"Down", states.Down}}) {
      SCOPED_TRACE(caption);
      EXPECT_EQ(window.Button(caption)->isEnabled(), enabled);
    }
  }
}

// The delete item says whether it will ask first.
TEST_F(EnterCompWindowsTest, TheDeleteItemShowsWhetherItAsksFirst) {
  TEnterCompPrices window(Companies());
  Show(window);
  window.ShowContents();
  // Two turns test both settings whichever the window starts with, since each turn ends by
  // switching it.
  for (int turn = 0; turn < 2; ++turn) {
    const bool confirms = window.Prices().ConfirmDelete;
    SCOPED_TRACE(confirms);
    EXPECT_NE(PopupItem(window, confirms ? "&Delete..." : "&Delete"), nullptr);
    // The other wording must be gone too, which shows that one item changes its text and that
    // there are not two.
    EXPECT_EQ(PopupItem(window, confirms ? "&Delete" : "&Delete..."), nullptr);
    PopupItem(window, "Con&firm before deleting")->trigger();
    ASSERT_NE(window.Prices().ConfirmDelete, confirms);
  }
}

// A touchpad sends a notch as many small deltas, or as pixels only.
TEST_F(EnterCompWindowsTest, SmallWheelDeltasAddUpToRowsOfThePricesGrid) {
  struct Case {
    const char* what;
    QPoint angle;
    bool halfRowPixels;  // pixels only, half a row (rounded up) towards the user
    int events;
    int rowsDown;
  };
  // Qt counts 120 units to a wheel notch, and a notch moves one row. So 8 x 15 = 120 gives one
  // row, 10 x 24 = 240 gives two, and 7 x 15 = 105 gives none yet.
  const Case cases[] = {
      {"a mouse notch towards the user", {0, -120}, false, 1, 1},
      {"a touchpad's 15 units", {0, -15}, false, 8, 1},
      {"a touchpad's 24 units", {0, -24}, false, 10, 2},
      {"less than a notch", {0, -15}, false, 7, 0},
      {"pixels only", {}, true, 4, 2},
  };
  for (const Case& c : cases) {
    // A new window for each case, so that units left over from one case cannot count towards the
    // next.
    TEnterCompPrices window(Companies());
    window.resize(1000, 600);
    Show(window);
    window.ShowContents();
    TCompPricesGrid& grid = window.Grid();
    QTest::keyClick(&grid, Qt::Key_Left);  // from the new-date column to the latest date
    const int start = window.Prices().Row();
    // Half a row is rounded up so that two events always make a full row. For a row of 21 pixels
    // each event is -11, and four make 44, which is two rows and 2 pixels over.
    const QPoint pixels(0, c.halfRowPixels ? -(grid.RowHeight() + 1) / 2 : 0);
    for (int i = 0; i < c.events; ++i) {
      // The third argument is the movement in pixels and the fourth the angle; in the last case
      // the angle is zero, so only the pixels can move the cursor.
      QWheelEvent event(QPointF(40, 40), grid.mapToGlobal(QPointF(40, 40)), pixels, c.angle,
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&grid, &event);
    }
    EXPECT_EQ(window.Prices().Row() - start, c.rowsDown) << c.what;
  }
}

TEST_F(EnterCompWindowsTest, DeletedDailyPricesAreCountedAndTheFileMarkedModified) {
  TEnterCompPrices window(Companies());
  window.resize(1000, 600);
  Show(window);
  window.ShowContents();
  const auto item = [&window](const char* text) { return PopupItem(window, text); };
  window.UpdateCommands();
  // No handler for adjustments was given to this window, while deleting needs none, so only the
  // first item is disabled.
  EXPECT_FALSE(item("&Price adjustments...")->isEnabled()) << "no controller to run it";
  ASSERT_TRUE(item("Delete d&aily prices...")->isEnabled());

  // The dialog is modal: it is worked from the event loop it runs.
  QTimer::singleShot(0, [this] {
    auto* dialog = qobject_cast<TDeletePricesDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->Box(TDeletePrices::kEveryDay)->click();
    // The limit itself is kept, so with every day ticked only 02Jan20 is deleted.
    dialog->DateBox()->SetDateNow("03Jan20");
    ui.QueueAnswer(mrYes);
    dialog->OkButton()->click();
  });
  item("Delete d&aily prices...")->trigger();
  QApplication::processEvents();

  EXPECT_EQ(Companies().Prices->DateCount, 1);
  EXPECT_EQ(Companies().Prices->ShiftedDateOfSlot(1, 0), "03Jan20");
  // The first message is the question answered Yes and the second the report of what was deleted.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].heading, "Delete Dates");
  EXPECT_EQ(ui.messages[1].text.substr(0, 25), "You have deleted 1 dates.");
  EXPECT_FALSE(Current(fkCompanies).Saved);
  // One date is left, so the new-date column is now the second.
  EXPECT_EQ(window.Prices().Column(), 2) << "at the new-date column";
}

// The prices window's Copy as the program binds it, through "Copy company
// prices from" and "Copy company prices to": a copy that copied nothing
// leaves the file as saved, so the next command asks to save nothing; one
// that copied a price leaves it modified.
TEST_F(EnterCompWindowsTest, ACopyMarksTheFileModifiedOnlyWhenItCopiedSomething) {
  // The data folder is pointed at the temporary one so that the copy dialog lists other.pr7 among
  // its files.
  DataPaths[fkCompanies] = temp.path().string();
  auto other = std::make_unique<TDatePrices>();
  test::FillTable(*other, {"02Jan20", "03Jan20"}, {{"Alpha", "A", {7, 8}}});
  test::WriteBytes(temp.path() / "other.pr7", CompaniesTextBytes({}, false, *other).Bytes);
  TGenSwitch gen;
  test::FakeCompWindows compWindows;
  test::FakePortWindows portWindows;
  TCompSwitch comp(gen, Companies(), compWindows);
  TPortSwitch port(gen, Portfolio(), portWindows);
  TCopyNamesDialogQt copy(nullptr, comp);
  // Gives the Copy command its dialog, and is set before the window is made and used.
  comp.Services.CopyPrices = &copy;
  TUpdateCompPrices updater(gen, Companies());
  TCommandDispatcher dispatcher;
  std::unique_ptr<QWidget> made(
      MakeCompEntryWindow(wtEnterCompanyPrices, comp, port, updater, lists, dispatcher, nullptr));
  auto* window = dynamic_cast<TEnterCompPrices*>(made.get());
  ASSERT_NE(window, nullptr);
  ShowWithContents(*window);

  // The pass that copies nothing comes first. Both files have a price for Alpha on both dates, so
  // without overwriting there is no gap to fill and no date to add.
  for (const bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite ? "a price replaced" : "nothing copied");
    // Filling the table does not make it a saved file, and the flag must start as true in each
    // pass for a change to show.
    test::EditCurrent(fkCompanies, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Saved = true;
    });
    // Both dialogs are modal: each is worked from the event loop it runs.
    bool copied = false;
    QTimer::singleShot(0, [overwrite, &copied] {
      auto* names = qobject_cast<TCopyNamesDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(names, nullptr);
      names->FileBox()->setCurrentIndex(names->FileBox()->findText("other.pr7"));
      names->NameBox()->setCurrentIndex(names->NameBox()->findText("Alpha"));
      // The second dialog opens as a result of the OK below, so the timer that works it has to be
      // queued before that click.
      QTimer::singleShot(0, [overwrite, &copied] {
        auto* prices = qobject_cast<TCopyDatesValuesDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(prices, nullptr);
        prices->Overwrite()->setChecked(overwrite);
        prices->OkButton()->click();
        copied = true;
      });
      names->OkButton()->click();
    });
    window->Button("Copy")->click();
    QApplication::processEvents();
    // The flag is set at the very end of the inner function, so it proves that both dialogs were
    // found and worked.
    ASSERT_TRUE(copied);
    // The flag and the (+) in the title have to agree: both show a change only in the pass that
    // overwrote prices.
    EXPECT_EQ(Current(fkCompanies).Saved, !overwrite);
    EXPECT_EQ(window->windowTitle().contains("(+)"), overwrite)
        << window->windowTitle().toStdString();
  }
  // Alpha's 5 on 02Jan20 has been replaced by the source's 7.
  EXPECT_EQ(Companies().Prices->ValueAt(kSeriesClose, Companies().IndexOfName("Alpha"), 1), 7);
}

TEST_F(EnterCompWindowsTest, SortButtonsStandOverNameAndCodeWhileSortModeIsOn) {
  TEnterCompPrices window(Companies());
  window.resize(1000, 600);
  Show(window);
  window.ShowContents();
  TCompPricesGrid& grid = window.Grid();
  TSortButton* name = grid.SortButton(0);
  TSortButton* code = grid.SortButton(1);
  EXPECT_FALSE(name->isVisible());
  EXPECT_FALSE(code->isVisible());

  // The sort buttons are hidden until Sort is clicked, and one click on either of them sorts and
  // hides both again.
  window.Button(QStringLiteral("Sort"))->click();
  ASSERT_TRUE(name->isVisible());
  ASSERT_TRUE(code->isVisible());
  EXPECT_EQ(name->text(), "Name");
  EXPECT_EQ(code->toolTip(), "Sort entries by code");
  EXPECT_EQ(name->geometry().top(), code->geometry().top());
  EXPECT_LT(name->geometry().right(), code->geometry().left()) << "side by side, Name first";
  EXPECT_LT(code->geometry().bottom(), grid.RowHeight() + 4) << "over the header row";
  pictures.Save(window.grab().toImage(), "company-prices-sorting.png");

  code->click();
  // The sort is kept in the table itself, as the letter C for code, so the file counts as modified
  // below.
  EXPECT_EQ(Companies().Prices->SortLetter, 'C');
  EXPECT_EQ(window.Prices().NameText(1), "Beta") << "no code sorts first";
  EXPECT_EQ(window.Prices().SortColumn(), 1);
  EXPECT_FALSE(grid.SortMode());
  EXPECT_FALSE(code->isVisible()) << "one sort per click on Sort";
  EXPECT_FALSE(Current(fkCompanies).Saved);

  // Sort mode is turned on once more and this time left without sorting, to show that leaving the
  // window is enough to end it.
  window.Button(QStringLiteral("Sort"))->click();
  window.Deactivated();
  EXPECT_FALSE(name->isVisible()) << "leaving the window ends sort mode";
}

TEST_F(EnterCompWindowsTest, ABoldGridFontWidensTheDateColumnsAndPadsItsCells) {
  TEnterCompPrices window(Companies());
  window.resize(1200, 600);
  Show(window);
  window.ShowContents();
  TCompPricesGrid& grid = window.Grid();
  const TCompPricesModel& prices = window.Prices();
  const int dpi = grid.logicalDpiX();
  const int plainWidth = grid.width();
  ASSERT_FALSE(prices.BoldFont);
  // Taken before the font changes, so that the bold text further down is known to come from the
  // new font.
  ASSERT_EQ(prices.GridCell(2, 0), TCompPricesModel::DateHeaderText("02Jan20", dpi, false));

  QFont bold = grid.font();
  bold.setBold(true);
  // Setting the font on the grid is all the test does; the grid has to pass the boldness on to its
  // model and widen itself.
  grid.setFont(bold);
  EXPECT_TRUE(prices.BoldFont);
  EXPECT_EQ(prices.GridCell(2, 0), TCompPricesModel::DateHeaderText("02Jan20", dpi, true));
  const TDatePrices& table = *Companies().Prices;
  const int n = prices.RecordAt(1);
  EXPECT_EQ(prices.GridCell(2, 1), TCompPricesModel::PriceText(table.ValueAt(kSeriesClose, n, 1),
                                                               table.Names[n].PriceExponent, true));
  // Three date columns (two dates and the new-date column), each 8/7 wider.
  const int widening = std::lround(76 * 8.0 / 7.0 * dpi / 96) - std::lround(76.0 * dpi / 96);
  // At 96 dpi a date column goes from 76 to 87 pixels, so the three add at least 33. The check is
  // "at least" because other columns may widen too.
  EXPECT_GE(grid.width() - plainWidth, 3 * widening);
  pictures.Save(window.grab().toImage(), "company-prices-bold.png");
}

// An index file offers neither deleting nor adjusting its prices, and the
// adjustments dialog is not shown for it whoever asks: it stays unmodified.
TEST_F(EnterCompWindowsTest, AnIndexFileKeepsItsDailyPrices) {
  test::MakeOpen(fkCompanies, temp.path() / "RPI.pr7");
  TEnterCompPrices window(Companies());
  int adjustments = 0;
  // A handler is bound, so the item cannot be disabled merely for want of one; the file being an
  // index is what disables it.
  window.OnPriceAdjustments = [&adjustments] { ++adjustments; };
  Show(window);
  window.UpdateCommands();
  for (const char* text : {"Delete d&aily prices...", "&Price adjustments..."}) {
    ASSERT_NE(PopupItem(window, text), nullptr);
    EXPECT_FALSE(PopupItem(window, text)->isEnabled()) << text;
  }
  bool adjusted = false;
  // The call has to return without opening the modal dialog. No timer is queued to close one, so
  // an opened dialog would hold the test here.
  ShowAdjustmentsDlg(&window, [&adjusted] { adjusted = true; });
  EXPECT_FALSE(adjusted);
  EXPECT_TRUE(Current(fkCompanies).Saved);

  // The same window and handler with an ordinary file: the item comes back once the commands are
  // updated.
  test::MakeOpen(fkCompanies, temp.path() / "mine.pr7");
  window.UpdateCommands();
  EXPECT_TRUE(PopupItem(window, "&Price adjustments...")->isEnabled()) << "any other file";
}

}  // namespace
}  // namespace tw
