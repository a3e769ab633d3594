/*
 * Checks how the welcome wizard's answer becomes commands and settings. A stub in ShowWizard
 * records the page it is opened on and returns a prepared answer, and the fakes behind the
 * dispatcher log what the service then runs. The code in the answer picks the command, while its
 * page and its box carry over to the next showing and to the ShowWelcome option.
 */
#include <gtest/gtest.h>

#include "services/GenSwitchTestSupport.h"
#include "settings/OptOperation.h"
#include "settings/SetupFile.h"
#include "shell/CommandFakes.h"
#include "shell/WelcomeActions.h"

namespace tw {
namespace {

struct WelcomeEnv : test::GenSwitchEnv {
  test::BoundFakes fakes;
  TWelcomeService service{gen, fakes.dispatcher};
  TWelcomeChoice answer;
  std::vector<int> shownAt;

  WelcomeEnv() {
    fakes.gen.loadedKinds = {fkPortfolio, fkCompanies, fkBank};
    service.ShowWizard = [this](int page, const std::function<bool(int)>&) {
      shownAt.push_back(page);
      // The option has to read as on while the wizard is up, even if an earlier answer had turned
      // it off.
      EXPECT_TRUE(MiscOper.ShowWelcome);
      return answer;
    };
  }
  // The log is taken twice: once to drop what came before, then to return only the calls of this
  // showing.
  test::TCallLog Choose(int code) {
    answer.Code = code;
    fakes.Take();
    service.ShowWelcomeWizard();
    return fakes.Take();
  }
};

TEST(WelcomeActionsTest, EachCodeRunsItsCommandAfterMakingSureItsKindIsLoaded) {
  WelcomeEnv env;
  const std::pair<int, test::TCallLog> cases[] = {
      {12, {"gen.OpenFileDialog(1)"}},
      {31, {"gen.NewFile(3)"}},
      {1, {"gen.OpenManual(Tw6_Getting_Started.pdf)"}},
      {111, {"gen.EnsureFileLoaded(1)", "port.OpenPortfolioUpdate()"}},
      {124, {"gen.EnsureFileLoaded(1)", "port.OpenDividendsReport(none)"}},
      {212, {"gen.EnsureFileLoaded(2)", "comp.OpenCompNamesWindow()"}},
      {321, {"gen.EnsureFileLoaded(3)", "bank.OpenTransactionsReport(none)"}},
      {601, {"down.RunServiceWizard(1)"}},
      {801, {"port.StartPracticePortfolio()"}},
      {1205, {"comp.PlotAFixedScreen(5)"}},
  };
  for (const auto& [code, calls] : cases) {
    EXPECT_EQ(env.Choose(code), calls) << code;
    EXPECT_TRUE(env.gen.WelcomeChoseAction);
  }
  // The performance report and the second data service have no button.
  EXPECT_FALSE(env.service.ActionAvailable(222));
  EXPECT_FALSE(env.service.ActionAvailable(603));
}

// Without a loaded file only the attempt to load one is logged. Once openDialogLoads is set, the
// command follows it, as 311 shows.
TEST(WelcomeActionsTest, AnActionOfAKindNotLoadedRunsNothingWhenTheOpenDialogIsCancelled) {
  WelcomeEnv env;
  env.fakes.gen.loadedKinds.clear();
  EXPECT_EQ(env.Choose(112), (test::TCallLog{"gen.EnsureFileLoaded(1)"}));
  EXPECT_EQ(env.Choose(211), (test::TCallLog{"gen.EnsureFileLoaded(2)"}));
  env.fakes.gen.openDialogLoads = true;
  EXPECT_EQ(env.Choose(311),
            (test::TCallLog{"gen.EnsureFileLoaded(3)", "bank.OpenTransactions()"}));
}

TEST(WelcomeActionsTest, TheOptionFollowsTheBoxAndIsMarkedChangedOnlyWhenItFlips) {
  WelcomeEnv env;
  MiscOper.ShowWelcome = true;
  SetupFile().OperChanged = false;
  env.answer.Page = wpBank;
  EXPECT_TRUE(env.Choose(0).empty());
  EXPECT_TRUE(MiscOper.ShowWelcome);
  EXPECT_FALSE(SetupFile().OperChanged);
  EXPECT_FALSE(env.gen.WelcomeChoseAction);

  env.answer.DoNotShowAgain = true;
  env.answer.Page = wpCharts;
  env.Choose(0);
  EXPECT_FALSE(MiscOper.ShowWelcome);
  EXPECT_TRUE(SetupFile().OperChanged);

  // This showing starts and ends with the option off, so nothing flipped and nothing is marked as
  // changed.
  SetupFile().OperChanged = false;
  env.Choose(0);
  EXPECT_FALSE(SetupFile().OperChanged);
  // Each showing after the first opens on the page the previous answer named.
  EXPECT_EQ(env.shownAt, (std::vector<int>{wpWelcome, wpBank, wpCharts}));
}

TEST(WelcomeActionsTest, TheWizardIsNeverShownTwiceAtOnceAndUnboundCommandsAreUnavailable) {
  WelcomeEnv env;
  // The stub asks for the wizard again from inside it; were that inner call not turned away, it
  // would recurse without end.
  env.service.ShowWizard = [&](int, const std::function<bool(int)>& available) {
    env.service.ShowWelcomeWizard();
    EXPECT_TRUE(available(112));
    // Availability is asked afresh on each call, so a refusal takes effect during the same
    // showing.
    env.fakes.port.refused.insert(TPortCall::OpenTransactions);
    EXPECT_FALSE(available(112));
    return TWelcomeChoice{};
  };
  env.service.ShowWelcomeWizard();
  EXPECT_FALSE(env.gen.WelcomeShowing);
  // An exception has to reach the caller and still clear WelcomeShowing on its way.
  env.service.ShowWizard = [](int, const std::function<bool(int)>&) -> TWelcomeChoice {
    throw std::runtime_error("gone");
  };
  EXPECT_THROW(env.service.ShowWelcomeWizard(), std::runtime_error);
  EXPECT_FALSE(env.gen.WelcomeShowing);
}

}  // namespace
}  // namespace tw
