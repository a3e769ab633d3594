/*
 * Drives the backup and restore dialog, the welcome wizard and the two About boxes through their
 * own controls. The backup tests share an environment with a temporary data tree and a scripted
 * port, which answers the questions and keeps the messages. In the dialog the type boxes decide
 * which files are listed, the From and To folders where they go, and OK checks these before it
 * copies. A refused OK leaves the dialog open with result 0, so a test can correct the input and
 * press it again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "base/Globals.h"
#include "services/GenSwitchTestSupport.h"
#include "settings/MasterFiles.h"
#include "settings/SetupFile.h"
#include "shell/ui/AboutComDlg.h"
#include "shell/ui/AboutDlg.h"
#include "shell/ui/BackupDlg.h"
#include "shell/ui/WizWelcome.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// Lays out one small file tree for the backup tests. The folders come from the base environment;
// the backup folder is made beside them and set as the program's current one, which the dialog
// reads when it is built.
struct BackupEnv : test::GenSwitchEnv {
  fs::path backup = root.path() / "backup";
  BackupEnv() {
    fs::create_directories(backup);
    BackupFolder = backup.string();
    DataPaths[fkScreen] = DataPaths[fkCompanies];
    WriteBytes(fs::path(DataPaths[fkPortfolio]) / "mine.ac7", "portfolio");
    // An older extension than the default filter takes, so this file must not show in the first
    // list.
    WriteBytes(fs::path(DataPaths[fkPortfolio]) / "old.ac5", "old portfolio");
    // 3000 bytes are a little under 3 KB of 1024 bytes, and the size label rounds them up to 3.
    // The upper-case name is listed as "Bank.ba3".
    WriteBytes(fs::path(DataPaths[fkBank]) / "BANK.BA3", std::string(3000, 'b'));
    WriteBytes(fs::path(DataPaths[fkCompanies]) / "ftse.pr7", "companies");
  }
};

// Gives the names in the order of the list, which several tests rely on.
std::vector<std::string> Shown(const TBackupDlg& dlg) {
  std::vector<std::string> names;
  for (int row = 0; row < dlg.FileBox()->count(); ++row)
    names.push_back(dlg.FileBox()->item(row)->text().toStdString());
  return names;
}

TEST(BackupDlgTest, TypeBoxesFollowAllTypesAndSeveralTypesListTheirOwnFolders) {
  BackupEnv env;
  TBackupDlg dlg(TBackupDlg::TMode::Backup, env.gen, nullptr);
  EXPECT_EQ(dlg.windowTitle(), "Backup files");
  EXPECT_EQ(Shown(dlg), (std::vector<std::string>{"mine.ac7"}));
  EXPECT_EQ(dlg.FromEdit()->text().toStdString(), DataPaths[fkPortfolio]);
  EXPECT_EQ(dlg.ToEdit()->text().toStdString(), env.backup.string());
  EXPECT_FALSE(dlg.AllTypesBox()->isChecked());
  // Portfolio is checked from the start, so these four complete the set and the All types box
  // follows by itself. With several types there is no single source folder, hence the fixed text
  // and the disabled From group.
  for (int type : {btBank, btCompanies, btDownload, btOptions}) dlg.TypeBox(type)->click();
  EXPECT_TRUE(dlg.AllTypesBox()->isChecked());
  EXPECT_EQ(dlg.FromEdit()->text(), "< Normal data paths >");
  EXPECT_FALSE(dlg.FromGroup()->isEnabled());
  EXPECT_EQ(dlg.FileBox()->selectedItems().size(), dlg.FileBox()->count());
  EXPECT_EQ(Shown(dlg)[1], "Bank.ba3");
  // The All types box works both ways: it drops out when one type goes, and clicking it brings
  // that type back. Clicking it off clears Options but leaves Bank checked.
  dlg.TypeBox(btOptions)->click();
  EXPECT_FALSE(dlg.AllTypesBox()->isChecked());
  dlg.AllTypesBox()->click();
  EXPECT_TRUE(dlg.TypeBox(btOptions)->isChecked());
  dlg.AllTypesBox()->click();
  EXPECT_FALSE(dlg.TypeBox(btOptions)->isChecked());
  EXPECT_TRUE(dlg.TypeBox(btBank)->isChecked());
  // Turning these three off leaves Bank as the one type, so its own folder can be chosen again.
  for (int type : {btPortfolio, btCompanies, btDownload}) dlg.TypeBox(type)->click();
  EXPECT_EQ(Shown(dlg), (std::vector<std::string>{"Bank.ba3"}));
  EXPECT_TRUE(dlg.FromGroup()->isEnabled());
  EXPECT_EQ(dlg.SelectionLabel()->text(), "1 of 1 files selected");
  EXPECT_EQ(dlg.SizesLabel()->text(), "3 of 3 KB");
}

TEST(BackupDlgTest, OkRefusesTheSameFoldersAndNoSelectionThenCopiesAndSaysSo) {
  BackupEnv env;
  {
    // The From folder starts as the Portfolio folder, so this makes both sides equal, and OK has
    // to refuse before it copies anything.
    BackupFolder = DataPaths[fkPortfolio];
    TBackupDlg dlg(TBackupDlg::TMode::Backup, env.gen, nullptr);
    dlg.OkButton()->click();
    ASSERT_EQ(env.port.messages.size(), 1u);
    EXPECT_EQ(env.port.messages[0].heading, "Same Folders");
    EXPECT_EQ(dlg.result(), 0);
  }
  BackupFolder = env.backup.string();
  TBackupDlg dlg(TBackupDlg::TMode::Backup, env.gen, nullptr);
  // A backup starts with its files selected, so the selection has to be cleared to reach this
  // refusal.
  dlg.FileBox()->clearSelection();
  dlg.OkButton()->click();
  EXPECT_EQ(env.port.messages.back().heading, "No Files Selected");
  dlg.FileBox()->selectAll();
  dlg.OkButton()->click();
  EXPECT_EQ(env.port.messages.back().heading, "Backup Successful");
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(ReadBytes(env.backup / "mine.ac7"), "portfolio");
}

TEST(BackupDlgTest, RestoreListsTheChosenFilterAndRemembersItsFromFolder) {
  BackupEnv env;
  WriteBytes(env.backup / "a.ac7", "a");
  // The extension is in upper case to show that the filter ignores case, while the name is listed
  // as it is on disk.
  WriteBytes(env.backup / "b.AC5", "b");
  const fs::path other = env.root.path() / "stick";
  fs::create_directories(other);
  WriteBytes(other / "c.ac7", "c");
  TBackupDlg dlg(TBackupDlg::TMode::Restore, env.gen, nullptr);
  EXPECT_EQ(dlg.windowTitle(), "Restore files");
  EXPECT_EQ(Shown(dlg), (std::vector<std::string>{"a.ac7"}));
  EXPECT_TRUE(dlg.FileBox()->selectedItems().empty());
  EXPECT_EQ(dlg.FilterBox()->itemText(0), "Portfolio file  (*.ac7)");
  // setCurrentIndex alone does not emit activated, which stands for the user's choice, so the
  // signal is emitted by hand.
  dlg.FilterBox()->setCurrentIndex(2);
  emit dlg.FilterBox()->activated(2);
  EXPECT_EQ(Shown(dlg), (std::vector<std::string>{"b.AC5"}));
  // Download has no choice of filter, so the box is disabled; the click on Portfolio afterwards
  // turns the dialog back to Portfolio files.
  dlg.TypeBox(btDownload)->click();
  EXPECT_FALSE(dlg.FilterBox()->isEnabled());
  dlg.TypeBox(btPortfolio)->click();
  dlg.FromEdit()->setText(QString::fromStdString(other.string()));
  // Setting the text from code does not emit editingFinished, and the list is read from the new
  // folder on that signal.
  emit dlg.FromEdit()->editingFinished();
  dlg.FileBox()->selectAll();
  // Cleared just before OK, so that the flag found afterwards was set by this restore, which
  // stored the new folder as the backup folder.
  SetupFile().OperChanged = false;
  dlg.OkButton()->click();
  EXPECT_EQ(env.port.messages.back().heading, "Restore Successful");
  EXPECT_EQ(ReadBytes(fs::path(DataPaths[fkPortfolio]) / "c.ac7"), "c");
  EXPECT_EQ(BackupFolder, other.string());
  EXPECT_TRUE(SetupFile().OperChanged);
}

// Pressing OK leaves a To folder that does not exist: the question to
// create it takes the button's release, as a modal box does, and the
// backup still goes on once the folder is made.
TEST(BackupDlgTest, OkPressedOnLeavingANewToFolderMakesItAndGoesOn) {
  BackupEnv env;
  const fs::path made = env.root.path() / "new stick";
  TBackupDlg dlg(TBackupDlg::TMode::Backup, env.gen, nullptr);
  // The dialog is shown and made active so that the To field really holds the focus; the question
  // is asked when the focus leaves it.
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  dlg.ToEdit()->setFocus();
  dlg.ToEdit()->setText(QString::fromStdString(made.string()));
  env.port.QueueAnswer(mrYes);  // "No Such Folder ... Do you want to create it?"
  // Only the press is sent. The release is left out on purpose, as the question box would have
  // swallowed it, so the backup cannot depend on a full click.
  QTest::mousePress(dlg.OkButton(), Qt::LeftButton);
  // Lets the work that was put off until after the question run before the messages are looked at.
  QCoreApplication::processEvents();
  ASSERT_GE(env.port.messages.size(), 2u);
  EXPECT_EQ(env.port.messages[0].heading, "No Such Folder");
  EXPECT_EQ(env.port.messages.back().heading, "Backup Successful");
  EXPECT_EQ(ReadBytes(made / "mine.ac7"), "portfolio");
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // Without the release the button could stay drawn as pressed.
  EXPECT_FALSE(dlg.OkButton()->isDown());
}

// A kind whose folder is missing leaves "Restore files to" empty: OK says
// where its files belong and why they cannot go there, and a folder the
// user then chooses takes them.
TEST(BackupDlgTest, ARestoreWithNoFolderToGoToSaysWhyAndWhereAndTakesOneChosen) {
  BackupEnv env;
  WriteBytes(env.backup / "list.ms3", "list");
  const std::string bank = ReadBytes(test::FixturePath("bank/version3.ba3"));
  WriteBytes(env.backup / "cash.ba3", bank);
  // Each type lacks its folder for a different reason: the Bank folder is removed here, and
  // Download has no data source, as the assertion on the count below confirms.
  fs::remove_all(DataPaths[fkBank]);
  const struct {
    int type;
    std::string why;
  } cases[] = {
      {btDownload,
       "Download files are restored to the folder of the current data source, and "
       "no data source has been set up yet."},
      {btBank,
       "Bank files are restored to the Bank data folder, and that folder does not "
       "exist:\r      " +
           DataPaths[fkBank] + "."},
  };
  ASSERT_EQ(MasterFiles.Count, 0);
  const fs::path chosen = env.root.path() / "chosen";
  fs::create_directories(chosen);
  // Every round first meets the refusal with an empty To field, then succeeds in the same dialog
  // once a folder is given, which shows that the refusal did not close it.
  for (const auto& c : cases) {
    SCOPED_TRACE(BackupTypeName(c.type));
    env.port.messages.clear();
    TBackupDlg dlg(TBackupDlg::TMode::Restore, env.gen, nullptr);
    dlg.TypeBox(c.type)->click();
    EXPECT_TRUE(dlg.ToEdit()->text().isEmpty());
    dlg.FileBox()->selectAll();
    dlg.OkButton()->click();
    ASSERT_EQ(env.port.messages.size(), 1u);
    EXPECT_EQ(env.port.messages[0].heading, "No Folder to Restore To");
    EXPECT_NE(env.port.messages[0].text.find(c.why), std::string::npos)
        << env.port.messages[0].text;
    EXPECT_EQ(dlg.result(), 0);

    dlg.ToEdit()->setText(QString::fromStdString(chosen.string()));
    // The text was set from code, so the end of the editing has to be signalled as well.
    emit dlg.ToEdit()->editingFinished();
    dlg.OkButton()->click();
    EXPECT_EQ(env.port.messages.back().heading, "Restore Successful");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
  }
  EXPECT_EQ(ReadBytes(chosen / "list.ms3"), "list");
  EXPECT_EQ(ReadBytes(chosen / "cash.ba3"), bank);
}

TEST(BackupDlgTest, ARestoreThatLeftAFileOutSaysWhichAndWhy) {
  BackupEnv env;
  // The name matches a file already in the Portfolio folder, so the last check can tell that the
  // refused copy did not replace it: the folder must still hold "portfolio".
  WriteBytes(env.backup / "mine.ac7", "cut sho");
  TBackupDlg dlg(TBackupDlg::TMode::Restore, env.gen, nullptr);
  dlg.FileBox()->selectAll();
  dlg.OkButton()->click();
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Restore Incomplete");
  // The message gives the full path of the file in the backup folder, with the reason on the line
  // below it.
  EXPECT_NE(env.port.messages[0].text.find((env.backup / "mine.ac7").string() +
                                           "\r      This is not that kind of file."),
            std::string::npos)
      << env.port.messages[0].text;
  EXPECT_EQ(ReadBytes(fs::path(DataPaths[fkPortfolio]) / "mine.ac7"), "portfolio");
}

TEST(WizWelcomeTest, ButtonsReturnTheirCodesAndPagesTurnWithTheirHelp) {
  for (int code : WelcomeActionCodes()) {
    // A click on an action button accepts and ends the wizard, so each code gets a new one. The
    // function passed in decides which actions are enabled.
    TWizWelcome wizard([](int) { return true; }, nullptr);
    ASSERT_NE(wizard.ActionButton(code), nullptr) << code;
    wizard.ActionButton(code)->click();
    EXPECT_EQ(wizard.Choice().Code, code);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
  }
  // This wizard refuses code 112: its button exists but is disabled. Codes without a button give
  // nullptr instead.
  TWizWelcome wizard([](int code) { return code != 112; }, nullptr);
  EXPECT_FALSE(wizard.ActionButton(112)->isEnabled());
  EXPECT_EQ(wizard.ActionButton(222), nullptr);
  EXPECT_EQ(wizard.ActionButton(1208), nullptr);
  EXPECT_EQ(wizard.ActionButton(603), nullptr);
  EXPECT_FALSE(wizard.WelcomeButton()->isEnabled());
  const std::pair<int, int> pages[] = {
      {wpSource, 8122}, {wpPortfolio, 8111}, {wpBank, 8113}, {wpCompany, 8112}, {wpCharts, 8121}};
  for (const auto& [page, help] : pages) {
    wizard.PageButton(page)->click();
    EXPECT_EQ(wizard.CurrentPage(), page);
    EXPECT_EQ(wizard.HelpContext(), help);
    EXPECT_TRUE(wizard.WelcomeButton()->isEnabled());
  }
  wizard.WelcomeButton()->click();
  EXPECT_EQ(wizard.CurrentPage(), wpWelcome);
  EXPECT_EQ(wizard.HelpContext(), 8100);
  // These two pages cannot be reached: the call is ignored and the wizard stays on the welcome
  // page.
  for (int hidden : {wpTips, wpWatch}) {
    wizard.TurnToPage(hidden);
    EXPECT_EQ(wizard.CurrentPage(), wpWelcome);
  }
  EXPECT_EQ(wizard.Pages()->count(), 6);
  wizard.TurnToPage(wpBank);
  wizard.DoNotShowBox()->setChecked(true);
  // Turning to 8 ends the wizard instead of showing a page. The choice then holds code 0, for no
  // action, together with the ticked box and the page that was open, wpBank.
  wizard.TurnToPage(8);
  const TWelcomeChoice closed = wizard.Choice();
  EXPECT_EQ(closed.Code, 0);
  EXPECT_TRUE(closed.DoNotShowAgain);
  EXPECT_EQ(closed.Page, wpBank);
  EXPECT_EQ(wizard.result(), QDialog::Rejected);
}

TEST(AboutDlgTest, CtrlShowsTheCodesUntilItIsReleased) {
  TAboutDlg about(nullptr);
  about.show();
  EXPECT_EQ(about.windowTitle(), "About Tradewarden 6");
  EXPECT_EQ(about.BuildLabel()->text(), "1904");
  EXPECT_TRUE(about.BuildLabel()->isHidden());
  // Ctrl+V shows the build and leaves the release hidden; Ctrl+R then adds the release. Letting go
  // of Ctrl hides both at once.
  QTest::keyPress(&about, Qt::Key_V, Qt::ControlModifier);
  EXPECT_FALSE(about.BuildLabel()->isHidden());
  EXPECT_TRUE(about.ReleaseLabel()->isHidden());
  QTest::keyPress(&about, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(about.ReleaseLabel()->text(), "5H18");
  EXPECT_FALSE(about.ReleaseLabel()->isHidden());
  QTest::keyRelease(&about, Qt::Key_Control);
  EXPECT_TRUE(about.BuildLabel()->isHidden());
  EXPECT_TRUE(about.ReleaseLabel()->isHidden());
}

TEST(AboutComDlgTest, AWideProgramFolderGoesOnALineOfItsOwn) {
  TComputerFacts facts;
  facts.ProgramFolder = "/opt/tw6";
  // A new dialog is built for each folder, because the layout depends on the facts it is given.
  // The short path fits beside its caption, and the long one, of 63 characters, does not.
  EXPECT_FALSE(TAboutComDlg(facts, nullptr).FolderOnOwnLine());
  facts.ProgramFolder = "/home/someone/with/a/rather/long/path/to/the/program/folder/bin";
  EXPECT_TRUE(TAboutComDlg(facts, nullptr).FolderOnOwnLine());
}

}  // namespace
}  // namespace tw
