/*
 * Checks what TIdleWork does when the program falls idle: the start-up work of the first moment,
 * the lighter chores of later ones, the parameters a second start hands over, and the welcome
 * wizard's return. IdleEnv builds the object on fakes that write into call logs, so a test can
 * compare a whole list and with it the order of the steps. The tests of handed files and of later
 * moments first call ApplicationIdle once, because that call uses up the start-up work.
 */
#include <gtest/gtest.h>

#include "ShellTestEnv.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"
#include "shell/HandedFile.h"
#include "shell/IdleWork.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// The destructor does the logging, so "Splash.Hide" marks the moment the window object is
// destroyed.
class NotedSplash : public TSplashWindow {
 public:
  explicit NotedSplash(Calls& log) : log_(log) {}
  ~NotedSplash() override { log_.push_back("Splash.Hide"); }
  void SetMax(int) override {}
  void Step() override {}
  void Repaint() override {}

 private:
  Calls& log_;
};

// Members are built in the order written: host and lists must stand before handed, and handed
// before idle.
struct IdleEnv : test::ShellEnv {
  test::FakeHost host;
  TSelectedList lists;
  THandedFile handed{host, lists};
  TIdleWork idle{host, handed, gen, lists};
  std::vector<TUnattendedResult> unattended;

  IdleEnv() {
    MiscOper.MatchingFiles = false;
    MiscDown.PromptOnOpen = false;
    idle.WorkingDirectory = root.path();
    idle.OnUnattendedDone = [this](const TUnattendedResult& r) { unattended.push_back(r); };
    // The splash logs into the controllers' own list, which lets one comparison place its hiding
    // between their calls. The factory is set before ShowSplash so that the window shown is a
    // NotedSplash.
    gen.Splash.MakeSplash = [this] { return std::make_unique<NotedSplash>(controllers.calls); };
    gen.Splash.ShowSplash();
  }
};

TEST(IdleWork, TheFirstIdleMomentDoesTheStartUpWorkOnceAndInOrder) {
  IdleEnv env;
  test::GenSwitchEnv::PutFile(fkBank, env.root.path() / "Current.ba3", "x");
  CmdParams().ReadParams(std::vector<std::string>{"Current.ba3"});
  EXPECT_TRUE(env.idle.ApplicationIdle());
  EXPECT_EQ(env.controllers.calls,
            (Calls{"Comp.BuildNameIndex", "Splash.Hide", "Bank.Refresh", "Bank.OpenTransactions"}));
  EXPECT_EQ(env.host.calls, (Calls{"Disable", "Enable", "Busy", "Idle"}));
  EXPECT_EQ(Current(fkBank).Name, "Current");
  EXPECT_FALSE(env.gen.StartingUp || env.gen.FirstIdleRunning || env.gen.InIdle);

  // With both logs emptied, any start-up step done a second time would show up below.
  env.controllers.calls.clear();
  env.host.calls.clear();
  EXPECT_TRUE(env.idle.ApplicationIdle());
  EXPECT_TRUE(env.controllers.calls.empty());
  EXPECT_TRUE(env.host.calls.empty());
  EXPECT_TRUE(env.unattended.empty());
}

TEST(IdleWork, AnUnattendedRunSkipsTheNamesIndexAndEndsWithItsOutcome) {
  IdleEnv env;
  CmdParams().ReadParams(std::vector<std::string>{"/a", "nosuchsource"});
  env.idle.ApplicationIdle();
  // No "Comp.BuildNameIndex" here, unlike an ordinary start; the splash still goes.
  EXPECT_EQ(env.controllers.calls, (Calls{"Splash.Hide"}));
  ASSERT_EQ(env.unattended.size(), 1u);
  EXPECT_EQ(env.unattended[0].exitCode, kExitNoSuchSource);
  EXPECT_EQ(env.unattended[0].problem, "no data source is named \"nosuchsource\"");
  EXPECT_TRUE(BatchMode);
  // The failure travels in the result alone: an unattended run has nobody to answer a message or a
  // question.
  EXPECT_TRUE(env.port.messages.empty() && env.port.confirmRequests.empty());
}

TEST(IdleWork, TheStartUpPromptsComeWithADownloadingSource) {
  IdleEnv env;
  env.gen.DownSwitch = &env.down;
  MasterFiles.Count = 1;
  MasterFiles.CurrentSource = 1;
  MasterFiles.Sources[1] = {};
  MasterFiles.Sources[1].Name = "PriceNet";
  MasterFiles.Sources[1].Method = dmInternet;
  MiscDown.PromptOnOpen = true;
  env.down.days = {"10Apr13", 1, true, "05Apr13"};
  env.idle.ApplicationIdle();
  // The order counts as well: names are asked about before prices.
  ASSERT_EQ(env.port.confirmRequests.size(), 2u);
  EXPECT_EQ(env.port.confirmRequests[0].title, "Download Names");
  EXPECT_EQ(env.port.confirmRequests[1].title, "Download Prices");
}

TEST(IdleWork, ASecondStartsParametersReplaceTheFirstOnesTheyGiveAndOpenTheFile) {
  IdleEnv env;
  env.idle.ApplicationIdle();
  CmdParams().ReadParams(std::vector<std::string>{"a", "b", "c", "d"});
  test::GenSwitchEnv::PutFile(fkPortfolio, env.root.path() / "Smith.ac7", "x");
  // Params counts from 1. Two values arrive for four held, so places 1 and 2 are replaced while
  // "c" and "d" stay at 3 and 4.
  env.idle.ParamsReceived({(env.root.path() / "Smith.ac7").string(), "y"});
  EXPECT_EQ(CmdParams().Params[2], "y");
  EXPECT_EQ(CmdParams().Params[3], "c");
  EXPECT_EQ(CmdParams().Params[4], "d");
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");
}

// Parameters that waited behind the close's questions find the program
// closing: nothing opens any more.
TEST(IdleWork, AClosingProgramOpensNoFileItIsHanded) {
  IdleEnv env;
  env.idle.ApplicationIdle();
  test::GenSwitchEnv::PutFile(fkPortfolio, env.root.path() / "Smith.ac7", "x");
  env.gen.Closing = true;
  env.idle.ParamsReceived({(env.root.path() / "Smith.ac7").string()});
  EXPECT_FALSE(Current(fkPortfolio).Loaded);
}

TEST(IdleWork, LaterIdleMomentsRecordThePlaceAndKeepFillingDescriptions) {
  IdleEnv env;
  env.gen.DownSwitch = &env.down;
  env.idle.ApplicationIdle();
  MainFormPlacement = {false, 10, 10, 500, 700};
  // Host and stored placement start equal, so a pass that finds no move must leave OperChanged
  // false.
  env.host.placement = MainFormPlacement;
  SetupFile().OperChanged = false;
  env.controllers.calls.clear();

  env.host.descriptionRounds = 1;
  EXPECT_FALSE(env.idle.ApplicationIdle());  // more descriptions to read at once
  EXPECT_TRUE(env.idle.ApplicationIdle());
  EXPECT_FALSE(SetupFile().OperChanged);
  // One entry for each of the two passes: the list files are closed even on the pass that returns
  // false.
  EXPECT_EQ(env.controllers.calls, (Calls{"Down.CloseListFiles", "Down.CloseListFiles"}));

  env.host.placement.Left = 20;
  env.host.shown = false;
  env.idle.ApplicationIdle();
  EXPECT_FALSE(SetupFile().OperChanged);  // a hidden window has no place to keep
  env.host.shown = true;
  env.idle.ApplicationIdle();
  EXPECT_TRUE(SetupFile().OperChanged);
  EXPECT_EQ(MainFormPlacement.Left, 20);
}

TEST(IdleWork, TheWelcomeWizardComesBackOnlyWhileItsRuleHolds) {
  // The first row meets the whole rule; each later row breaks exactly one condition of it, so a
  // wizard shown there points at the condition ignored.
  struct Row {
    bool option, closing, active, choseAction, batch, longRun, shown;
  };
  const Row rows[] = {
      {true, false, true, true, false, false, true},
      {false, false, true, true, false, false, false},
      {true, true, true, true, false, false, false},
      {true, false, false, true, false, false, false},
      {true, false, true, false, false, false, false},
      {true, false, true, true, true, false, false},
      {true, false, true, true, false, true, false},
  };
  for (const Row& row : rows) {
    IdleEnv env;
    int shown = 0;
    env.idle.ShowWelcomeWizard = [&] { ++shown; };
    MiscOper.ShowWelcome = row.option;
    env.gen.Closing = row.closing;
    env.host.active = row.active;
    env.gen.WelcomeChoseAction = row.choseAction;
    BatchMode = row.batch;
    env.host.longRun = row.longRun;
    env.idle.ReshowWelcomeWizard();
    // BatchMode is a global that outlives env, so the row puts it back itself.
    BatchMode = false;
    EXPECT_EQ(shown, row.shown ? 1 : 0);
  }
}

}  // namespace
}  // namespace tw
