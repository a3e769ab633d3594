/*
 * Checks how a command's run context is made from the program-wide state and what it leaves there
 * at the end. StartCommandRun takes the source and the batch flag in, and EndCommandRun carries a
 * stop request out. The tests write to these globals, so the fixture resets them after each one.
 */
#include <gtest/gtest.h>

#include "base/Globals.h"
#include "controls/CommandContext.h"
#include "settings/MasterFiles.h"

namespace tw::test {
namespace {

class CommandContextTest : public ::testing::Test {
 protected:
  ~CommandContextTest() override {
    CancelRequest = false;
    BatchMode = false;
    MasterFiles.ChosenSource = 0;
  }
};

TEST_F(CommandContextTest, OnlyADownloadListsSourceBecomesTheChosenOne) {
  const struct {
    int source;
    int chosen;
  } cases[] = {{2, 2},
               {TMasterFiles::kCapacity, TMasterFiles::kCapacity},
               {0, 4},
               {-1, 4},
               {TMasterFiles::kCapacity + 1, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // Set again in each round, so that a 4 afterwards shows the start left it alone. Numbers
    // outside 1 to kCapacity still reach the context's own Source.
    MasterFiles.ChosenSource = 4;
    const TRunContext context = StartCommandRun(c.source);
    EXPECT_EQ(context.Source, c.source);
    EXPECT_EQ(MasterFiles.ChosenSource, c.chosen);
  }
}

TEST_F(CommandContextTest, TheRunIsBatchAsTheCommandFoundIt) {
  EXPECT_FALSE(StartCommandRun(1).Batch);
  BatchMode = true;
  EXPECT_TRUE(StartCommandRun(1).Batch);
}

// A Cancel that still sets the program-wide request (the floating names
// dialog's) stops the run; the run's own stop is left program-wide for the
// steps after it.
TEST_F(CommandContextTest, TheStopRequestCrossesTheEdgeBothWays) {
  TRunContext context = StartCommandRun(1);
  EXPECT_FALSE(context.Cancel.Requested());
  CancelRequest = true;
  EXPECT_TRUE(context.Cancel.Requested());
  CancelRequest = false;

  EndCommandRun(context);
  EXPECT_FALSE(CancelRequest) << "a run not stopped leaves no request";
  context.Cancel.Request();
  EndCommandRun(context);
  EXPECT_TRUE(CancelRequest);

  // Both requests are set by now, the run's own and the one EndCommandRun left behind. Clear drops
  // the first, and the second still answers.
  context.Cancel.Clear();
  EXPECT_TRUE(context.Cancel.Requested()) << "Clear leaves the program-wide request";
}

}  // namespace
}  // namespace tw::test
