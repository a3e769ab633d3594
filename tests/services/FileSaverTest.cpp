/*
 * Drives saves of the current file through to a disc folder and compares the return value, the
 * bytes left in the file and its backup, the messages shown and the Saved flag. A typical test
 * loads a file, changes its content with Modify, queues the user's answers and then saves; answers
 * must be queued first, because the port takes them as questions come up. Disc failures come from
 * FileOps subclasses, which stay in force while a ScopedFileOps object lives. BatchMode, MiscOper
 * and DataPaths are globals that the saver also obeys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "base/FlagScope.h"
#include "services/FileSaver.h"
#include "services/GenSwitchTestSupport.h"
#include "support/FaultyFileOps.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileOps;
using test::GenSwitchEnv;
using test::NamesIn;
using test::ReadBytes;

// A Portfolio named Smith, open from the normal folder with "v1" on disc.
struct SmithEnv : GenSwitchEnv {
  fs::path ac7 = Normal(fkPortfolio, "Smith.ac7");
  fs::path acx = Normal(fkPortfolio, "Smith.acx");

  // Loads through the real loader, so the saver sees a current file with a path and a saved state.
  // Tests that skip Modify therefore work on an unchanged "v1".
  SmithEnv() {
    PutFile(fkPortfolio, ac7, "v1");
    EXPECT_TRUE(gen.Files.LoadFileOfKind(fkPortfolio, ac7.string(), true));
  }
};

TEST(FileSaver, SavingTwiceKeepsTheFirstVersionAsTheBackup) {
  SmithEnv env;
  env.Modify(fkPortfolio, "v2");
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  env.Modify(fkPortfolio, "v3");
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));

  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v3");
  // The backup holds what the latest save replaced. The second save pushes v2 into it, so v1 is by
  // then in neither file.
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.acx), "v2");
  EXPECT_EQ(NamesIn(env.ac7.parent_path()), (std::set<std::string>{"Smith.ac7", "Smith.acx"}));
  EXPECT_TRUE(Current(fkPortfolio).Saved);
  EXPECT_TRUE(env.port.messages.empty());
}

TEST(FileSaver, WithoutBackupsOnlyTheNewFileRemains) {
  SmithEnv env;
  // An older backup is put there on purpose: with backups off, a save removes it as well as making
  // none, so no backup older than the previous version lingers.
  GenSwitchEnv::PutFile(fkPortfolio, env.acx, "v0");
  MiscOper.Backup = false;
  env.Modify(fkPortfolio, "v2");
  EXPECT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v2");
  EXPECT_EQ(NamesIn(env.ac7.parent_path()), std::set<std::string>{"Smith.ac7"});
}

TEST(FileSaver, AFullDiscIsSaidSo) {
  SmithEnv env;
  env.Modify(fkPortfolio, "v2");
  FaultyFileOps ops;
  ops.freeSpace = 100;
  // Installed after the environment has written its files, so the simulated shortage applies to
  // the save alone. It is also destroyed before ops, which it refers to.
  ScopedFileOps installed(ops);
  EXPECT_FALSE(env.gen.Saver.SaveFile(fkPortfolio));
  ASSERT_EQ(env.port.messages.size(), 1u);
  // rfind with position 0 can match just at the start, so this checks the beginning of the message
  // and leaves its ending open.
  EXPECT_EQ(env.port.messages[0].text.rfind(
                "Disc Full: Cannot save Portfolio file \r\r" + env.ac7.string() + "\r\r", 0),
            0u);
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v1");
}

TEST(FileSaver, AFolderThatTakesNoNewFileIsReportedWithTheDiscsReason) {
  const std::pair<int, const char*> cases[] = {
      {EROFS, "the disc is read-only"},
      {EACCES, "permission denied"},
      {ENOSPC, "the disc is full"},
  };
  for (const auto& [error, reason] : cases) {
    SmithEnv env;
    GenSwitchEnv::PutFile(fkPortfolio, env.acx, "v0");
    env.Modify(fkPortfolio, "v2");
    FaultyFileOps ops;
    // Failures start from the very first operation counted, so the save fails before it has a new
    // file to put in place.
    ops.failFrom = 0;
    ops.error = error;
    ScopedFileOps installed(ops);
    EXPECT_FALSE(env.gen.Saver.SaveFile(fkPortfolio)) << reason;
    ASSERT_EQ(env.port.messages.size(), 1u) << reason;
    EXPECT_THAT(env.port.messages[0].text,
                ::testing::HasSubstr(std::string("new file in the folder: ") + reason))
        << reason;
    EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v1") << reason;
    // The old backup must survive too: a save that gave it up before the new file was written
    // would lose v0 for nothing.
    EXPECT_EQ(env.ContentsOf(fkPortfolio, env.acx), "v0") << reason;
    EXPECT_FALSE(Current(fkPortfolio).Saved) << reason;
  }
}

// A run over a folder tells its failures once, in its summary: a save in
// the run shows nothing and keeps why for it, whatever the failure.
TEST(FileSaver, ASaveInARunTellsNothingAndKeepsWhyForTheSummary) {
  struct Case {
    const char* what;
    // Receives both the environment and the disc operations, because a row may break the current
    // file's path, the real file or the simulated disc.
    std::function<void(SmithEnv&, FaultyFileOps&)> arrange;
    StatusCode code;
    const char* reason;
  };
  const Case cases[] = {
      {"a missing folder",
       [](SmithEnv& env, FaultyFileOps&) {
         // Changes the path in memory and leaves Smith.ac7 where it was, which is why the shared
         // check for "v1" below holds for this row too.
         test::EditCurrent(fkPortfolio, [&](TCurrentFile& f) {
           f.Path = (env.root / "gone" / "Smith.ac7").string();
         });
       },
       StatusCode::NotFound, "There is no such folder."},
      {"a folder that takes no new file",
       [](SmithEnv&, FaultyFileOps& ops) {
         ops.failFrom = 0;
         ops.error = EACCES;
       },
       StatusCode::PermissionDenied, "new file in the folder: permission denied."},
      {"a full disc", [](SmithEnv&, FaultyFileOps& ops) { ops.freeSpace = 100; },
       StatusCode::DiscFull, "full"},
      {"a read-only file",
       [](SmithEnv& env, FaultyFileOps&) {
         fs::permissions(env.ac7, fs::perms::owner_write, fs::perm_options::remove);
       },
       StatusCode::PermissionDenied, "The file is read only."},
  };
  for (const Case& c : cases) {
    SmithEnv env;
    env.Modify(fkPortfolio, "v2");
    FaultyFileOps ops;
    // Runs once the file is loaded and modified, so that the damage meets the save and not the
    // preparation.
    c.arrange(env, ops);
    ScopedFileOps installed(ops);
    TFlagScope batch(BatchMode, true);
    EXPECT_FALSE(env.gen.Saver.SaveFileInRun(fkPortfolio, false)) << c.what;
    EXPECT_TRUE(env.port.messages.empty()) << c.what;
    // LastFailure is the sole trace of the reason here, as no message is shown. Both a code and a
    // sentence are kept, and two rows share PermissionDenied with different sentences.
    EXPECT_EQ(env.gen.Saver.LastFailure().code(), c.code) << c.what;
    EXPECT_THAT(env.gen.Saver.LastFailure().Sentence(), ::testing::HasSubstr(c.reason)) << c.what;
    EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v1") << c.what;
    EXPECT_FALSE(Current(fkPortfolio).Saved) << c.what;
  }
}

// Every save, Save As and save question takes what is typed into the
// windows' cells first, so that it is saved with the rest; a text a cell
// refuses (the cell has said why) stops it with nothing asked or written,
// and a run keeps the refusal for its summary.
TEST(FileSaver, WhatIsTypedInACellIsTakenFirstAndARefusalStopsTheSave) {
  struct Case {
    const char* what;
    std::function<bool(SmithEnv&)> save;
  };
  const Case cases[] = {
      {"Save", [](SmithEnv& env) { return env.gen.Saver.SaveCurrentFile(fkPortfolio); }},
      {"a save in a run",
       [](SmithEnv& env) { return env.gen.Saver.SaveFileInRun(fkPortfolio, false); }},
      {"Save As",
       [](SmithEnv& env) {
         // Names the file's own path, so the overwrite question comes up and needs the answer
         // queued next. When the cell refuses, both stay unused.
         env.port.QueueFileName({env.ac7.string(), ""});
         env.port.QueueAnswer(mrYes);  // over the file it was read from
         return env.gen.Saver.SaveFileAs(fkPortfolio);
       }},
      {"the save question",
       [](SmithEnv& env) {
         env.port.QueueAnswer(mrYes);
         return env.gen.Saver.AskSaveModified(fkPortfolio);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each way of saving is run with the cell accepting and with it refusing, in a fresh
    // environment so that files and queued answers do not carry over.
    for (const bool refused : {false, true}) {
      SmithEnv env;
      env.Modify(fkPortfolio, "v2");
      // Plays the cell's part when the saver asks for typed text: true means it has been put into
      // the model, false that it was refused. Since "typed" replaces "v2", finding it on disc
      // proves the cell was asked before the bytes were collected.
      env.mainForm.takeTyped = [&env, refused] {
        if (refused) return false;
        env.Modify(fkPortfolio, "typed");
        return true;
      };
      EXPECT_EQ(c.save(env), !refused);
      // On a refusal not even the earlier change, "v2", is written: the save stops as a whole and
      // does not save the part it already has.
      EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), refused ? "v1" : "typed");
      EXPECT_EQ(Current(fkPortfolio).Saved, !refused);
      if (!refused) continue;
      EXPECT_TRUE(env.port.messages.empty());
      EXPECT_TRUE(env.port.fileRequests.empty());
      EXPECT_EQ(env.gen.Saver.LastFailure().code(), StatusCode::Refused);
    }
  }
}

// Refuses to remove one file, as a file of another user's would be.
class OneFileStays : public FileOps {
 public:
  explicit OneFileStays(fs::path stays) : stays_(std::move(stays)) {}
  // Gives EPERM for this one path and passes other paths to the base class, so the rest of the
  // save works normally.
  int Remove(const fs::path& path) override {
    return path == stays_ ? EPERM : FileOps::Remove(path);
  }

 private:
  fs::path stays_;
};

// The new files and second names of a save that was stopped part-way stay
// until the file is next saved.
TEST(FileSaver, ASaveRemovesWhatAStoppedSaveLeftAndTellsOnlyOfOneThatStays) {
  SmithEnv env;
  const fs::path folder = env.ac7.parent_path();
  // Creates a leftover beside the file and makes it look old, as one from an earlier, interrupted
  // save would.
  auto leave = [&](const std::string& name) {
    test::WriteBytes(folder / name, "left");
    test::MakeOld(folder / name);
  };
  leave(".tw6-Smith.ac7.k3x9q0ab.tmp");
  // Named for the backup, not the file itself: saving Smith.ac7 clears the leftovers of both
  // names.
  leave(".tw6-Smith.acx.00000000.tmp");
  env.Modify(fkPortfolio, "v2");
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"Smith.ac7", "Smith.acx"}));
  EXPECT_TRUE(env.port.messages.empty());

  leave(".tw6-Smith.ac7.k3x9q0ab.tmp");
  OneFileStays ops(folder / ".tw6-Smith.ac7.k3x9q0ab.tmp");
  ScopedFileOps installed(ops);
  env.Modify(fkPortfolio, "v3");
  // Failing to clear a leftover does not fail the save. It still returns true with v3 on disc, and
  // the user gets a single message naming the file that stays.
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v3");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Remove Temporary File");
  EXPECT_THAT(env.port.messages[0].text,
              ::testing::StartsWith((folder / ".tw6-Smith.ac7.k3x9q0ab.tmp").string() + "\r\r"));
  EXPECT_THAT(env.port.messages[0].text, ::testing::HasSubstr("permission denied"));
}

TEST(FileSaver, SaveAsThenSaveGoesToTheNewPathWithItsOwnBackup) {
  SmithEnv env;
  const fs::path elsewhere = env.root / "usb" / "Jones.ac7";
  fs::create_directories(elsewhere.parent_path());
  env.Modify(fkPortfolio, "v2");
  env.port.QueueFileName({elsewhere.string(), ""});
  EXPECT_TRUE(env.gen.Saver.SaveFileAs(fkPortfolio));
  ASSERT_EQ(env.port.fileRequests.size(), 1u);
  EXPECT_EQ(env.port.fileRequests[0].title, "Save Portfolio File As");
  // The proposal is the bare file name, with the folder passed separately and taken from the
  // kind's normal folder.
  EXPECT_EQ(env.port.fileRequests[0].fileName, "Smith.ac7");
  EXPECT_EQ(env.port.fileRequests[0].folder, DataPaths[fkPortfolio]);
  // Save As moves the current file to its new path and name, so the plain save further down goes
  // to Jones.ac7.
  EXPECT_EQ(Current(fkPortfolio).Path, elsewhere.string());
  EXPECT_EQ(Current(fkPortfolio).Name, "Jones");

  env.Modify(fkPortfolio, "v3");
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, elsewhere), "v3");
  // The backup is made beside the new file from its own previous content, v2. The original
  // Smith.ac7 keeps v1 and gains no backup, since neither save touched it.
  EXPECT_EQ(env.ContentsOf(fkPortfolio, elsewhere.parent_path() / "Jones.acx"), "v2");
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v1");
  EXPECT_FALSE(fs::exists(env.acx));
  // The new path also goes to the head of the list of recent files.
  EXPECT_EQ(LastFiles.PortfolioFiles[0].FileName, elsewhere.string());
}

// The model names the file "?\xF3" "d? lf"; the disc, and so the proposal,
// spell it whole.
TEST(FileSaver, SaveAsProposesTheNameTheDiscGaveTheFile) {
  GenSwitchEnv env;
  const fs::path polish = env.Normal(fkPortfolio, "Łódź lf.ac7");
  GenSwitchEnv::PutFile(fkPortfolio, polish, "v1");
  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, polish.string(), true));
  EXPECT_FALSE(env.gen.Saver.SaveFileAs(fkPortfolio));  // no answer queued: cancelled
  ASSERT_EQ(env.port.fileRequests.size(), 1u);
  // The path is loaded from disc with letters the model's name cannot hold. Proposing the model's
  // name instead would offer the user a different file.
  EXPECT_EQ(env.port.fileRequests[0].fileName, "Łódź lf.ac7");
}

TEST(FileSaver, SaveAsOverAnExistingFileAsksFirst) {
  SmithEnv env;
  const fs::path other = env.Normal(fkPortfolio, "Other.ac7");
  GenSwitchEnv::PutFile(fkPortfolio, other, "other");
  env.Modify(fkPortfolio, "v2");
  env.port.QueueFileName({other.string(), ""});
  env.port.QueueAnswer(mrNo);
  // A No ends the whole Save As with false; the dialog is not shown again for another name. The
  // change stays unsaved, which is why the second attempt can still write "v2".
  EXPECT_FALSE(env.gen.Saver.SaveFileAs(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, other), "other");
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].text,
            other.string() + "\r\rThis file already exists. Do you want to overwrite it?");

  env.port.QueueFileName({other.string(), ""});
  env.port.QueueAnswer(mrYes);
  EXPECT_TRUE(env.gen.Saver.SaveFileAs(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, other), "v2");
}

TEST(FileSaver, SaveAsUnderAnotherExtensionMakesNoBackup) {
  SmithEnv env;
  const fs::path copy = env.root / "Smith.txt";
  GenSwitchEnv::PutFile(fkPortfolio, copy, "old");
  // No Modify was made, yet Save As still writes: an unchanged file is copied out as "v1".
  env.port.QueueFileName({copy.string(), ""});
  env.port.QueueAnswer(mrYes);
  EXPECT_TRUE(env.gen.Saver.SaveFileAs(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, copy), "v1");
  // The replaced "old" text is not kept under the backup name, which a user would take for the
  // previous version of a portfolio.
  EXPECT_FALSE(fs::exists(env.root / "Smith.acx"));
}

TEST(FileSaver, AMissingNormalFolderNeverStopsASaveAsElsewhere) {
  SmithEnv env;
  // Only the folder offered as a starting point is missing here. The target folder exists, so the
  // save must succeed without a message.
  DataPaths[fkPortfolio] = (env.root / "gone").string();
  const fs::path elsewhere = env.root / "Smith.ac7";
  env.port.QueueFileName({elsewhere.string(), ""});
  EXPECT_TRUE(env.gen.Saver.SaveFileAs(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, elsewhere), "v1");
  EXPECT_TRUE(env.port.messages.empty());
}

TEST(FileSaver, AMissingFolderIsReportedAndNothingWritten) {
  SmithEnv env;
  const fs::path gone = env.root / "gone";
  test::EditCurrent(fkPortfolio, [&](TCurrentFile& f) { f.Path = (gone / "Smith.ac7").string(); });
  EXPECT_FALSE(env.gen.Saver.SaveFile(fkPortfolio));
  // The folder is not created on the user's behalf; the save stops at the message.
  EXPECT_FALSE(fs::exists(gone));
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Save Portfolio File");
  EXPECT_EQ(env.port.messages[0].text.rfind("There is no such folder as \r      " + gone.string() +
                                                "\r\rThe Portfolio file has not been saved.",
                                            0),
            0u);
}

TEST(FileSaver, AReadOnlyTargetIsSavedOnlyWhenTheUserSaysSo) {
  SmithEnv env;
  env.Modify(fkPortfolio, "v2");
  fs::permissions(env.ac7, fs::perms::owner_write, fs::perm_options::remove);
  // Raw bytes, unlike ContentsOf, so that the comparisons below show the file untouched as a
  // whole.
  const std::string before = ReadBytes(env.ac7);

  env.port.QueueAnswer(mrNo);
  EXPECT_FALSE(env.gen.Saver.SaveFile(fkPortfolio));
  EXPECT_EQ(ReadBytes(env.ac7), before);
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "File is Read Only");

  // In a batch run no one can be asked, so the save is refused outright and the message count
  // stays at 1.
  BatchMode = true;
  EXPECT_FALSE(env.gen.Saver.SaveFile(fkPortfolio));
  BatchMode = false;
  EXPECT_EQ(env.port.messages.size(), 1u);  // not asked in a batch run
  EXPECT_EQ(ReadBytes(env.ac7), before);

  env.port.QueueAnswer(mrYes);
  EXPECT_TRUE(env.gen.Saver.SaveFile(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v2");
  // After the Yes, the formerly read-only file has become the backup, byte for byte.
  EXPECT_EQ(ReadBytes(env.acx), before);
  // The backup must not inherit the read-only state, which would stand in the way of replacing it
  // at the next save.
  EXPECT_NE(fs::status(env.acx).permissions() & fs::perms::owner_write, fs::perms::none);
}

// A file whose own bits allow writing but which the system will not let
// this user write (another user's, say).
class SmithNotWritable : public FileOps {
 public:
  // Matches on the file name alone, in whatever folder, and lets the backup Smith.acx through to
  // the normal check.
  int CheckWritable(const fs::path& path) override {
    return path.filename() == "Smith.ac7" ? EACCES : FileOps::CheckWritable(path);
  }
};

TEST(FileSaver, AFileTheSystemWillNotLetBeWrittenIsNamedWithTheReason) {
  SmithEnv env;
  GenSwitchEnv::PutFile(fkPortfolio, env.acx, "v0");
  env.Modify(fkPortfolio, "v2");
  SmithNotWritable ops;
  ScopedFileOps installed(ops);
  EXPECT_FALSE(env.gen.Saver.SaveFile(fkPortfolio));
  ASSERT_EQ(env.port.messages.size(), 1u);
  // Unlike the read-only case there is no question to answer: the permission bits look right and
  // the system itself refuses, so the reason is reported at once.
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Save File");
  EXPECT_EQ(env.port.messages[0].text,
            "Cannot save Portfolio file \r\r" + env.ac7.string() +
                "\r\rChecking the file can be written: permission denied.");
  EXPECT_EQ(env.gen.Saver.LastFailure().code(), StatusCode::PermissionDenied);
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v1");
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.acx), "v0");
  // Just the two original files remain, so the refused save left no temporary file behind.
  EXPECT_EQ(NamesIn(env.ac7.parent_path()), (std::set<std::string>{"Smith.ac7", "Smith.acx"}));
  EXPECT_FALSE(Current(fkPortfolio).Saved);
}

TEST(FileSaver, TheSaveQuestionSavesTheFileWhereItCameFrom) {
  SmithEnv env;
  // A namesake in the normal folder, and Smith opened from elsewhere.
  const fs::path away = env.root / "away" / "Smith.ac7";
  // Different content from the namesake's "v1", so the checks below can tell which of the two
  // files a save reached.
  GenSwitchEnv::PutFile(fkPortfolio, away, "away");
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, away.string(), true));
  env.Modify(fkPortfolio, "changed");

  env.port.QueueAnswer(mrCancel);
  // The result says whether the caller may go on. Cancel gives false; No gives true without saving
  // and sets DeclinedLastSave; Yes gives true once the file is saved.
  EXPECT_FALSE(env.gen.Saver.AskSaveModified(fkPortfolio));
  env.port.QueueAnswer(mrNo);
  EXPECT_TRUE(env.gen.Saver.AskSaveModified(fkPortfolio));
  EXPECT_TRUE(env.gen.Saver.DeclinedLastSave);
  env.port.QueueAnswer(mrYes);
  EXPECT_TRUE(env.gen.Saver.AskSaveModified(fkPortfolio));

  EXPECT_EQ(env.port.messages[0].heading, "Save Current Portfolio File");
  EXPECT_EQ(env.port.messages[0].text,
            "Current Portfolio file [Smith.ac7] has been modified.\r\rSave that file first?");
  EXPECT_EQ(env.ContentsOf(fkPortfolio, away), "changed");
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.ac7), "v1");
  EXPECT_FALSE(fs::exists(env.acx));
  // One check for each of the three questions above. The count is taken before the fourth call,
  // which asks nothing.
  EXPECT_EQ(std::count(env.controllers.calls.begin(), env.controllers.calls.end(),
                       "Port.CheckPricesCopied"),
            3);

  // Saved now, so nothing more is asked.
  EXPECT_TRUE(env.gen.Saver.AskSaveModified(fkPortfolio));
  EXPECT_EQ(env.port.messages.size(), 3u);
}

TEST(FileSaver, AnOlderFormatIsSavedBesideItUnderTheKindsOwnExtension) {
  GenSwitchEnv env;
  const fs::path ac6 = env.root / "old" / "Smith.ac6";
  GenSwitchEnv::PutFile(fkPortfolio, ac6, "six");
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, ac6.string(), true));
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, ac6), "six");
  EXPECT_EQ(env.ContentsOf(fkPortfolio, ac6.parent_path() / "Smith.ac7"), "six");
  // The current path moves on to the .ac7 file, so later saves go there, and the .ac6 file keeps
  // its old content.
  EXPECT_EQ(Current(fkPortfolio).Path, (ac6.parent_path() / "Smith.ac7").string());
}

// Smith.ac6 converted, beside a different Smith.ac7: the save that would
// put it there asks as Save As does, whichever way it is reached.
TEST(FileSaver, AConvertedFileReplacesAnotherOfItsNameOnlyWhenTheUserAgrees) {
  GenSwitchEnv env;
  const fs::path ac6 = env.Normal(fkPortfolio, "Smith.ac6");
  const fs::path ac7 = env.Normal(fkPortfolio, "Smith.ac7");
  const fs::path acx = env.Normal(fkPortfolio, "Smith.acx");
  GenSwitchEnv::PutFile(fkPortfolio, ac6, "six");
  GenSwitchEnv::PutFile(fkPortfolio, ac7, "seven");
  // Makes the load count as a conversion, which leaves the file unsaved although nobody has edited
  // it. The save question further down depends on that.
  env.docs.convertedOnLoad = {fkPortfolio};
  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, ac6.string(), true));

  env.port.QueueAnswer(mrNo);
  EXPECT_FALSE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Save Portfolio File");
  EXPECT_EQ(env.port.messages[0].text,
            ac7.string() + "\r\rThis file already exists. Do you want to overwrite it?");
  // The close's question: Yes, then No to the overwrite, keeps the
  // program open with the file unsaved.
  env.port.QueueAnswer(mrYes);
  env.port.QueueAnswer(mrNo);
  EXPECT_FALSE(env.gen.Saver.AskSaveModified(fkPortfolio));
  {
    TFlagScope batch(BatchMode, true);
    // With BatchMode set, the overwrite cannot be asked about, so it is taken as refused;
    // SaveFileInRun below gives the same result and keeps Refused as its reason.
    EXPECT_FALSE(env.gen.Saver.SaveFile(fkPortfolio));
  }
  EXPECT_FALSE(env.gen.Saver.SaveFileInRun(fkPortfolio, false));
  EXPECT_EQ(env.gen.Saver.LastFailure().code(), StatusCode::Refused);
  // One message from the first save and two from the close's question; the batch save and the save
  // in a run added none.
  EXPECT_EQ(env.port.messages.size(), 3u);
  EXPECT_EQ(env.ContentsOf(fkPortfolio, ac7), "seven");
  EXPECT_FALSE(fs::exists(acx));
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  // After the refusals the current file still points at Smith.ac6. Had the path moved already, the
  // next save would take Smith.ac7 for its own and replace it without asking.
  EXPECT_EQ(Current(fkPortfolio).Path, ac6.string());

  env.port.QueueAnswer(mrYes);
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, ac7), "six");
  // The file that was replaced, "seven", becomes the backup, so agreeing to the overwrite does not
  // lose it.
  EXPECT_EQ(env.ContentsOf(fkPortfolio, acx), "seven");
  EXPECT_EQ(Current(fkPortfolio).Path, ac7.string());
  // Its own file from now on: saved again without a question.
  env.Modify(fkPortfolio, "six, changed");
  EXPECT_TRUE(env.gen.Saver.SaveCurrentFile(fkPortfolio));
  EXPECT_EQ(env.port.messages.size(), 4u);
  // Confirms that no question came up without an answer queued for it.
  EXPECT_EQ(env.port.unanswered, 0);
}

TEST(FileSaver, CompaniesFilesNamedLikeTheIndexFilesAreSavedToo) {
  GenSwitchEnv env;
  for (const char* name : {"rpi", "cpi"}) {
    // Set up with a name and an empty path, so the save has to build the path itself from the
    // kind's normal folder, the name and the extension .pr7.
    env.gen.Files.SetCurrentFile(fkCompanies, name, "");
    EXPECT_TRUE(env.gen.Saver.SaveFile(fkCompanies)) << name;
    EXPECT_TRUE(fs::exists(env.Normal(fkCompanies, std::string(name) + ".pr7")));
  }
}

TEST(FileSaver, NothingIsSavedForAKindWithoutAFile) {
  GenSwitchEnv env;
  EXPECT_FALSE(env.gen.Saver.SaveFile(fkBank));
  // An explicit target path makes no difference when the kind has no current file.
  EXPECT_FALSE(env.gen.Saver.SaveFile(fkTips, (env.root / "x.tp1").string()));
  // The documents were not even asked for their bytes, so the save stopped before collecting
  // content, and it did so without a message.
  EXPECT_TRUE(env.docs.bytesAsked.empty());
  EXPECT_TRUE(env.port.messages.empty());
}

}  // namespace
}  // namespace tw
