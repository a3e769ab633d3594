/*
 * Drives the dialog for choosing a neighbouring data file through its public fields, combo box and
 * buttons, and reads the outcome from result() and ChosenFileName. Each test gets a fresh
 * temporary folder of empty files and a scripted port whose messages list records the warnings
 * raised. Where a test opens the dialog, it sets the folder, kind and preselected name first,
 * because the list and the selection are checked straight after open().
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "base/UiPort.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "controls/ui/NextPrevFileDlg.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

class NextPrevFileDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    // Empty files are enough, since the tests compare names alone. The one .ac7 file shows that
    // the mask keeps other kinds out of a companies list.
    for (const char* name : {"Alpha.pr7", "Beta.pr7", "Gamma.pr7", "Smith.ac7"})
      test::WriteBytes(dir / name, "");
  }
  static QStringList Items(const TNextPrevFileDlg& dlg) {
    QStringList items;
    for (int i = 0; i < dlg.FileBox()->count(); ++i) items << dlg.FileBox()->itemText(i);
    return items;
  }
  test::TempDir dir;
  ScriptedUiPort port;
};

TEST_F(NextPrevFileDlgTest, OffersTheKindsOtherFilesWithThePreselectedOneChosen) {
  TNextPrevFileDlg dlg;
  dlg.Folder = dir.path().string();
  dlg.CurrentFileName = "Beta.pr7";
  dlg.ChosenFileName = "Gamma.pr7";
  dlg.open();
  EXPECT_EQ(dlg.windowTitle(), "Select Next Companies File");
  // Beta.pr7 is left out as the current file and Smith.ac7 by its extension.
  EXPECT_EQ(Items(dlg), (QStringList{"Alpha.pr7", "Gamma.pr7"}));
  EXPECT_EQ(dlg.FileBox()->currentText(), "Gamma.pr7");
  // A widget has focus only in an active window, so the check lets a desktop pass that does not
  // activate the dialog.
  EXPECT_TRUE(dlg.OkButton()->hasFocus() || !dlg.isActiveWindow());
  dlg.OkButton()->click();
  EXPECT_EQ(dlg.result(), mrOk);
  EXPECT_EQ(dlg.ChosenFileName, "Gamma.pr7");
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(NextPrevFileDlgTest, FolderWithOnlyTheCurrentFileLeavesNothingAndOkWarns) {
  test::TempDir lonely;
  test::WriteBytes(lonely / "Beta.pr7", "");
  TNextPrevFileDlg dlg;
  dlg.Folder = lonely.path().string();
  dlg.CurrentFileName = "Beta.pr7";
  dlg.open();
  EXPECT_EQ(dlg.FileBox()->count(), 0);
  dlg.OkButton()->click();
  // OK with nothing chosen warns and keeps the dialog open, so the test has to end it with
  // reject().
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "Incomplete Information");
  dlg.reject();
  EXPECT_EQ(dlg.result(), mrCancel);
}

TEST_F(NextPrevFileDlgTest, PreselectedNameNotInTheFolderLeavesNoSelection) {
  TNextPrevFileDlg dlg;
  dlg.Folder = dir.path().string();
  dlg.ChosenFileName = "Delta.pr7";
  dlg.open();
  EXPECT_EQ(dlg.FileBox()->currentIndex(), -1);
  EXPECT_EQ(dlg.FileBox()->currentText(), "");
  // open() also clears a preselected name it cannot find, so the field and the empty selection
  // agree.
  EXPECT_EQ(dlg.ChosenFileName, "");
  dlg.reject();
}

TEST_F(NextPrevFileDlgTest, KindsOutsideOneToFourGiveCompaniesAndTheTitleFollows) {
  TNextPrevFileDlg dlg;
  dlg.SetFileKind(9);
  EXPECT_EQ(dlg.FileKind(), fkCompanies);
  EXPECT_EQ(dlg.FileMask(), "*.pr7");
  dlg.SetNext(false);
  EXPECT_EQ(dlg.windowTitle(), "Select Previous Companies File");
  dlg.SetFileKind(fkPortfolio);
  EXPECT_EQ(dlg.windowTitle(), "Select Previous Portfolio File");
  EXPECT_EQ(dlg.FileMask(), "*.ac7");
}

TEST_F(NextPrevFileDlgTest, TypedNameIsTheChoiceCutToTwentyAndEmptyFolderMeansTheKindsFolder) {
  test::ProgramStateGuard state;
  DataPaths[fkPortfolio] = dir.path().string();
  TNextPrevFileDlg dlg;
  dlg.SetFileKind(fkPortfolio);
  dlg.open();
  EXPECT_EQ(Items(dlg), QStringList{"Smith.ac7"});
  dlg.FileBox()->setEditText("");
  QTest::keyClicks(dlg.FileBox()->lineEdit(), "A-sixteen-char-n.ac7-and-more");
  // "A-sixteen-char-n" is 16 characters and ".ac7" makes 20, so the cut drops just "-and-more". No
  // such file exists in the folder, yet OK accepts the typed name.
  EXPECT_EQ(dlg.ChosenFileName, "A-sixteen-char-n.ac7") << "a full name keeps its extension";
  dlg.OkButton()->click();
  EXPECT_EQ(dlg.result(), mrOk);
}

// Browsing to a file whose name no data file can spell is refused: kept,
// it would be "?" in place of the letters and name no file.
TEST_F(NextPrevFileDlgTest, BrowsingToANameNoDataFileCanSpellIsRefused) {
  test::WriteBytes(dir / "Łódź.pr7", "");
  TNextPrevFileDlg dlg;
  dlg.Folder = dir.path().string();
  dlg.ChosenFileName = "Gamma.pr7";
  dlg.open();
  EXPECT_EQ(Items(dlg), (QStringList{"Alpha.pr7", "Beta.pr7", "Gamma.pr7"}));
  // Queued before the click, because click() returns only after the file dialog has closed; the
  // timer fires while that dialog is open and answers it.
  QTimer::singleShot(0, &dlg, [&] {
    auto* open = dlg.findChild<TNewOpenFileDlg*>();
    ASSERT_NE(open, nullptr);
    open->FileName = (dir / "Łódź.pr7").string();
    open->done(mrOk);
  });
  QPushButton* browse = nullptr;
  for (QPushButton* button : dlg.findChildren<QPushButton*>())
    if (button->text() == "&Browse...") browse = button;
  ASSERT_NE(browse, nullptr);
  browse->click();
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "Cannot Choose File");
  EXPECT_EQ(dlg.FileBox()->currentText(), "Gamma.pr7");
  EXPECT_EQ(dlg.ChosenFileName, "Gamma.pr7");
}

}  // namespace
}  // namespace tw
