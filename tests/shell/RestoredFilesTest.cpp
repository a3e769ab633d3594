/*
 * Runs restores from a backup folder and checks what becomes of the files on disc and of the
 * settings and documents already in memory. Each restore goes through RestoreEnv::Restore, where
 * the copier asks TRestoredFiles before it replaces a file, and TRestoredFiles then takes over the
 * targets that were written. The user's answers are queued beforehand, in the order in which the
 * questions come. The last test leaves the copier out and hands over a path directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/CurrentFile.h"
#include "base/Folders.h"
#include "data/SelectedList.h"
#include "services/GenSwitchTestSupport.h"
#include "settings/OptOperation.h"
#include "settings/SetupFile.h"
#include "shell/BackupCopier.h"
#include "shell/BackupFolders.h"
#include "shell/DataDocuments.h"
#include "shell/RestoredFiles.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

// The settings object is global, so each test points it at its own folder and loads from there
// before doing anything else.
struct RestoreEnv : test::GenSwitchEnv {
  fs::path backup = root.path() / "backup";
  RestoreEnv() {
    fs::create_directories(backup);
    SetupFile().SetFolder(IniFilePath());
    SetupFile().LoadAll();
  }
  // Copies the files matching the mask into the folder and brings the program up to date with
  // them. The callbacks hold references to the local objects, which is fine because Run finishes
  // before they go. TakeRestored must follow Run, since it works from the targets listed in the
  // report.
  TBackupRunReport Restore(const std::string& mask, const std::string& to) {
    TBackupCopier copier;
    TRestoredFiles restored(gen);
    copier.AskReplaceLoaded = [&](const std::string& target) {
      return restored.AskReplace(target);
    };
    copier.CheckReplacement = [&](const std::string& source, const std::string& target) {
      return restored.CheckReplacement(source, target);
    };
    TBackupRunReport report = copier.Run(ListBackupFiles(backup.string(), mask), to);
    restored.TakeRestored(report.Targets);
    return report;
  }
};

TEST(RestoredFilesTest, ARestoredOperationFileIsInForceAtOnceAndSurvivesTheClose) {
  RestoreEnv env;
  const fs::path ini = SetupFile().IniPath(scOperation);
  // The backup gets the file with ShowWelcome false, then memory and disc both go to true. Finding
  // false again later can therefore come only from the restored file.
  MiscOper.ShowWelcome = false;
  ASSERT_TRUE(SetupFile().SaveCategory(scOperation));
  fs::copy_file(ini, env.backup / ini.filename());
  const std::string restoredBytes = ReadBytes(ini);
  MiscOper.ShowWelcome = true;
  ASSERT_TRUE(SetupFile().SaveCategory(scOperation));
  RememberBackupFolder(env.backup.string());
  // A change must be pending before the restore, or finding the flag cleared afterwards would show
  // nothing.
  ASSERT_TRUE(SetupFile().OperChanged);

  env.port.QueueAnswer(mrYes);  // "File Already Exists"
  EXPECT_EQ(env.Restore("*.ini", IniFilePath()).Copied, 1);
  EXPECT_FALSE(MiscOper.ShowWelcome);
  EXPECT_FALSE(SetupFile().OperChanged);
  // With nothing pending the close has no reason to write, so the restored bytes stay as they are.
  EXPECT_FALSE(SetupFile().SaveForClose().has_value());
  EXPECT_EQ(ReadBytes(ini), restoredBytes);
}

TEST(RestoredFilesTest, OldFilesArriveUnderTheCurrentExtensionsAndOpenAsTheirKind) {
  RestoreEnv env;
  struct Case {
    const char* fixture;
    const char* name;
    int kind;
    const char* arrives;
  };
  const Case cases[] = {
      {"roundtrip/line-breaks.oc1", "old.oc1", fkCompanies, "old.pr7"},
      {"portfolio/convert-v5/input.ac5", "old.ac5", fkPortfolio, "old.ac7"},
      {"bank/version1.ba1", "old.ba1", fkBank, "old.ba3"},
  };
  TSelectedList lists;
  TDataDocuments documents{lists};
  for (const Case& c : cases) {
    fs::copy_file(FixturePath(c.fixture), env.backup / c.name);
    const std::string to = DataPaths[c.kind];
    // The extension comes with its dot, so substr(1) drops it: "old.oc1" gives the mask "*.oc1".
    // Each round thus picks up its own file, although earlier ones are still in the backup folder.
    EXPECT_EQ(env.Restore("*." + fs::path(c.name).extension().string().substr(1), to).Copied, 1);
    const fs::path target = fs::path(to) / c.arrives;
    ASSERT_TRUE(fs::exists(target)) << c.arrives;
    // Read with the real TDataDocuments and not with the fake, so the converted name must also fit
    // the contents.
    EXPECT_TRUE(documents.Load(c.kind, target.string(), /*quiet=*/false).Status.ok()) << c.arrives;
  }
}

TEST(RestoredFilesTest, ALoadedFileIsReplacedOnlyWhenTheUserAgreesAndIsReadAgain) {
  RestoreEnv env;
  const fs::path loaded = env.Normal(fkBank, "main.ba3");
  WriteBytes(loaded, test::FakeDocuments::FileBytes(fkBank, "in use"));
  WriteBytes(env.backup / "main.ba3", test::FakeDocuments::FileBytes(fkBank, "from backup"));
  ASSERT_TRUE(env.gen.Files.OpenFile(fkBank, loaded.string()));
  // The refusals come first because the yes changes the contents for good. Each round asks twice,
  // first about the existing file and then about its being open. Both no and cancel keep the open
  // document, but cancel also marks the whole run as cancelled.
  for (int answer : {mrNo, mrCancel, mrYes}) {
    env.port.QueueAnswer(mrYes);  // "File Already Exists"
    env.port.QueueAnswer(answer);
    const TBackupRunReport report = env.Restore("*.ba3", DataPaths[fkBank]);
    EXPECT_EQ(report.Cancelled, answer == mrCancel);
    EXPECT_EQ(env.docs.contents[fkBank], answer == mrYes ? "from backup" : "in use");
  }
  EXPECT_EQ(env.port.messages.back().heading, "File Is Open");
  EXPECT_EQ(env.port.unanswered, 0);
  EXPECT_TRUE(Current(fkBank).Saved);
}

// The backup's copy of the open Portfolio was cut in half: it lands
// nowhere, and the good document stays open as it was.
TEST(RestoredFilesTest, ADataFileThatDoesNotLoadReplacesNoFileAndTheRestGoOn) {
  RestoreEnv env;
  const fs::path open = env.Normal(fkPortfolio, "Smith.ac7");
  const fs::path other = env.Normal(fkPortfolio, "Jones.ac7");
  test::GenSwitchEnv::PutFile(fkPortfolio, open, "good");
  test::GenSwitchEnv::PutFile(fkPortfolio, other, "old Jones");
  const std::string whole = test::FakeDocuments::FileBytes(fkPortfolio, "from backup");
  // Three bytes are too few to be recognised, which gives WrongKind below.
  WriteBytes(env.backup / "Smith.ac7", whole.substr(0, 3));
  WriteBytes(env.backup / "Jones.ac7", test::FakeDocuments::FileBytes(fkPortfolio, "new Jones"));
  WriteBytes(env.backup / "Brown.ac7", "not a Portfolio at all");  // replaces nothing
  ASSERT_TRUE(env.gen.Files.OpenFile(fkPortfolio, open.string()));

  env.port.QueueAnswer(mrYes);  // "File Already Exists": Jones.ac7
  const TBackupRunReport report = env.Restore("*.ac7", DataPaths[fkPortfolio]);
  // Jones and Brown. Brown is no valid Portfolio either, but it is copied because the check
  // applies to files that would replace another.
  EXPECT_EQ(report.Copied, 2);
  ASSERT_EQ(report.LeftOut.size(), 1u);
  EXPECT_EQ(report.LeftOut[0].Source, (env.backup / "Smith.ac7").string());
  EXPECT_EQ(report.LeftOut[0].Why.code(), StatusCode::WrongKind);
  EXPECT_EQ(ReadBytes(open), test::FakeDocuments::FileBytes(fkPortfolio, "good"));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, other), "new Jones");
  EXPECT_EQ(env.docs.contents[fkPortfolio], "good");
  EXPECT_TRUE(Current(fkPortfolio).Saved);
  // The one message is the question about Jones. Smith was refused before the user was asked
  // anything about it.
  EXPECT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.unanswered, 0);
}

// Replaced on disc by a file that does not load, the open file keeps its
// document, which the disc no longer holds: the close asks to save it.
TEST(RestoredFilesTest, AnOpenFileThatDoesNotLoadAfterTheRestoreStaysModified) {
  RestoreEnv env;
  const fs::path open = env.Normal(fkBank, "main.ba3");
  test::GenSwitchEnv::PutFile(fkBank, open, "in use");
  ASSERT_TRUE(env.gen.Files.OpenFile(fkBank, open.string()));
  WriteBytes(open, "damaged");
  env.port.QueueAnswer(mrNo);  // "Cannot Open Bank File": not as "corrupt"
  // Called without the copier, which would have left the damaged file out as in the test above.
  // This covers a file that is already on disc when it turns out not to load.
  TRestoredFiles(env.gen).TakeRestored({open.string()});
  EXPECT_EQ(env.port.messages.back().heading, "Cannot Open Bank File");
  EXPECT_EQ(env.docs.contents[fkBank], "in use");
  EXPECT_EQ(Current(fkBank).Path, open.string());
  EXPECT_TRUE(Current(fkBank).Loaded);
  EXPECT_FALSE(Current(fkBank).Saved);
}

}  // namespace
}  // namespace tw
