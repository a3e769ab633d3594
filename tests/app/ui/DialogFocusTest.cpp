#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/Program.h"
#include "base/Globals.h"
#include "controls/ui/NewOpenFileDlg.h"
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

}  // namespace
}  // namespace tw
