#include <gtest/gtest.h>

#include "base/Globals.h"
#include "controls/CommandStart.h"
#include "settings/MasterFiles.h"

namespace tw::test {
namespace {

class CommandStartTest : public ::testing::Test {
 protected:
  ~CommandStartTest() override {
    CancelRequest = false;
    BatchMode = false;
    MasterFiles.ChosenSource = 0;
  }
};

TEST_F(CommandStartTest, OnlyADownloadListsSourceBecomesTheChosenOne) {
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
    MasterFiles.ChosenSource = 4;
    TCommandStart start(c.source);
    EXPECT_EQ(start.Run().Source, c.source);
    EXPECT_EQ(MasterFiles.ChosenSource, c.chosen);
  }
}

TEST_F(CommandStartTest, TheRunIsBatchAsTheCommandFoundIt) {
  EXPECT_FALSE(TCommandStart(1).Run().Batch);
  BatchMode = true;
  EXPECT_TRUE(TCommandStart(1).Run().Batch);
}

// The stop request is the program-wide one for the command's length: a
// dialog's Cancel that sets it stops the run, the run's own stop is seen
// by the steps after it, and a step that clears it clears both.
TEST_F(CommandStartTest, TheStopRequestIsTheProgramWideOne) {
  CancelRequest = true;
  TCommandStart start(1);
  TCancelToken& cancel = start.Run().Cancel;
  EXPECT_FALSE(cancel.Requested()) << "an earlier command's stop is dropped";

  CancelRequest = true;
  EXPECT_TRUE(cancel.Requested());
  cancel.Clear();
  EXPECT_FALSE(CancelRequest);

  cancel.Request();
  EXPECT_TRUE(CancelRequest);
}

TEST_F(CommandStartTest, AContextMadeWithoutACommandKeepsItsStopToItself) {
  TRunContext context;
  context.Cancel.Request();
  EXPECT_TRUE(context.Cancel.Requested());
  EXPECT_FALSE(CancelRequest);
}

}  // namespace
}  // namespace tw::test
