// The "Select Name" dialog as a user meets it: letters, typed codes, double
// clicks, OK with nothing selected, Cancel after browsing a source, and the
// Security dialog's "&Select..." reaching it. TW_PICKER_PICTURES names a
// folder to draw it into, in both orders, for a look by eye.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/Folders.h"
#include "base/ScriptedUiPort.h"
#include "companies/ui/GetNameDlg.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "portfolio/NameCodeLookup.h"
#include "portfolio/ui/SecurityDlg.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"
#include "support/ui/TypeText.h"

namespace tw::test {
namespace {

// Fills in just the file, name and code; whatever else the record holds keeps its default.
void Add(TPriceDataList& list, const std::string& file, const std::string& name,
         const std::string& code) {
  TPriceDataRec record;
  record.File = file;
  record.Name = name;
  record.Code = code;
  list.AddRecord(record);
}

// Each test gets a picker prepared over the same seven entries in the shared names index. In name
// order, ignoring case, they run Aardvark, Alpha, Babcock, Bank, Barratt, quaker, Quarry Ltd, and
// the row numbers in the tests rest on that order. Adding or renaming an entry here shifts them.
class GetNameDlgTest : public ::testing::Test {
 protected:
  GetNameDlgTest() {
    MiscDown.UpdateByCode = false;
    // The index is shared by the whole program, so it is emptied before filling and again in the
    // destructor. An entry left by another test would alter the counts.
    NamesIndex().Clear();
    for (const char* name : {"Quarry Ltd", "quaker", "Alpha"})
      Add(NamesIndex(), "ftse", name, std::string(name).substr(0, 3));
    // The codes overlap on purpose: BA is a whole code and also the beginning of BAB and BAX,
    // while BDEV shares just the B.
    Add(NamesIndex(), "aim", "Barratt", "BDEV");
    Add(NamesIndex(), "aim", "Babcock", "BA");
    Add(NamesIndex(), "aim", "Bank", "BAB");
    Add(NamesIndex(), "aim", "Aardvark", "BAX");
    // The dialog member is built before this body runs, when the index is not yet filled, so it is
    // prepared here, after the last entry.
    dialog.Prepare(0, "", "");
  }
  ~GetNameDlgTest() override { NamesIndex().Clear(); }

  // The item text holds tab-separated columns and this returns the first, which is the name or,
  // once the order is swapped, the code.
  QString Row(int row) const {
    return dialog.List()->model()->index(row, 0).data().toString().section('\t', 0, 0);
  }
  // A view can keep a current index after its selection is cleared, so the row must also be
  // selected to count. "-" stands for no selection.
  QString Current() const {
    const QModelIndex index = dialog.List()->currentIndex();
    return index.isValid() && dialog.List()->selectionModel()->isSelected(index)
               ? index.data().toString().section('\t', 0, 0)
               : QString("-");
  }

  // Members are destroyed in reverse order, so the guard, being first, outlives the dialog and the
  // lists it was given.
  ProgramStateGuard state;
  ScriptedUiPort ui;
  TSelectedList lists;
  TGetNameDlg dialog{nullptr, lists};
};

TEST_F(GetNameDlgTest, LetterQKeepsTheNamesBeginningWithQInEitherCase) {
  dialog.LetterButton("Q")->click();
  ASSERT_EQ(dialog.List()->model()->rowCount(), 2);
  EXPECT_EQ(Row(0), "quaker");
  EXPECT_EQ(Row(1), "Quarry Ltd");
  // Nothing is highlighted after a letter is pressed, hence 0 of the 2 names.
  EXPECT_EQ(dialog.PositionPanel()->text(), "0:2");
  dialog.LetterButton("All")->click();
  EXPECT_EQ(dialog.List()->model()->rowCount(), 7);
}

TEST_F(GetNameDlgTest, TypingACodeUpperCasesItAndSelectsTheExactCodeElseTheFirstBeginning) {
  QTest::keyClicks(dialog.CodeEdit(), "ba");
  EXPECT_EQ(dialog.CodeEdit()->text(), "BA");
  // Aardvark (BAX) comes earlier in the list and also begins with BA, but the exact code wins.
  EXPECT_EQ(Current(), "Babcock");
  EXPECT_EQ(dialog.FilePanel()->text(), "aim.pr7");
  QTest::keyClicks(dialog.CodeEdit(), "D");
  // No code begins with BAD, so the earlier selection is dropped rather than left on Babcock.
  EXPECT_EQ(Current(), "-");
  EXPECT_EQ(dialog.FilePanel()->text(), "-");
  QTest::keyClick(dialog.CodeEdit(), Qt::Key_Backspace);
  QTest::keyClick(dialog.CodeEdit(), Qt::Key_Backspace);
  EXPECT_EQ(Current(), "Aardvark") << "B: the first in list order whose code begins with it";
}

// The micro sign's capital is Greek, which no data file holds: it stays as
// typed, with no refusal.
TEST_F(GetNameDlgTest, ALetterWithoutAnUpperCaseTheFilesHoldStaysAsTyped) {
  dialog.CodeEdit()->setFocus();
  test::TypeText(dialog.CodeEdit(), QString::fromUtf8("µé"));
  // The é after the micro sign is still capitalised, so one letter left alone does not stop the
  // next.
  EXPECT_EQ(dialog.CodeEdit()->text(), QString::fromUtf8("µÉ"));
  EXPECT_EQ(ui.beeps, 0);
}

TEST_F(GetNameDlgTest, ADoubleClickTakesTheNameAndClosesWithOk) {
  QListView* list = dialog.List();
  // The dialog is shown first so that the list is laid out and visualRect gives a place that can
  // be clicked.
  dialog.show();
  const QRect rect = list->visualRect(list->model()->index(2, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_EQ(dialog.Model().Name(), "Babcock");
  EXPECT_EQ(dialog.Model().Code(), "BA");
}

// The scripted port records the message instead of showing a box, so the click returns and the
// test can go on.
TEST_F(GetNameDlgTest, OkWithNothingSelectedSaysSoAndStaysOpen) {
  dialog.show();
  dialog.OkButton()->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "No Name Selected");
  EXPECT_EQ(ui.messages[0].text, "No name has been selected");
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(GetNameDlgTest, TheSecondHeadingSwapsTheOrderWhichTheSharedInstanceKeeps) {
  // Emits the header's signal directly, so no mouse position has to be worked out.
  dialog.Heading()->sectionClicked(1);
  EXPECT_TRUE(dialog.Model().CodeFirst());
  EXPECT_EQ(Row(0), "Alp");
  // The first heading now stands over the codes, and clicking it leaves the order alone; it is the
  // second heading that swaps.
  dialog.Heading()->sectionClicked(0);
  EXPECT_TRUE(dialog.Model().CodeFirst());
  // Preparing again by name finds Alpha, but the kept order puts its code first, so the selected
  // row reads "Alp".
  dialog.Prepare(0, "Alpha", "");
  EXPECT_TRUE(dialog.Model().CodeFirst());
  EXPECT_EQ(Current(), "Alp");
}

TEST_F(GetNameDlgTest, CancelAfterBrowsingASourceSelectsTheStartingListAgain) {
  TempDir temp;
  SetProgPath(temp.path() / "program");
  MasterFiles.Clear();
  for (int n : {1, 2}) {
    MasterFiles.Sources[n].Name = "Source " + std::to_string(n);
    MasterFiles.Sources[n].Path = (temp.path() / std::to_string(n)).string();
    MasterFiles.Sources[n].ListFile = "list";
  }
  MasterFiles.Count = 2;
  lists.Select(1);
  int source = 1;
  std::string name, code;
  // PickName does not return until the dialog closes, so the steps are queued beforehand and run
  // inside its event loop.
  QTimer::singleShot(0, &dialog, [this] {
    dialog.SourceBox()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand.
    dialog.SourceBox()->activated(2);
    EXPECT_EQ(lists.Source(), 2);
    dialog.CancelButton()->click();
  });
  EXPECT_FALSE(dialog.PickName(source, name, code));
  EXPECT_EQ(lists.Source(), 1);
  EXPECT_EQ(source, 1);
  // The lists belong to the fixture and outlive the local temporary folder, so they are closed
  // before it goes.
  lists.Close();
  SetProgPath();
}

TEST_F(GetNameDlgTest, TheSecurityDialogsSelectShowsTheSharedPicker) {
  // Lends the fixture's dialog to the program as the shared picker. It is taken back below, before
  // the fixture destroys it and leaves a dangling pointer.
  SetSharedNamePicker(&dialog);
  TPortfolio portfolio;
  portfolio.Clear();
  TCurrentDownloadLookup lookup(lists);
  TSecurityDlg security(portfolio.Securities, portfolio.Instruments, portfolio.Currencies.Base(),
                        lookup);
  security.LoadRecord({}, 0, 0);
  bool shown = false;
  // The click on Select blocks while the picker is open, so this runs from the picker's loop. Row
  // 0 is Aardvark, whose name and code must reach the Security dialog's fields.
  QTimer::singleShot(0, &dialog, [&] {
    shown = dialog.isVisible();
    QListView* list = dialog.List();
    const QRect rect = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  });
  security.SelectButton()->click();
  SetSharedNamePicker(nullptr);
  EXPECT_TRUE(shown);
  EXPECT_EQ(security.NameEdit()->text(), "Aardvark");
  EXPECT_EQ(security.CodeEdit()->text(), "BAX");
}

TEST_F(GetNameDlgTest, DrawnInBothOrdersForALookByEye) {
  const QByteArray folder = qgetenv("TW_PICKER_PICTURES");
  if (folder.isEmpty()) GTEST_SKIP() << "TW_PICKER_PICTURES names no folder";
  // Adds Company 100 with code C100 up to Company 139 with C139, the even steps in aim and the odd
  // in ftse. Name and code both begin with C, so the letter pressed later suits either order.
  for (int i = 0; i < 40; ++i)
    Add(NamesIndex(), i % 2 ? "ftse" : "aim", "Company " + std::to_string(100 + i),
        "C" + std::to_string(100 + i));
  // The fixture prepared the dialog before these forty were added, so it is prepared again.
  dialog.Prepare(0, "Barratt", "");
  dialog.show();
  dialog.grab().save(QString(folder) + "/picker-name-first.png");
  dialog.Heading()->sectionClicked(1);
  dialog.LetterButton("C")->click();
  dialog.grab().save(QString(folder) + "/picker-code-first.png");
}

}  // namespace
}  // namespace tw::test
