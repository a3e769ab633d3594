#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "PricesSource.h"
#include "app/Program.h"
#include "base/Globals.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "download/ListCalls.h"
#include "download/ui/DownloadNameDlg.h"
#include "download/ui/EnterMaster.h"
#include "shell/CommandId.h"
#include "shell/ui/BackupDlg.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Button = QMessageBox::StandardButton;
using test::Press;
using test::TAnswer;

// Presses OK in the program's own dialog that shows, once the answer is
// given, so that a message the OK shows is answered in its turn.
template <typename Dialog>
TAnswer PressOkIn(std::function<void(Dialog&)> fill = {}) {
  return [fill](QWidget* modal) {
    auto* dialog = qobject_cast<Dialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->windowTitle().toStdString();
    if (fill) fill(*dialog);
    QTimer::singleShot(0, dialog->OkButton(), &QPushButton::click);
  };
}

// No window manager runs here, as on a bare X display: the program itself
// gives the keyboard back to the window that had it when a dialog goes,
// whether a message showed from the dialog or after it.
TEST(DialogFocus, TheMainWindowHasTheKeyboardBackAfterEachDialogAndItsMessage) {
  const struct {
    const char* what;
    TCommandId command;
    std::vector<TAnswer> answers;
    std::vector<std::string> asked;
  } cases[] = {
      {"About", TCommandId::HelpAboutProgram, {Press(Button::Cancel)}, {"About Tradewarden 6"}},
      {"Backup files, and its message as it closes",
       TCommandId::FileBackup,
       {PressOkIn<TBackupDlg>(), Press(Button::Ok)},
       {"Backup files", "Information: Backup Successful (inside)"}},
      {"Open, and the message after it closed",
       TCommandId::FileOpenPort,
       {PressOkIn<TNewOpenFileDlg>([](TNewOpenFileDlg& open) { open.NameEdit()->setText("bad"); }),
        Press(Button::No)},
       {"Open Portfolio File", "Warning: Cannot Open Portfolio File"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ProgramEnv env;
    TProgram program({});
    ASSERT_TRUE(program.Start());
    MainWindow* window = program.Window();
    window->activateWindow();  // as the user's click would, where no window manager does
    ASSERT_TRUE(test::RunUntil(
        [&] { return test::StartUpDone() && QApplication::activeWindow() == window; }));
    const fs::path portfolios = DataPaths[fkPortfolio];
    test::WriteBytes(portfolios / "bad.ac7", "garbage\r\n");
    BackupFolder = (env.root.path() / "backup").string();
    fs::create_directories(BackupFolder);
    {
      test::UserScript user(c.answers);
      window->Action(c.command)->trigger();
      test::RunUntil(
          [&] { return user.Done(c.asked.size()) && QApplication::activeWindow() == window; });
      EXPECT_EQ(user.Asked, c.asked);
    }
    EXPECT_EQ(QApplication::activeWindow(), window);
    program.Stop();
  }
}

// The source "Prices" with a file of code names beside its list.
void GiveNamesFile(const fs::path& config, const fs::path& folder) {
  const fs::path settings = config / "tw6_down.ini";
  std::string text = test::ReadBytes(settings);
  const std::string layout = "Name/Price: Layout=1\r\n";
  text.insert(text.find(layout) + layout.size(),
              "Code/Name : File name=namelist\r\nCode/Name : Extension=csv\r\n");
  test::WriteBytes(settings, text);
  test::WriteBytes(folder / "namelist.csv", "UNIV,Universal plc\r\nTSCO,Tesco plc\r\n");
}

// Add with "All names" keeps the other windows from input while it adds
// the names; once it is done, the list the user added to has the keyboard
// again, still in front of the Portfolio's windows.
TEST(DialogFocus, TheListHasTheKeyboardBackAfterAddingAllNames) {
  test::ProgramEnv env;
  const fs::path prices = env.root.path() / "data" / "prices";
  test::MakePricesSource(env.root.path() / "config", prices, test::TPricesMethod::Independent);
  GiveNamesFile(env.root.path() / "config", prices);
  const fs::path portfolio = env.root.path() / "Smith.ac7";
  fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), portfolio);
  TProgram program({});
  ASSERT_TRUE(program.Start());
  MainWindow* window = program.Window();
  window->activateWindow();
  ASSERT_TRUE(test::RunUntil(
      [&] { return test::StartUpDone() && QApplication::activeWindow() == window; }));
  ASSERT_TRUE(window->Commands().Targets.Gen->OpenFile(fkPortfolio, portfolio.string()));
  window->Action(TCommandId::EntriesTransactions)->trigger();
  window->Action(TCommandId::EntriesDownloadList1)->trigger();
  QMdiSubWindow* listWindow = window->mdiArea()->activeSubWindow();
  auto* list = qobject_cast<TEnterMaster*>(listWindow ? listWindow->widget() : nullptr);
  ASSERT_NE(list, nullptr);
  const auto listHasKeyboard = [listWindow] {
    QWidget* focus = QApplication::focusWidget();
    return focus && listWindow->isAncestorOf(focus);
  };
  ASSERT_TRUE(test::RunUntil(listHasKeyboard)) << "the list takes the keyboard as it opens";
  {
    test::UserScript user({PressOkIn<TDownloadNameDlg>([](TDownloadNameDlg& names) {
      EXPECT_EQ(names.FileBox()->currentText(), "namelist.csv");
      EXPECT_TRUE(names.AllNamesBox()->isChecked());
    })});
    list->Run(TListCall::Add);
    test::RunUntil([&] { return user.Done(1) && list->Grid().RecordCount() >= 4; });
    EXPECT_EQ(user.Asked, (std::vector<std::string>{"Add entry"}));
  }
  test::RunUntil(listHasKeyboard);
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), listWindow);
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(listHasKeyboard()) << "the keyboard is at "
                                 << (focus ? focus->metaObject()->className() : "no widget");
}

}  // namespace
}  // namespace tw
