// A Portfolio save through the file saver, failed or killed at each of its
// file calls in turn, against the file and its backup on disc.
#include <gtest/gtest.h>

#include <set>

#include "services/GenSwitchTestSupport.h"
#include "support/FaultyFileOps.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileOps;
using test::GenSwitchEnv;
using test::PortfolioSavedAtRename;

// Smith.ac7 holds v1 and Smith.acx v0; the loaded Portfolio is v2.
struct CrashEnv : GenSwitchEnv {
  // Both paths are initialised before the constructor's body, which needs them to write the two
  // files.
  fs::path ac7 = Normal(fkPortfolio, "Smith.ac7");
  fs::path acx = Normal(fkPortfolio, "Smith.acx");

  CrashEnv() {
    PutFile(fkPortfolio, acx, "v0");
    PutFile(fkPortfolio, ac7, "v1");
    // Loaded before the change, so that v2 exists only in memory and a save has to move v1 to the
    // backup and put v2 in its place.
    EXPECT_TRUE(gen.Files.LoadFileOfKind(fkPortfolio, ac7.string(), true));
    Modify(fkPortfolio, "v2");
  }
  // A lost file gives a text no version has, so a comparison fails with a clear value instead of
  // an error from reading.
  std::string Contents(const fs::path& path) const {
    return fs::exists(path) ? ContentsOf(fkPortfolio, path) : "(missing)";
  }
  // Whatever lies beside the file and its backup, such as a temporary that a save did not remove.
  std::set<std::string> Leftovers() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(ac7.parent_path()))
      if (entry.path() != ac7 && entry.path() != acx) names.insert(entry.path().filename());
    return names;
  }
};

// Counts the fallible calls of one undisturbed save.
int CallsOfASave() {
  CrashEnv env;
  FaultyFileOps ops;
  // The faulty operations are in force for as long as this object lives, so it has to come before
  // the save.
  ScopedFileOps installed(ops);
  EXPECT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  return static_cast<int>(ops.calls.size());
}

TEST(SafeSave, AFailureAtAnyStepLeavesTheFileAndItsBackupAsTheyWere) {
  const int calls = CallsOfASave();
  // Guards the loop below: if the save's calls were not being counted, it would run too few times
  // and pass without testing much.
  ASSERT_GT(calls, 10);
  for (int step = 0; step < calls; ++step) {
    // A new environment for each step, since the save before may have changed the files, the Saved
    // flag and the messages.
    CrashEnv env;
    FaultyFileOps ops;
    ops.failFrom = step;
    bool saved;
    {
      // The block ends before the checks, so they read the disc through the usual operations and
      // not the failing ones.
      ScopedFileOps installed(ops);
      saved = env.gen.Saver.SaveFile(fkPortfolio);
    }
    const std::string at = "failing call " + std::to_string(step) + " (" + ops.calls[step] + ")";
    // A save may get over a failed call and still succeed, but then both files must have moved on
    // by one version and the user is told nothing.
    if (saved) {
      EXPECT_EQ(env.Contents(env.ac7), "v2") << at;
      EXPECT_EQ(env.Contents(env.acx), "v1") << at;
      EXPECT_TRUE(env.port.messages.empty()) << at;
    } else {
      EXPECT_EQ(env.Contents(env.ac7), "v1") << at;
      EXPECT_EQ(env.Contents(env.acx), "v0") << at;
      EXPECT_FALSE(Current(fkPortfolio).Saved) << at;
      ASSERT_EQ(env.port.messages.size(), 1u) << at;
      EXPECT_EQ(env.port.messages[0].heading, "Cannot Save File") << at;
      // The file, then the step that failed and the system's reason.
      const std::string start = "Cannot save Portfolio file \r\r" + env.ac7.string() + "\r\r";
      const std::string& text = env.port.messages[0].text;
      // Searching backwards from position 0 can match only at 0, so this tests that the text
      // begins with start. The search for ": " begins after it, so that the colon in the heading
      // lines or the path cannot count.
      EXPECT_EQ(text.rfind(start, 0), 0u) << at;
      EXPECT_NE(text.find(": ", start.size()), std::string::npos) << at << ": " << text;
    }
    // Only a delete that failed can leave its file behind.
    if (!ops.FailedARemove()) {
      EXPECT_TRUE(env.Leftovers().empty()) << at;
    }
  }
}

TEST(SafeSave, TheFileCountsAsSavedOnlyOnceTheNewVersionIsInPlace) {
  CrashEnv env;
  PortfolioSavedAtRename ops;
  {
    ScopedFileOps installed(ops);
    EXPECT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  }
  // Without any rename the comparison below would set two empty lists against each other and pass.
  // With two renames, say, it expects false twice.
  ASSERT_FALSE(ops.savedAtRename.empty());
  EXPECT_EQ(ops.savedAtRename, std::vector<bool>(ops.savedAtRename.size(), false));
  EXPECT_TRUE(Current(fkPortfolio).Saved);
}

TEST(SafeSave, AFullDiscIsSaidSoAndNothingChanges) {
  CrashEnv env;
  FaultyFileOps ops;
  // Too little room for the new version, so the save has to stop with the text for a full disc and
  // not the general one.
  ops.freeSpace = 100;
  {
    ScopedFileOps installed(ops);
    EXPECT_FALSE(env.gen.Saver.SaveFile(fkPortfolio));
  }
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].text.rfind(
                "Disc Full: Cannot save Portfolio file \r\r" + env.ac7.string() + "\r\r", 0),
            0u);
  EXPECT_EQ(env.Contents(env.ac7), "v1");
  EXPECT_EQ(env.Contents(env.acx), "v0");
}

TEST(SafeSave, ASaveKilledAtAnyStepNeverLosesThePreviousVersion) {
  const int calls = CallsOfASave();
  for (int step = 0; step < calls; ++step) {
    CrashEnv env;
    FaultyFileOps ops;
    ops.failFrom = step;
    ops.failCount = -1;  // nothing after this step reaches the disc
    bool saved;
    {
      ScopedFileOps installed(ops);
      saved = env.gen.Saver.SaveFile(fkPortfolio);
    }
    const std::string at = "killed at call " + std::to_string(step) + " (" + ops.calls[step] + ")";
    if (saved) {
      EXPECT_EQ(env.Contents(env.ac7), "v2") << at;
      EXPECT_EQ(env.Contents(env.acx), "v1") << at;
    } else {
      // The kill may come after v1 became the backup and before v2 took its place, so v1 may be in
      // either file. Leftovers are not checked, because the clean-up is cut off too.
      EXPECT_TRUE(env.Contents(env.ac7) == "v1" || env.Contents(env.acx) == "v1") << at;
    }
  }
}

}  // namespace
}  // namespace tw
