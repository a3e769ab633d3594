// The New File, Rename File and File Description dialogs, driven as a user
// drives them, over a temporary data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "services/ui/FileDescriptionDlg.h"
#include "services/ui/NewFileDlg.h"
#include "services/ui/RenameFileDlg.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Gives each test a portfolio file Smith.ac7 on disc that is also the current file, with the
// description Pension. Members are destroyed in reverse order, so state_ comes first and outlasts
// the folder and the port.
class FileDialogsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The portfolio folder is pointed at the temporary one, so that a name typed in a dialog is
    // looked up there.
    DataPaths[fkPortfolio] = folder.path().string();
    test::WriteBytes(folder / "Smith.ac7", "smith");
    test::MakeOpen(fkPortfolio, folder / "Smith.ac7",
                   [](TCurrentFile& f) { f.Description = "Pension"; });
  }
  test::ProgramStateGuard state_;
  test::TempDir folder;
  ScriptedUiPort port;
};

TEST_F(FileDialogsTest, NewFileNameIsCutToEightOnLeavingWithTheWarningWhileLonger) {
  TNewFileDlg dlg;
  dlg.FileKind = fkPortfolio;
  dlg.open();
  // Fourteen characters stay in the edit while typing goes on, with the warning shown. The cut to
  // the first eight, "Portfoli", waits until the edit is left.
  QTest::keyClicks(dlg.NameEdit(), "Portfolio 2013");
  EXPECT_EQ(dlg.NameEdit()->text(), "Portfolio 2013");
  EXPECT_TRUE(dlg.LengthWarning()->isVisible());
  QTest::keyClick(dlg.NameEdit(), Qt::Key_Return);  // Enter acts as leaving the edit
  EXPECT_EQ(dlg.NameEdit()->text(), "Portfoli");
  EXPECT_FALSE(dlg.LengthWarning()->isVisible());
  EXPECT_TRUE(dlg.NameGiven);
  // Enter in the name edit must not also press OK.
  EXPECT_TRUE(dlg.isVisible());
  dlg.reject();
}

TEST_F(FileDialogsTest, RefusedCharactersNeverReachTheNameWhetherTypedOrPasted) {
  TNewFileDlg newFile;
  newFile.open();
  QTest::keyClicks(newFile.NameEdit(), "a.b");
  EXPECT_EQ(newFile.NameEdit()->text(), "ab");
  newFile.NameEdit()->clear();
  // Dots, slashes and the colon are dropped one by one and the letters kept, which leaves "abcd".
  QApplication::clipboard()->setText("a.b/../c:d");
  newFile.NameEdit()->paste();
  EXPECT_EQ(newFile.NameEdit()->text(), "abcd");
  // A letter no data file can hold refuses the paste whole, with a beep.
  QApplication::clipboard()->setText(QString::fromUtf8("Łódź"));
  newFile.NameEdit()->paste();
  EXPECT_EQ(newFile.NameEdit()->text(), "abcd");
  // The one beep is for the refused paste; characters that were merely dropped made no sound.
  EXPECT_EQ(port.beeps, 1);
  newFile.reject();

  TRenameFileDlg rename;
  rename.Setup(fkPortfolio);
  rename.open();
  rename.NameEdit()->clear();
  // Renaming refuses a space as well, whereas the New File dialog takes one, as in "Portfolio
  // 2013" above.
  QTest::keyClicks(rename.NameEdit(), "a b");
  EXPECT_EQ(rename.NameEdit()->text(), "ab");
  rename.reject();
}

TEST_F(FileDialogsTest, NewFileOkGivesTheNameAndDescriptionAndAsksBeforeAnExistingFile) {
  TNewFileDlg dlg;
  dlg.FileKind = fkPortfolio;
  dlg.open();
  QTest::keyClicks(dlg.NameEdit(), "Smith");
  QTest::keyClicks(dlg.DescriptionEdit(), "Second pension");
  // No to the question about the existing file returns to the dialog with the entries kept, so OK
  // can be pressed again.
  port.QueueAnswer(mrNo);
  dlg.OkButton()->click();
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "File Already Exists");

  // The second OK asks afresh, so it needs an answer of its own.
  port.QueueAnswer(mrYes);
  dlg.OkButton()->click();
  EXPECT_EQ(dlg.result(), mrOk);
  EXPECT_EQ(dlg.NewFileName, "Smith");
  EXPECT_EQ(dlg.FileDescription, "Second pension");
  // Only the first save of the new file may replace it.
  EXPECT_EQ(test::ReadBytes(folder / "Smith.ac7"), "smith");
}

TEST_F(FileDialogsTest, NewFileOkWithoutANameWarnsAndStays) {
  TNewFileDlg dlg;
  dlg.open();
  dlg.OkButton()->click();
  EXPECT_TRUE(dlg.isVisible());
  // The missing name is reported once and the dialog stays open to receive it.
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "Incomplete Information");
  dlg.reject();
}

TEST_F(FileDialogsTest, NewFileTextsFollowTheKind) {
  TNewFileDlg dlg;
  // The kind is set before open, since the title and the extension label depend on it.
  dlg.FileKind = fkBank;
  dlg.open();
  EXPECT_EQ(dlg.windowTitle(), "New Bank file");
  bool found = false;
  // The extension label is found by its text among all the labels of the dialog.
  for (QLabel* label : dlg.findChildren<QLabel*>()) found = found || label->text() == "[.ba3]";
  EXPECT_TRUE(found);
  dlg.reject();
}

TEST_F(FileDialogsTest, RenameToTheSameNameClosesWithoutTouchingTheFile) {
  const auto before = fs::last_write_time(folder / "Smith.ac7");
  TRenameFileDlg dlg;
  dlg.Setup(fkPortfolio);
  dlg.open();
  EXPECT_EQ(dlg.windowTitle(), "Rename Portfolio File");
  EXPECT_EQ(dlg.NameEdit()->text(), "Smith");
  // OK is pressed with the name as Setup filled it in. That counts as success, with no message and
  // the file's time unchanged.
  dlg.OkButton()->click();
  EXPECT_EQ(dlg.result(), mrOk);
  EXPECT_EQ(fs::last_write_time(folder / "Smith.ac7"), before);
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(FileDialogsTest, RenameMovesTheFileAndTheCurrentName) {
  TRenameFileDlg dlg;
  dlg.Setup(fkPortfolio);
  dlg.open();
  // Setup put in the current name, so it is cleared first or the typed text would be added to it.
  dlg.NameEdit()->clear();
  QTest::keyClicks(dlg.NameEdit(), "Jones");
  dlg.OkButton()->click();
  EXPECT_EQ(dlg.result(), mrOk);
  // The typed name replaces only the stem; the folder and the extension come from the old path.
  EXPECT_EQ(dlg.NewPath, (folder / "Jones.ac7").string());
  EXPECT_TRUE(fs::exists(folder / "Jones.ac7"));
  EXPECT_EQ(Current(fkPortfolio).Name, "Jones");
}

// Stands in for the disc and fails each rename with an access error, so the failure does not
// depend on the rights of the user running the test.
class RefusingRename : public FileOps {
 public:
  int Rename(const fs::path&, const fs::path&) override { return EACCES; }
};

TEST_F(FileDialogsTest, FailedRenameShowsCannotRenameFileAndStaysOpen) {
  // Declared before the scope that installs it, so it is still alive when that scope ends.
  RefusingRename refusing;
  ScopedFileOps scoped(refusing);
  TRenameFileDlg dlg;
  dlg.Setup(fkPortfolio);
  dlg.open();
  dlg.NameEdit()->setText("Jones");
  dlg.OkButton()->click();
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "Cannot Rename File");
  // The current name must follow the disc, so a failed rename leaves it as it was.
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");
  dlg.reject();
}

TEST_F(FileDialogsTest, DescriptionUnchangedIsCancelAndEmptiedBecomesDash) {
  {
    TFileDescriptionDlg dlg;
    dlg.Setup(fkPortfolio);
    dlg.open();
    EXPECT_EQ(dlg.windowTitle(), "Edit Portfolio File Description");
    EXPECT_EQ(dlg.DescriptionEdit()->text(), "Pension");
    dlg.OkButton()->click();
    // OK on an unchanged text gives mrCancel, so a caller can take mrOk to mean that the
    // description changed.
    EXPECT_EQ(dlg.result(), mrCancel);
    EXPECT_EQ(Current(fkPortfolio).Description, "Pension");
  }
  TFileDescriptionDlg dlg;
  dlg.Setup(fkPortfolio);
  dlg.open();
  dlg.DescriptionEdit()->clear();
  // Enter acts as leaving the edit: the empty text becomes a dash and the dialog stays open. The
  // description is stored by the OK that follows.
  QTest::keyClick(dlg.DescriptionEdit(), Qt::Key_Return);
  EXPECT_EQ(dlg.DescriptionEdit()->text(), "-");
  EXPECT_TRUE(dlg.isVisible());
  dlg.OkButton()->click();
  EXPECT_EQ(dlg.result(), mrOk);
  EXPECT_EQ(Current(fkPortfolio).Description, "-");
}

// The model spells the name "?\xF3" "d? lf"; the dialog shows the file's own.
TEST_F(FileDialogsTest, DescriptionShowsTheFileNameAsTheDiscSpellsIt) {
  const fs::path polish = folder / "Łódź lf.ac7";
  test::WriteBytes(polish, "");
  // The model name is derived from the path, so the two still agree. The dialog can then show the
  // spelling on disc in place of the "?" letters.
  test::MakeOpen(fkPortfolio, polish,
                 [&](TCurrentFile& f) { f.Name = ModelNameOfPath(polish.string()); });
  TFileDescriptionDlg dlg;
  dlg.Setup(fkPortfolio);
  QStringList labels;
  for (const QLabel* label : dlg.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QString::fromUtf8("Łódź lf"))) << labels.join('|').toStdString();
}

}  // namespace
}  // namespace tw
