// A Portfolio that another run saved after this one read it: the save
// asks before it writes over that run's file, a save nobody watches leaves
// the file alone saying why, and the program's own saves never count as
// another run's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "base/SafeSave.h"
#include "services/FileSaver.h"
#include "services/GenSwitchTestSupport.h"
#include "support/FaultyFileOps.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FakeDocuments;
using test::GenSwitchEnv;
using ::testing::HasSubstr;

// Smith opened with "v1" on disc and changed here to "mine".
struct SmithOpen : GenSwitchEnv {
  fs::path ac7 = Normal(fkPortfolio, "Smith.ac7");
  fs::path acx = Normal(fkPortfolio, "Smith.acx");

  SmithOpen() {
    PutFile(fkPortfolio, ac7, "v1");
    EXPECT_TRUE(gen.Files.LoadFileOfKind(fkPortfolio, ac7.string(), true));
    Modify(fkPortfolio, "mine");
  }
  // Another run saves Smith, as every run saves, with a backup.
  void AnotherRunSaves(const std::string& contents) {
    ASSERT_TRUE(
        WriteDocumentFile(fkPortfolio, ac7, FakeDocuments::FileBytes(fkPortfolio, contents), true)
            .ok());
  }
  // Changes the document and saves it; the questions it asked.
  std::size_t SaveAgain(const std::string& contents) {
    const std::size_t before = port.messages.size();
    Modify(fkPortfolio, contents);
    EXPECT_TRUE(gen.Saver.SaveCurrentFile(fkPortfolio)) << contents;
    EXPECT_EQ(ContentsOf(fkPortfolio, ac7), contents);
    return port.messages.size() - before;
  }
};

TEST(ChangedOnDisc, TheSaveAsksAndEachAnswerDoesWhatItSays) {
  struct Case {
    int answer;
    bool backupOption;
    bool saved;
    const char* onDisc;
    const char* backup;
    const char* document;
  };
  const Case cases[] = {
      {mrYes, true, true, "mine", "theirs", "mine"},
      // The other run's copy is kept although the options keep no backup.
      {mrYes, false, true, "mine", "theirs", "mine"},
      {mrNo, true, false, "theirs", "v1", "theirs"},
      {mrCancel, true, false, "theirs", "v1", "mine"},
  };
  for (const Case& c : cases) {
    SmithOpen env;
    MiscOper.Backup = c.backupOption;
    env.AnotherRunSaves("theirs");
    env.port.QueueAnswer(c.answer);
    const std::string where = "answer " + std::to_string(c.answer);

    EXPECT_EQ(env.gen.Saver.SaveCurrentFile(fkPortfolio), c.saved) << where;
    ASSERT_EQ(env.port.messages.size(), 1u) << where;
    const MessageRequest& asked = env.port.messages[0];
    EXPECT_EQ(asked.heading, "File Changed on Disc");
    EXPECT_EQ(asked.buttons, mbYesNoCancel);
    EXPECT_THAT(asked.text,
                ::testing::StartsWith(env.ac7.string() +
                                      "\r\rThis Portfolio file was changed on disc at "));
    EXPECT_THAT(asked.text,
                HasSubstr(", after this program read or last saved it: another program, or "
                          "another run of this one (an unattended update of prices, say), has "
                          "saved it since.\r\rYes saves this copy over it; what the file holds "
                          "now is kept as the backup [Smith.acx].\r\rNo loads the file as it is "
                          "on disc now: the changes made here since it was last saved are "
                          "lost.\r\rCancel saves nothing and leaves the file on disc as it "
                          "is.\r\rSave this copy over the file on disc?"));
    EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), c.onDisc) << where;
    EXPECT_EQ(env.ContentsOf(fkPortfolio, env.acx), c.backup) << where;
    EXPECT_EQ(env.docs.contents[fkPortfolio], c.document) << where;
    EXPECT_EQ(Current(fkPortfolio).Saved, c.answer != mrCancel) << where;

    // What is on disc now is what this program wrote or read last: a plain
    // save asks nothing, and a cancelled one asks again.
    if (c.answer == mrCancel) {
      env.port.QueueAnswer(mrCancel);
      EXPECT_FALSE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
      EXPECT_EQ(env.port.messages.size(), 2u) << where;
    } else {
      EXPECT_EQ(env.SaveAgain("more"), 0u) << where;
    }
  }
}

// The file was changed once more while the question showed: the user is
// asked again, about that file.
TEST(ChangedOnDisc, AFileChangedAgainWhileTheQuestionShowsIsAskedAboutAgain) {
  SmithOpen env;
  env.AnotherRunSaves("theirs");
  env.port.QueueAnswer(mrYes);
  env.port.QueueAnswer(mrYes);
  bool changedAgain = false;
  test::FaultyFileOps ops;
  ops.beforeCall = [&](int call) {
    // The first write over the file, after the first answer.
    if (env.port.messages.size() == 1 && !changedAgain && ops.calls[call] == "create") {
      changedAgain = true;
      env.AnotherRunSaves("theirs again");
    }
  };
  ScopedFileOps installed(ops);
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  EXPECT_EQ(env.port.messages.size(), 2u);
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "mine");
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.acx), "theirs again");
}

// A run over files and a save nobody watches cannot ask: the other run's
// file stays, and why the save failed waits for the run's summary.
TEST(ChangedOnDisc, ASaveThatCannotAskLeavesTheOtherRunsFileAndSaysWhy) {
  for (const bool quiet : {true, false}) {
    SmithOpen env;
    env.AnotherRunSaves("theirs");
    EXPECT_FALSE(env.gen.Saver.SaveFileInRun(fkPortfolio, quiet));
    EXPECT_TRUE(env.port.messages.empty());
    EXPECT_EQ(env.gen.Saver.LastFailure().code(), StatusCode::ChangedOnDisc);
    EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "theirs");
    EXPECT_EQ(env.ContentsOf(fkPortfolio, env.acx), "v1");
    EXPECT_FALSE(Current(fkPortfolio).Saved);
  }
}

// A file only touched since it was read (its contents' time moved, as a
// sync tool or `touch` moves it) counts as changed, as editors count it:
// the save asks.
TEST(ChangedOnDisc, AFileOnlyTouchedIsAskedAbout) {
  SmithOpen env;
  fs::last_write_time(env.ac7, fs::last_write_time(env.ac7) - std::chrono::hours(1));
  env.port.QueueAnswer(mrYes);
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "File Changed on Disc");
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "mine");
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.acx), "v1");
}

// Second saves, with and without backups, and Save As to another name and
// back: none asks; the next save over another run's file does.
TEST(ChangedOnDisc, TheProgramsOwnSavesNeverCountAsAnotherRuns) {
  SmithOpen env;
  EXPECT_EQ(env.SaveAgain("one"), 0u);
  EXPECT_EQ(env.SaveAgain("two"), 0u);
  MiscOper.Backup = false;
  EXPECT_EQ(env.SaveAgain("three"), 0u);
  MiscOper.Backup = true;
  EXPECT_EQ(env.SaveAgain("four"), 0u);

  const fs::path jones = env.Normal(fkPortfolio, "Jones.ac7");
  env.port.QueueFileName({jones.string(), ""});
  EXPECT_TRUE(env.gen.Saver.SaveFileAs(fkPortfolio));
  env.port.QueueFileName({env.ac7.string(), ""});
  env.port.QueueAnswer(mrYes);  // Smith.ac7 is there already
  EXPECT_TRUE(env.gen.Saver.SaveFileAs(fkPortfolio));
  EXPECT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Save Portfolio File As");
  EXPECT_EQ(env.SaveAgain("five"), 0u);

  env.AnotherRunSaves("theirs");
  env.port.QueueAnswer(mrCancel);
  env.Modify(fkPortfolio, "six");
  EXPECT_FALSE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  ASSERT_EQ(env.port.messages.size(), 2u);
  EXPECT_EQ(env.port.messages[1].heading, "File Changed on Disc");
}

}  // namespace
}  // namespace tw
