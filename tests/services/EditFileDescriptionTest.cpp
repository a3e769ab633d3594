/*
 * Exercises editing the description of a loaded file through a scripted port that plays the user.
 * SetUp makes a bank file current, a test queues the text typed, and the result is read back from
 * the global current file and the recorded request.
 */
#include <gtest/gtest.h>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "services/EditFileDescription.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

class EditFileDescriptionTest : public testing::Test {
 protected:
  void SetUp() override {
    TCurrentFile bank;
    bank.Name = "Current";
    bank.Description = "High street";
    MakeCurrent(fkBank, bank);
  }
  // A member, so it exists before SetUp replaces the global current bank file.
  test::ProgramStateGuard state;
  ScriptedUiPort port;
};

TEST_F(EditFileDescriptionTest, ChangesOnlyWhenTheUserGaveAnotherText) {
  struct Case {
    const char* typed;
    bool changed;
    const char* description;
  };
  // The result tells whether the description changed, not whether the user confirmed: retyping
  // "High street" returns false. The last row is cut to 24 characters, ending at "tha".
  const Case cases[] = {
      {"Joint account", true, "Joint account"},
      {"High street", false, "High street"},
      {"", true, "-"},  // an emptied description reads "-"
      {"A description longer than its twenty-four", true, "A description longer tha"},
  };
  for (const Case& c : cases) {
    // Put back for each row, since the previous one may have changed it and the "High street" row
    // relies on an equal text.
    SetCurrentDescription(fkBank, "High street");
    port.QueueFileName({"", c.typed});
    EXPECT_EQ(EditFileDescription(fkBank), c.changed) << c.typed;
    EXPECT_EQ(Current(fkBank).Description, c.description) << c.typed;
  }
  ASSERT_FALSE(port.fileRequests.empty());
  const FileNameRequest& asked = port.fileRequests.back();
  EXPECT_EQ(asked.question, FileQuestion::Description);
  EXPECT_EQ(asked.title, "Edit Bank File Description");
  EXPECT_EQ(asked.fileName, "Current");
  EXPECT_EQ(asked.helpContext, 2233);
}

TEST_F(EditFileDescriptionTest, AsksNothingWithoutALoadedFileOrWhenCancelled) {
  EXPECT_FALSE(EditFileDescription(fkBank));  // no answer queued: cancelled
  EXPECT_EQ(Current(fkBank).Description, "High street");
  ForgetCurrent(fkBank);
  // Drops the request made by the cancelled call above, so the empty list below speaks for the
  // call without a file.
  port.fileRequests.clear();
  EXPECT_FALSE(EditFileDescription(fkBank));
  EXPECT_TRUE(port.fileRequests.empty());
}

}  // namespace
}  // namespace tw
