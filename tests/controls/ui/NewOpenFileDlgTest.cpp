/*
 * Drives the open-file dialog as a user would, against real files in a temporary folder, and
 * checks what it lists, returns and says. The fixture writes the files, fills in the settings and
 * opens the dialog; the test then types, clicks or picks rows while it stays up, and reads its
 * widgets, result and FileName. Questions and messages go to a scripted port, so an answer has to
 * be queued before the key that raises the question. Tests that use the trash or the fallback
 * folder first point it into the temporary folder through environment variables.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <functional>

#include "base/FileKinds.h"
#include "base/ScriptedUiPort.h"
#include "base/UiPort.h"
#include "base/ui/PathText.h"
#include "controls/ui/FileChooseList.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Captions and masks alternate, so the filter box counts pairs from 0: index 2 is *.ac6 and index
// 3 is *.*, the numbers the tests use.
constexpr const char* kPortfolioFilter =
    "Portfolio file  (*.ac7)|*.ac7|Backup file  (*.acx)|*.acx|Old TW5 file  (*.ac6)|*.ac6|"
    "Any file (*.*)|*.*";

// The description is the third line of the file; the tests expect it in the dialog's second
// column.
std::string Header(const char* tag, const char* description) {
  return std::string(tag) + "\r\nC\r\n" + description + "\r\nFALSE\r\n\r\n\r\n";
}

class NewOpenFileDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir / "data");
    test::WriteBytes(data() / "Smith.ac7", Header("AC7", "Smith pension"));
    // The capital extension and the leading blanks matter: the file must still be listed under
    // *.ac7, and its description must show as "Brown ISA".
    test::WriteBytes(data() / "Brown.AC7", Header("AC7", "  Brown ISA"));
    test::WriteBytes(data() / "Old.ac6", Header("AC6", "Old shares"));
    test::WriteBytes(data() / "notes.txt", "x");
  }
  fs::path data() const { return dir / "data"; }

  // Opens the dialog for Portfolio files of the folder, as File | Open does.
  void Open(TNewOpenFileDlg& dlg, const fs::path& folder) {
    // The settings are in place before open(), which returns at once with the dialog showing, so
    // the caller goes on to drive it.
    dlg.KindCaption = "Portfolio File";
    dlg.Filter = kPortfolioFilter;
    dlg.FileKind = fkPortfolio;
    dlg.Folder = folder.string();
    dlg.KindExtension = "ac7";
    dlg.open();
  }
  static QStringList Column(const TNewOpenFileDlg& dlg, int column) {
    QStringList texts;
    for (int row = 0; row < dlg.FileGrid()->rowCount(); ++row) {
      QTableWidgetItem* item = dlg.FileGrid()->item(row, column);
      // A cell without an item gives a null string, which Qt counts as equal to "", so a blank row
      // can be compared with an empty text.
      texts << (item ? item->text() : QString());
    }
    return texts;
  }
  static void ReadAllDescriptions(TNewOpenFileDlg& dlg) {
    // FillDescriptions returns false while there is more to read; running it to the end completes
    // the second column before a test looks at it.
    while (!dlg.FillDescriptions()) {
    }
  }

  test::TempDir dir;
  ScriptedUiPort port;
};

TEST_F(NewOpenFileDlgTest, ListsTheKindsFilesWithDescriptionsReadFromThem) {
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  EXPECT_EQ(dlg.windowTitle(), "Open Portfolio File");
  EXPECT_FALSE(dlg.SelectNameButton()->isVisible());
  EXPECT_EQ(Column(dlg, 0), (QStringList{"Brown.AC7", "Smith.ac7"}));
  // Names are listed before the descriptions have been read; a dash holds the place until then.
  EXPECT_EQ(Column(dlg, 1), (QStringList{"-", "-"}));
  EXPECT_EQ(dlg.CountLabel()->text(), "2 files");
  ReadAllDescriptions(dlg);
  EXPECT_EQ(Column(dlg, 1), (QStringList{"Brown ISA", "Smith pension"}));

  dlg.FileGrid()->setCurrentCell(1, 0);
  EXPECT_EQ(dlg.NameEdit()->text(), "Smith.ac7");
  EXPECT_EQ(dlg.DescriptionLabel()->text(), "Smith pension");
  dlg.reject();
}

TEST_F(NewOpenFileDlgTest, TypedMaskListsOldFilesSelectsItsFilterAndStaysOpen) {
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  dlg.NameEdit()->setText("*.AC6");
  dlg.OkButton()->click();
  EXPECT_TRUE(dlg.isVisible());
  // The typed mask selects the "*.ac6" filter despite its capitals.
  EXPECT_EQ(dlg.FilterBox()->currentIndex(), 2);
  EXPECT_EQ(Column(dlg, 0), QStringList{"Old.ac6"});
  ReadAllDescriptions(dlg);
  // The file's extension differs from KindExtension, and the description carries it in front.
  EXPECT_EQ(Column(dlg, 1), QStringList{"ac6: Old shares"});
  EXPECT_EQ(dlg.CountLabel()->text(), "1 file");
  dlg.reject();
}

TEST_F(NewOpenFileDlgTest, FilterChoiceListsItsMask) {
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  dlg.FilterBox()->setCurrentIndex(3);
  // Qt sends activated for a user's choice and not for setCurrentIndex, so the test sends it
  // itself.
  emit dlg.FilterBox()->activated(3);
  // The order ignores case: by byte value "Old.ac6" would come before "notes.txt".
  EXPECT_EQ(Column(dlg, 0), (QStringList{"Brown.AC7", "notes.txt", "Old.ac6", "Smith.ac7"}));
  dlg.reject();
}

TEST_F(NewOpenFileDlgTest, NameWithoutExtensionGetsTheKindsAndIsFoundWithoutRegardToCase) {
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  dlg.FileGrid()->setCurrentCell(1, 0);  // Smith's row, then a name typed over it
  ReadAllDescriptions(dlg);
  // The typed text wins over the row still current: "brown" becomes "brown.ac7", which finds
  // "Brown.AC7", and the path returned has the spelling on the disc.
  dlg.NameEdit()->setText("brown");
  QTest::keyClick(dlg.NameEdit(), Qt::Key_Return);
  EXPECT_EQ(dlg.result(), mrOk);
  EXPECT_EQ(dlg.FileName, (data() / "Brown.AC7").string());
  EXPECT_EQ(dlg.ChosenDescription, "Brown ISA");
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(NewOpenFileDlgTest, ANameInLatin1BytesChosenFromTheListOpensThatFile) {
  // These bytes are not valid UTF-8, so the name survives only if the dialog keeps the bytes
  // through its text. The literal is split because the hex escape would otherwise take the
  // following "e" as another digit.
  const std::string latin1 =
      "Gr\xF6\xDF"
      "e.ac7";
  test::WriteBytes(data() / latin1, Header("AC7", "Latin"));
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  ASSERT_EQ(dlg.FileGrid()->rowCount(), 3);
  dlg.FileGrid()->setCurrentCell(1, 0);
  dlg.OkButton()->click();
  EXPECT_EQ(dlg.result(), mrOk);
  EXPECT_EQ(dlg.FileName, (data() / latin1).string());
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(NewOpenFileDlgTest, EmptyFolderShowsNoFilesAndATypedNameIsNotFound) {
  fs::create_directory(dir / "empty");
  TNewOpenFileDlg dlg;
  Open(dlg, dir / "empty");
  EXPECT_EQ(dlg.CountLabel()->text(), "0 files");
  // One blank row stays in the grid when there is nothing to list, so the count label and not the
  // row count tells that the folder is empty.
  EXPECT_EQ(dlg.FileGrid()->rowCount(), 1);
  EXPECT_EQ(Column(dlg, 0), QStringList{""});
  dlg.NameEdit()->setText("Smith");
  dlg.OkButton()->click();
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(port.messages.size(), 1u);
  // The extension is added before the search, so the heading names the file looked for and not the
  // bare text typed.
  EXPECT_EQ(port.messages[0].heading, "Smith.ac7");
  EXPECT_EQ(port.messages[0].text,
            "This file cannot be found. Make sure that you have specified the correct path and "
            "filename.");
  dlg.reject();
  EXPECT_EQ(dlg.result(), mrCancel);
  EXPECT_EQ(dlg.FileName, "");
}

// A full path typed in "File name" opens a file of another folder with its
// description; a price history typed into a Companies dialog is named for
// what it is, and the dialog stays open.
TEST_F(NewOpenFileDlgTest, ATypedPathOpensAFileElsewhereAndACsvIsNamedAsSuch) {
  fs::create_directory(dir / "elsewhere");
  test::WriteBytes(dir / "elsewhere" / "Green.ac7", Header("AC7", "Green shares"));
  test::WriteBytes(dir / "elsewhere" / "BRKT.csv", "Date,Close\r\n01/02/2013,512\r\n");
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  dlg.NameEdit()->setText(PathText((dir / "elsewhere" / "green").string()));
  QTest::keyClick(dlg.NameEdit(), Qt::Key_Return);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_EQ(dlg.result(), mrOk);
  EXPECT_EQ(dlg.FileName, (dir / "elsewhere" / "Green.ac7").string());
  // The file is outside the listed folder and ReadAllDescriptions was not called, so this
  // description cannot come from a filled grid row.
  EXPECT_EQ(dlg.ChosenDescription, "Green shares");

  TNewOpenFileDlg companies;
  companies.KindCaption = "Select Companies File";
  companies.Filter = "Companies file (*.pr7)|*.pr7|Any file  (*.*)|*.*";
  companies.FileKind = fkCompanies;
  companies.Folder = data().string();
  companies.KindExtension = "pr7";
  companies.open();
  companies.NameEdit()->setText(PathText((dir / "elsewhere" / "BRKT.csv").string()));
  companies.OkButton()->click();
  EXPECT_TRUE(companies.isVisible());
  // The first dialog raised no message, so this one belongs to the Companies dialog.
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, (dir / "elsewhere" / "BRKT.csv").string());
  const std::string& text = port.messages[0].text;
  EXPECT_TRUE(text.starts_with("BRKT.csv is a comma-separated file, not a Companies file."))
      << text;
  EXPECT_NE(text.find("(tradewarden6 BRKT.csv)"), std::string::npos) << text;
}

// The first row shows highlighted before anything is picked; with no name
// typed, OK (the button, Enter in the name or in the grid) opens that file.
TEST_F(NewOpenFileDlgTest, OkWithNoNameOpensTheHighlightedFile) {
  fs::create_directory(dir / "one");
  test::WriteBytes(dir / "one" / "Only.ac7", Header("AC7", "The only one"));
  const std::function<void(TNewOpenFileDlg&)> presses[] = {
      [](TNewOpenFileDlg& dlg) { dlg.OkButton()->click(); },
      [](TNewOpenFileDlg& dlg) { QTest::keyClick(dlg.NameEdit(), Qt::Key_Return); },
      [](TNewOpenFileDlg& dlg) { QTest::keyClick(dlg.FileGrid(), Qt::Key_Return); },
  };
  for (const auto& press : presses) {
    // A new dialog for each way of pressing OK, since the one before has closed with its result
    // and FileName set.
    TNewOpenFileDlg dlg;
    Open(dlg, dir / "one");
    ReadAllDescriptions(dlg);
    ASSERT_EQ(dlg.NameEdit()->text(), "");
    ASSERT_TRUE(dlg.FileGrid()->item(0, 0)->isSelected());
    press(dlg);
    EXPECT_EQ(dlg.result(), mrOk);
    EXPECT_EQ(dlg.FileName, (dir / "one" / "Only.ac7").string());
    EXPECT_EQ(dlg.ChosenDescription, "The only one");
    EXPECT_TRUE(port.messages.empty());
  }
}

TEST_F(NewOpenFileDlgTest, OkWithNoNameAndNoFileHighlightedKeepsTheDialogOpenWithoutAMessage) {
  fs::create_directory(dir / "empty");
  for (const fs::path& folder : {data(), dir / "empty"}) {
    SCOPED_TRACE(folder.string());
    TNewOpenFileDlg dlg;
    Open(dlg, folder);
    dlg.NameEdit()->clear();
    // Without this the first row would still be highlighted in the folder with files, and OK would
    // open it.
    dlg.FileGrid()->clearSelection();
    dlg.OkButton()->click();
    QTest::keyClick(dlg.NameEdit(), Qt::Key_Return);
    QTest::keyClick(dlg.FileGrid(), Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.NameEdit()->text(), "");
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(dlg.FileName, "");
    // A name typed afterwards still opens its file or is reported missing.
    dlg.NameEdit()->setText("Smith");
    dlg.OkButton()->click();
    // "Smith" exists only in the data folder: there the dialog closes with mrOk and no message,
    // while in the empty folder it stays open with result 0 and one message.
    EXPECT_EQ(dlg.result(), folder == data() ? mrOk : 0);
    EXPECT_EQ(port.messages.size(), folder == data() ? 0u : 1u);
    // Both passes share the port, so its messages are cleared to keep the counts apart.
    port.messages.clear();
    dlg.reject();
  }
}

TEST_F(NewOpenFileDlgTest, AClickOnTheRowAlreadyCurrentTakesItsNameAndOkOpensIt) {
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  dlg.NameEdit()->clear();
  ASSERT_EQ(dlg.FileGrid()->currentRow(), 0);
  const QRect first = dlg.FileGrid()->visualItemRect(dlg.FileGrid()->item(0, 0));
  // The row is current already, so the click changes no current cell; the name has to come from
  // the click itself. The rectangle is in viewport coordinates, hence the viewport as target.
  QTest::mouseClick(dlg.FileGrid()->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(dlg.NameEdit()->text(), "Brown.AC7");
  dlg.OkButton()->click();
  EXPECT_EQ(dlg.result(), mrOk);
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(NewOpenFileDlgTest, TypingOffersTheMatchingNamesAndAClickTakesOne) {
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  dlg.NameEdit()->clear();
  QTest::keyClicks(dlg.NameEdit(), "sm");
  ASSERT_TRUE(dlg.DropDown()->isVisible());
  ASSERT_EQ(dlg.DropDown()->count(), 1);
  EXPECT_EQ(dlg.DropDown()->item(0)->text(), "Smith.ac7");
  const QRect entry = dlg.DropDown()->visualItemRect(dlg.DropDown()->item(0));
  QTest::mouseClick(dlg.DropDown()->viewport(), Qt::LeftButton, {}, entry.center());
  EXPECT_EQ(dlg.NameEdit()->text(), "Smith.ac7");
  EXPECT_FALSE(dlg.DropDown()->isVisible());
  // The letters land after the name just taken, and "Smith.ac7zz" matches no file.
  QTest::keyClicks(dlg.NameEdit(), "zz");
  EXPECT_FALSE(dlg.DropDown()->isVisible());
  dlg.reject();
}

// Thirteen Portfolio files whose names start "Po".
class NameListTest : public NewOpenFileDlgTest {
 protected:
  // The base makes the data folder, so it runs first, and the files are written before the dialog
  // opens and lists them. The names run from Pot101 to Pot113, three digits each, so text order is
  // number order.
  void SetUp() override {
    NewOpenFileDlgTest::SetUp();
    for (int i = 1; i <= 13; ++i)
      test::WriteBytes(data() / ("Pot" + std::to_string(100 + i) + ".ac7"), Header("AC7", "x"));
    Open(dlg, data());
    dlg.NameEdit()->clear();
  }
  void TearDown() override { dlg.reject(); }

  // The screen rectangle of a widget.
  static QRect OnScreen(const QWidget* widget) {
    // The drop-down is a window, whose geometry() is in screen coordinates; a child widget has to
    // be mapped to them before the two can be compared.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  }

  // As a member of the derived class it is destroyed before the folder and the port of the base.
  TNewOpenFileDlg dlg;
};

TEST_F(NameListTest, AllMatchesPopUpBeyondTheDialogAndTheLastCanBeChosen) {
  // At the top of the screen there is room for the list below the edit.
  dlg.move(dlg.screen()->availableGeometry().topLeft());
  QTest::keyClicks(dlg.NameEdit(), "Po");
  TFileChooseList* list = dlg.DropDown();
  ASSERT_TRUE(list->isVisible());
  EXPECT_TRUE(list->isWindow());
  ASSERT_EQ(list->count(), 13);
  const QRect edit = OnScreen(dlg.NameEdit());
  const QRect shown = list->geometry();
  // QRect's bottom() is the last row inside the rectangle, so the list starts one below it.
  EXPECT_EQ(shown.top(), edit.bottom() + 1);
  EXPECT_GT(shown.bottom(), dlg.frameGeometry().bottom());
  EXPECT_TRUE(dlg.screen()->availableGeometry().contains(shown));
  EXPECT_EQ(list->height() - 2 * list->frameWidth(),
            TFileChooseList::kVisibleEntries * list->sizeHintForRow(0));

  QListWidgetItem* last = list->item(12);
  // The entry may lie outside the visible part, and its rectangle depends on the scroll position,
  // so the scrolling comes before visualItemRect.
  list->scrollToItem(last);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(last).center());
  EXPECT_EQ(dlg.NameEdit()->text(), "Pot113.ac7");
  EXPECT_FALSE(list->isVisible());
}

TEST_F(NameListTest, NearTheScreensBottomTheListOpensUpwards) {
  const QRect work = dlg.screen()->availableGeometry();
  // The frame ends on the last row of the work area: with a bottom of 999 and a height of 400 it
  // starts at 600 and covers 600 to 999.
  dlg.move(work.left() + 20, work.bottom() - dlg.frameGeometry().height() + 1);
  QTest::keyClicks(dlg.NameEdit(), "Po");
  const QRect shown = dlg.DropDown()->geometry();
  EXPECT_EQ(shown.bottom() + 1, OnScreen(dlg.NameEdit()).top());
  EXPECT_TRUE(work.contains(shown));
}

TEST_F(NameListTest, TypingGoesOnIntoTheEditAndEscapeClosesOnlyTheList) {
  QTest::keyClicks(dlg.NameEdit(), "P");
  TFileChooseList* list = dlg.DropDown();
  ASSERT_TRUE(list->isVisible());
  QTest::keyClicks(list, "ot113");  // the keys reach the list while it shows
  EXPECT_EQ(dlg.NameEdit()->text(), "Pot113");
  EXPECT_EQ(list->count(), 1);
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(dlg.isVisible());

  // The edit now holds "Pot1130".
  QTest::keyClicks(dlg.NameEdit(), "0");  // no match
  EXPECT_FALSE(list->isVisible());
  dlg.NameEdit()->setText("Pot1");
  // "Pot11" matches Pot110 to Pot113, so the list comes back for the click outside to close.
  QTest::keyClicks(dlg.NameEdit(), "1");
  ASSERT_TRUE(list->isVisible());
  QTest::mouseClick(dlg.CountLabel(), Qt::LeftButton);  // a click outside
  EXPECT_FALSE(list->isVisible());
  dlg.NameEdit()->setText("Pot1");
  // "Pot10" matches Pot101 to Pot109 but is no whole name, so Enter shows that OK takes the typed
  // text and not an entry of the list: one message reports the missing file.
  QTest::keyClicks(dlg.NameEdit(), "0");
  ASSERT_TRUE(list->isVisible());
  QTest::keyClick(list, Qt::Key_Return);  // Enter still presses OK
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(dlg.isVisible());  // "Pot10.ac7" does not exist
  EXPECT_EQ(port.messages.size(), 1u);
}

TEST_F(NewOpenFileDlgTest, DeleteSendsTheSelectedFileToTheTrashAfterAsking) {
  // The trash of a home of our own, on the same disc as the files.
  const QByteArray home = qgetenv("HOME");
  // Set before the deletion, so that the trash is found under the temporary folder; both are put
  // back at the end.
  qputenv("HOME", QByteArray((dir / "home").c_str()));
  qputenv("XDG_DATA_HOME", QByteArray((dir / "home" / "share").c_str()));
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  // Row 0 is current from the start, so choosing it directly would change nothing and leave the
  // name empty; going to row 1 first makes it a real change.
  dlg.FileGrid()->setCurrentCell(1, 0);
  dlg.FileGrid()->setCurrentCell(0, 0);
  ASSERT_EQ(dlg.NameEdit()->text(), "Brown.AC7");
  port.QueueAnswer(mrNo);
  QTest::keyClick(dlg.FileGrid(), Qt::Key_Delete);
  EXPECT_TRUE(fs::exists(data() / "Brown.AC7"));

  port.QueueAnswer(mrYes);
  QTest::keyClick(dlg.FileGrid(), Qt::Key_Delete);
  EXPECT_FALSE(fs::exists(data() / "Brown.AC7"));
  EXPECT_TRUE(fs::exists(dir / "home" / "share" / "Trash" / "files" / "Brown.AC7"));
  EXPECT_EQ(Column(dlg, 0), QStringList{"Smith.ac7"});
  // With Brown gone, the selection and the name pass to the file that is left.
  EXPECT_EQ(dlg.NameEdit()->text(), "Smith.ac7");
  // One question for each press of Delete and nothing more, so the move to the trash raised no
  // error.
  ASSERT_EQ(port.messages.size(), 2u);
  dlg.reject();
  qputenv("HOME", home);
  qunsetenv("XDG_DATA_HOME");
}

TEST_F(NewOpenFileDlgTest, DeleteTrashesANameInLatin1BytesAsItIsOnTheDisc) {
  // The byte is not valid UTF-8 here, so a name rebuilt from ordinary text would miss the file.
  const std::string latin1 = "caf\xE9.ac7";
  test::WriteBytes(data() / latin1, Header("AC7", "Cafe"));
  qputenv("XDG_DATA_HOME", QByteArray((dir / "share").c_str()));
  TNewOpenFileDlg dlg;
  Open(dlg, data());
  ASSERT_EQ(Column(dlg, 0).size(), 3);
  // Sorted without regard to case, the file stands between Brown and Smith.
  dlg.FileGrid()->setCurrentCell(1, 0);
  ASSERT_EQ(PathBytes(dlg.NameEdit()->text()), latin1);
  port.QueueAnswer(mrYes);
  QTest::keyClick(dlg.FileGrid(), Qt::Key_Delete);
  EXPECT_FALSE(fs::exists(data() / latin1));
  // Comparing the contents under the same bytes shows that this very file was moved, with its name
  // unchanged.
  EXPECT_EQ(test::ReadBytes(dir / "share" / "Trash" / "files" / latin1), Header("AC7", "Cafe"));
  EXPECT_EQ(Column(dlg, 0), (QStringList{"Brown.AC7", "Smith.ac7"}));
  EXPECT_EQ(port.messages.size(), 1u);  // the question only
  dlg.reject();
  qunsetenv("XDG_DATA_HOME");
}

TEST_F(NewOpenFileDlgTest, MissingFolderFallsBackToTheMiscellaneousFolder) {
  // Set before the dialog opens, so the fallback leads into the temporary folder and not to the
  // user's own documents.
  qputenv("TW6_DOCUMENTS_DIR", QByteArray((dir / "docs").c_str()));
  TNewOpenFileDlg dlg;
  Open(dlg, dir / "nowhere");
  // A position of 0 means the tooltip begins with the fallback folder; what follows it is left
  // open.
  EXPECT_EQ(dlg.PathLabel()->toolTip().toStdString().find((dir / "docs").string()), 0u);
  EXPECT_EQ(dlg.CountLabel()->text(), "0 files");
  dlg.reject();
  qunsetenv("TW6_DOCUMENTS_DIR");
}

}  // namespace
}  // namespace tw
