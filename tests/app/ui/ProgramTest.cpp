/*
 * Runs the whole program inside a private test environment and checks the order of start-up and
 * shutdown, closing, a file named on the command line and the welcome wizard. Each test makes the
 * environment before the program, so the program is destroyed first. After Start the tests keep
 * events running until StartUpDone holds, and only then look at results. What they check is
 * largely program-wide state reached through GenSwitch() and SetupFile(), so Stop has to run
 * before the next program is made.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QMdiArea>
#include <QProcess>

#include "app/Program.h"
#include "base/Globals.h"
#include "services/GenSwitch.h"
#include "settings/SetupFile.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "shell/ui/WizWelcome.h"
#include "support/RunningCopies.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// The order is part of the expectation: the log is compared entry by entry, so adding, renaming or
// moving a start-up step means changing this list too.
const Log kObjects = {"TCmdParams and program globals",
                      "TGeneralSort and the day-serial offset",
                      "TShareTotals",
                      "TSetupFile",
                      "TRunThisOnlyOnce registered",
                      "TDownloadList and the download-list TPriceDataList",
                      "TCompanies and the all-companies TPriceDataList",
                      "TPortfolio and TDealCosts",
                      "TGenSwitch",
                      "TQtDesktop",
                      "TDialer",
                      "TBankAccount"};
// Forms are logged apart from the objects, so the test fixes the order within each list but not
// how the two interleave.
const Log kForms = {"TMainForm",
                    "TGenCommander",
                    "TPrinterDialogs",
                    "THousekeepingDialogs",
                    "TImportLayoutProbe",
                    "TBankConversionDlg",
                    "TPortSwitch",
                    "TStopLossDlg",
                    "TCompSwitch",
                    "TBankSwitch",
                    "TDownSwitch",
                    "TControllers",
                    "TOptionsTargets",
                    "TProgramOptions",
                    "TDownWindowHost",
                    "THistoryFileDlg",
                    "TEnterNamesDlg",
                    "TChartNames",
                    "TChartWindows",
                    "TChartDialogs",
                    "TControllerPriceHistory",
                    "TCurrentPortfolio"};

// "+name" for each, then "-name" for each in reverse.
Log UpAndDown(const Log& names) {
  // Two names A and B give +A, +B, -B, -A. The 12 entries of kObjects therefore expect a log of
  // 24, and a part released twice or not at all fails the comparison.
  Log log;
  for (const std::string& name : names) log.push_back("+" + name);
  for (auto name = names.rbegin(); name != names.rend(); ++name) log.push_back("-" + *name);
  return log;
}

using test::StartUpDone;

TEST(Program, ObjectsComeUpInOrderGoInReverseAndTheMainWindowGoesLastUnbound) {
  test::ProgramEnv env;
  TProgram program({});
  ASSERT_TRUE(program.Start());
  MainWindow* window = program.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(GenSwitch().MainForm != nullptr, true);
  ASSERT_TRUE(test::RunUntil(StartUpDone));
  EXPECT_TRUE(SetupFile().FirstRun);

  // What the main window finds when it is destroyed: nothing program-wide
  // points at it any more.
  bool boundAtDestruction = true;
  // The flag starts as true, so a window that is never destroyed fails the test as well. The
  // lambda writes to a local by reference, which is sound because Stop destroys the window while
  // that local is still in scope.
  QObject::connect(window, &QObject::destroyed, [&] {
    boundAtDestruction = GenSwitch().MainForm != nullptr || GenSwitch().OnShowCurrentFile ||
                         GenSwitch().Documents != nullptr;
  });
  program.Stop();
  // The logs are read after Stop because the "-" entries exist only once everything has been
  // released.
  EXPECT_EQ(program.Objects().Log(), UpAndDown(kObjects));
  EXPECT_EQ(program.Forms().Log(), UpAndDown(kForms));
  EXPECT_FALSE(boundAtDestruction);
  EXPECT_EQ(program.Window(), nullptr);
}

TEST(Program, AtExitOnlyTheCalculatorTheProgramStartedIsClosed) {
  test::ProgramEnv env;
  const std::filesystem::path standIn = TW_CALCULATOR_STAND_IN;
  test::EnvVariable configured("TW6_CALCULATOR", standIn.string());
  QProcess someoneElses;
  // This copy runs from the same executable as the one the program will start, so the path alone
  // cannot tell them apart.
  someoneElses.start(QString::fromStdString(standIn.string()), {});
  ASSERT_TRUE(someoneElses.waitForStarted());
  {
    TProgram program({});
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(StartUpDone));
    GenSwitch().Launchers.ShowCalculator();
    // One copy is the test's own and the other is the program's.
    EXPECT_EQ(test::RunningCopies(standIn).size(), 2u);
    ASSERT_TRUE(program.Window()->close());
    program.Stop();
  }
  // Comparing process ids catches both errors: closing by path would leave an empty list, and
  // closing nothing would leave two ids.
  EXPECT_EQ(test::RunningCopies(standIn), std::vector<long long>{someoneElses.processId()});
  someoneElses.kill();
  someoneElses.waitForFinished();
}

TEST(Program, OnceClosingNoNotificationReachesTheMainWindow) {
  test::ProgramEnv env;
  TProgram program({});
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(test::RunUntil(StartUpDone));
  MainWindow* window = program.Window();
  ASSERT_TRUE(window->close());
  EXPECT_TRUE(GenSwitch().Closing);
  EXPECT_TRUE(SetupFile().HasRunBefore());

  // A current file is set up after the close, so the calls below have something to announce; the
  // bare title shows that neither reached the window.
  TCurrentFile smith;
  smith.Name = "Smith";
  MakeCurrent(fkPortfolio, smith);
  GenSwitch().ShowCurrentFile(fkPortfolio);
  GenSwitch().FileModified(fkPortfolio);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tradewarden 6"));
  program.Stop();
  // The flag is program-wide, so it is cleared by hand to keep it from carrying over into a later
  // test in the same process.
  GenSwitch().Closing = false;
}

TEST(Program, AFileNamedOnTheCommandLineOpensFromTheFolderItWasTypedIn) {
  test::ProgramEnv env;
  const fs::path folder = env.root.path() / "shares";
  fs::create_directories(folder);
  fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), folder / "Smith.ac7");
  const QString before = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(folder.string()));
  TProgram program({"Smith.ac7"});
  const bool started = program.Start();
  // The folder is put back before the assertion on started, because a failed ASSERT returns at
  // once and would leave the whole process in a folder of the private tree.
  QDir::setCurrent(before);
  ASSERT_TRUE(started);
  ASSERT_TRUE(test::RunUntil(StartUpDone));
  // The working folder has changed back by now, so a full path here shows that the relative name
  // was resolved against the folder in force at the start.
  EXPECT_EQ(Current(fkPortfolio).Path, (folder / "Smith.ac7").string());
  EXPECT_TRUE(program.Window()->windowTitle().startsWith(QStringLiteral("Tradewarden 6")));
  program.Stop();
}

// The wizard's button of an action code.
test::TAnswer Choose(int code) {
  return [code](QWidget* modal) {
    auto* wizard = qobject_cast<TWizWelcome*>(modal);
    ASSERT_NE(wizard, nullptr);
    // Clicking a disabled button does nothing in Qt, so without this check the failure would show
    // up only as a wait that runs out.
    ASSERT_TRUE(wizard->ActionButton(code)->isEnabled());
    wizard->ActionButton(code)->click();
  };
}

// "Show Welcome" shows the wizard once at start-up; closed, it stays away,
// and an action chosen in it runs before it comes back once more.
TEST(Program, TheWelcomeWizardShowsAtStartUpWhenOnAndRunsTheActionChosen) {
  const test::TAnswer close = test::Press(QMessageBox::Close);
  struct Case {
    const char* what;
    bool on;
    std::vector<test::TAnswer> answers;
    std::vector<std::string> shown;
  };
  const std::string welcome = "Welcome to Tradewarden 6";
  // Each answer serves one dialog, in order. In the last case code 12 opens the file dialog, the
  // first close dismisses it, and the second closes the wizard that has come back, which makes
  // three titles.
  const Case cases[] = {
      {"off", false, {}, {}},
      {"on, closed", true, {close}, {welcome}},
      {"on, Open Portfolio chosen",
       true,
       {Choose(12), close, close},
       {welcome, "Open Portfolio File", welcome}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ProgramEnv env;
    if (c.on) env.WelcomeWizardOn();
    // The script must exist before Start, since the wizard can appear while start-up is still
    // going on.
    test::UserScript user(c.answers);
    TProgram program({});
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil([&] { return StartUpDone() && user.Done(c.shown.size()); }))
        << testing::PrintToString(user.Asked);
    // Later idle moments bring nothing more.
    program.Window()->IdleWork().ApplicationIdle();
    program.Window()->IdleWork().ApplicationIdle();
    EXPECT_EQ(user.Asked, c.shown);
    program.Stop();
  }
}

}  // namespace
}  // namespace tw
