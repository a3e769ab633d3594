// The file commands reached from the main window's menus and buttons, over
// the program's own documents in a private data tree. The Open question is
// the program's Open File dialog, driven as a user drives it; the other
// questions are answered from a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "base/CurrentFile.h"
#include "base/WindowTags.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "data/Portfolio.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"
#include "services/GenSwitchTestSupport.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"
#include "settings/OptPresentation.h"
#include "shell/CommandFakes.h"
#include "shell/DataDocuments.h"
#include "shell/GenCommander.h"
#include "shell/ui/FileBar.h"
#include "shell/ui/FilePanel.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramUiPort.h"
#include "shell/ui/SpeedBar.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Id = TCommandId;

// What the file bar shows of the Portfolio: its name, and "+" while it is
// modified; "-" when none is loaded. The main window's own title names no
// file.
std::string PortfolioShown(const MainWindow& window) {
  // The panels pad the name with a leading space (" Smith", " -"), so the text is trimmed and
  // callers compare plain names. A modified Smith comes back as "Smith +", a saved one as "Smith",
  // and an empty panel as "-".
  const TFilePanel* panel = window.FileBar()->Panel(fkPortfolio);
  // Each reading of the panel also checks the caption, so a command that wrote a file name at the
  // front of the main window's title would fail here.
  EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Tradewarden 6")));
  return panel->NameBox()->text().trimmed().toStdString() +
         (panel->ModifiedMark()->isHidden() ? "" : " +");
}

// The script's answers, except that the Open question shows the program's
// Open File dialog.
class OpenDialogPort : public ScriptedUiPort {
 public:
  // An Open question does not reach the base class, so it is recorded here; otherwise fileRequests
  // would lack the folder that the tests check. The dialog runs its own event loop inside this
  // call, which is why AnswerOpenDialog has to be called before the command is triggered.
  bool AskFileName(const FileNameRequest& request, FileNameAnswer& answer) override {
    if (request.question != FileQuestion::Open) return ScriptedUiPort::AskFileName(request, answer);
    fileRequests.push_back(request);
    return AskOpenFile(request, answer);
  }
};

// The members are built in the order they are declared, and that order matters. The temporary
// folder and the two environment variables come first, then the global settings, then the
// documents and the window that work on them. The state guard is declared first and so is
// destroyed last, after everything that uses the globals.
class FileCommandsTest : public testing::Test {
 protected:
  FileCommandsTest() {
    // The file kinds index this table directly, starting at fkPortfolio, so the empty string fills
    // the unused first place.
    const char* folders[] = {"", "Portfolios", "Companies", "Banks"};
    for (int kind = fkPortfolio; kind <= fkBank; ++kind) {
      DataPaths[kind] = (root.path() / "data" / folders[kind]).string();
      fs::create_directories(DataPaths[kind]);
    }
    fs::create_directories(elsewhere);
    // The switch keeps a plain pointer to a member of this fixture; the destructor has to take it
    // back before that member goes.
    GenSwitch().Documents = &documents;
    window.BindProgramWide();
    // The target is set before UpdateCommands, so that the enabled states Trigger checks are
    // worked out with the general commands in place.
    window.Commands().Targets.Gen = &commands;
    window.UpdateCommands();
    GenSwitch().SetToolBarStyle(MiscPres.ToolBar);
    window.show();
  }
  // This body runs while the members still exist, so the window's targets and the program-wide
  // switch let go of them before they are destroyed. Resetting Targets as a whole also drops a
  // Port target that a test has set to its own local fake. The Portfolio is global and is emptied
  // so that its records do not reach the next test.
  ~FileCommandsTest() override {
    window.Commands().Targets = {};
    GenSwitch().Documents = nullptr;
    Portfolio().Clear();
  }

  // Runs the row as its menu item or button does.
  void Trigger(Id id) {
    // A failed assertion returns from Trigger alone, not from the test that called it, so later
    // expectations in that test still run.
    ASSERT_TRUE(window.Action(id)->isEnabled()) << static_cast<int>(id);
    window.Action(id)->trigger();
  }
  // The next Open File dialog gets the name typed and OK, or Cancel when
  // the name is empty; shown receives its caption and folder.
  void AnswerOpenDialog(const QString& typed) {
    // The zero timer fires once an event loop runs, which is the dialog's own loop after the Open
    // command has shown it. Call this first and trigger the command second: in the reverse order
    // the dialog would wait with nobody to answer it.
    QTimer::singleShot(0, [this, typed] {
      TNewOpenFileDlg* dialog = TNewOpenFileDlg::Current();
      ASSERT_NE(dialog, nullptr);
      shownCaption = dialog->windowTitle();
      if (typed.isEmpty()) return dialog->reject();
      QTest::keyClicks(dialog->NameEdit(), typed);
      dialog->OkButton()->click();
    });
  }
  // A new file of the kind made and saved through the menus.
  void MakeFile(int kind, const std::string& name) {
    // As with the folders, the kind is the index, and the first entry just fills the place before
    // fkPortfolio.
    const Id news[] = {Id::FileNewPort, Id::FileNewPort, Id::FileNewComp, Id::FileNewBank};
    const Id saves[] = {Id::FileSavePort, Id::FileSavePort, Id::FileSaveComp, Id::FileSaveBank};
    // One answer is enough for both commands. New takes the name and the description, and Save
    // then writes under the name the file already has.
    port.QueueFileName({name, "Made by the test"});
    Trigger(news[kind]);
    Trigger(saves[kind]);
    ASSERT_TRUE(Current(kind).Saved);
  }
  // The kind has no file, as at the program's start.
  void Forget(int kind) {
    // The data goes first, then the record of the current file, and the menu update makes the
    // actions and panels follow. The file on disk stays, so a test can make a file, forget it and
    // then open it as if for the first time.
    documents.Clear(kind);
    ForgetCurrent(kind);
    GenSwitch().UpdateMenus();
  }
  fs::path Normal(int kind, const std::string& file) const {
    return fs::path(DataPaths[kind]) / file;
  }

  test::ProgramStateGuard state;
  test::TempDir root;
  // Both variables point into the temporary tree and are set before InitGlobals runs below, so
  // that neither settings nor deleted files touch the user's own folders.
  test::EnvVariable config{"TW6_CONFIG_DIR", (root.path() / "config").string()};
  test::EnvVariable trash{"XDG_DATA_HOME", (root.path() / "share").string()};
  fs::path elsewhere = root.path() / "elsewhere";
  OpenDialogPort port;
  // This member exists for its side effects: the comma expression runs at this point in the
  // construction, after the environment is set and before the window is built, and its value is 0.
  // Matching files are off so that opening a Portfolio does not bring in files of other kinds; the
  // test about matching files turns them on itself.
  int init = (InitGlobals(), MiscOper = {}, MiscOper.MatchingFiles = false,
              MiscOper.AskCreateBank = false, MasterFiles.CurrentSource = 0, 0);
  // The documents and the window are both built on this one object, so it has to come before them
  // and outlive them.
  TSelectedList lists;
  TDataDocuments documents{lists};
  MainWindow window{lists};
  TGenCommander commands{GenSwitch(), window};
  QString shownCaption;
};

// Draft is new and unsaved, so opening Smith first asks about saving it. The single message at the
// end also shows that making Draft while Smith was already saved asked nothing. Draft.ac7 must not
// exist, because answering No discards the document without writing it.
TEST_F(FileCommandsTest, NewSaveAndOpenThroughTheMenusUseTheProgramsOpenFileDialog) {
  MakeFile(fkPortfolio, "Smith");
  EXPECT_TRUE(fs::exists(Normal(fkPortfolio, "Smith.ac7")));
  EXPECT_EQ(PortfolioShown(window), "Smith");

  port.QueueFileName({"Draft", ""});
  Trigger(Id::FileNewPort);
  EXPECT_EQ(PortfolioShown(window), "Draft +");
  port.QueueAnswer(mrNo);  // Draft is not kept
  AnswerOpenDialog("Smith");
  Trigger(Id::FileOpenPort);
  EXPECT_EQ(shownCaption, QStringLiteral("Open Portfolio File"));
  EXPECT_EQ(port.fileRequests.back().folder, DataPaths[fkPortfolio]);
  EXPECT_EQ(Current(fkPortfolio).Path, Normal(fkPortfolio, "Smith.ac7").string());
  EXPECT_EQ(Current(fkPortfolio).Description, "Made by the test");
  EXPECT_TRUE(Current(fkPortfolio).Saved);
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "Save Current Portfolio File");
  EXPECT_FALSE(fs::exists(Normal(fkPortfolio, "Draft.ac7")));
}

TEST_F(FileCommandsTest, SaveAsRenameAndDeleteActOnTheFileWhereverItWasOpenedFrom) {
  MakeFile(fkPortfolio, "Smith");
  // Two files called Smith.ac7 exist from here on, one in the normal folder and one elsewhere. The
  // bytes of the first are kept to show at the end that rename and delete worked on the full path
  // and not on the bare name.
  const std::string namesake = test::ReadBytes(Normal(fkPortfolio, "Smith.ac7"));
  port.QueueFileName({(elsewhere / "Smith.ac7").string(), ""});
  Trigger(Id::FileSaveAsPort);
  EXPECT_EQ(Current(fkPortfolio).Path, (elsewhere / "Smith.ac7").string());

  // The answer has neither folder nor extension. The file becomes Jones.ac7 in the folder it was
  // opened from, not in the normal Portfolio folder.
  port.QueueFileName({"Jones", ""});
  port.QueueAnswer(mrNo);  // no Portfolio files to mend
  Trigger(Id::FileRenamePort);
  EXPECT_TRUE(fs::exists(elsewhere / "Jones.ac7"));
  EXPECT_FALSE(fs::exists(elsewhere / "Smith.ac7"));
  EXPECT_EQ(PortfolioShown(window), "Jones");

  // Rename has asked a question of its own; clearing the list makes the delete question message 0.
  port.messages.clear();
  port.QueueAnswer(mrYes);
  Trigger(Id::FileDeletePort);
  ASSERT_EQ(port.messages.size(), 1u);
  // A backward search from position 0 can match only at the start, so a result of 0 means that the
  // text begins with the full path.
  EXPECT_EQ(port.messages[0].text.rfind((elsewhere / "Jones.ac7").string(), 0), 0u);
  EXPECT_FALSE(fs::exists(elsewhere / "Jones.ac7"));
  // Deleting moves the file to the trash below XDG_DATA_HOME, which the fixture has pointed at the
  // share folder.
  EXPECT_TRUE(fs::exists(root.path() / "share" / "Trash" / "files" / "Jones.ac7"));
  EXPECT_EQ(test::ReadBytes(Normal(fkPortfolio, "Smith.ac7")), namesake);
  EXPECT_FALSE(Current(fkPortfolio).Loaded);
  EXPECT_EQ(Current(fkPortfolio).Name, "-");
  EXPECT_FALSE(window.Action(Id::FileDeletePort)->isEnabled());
  EXPECT_EQ(PortfolioShown(window), "-");
}

// The entry of the path in File -> Reopen as the menu shows it; nullptr
// when there is none.
QAction* ReopenEntry(MainWindow& window, const fs::path& path) {
  QMenu* reopen = window.Action(TCommandId::FileReopen)->menu();
  // Popping a menu up emits aboutToShow, the moment at which its entries can be renewed. Reading
  // the actions without this step could give the list as it stood earlier.
  reopen->popup(QPoint(0, 0));
  reopen->hide();
  for (QAction* entry : reopen->actions())
    if (entry->data().toString() == QString::fromStdString(path.string())) return entry;
  return nullptr;
}

TEST_F(FileCommandsTest, ReopenOpensTheFileFromItsOwnPathAndNamesOneThatIsGone) {
  MakeFile(fkPortfolio, "Smith");
  port.QueueFileName({(elsewhere / "Smith.ac7").string(), ""});
  Trigger(Id::FileSaveAsPort);
  // Starting Draft makes Smith a past file, which can then be chosen from the Reopen list.
  port.QueueFileName({"Draft", ""});
  Trigger(Id::FileNewPort);
  auto* open =
      qobject_cast<QToolButton*>(window.SingleBar()->widgetForAction(window.Action(Id::BarOpen)));
  // The speed bar's button shares the very menu object of File -> Reopen, so the entries checked
  // below serve both places.
  EXPECT_EQ(open->menu(), window.Action(Id::FileReopen)->menu());

  QAction* entry = ReopenEntry(window, elsewhere / "Smith.ac7");
  ASSERT_NE(entry, nullptr);
  // The entry shows the whole path, which tells this Smith from the one in the normal folder.
  EXPECT_EQ(entry->text(), QString::fromStdString((elsewhere / "Smith.ac7").string()));
  port.QueueAnswer(mrNo);  // Draft is not kept
  entry->trigger();
  EXPECT_EQ(Current(fkPortfolio).Path, (elsewhere / "Smith.ac7").string());
  EXPECT_EQ(port.messages.back().heading, "Save Current Portfolio File");

  fs::remove(elsewhere / "Smith.ac7");
  ReopenEntry(window, elsewhere / "Smith.ac7")->trigger();
  EXPECT_EQ(port.messages.back().heading, "Cannot Find File");
  // A failed reopen leaves the entry in the list, so the user can try again once the file is back.
  EXPECT_NE(ReopenEntry(window, elsewhere / "Smith.ac7"), nullptr);
}

TEST_F(FileCommandsTest, ADescriptionChangedFromTheMenuMarksTheFileModifiedAndIsSavedWithIt) {
  EXPECT_FALSE(window.Action(Id::FileDescPort)->isEnabled());
  // The action is triggered directly, since Trigger would first insist that it is enabled.
  window.Action(Id::FileDescPort)->trigger();  // with no Portfolio: nothing is asked
  EXPECT_TRUE(port.fileRequests.empty());

  MakeFile(fkPortfolio, "Smith");
  // The name is left empty because this question takes just the description; the file keeps the
  // name Smith.
  port.QueueFileName({"", "Pension"});
  Trigger(Id::FileDescPort);
  EXPECT_EQ(port.fileRequests.back().question, FileQuestion::Description);
  EXPECT_EQ(Current(fkPortfolio).Description, "Pension");
  EXPECT_EQ(PortfolioShown(window), "Smith +");
  // Saving and opening again proves that the description comes from the file and not from memory.
  // No answer is queued for a save question, because the file is unmodified by then.
  Trigger(Id::FileSavePort);
  AnswerOpenDialog("Smith");
  Trigger(Id::FileOpenPort);
  EXPECT_EQ(Current(fkPortfolio).Description, "Pension");
}

// The file bar's and the speed bar's Portfolio panels: name, hint and marks.
struct PanelState {
  QString Text, Hint;
  bool Modified = false;

  // Comparing the whole state at once lets one expectation cover the name, the hint and the mark.
  bool operator==(const PanelState&) const = default;
};
PanelState StateOf(const TFilePanel* panel) {
  // isHidden tells whether the mark itself was hidden, whatever its parents do; isVisible would
  // also be false in a window that is not shown.
  return {panel->NameBox()->text(), panel->NameBox()->toolTip(),
          !panel->ModifiedMark()->isHidden()};
}

TEST_F(FileCommandsTest, TheOpenPortfolioAndItsModifiedMarkShowInTheFilePanelsAndTheCaption) {
  const TFilePanel* panels[] = {window.FileBar()->Panel(fkPortfolio),
                                window.SpeedBar()->FileNames(fkPortfolio)};
  for (const TFilePanel* panel : panels)
    EXPECT_EQ(StateOf(panel), (PanelState{" -", "No Portfolio file loaded", false}));

  MakeFile(fkPortfolio, "Smith");
  // The file is forgotten and opened again, so the hint has to get its description from the disk.
  Forget(fkPortfolio);
  AnswerOpenDialog("Smith");
  Trigger(Id::FileOpenPort);
  for (const TFilePanel* panel : panels)
    EXPECT_EQ(StateOf(panel), (PanelState{" Smith", "Smith: Made by the test", false}));

  // The Portfolio windows carry the mark in their captions too; their
  // controller renews them.
  test::FakeControllers controllers;
  GenSwitch().PortSwitch = &controllers.port;
  const auto captionsRenewed = [&controllers] {
    // The log is emptied by each check, so the call after Save cannot be satisfied by the renewal
    // that the description change caused.
    const std::vector<std::string> calls = std::exchange(controllers.calls, {});
    return std::count(calls.begin(), calls.end(), "Port.RefreshCaptions") > 0;
  };
  port.QueueFileName({"", "Pension"});
  Trigger(Id::FileDescPort);
  for (const TFilePanel* panel : panels)
    EXPECT_EQ(StateOf(panel), (PanelState{" Smith", "Smith: Pension", true}));
  EXPECT_EQ(PortfolioShown(window), "Smith +");
  EXPECT_TRUE(captionsRenewed());

  Trigger(Id::FileSavePort);
  for (const TFilePanel* panel : panels) EXPECT_FALSE(StateOf(panel).Modified);
  EXPECT_EQ(PortfolioShown(window), "Smith");
  EXPECT_TRUE(captionsRenewed());
  // The controllers are local to this test, so the switch must drop its pointer before they go.
  GenSwitch().PortSwitch = nullptr;
}

TEST_F(FileCommandsTest, DeletingThePortfolioReleasesItsWindowsAtTheNextMenuUpdate) {
  MakeFile(fkPortfolio, "Smith");
  auto* form = new QWidget;
  // The tag is what ties a window to a file kind. This one belongs to the Portfolio and has to go;
  // the print preview below belongs to no file and has to stay.
  QtMainFormPort::SetWindowTag(form, wtPortfolioUpdate);
  window.mdiArea()->addSubWindow(form)->show();
  auto* other = new QWidget;  // of no file kind
  QtMainFormPort::SetWindowTag(other, wtPrintPreview);
  window.mdiArea()->addSubWindow(other)->show();

  port.QueueAnswer(mrYes);
  Trigger(Id::FileDeletePort);
  GenSwitch().UpdateMenus();
  // The count is asserted, since taking the front of an empty list would be undefined.
  ASSERT_EQ(window.mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(window.mdiArea()->subWindowList().front()->widget(), other);
  EXPECT_EQ(StateOf(window.FileBar()->Panel(fkPortfolio)).Text, QStringLiteral(" -"));
}

TEST_F(FileCommandsTest, OpeningAPortfolioWithoutItsCompaniesFileLeavesThePortfolioFileAlone) {
  MakeFile(fkPortfolio, "Smith");
  const fs::path file = Normal(fkPortfolio, "Smith.ac7");
  const std::string bytes = test::ReadBytes(file);
  // The time is kept as well as the bytes, because a rewrite with the same content would show in
  // the time alone.
  const fs::file_time_type written = fs::last_write_time(file);
  // Turned on only after Smith was saved, so that its Companies partner does not exist yet and is
  // made by the opening below.
  MiscOper.MatchingFiles = true;

  AnswerOpenDialog("Smith");
  Trigger(Id::FileOpenPort);
  EXPECT_TRUE(Current(fkCompanies).Loaded);
  EXPECT_TRUE(fs::exists(Normal(fkCompanies, "Smith.pr7")));
  EXPECT_EQ(test::ReadBytes(file), bytes);
  EXPECT_EQ(fs::last_write_time(file), written);
  EXPECT_FALSE(fs::exists(Normal(fkPortfolio, "Smith.acx")));
  EXPECT_TRUE(Current(fkPortfolio).Saved);
}

TEST_F(FileCommandsTest, PfolioWithNoPortfolioOffersTheOpenDialogAndOpensNothingOnCancel) {
  test::TCallLog log;
  test::FakePort portfolioWindows{log};
  // The fake records window calls in the log. The commands are updated afterwards so that the
  // Pfolio button takes the new target into account.
  window.Commands().Targets.Port = &portfolioWindows;
  window.UpdateCommands();
  MakeFile(fkPortfolio, "Smith");
  Forget(fkPortfolio);

  AnswerOpenDialog("");
  Trigger(Id::BarPortfolio);
  EXPECT_EQ(shownCaption, QStringLiteral("Open Portfolio File"));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(Current(fkPortfolio).Loaded);

  // The same button now goes on after the dialog: the file is loaded and then the Portfolio window
  // opens, once. After Cancel it did neither.
  AnswerOpenDialog("Smith");
  Trigger(Id::BarPortfolio);
  EXPECT_TRUE(Current(fkPortfolio).Loaded);
  EXPECT_EQ(log, test::TCallLog{"port.OpenPortfolioUpdate()"});
}

TEST_F(FileCommandsTest, ABankFileNamedLikeAPortfolioIsRefusedAndTheOpenPortfolioStays) {
  MakeFile(fkBank, "current");
  // The copy has a Portfolio's name and extension but a Bank file's content, so a check of the
  // name alone would let it through.
  fs::copy_file(Normal(fkBank, "current.ba3"), Normal(fkPortfolio, "current.ac7"));
  MakeFile(fkPortfolio, "Smith");
  Portfolio().Securities.InsertSecurity(1);
  Portfolio().Securities.Rec(1).Name = "Acme Holdings";
  // The record was changed directly in the data, so the file has to be marked modified by hand
  // before the save.
  GenSwitch().FileModified(fkPortfolio);
  Trigger(Id::FileSavePort);
  port.messages.clear();

  port.QueueAnswer(mrNo);  // not opened as a corrupt file
  AnswerOpenDialog("current");
  Trigger(Id::FileOpenPort);
  ASSERT_FALSE(port.messages.empty());
  EXPECT_EQ(port.messages[0].heading, "Cannot Open Portfolio File");
  EXPECT_NE(port.messages[0].text.find("not a Portfolio file"), std::string::npos)
      << port.messages[0].text;
  EXPECT_TRUE(Current(fkPortfolio).Loaded);
  EXPECT_EQ(Current(fkPortfolio).Path, Normal(fkPortfolio, "Smith.ac7").string());
  EXPECT_TRUE(Current(fkPortfolio).Saved);
  // The refused opening must leave both the record of the current file and the loaded data as they
  // were. Asserting the count first keeps the next line from reading a security that is not there.
  ASSERT_EQ(Portfolio().Securities.Count(), 1);
  EXPECT_EQ(Portfolio().Securities.Rec(1).Name, "Acme Holdings");
  EXPECT_EQ(PortfolioShown(window), "Smith");
}

}  // namespace
}  // namespace tw
