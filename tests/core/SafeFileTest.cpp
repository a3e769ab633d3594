/*
 * Exercises the writer that replaces a file as a whole, the whole-file reader and the folder
 * check, each in a temporary folder. A scoped set of fake file operations records the calls made
 * and can fail one by its index, shorten writes or report little free space. After each run the
 * tests look at the result code, the bytes and the names in the folder, so a leftover temporary
 * file shows up as an extra name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <vector>

#include "core/FileOps.h"
#include "core/SafeFile.h"
#include "support/FaultyFileOps.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileOps;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(SafeFile, WritesANewFileWithNothingElseLeft) {
  TempDir dir;
  // The length is given because the text holds a zero byte, at which a plain string literal would
  // end.
  const std::string bytes("AC7\r\nD\r\n\x00\x1a\n\r\n", 13);
  EXPECT_EQ(WriteFileSafely(dir / "Smith.ac7", bytes).WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(dir / "Smith.ac7"), bytes);
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"Smith.ac7"});
}

TEST(SafeFile, KeepsThePreviousVersionAsTheBackup) {
  TempDir dir;
  const fs::path target = dir / "Smith.ac7", backup = dir / "Smith.acx";
  WriteBytes(backup, "oldest");
  WriteBytes(target, "first");
  ASSERT_EQ(WriteFileSafely(target, "second", backup).WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(target), "second");
  EXPECT_EQ(ReadBytes(backup), "first");
  // The second replacement shows the rotation: "first" is dropped from the backup and "second"
  // takes its place.
  ASSERT_EQ(WriteFileSafely(target, "third", backup).WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(backup), "second");
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"Smith.ac7", "Smith.acx"}));
}

TEST(SafeFile, ANewTargetLeavesAnOlderBackupAlone) {
  TempDir dir;
  // With no target yet there is no previous version to keep, so the backup must not be touched.
  WriteBytes(dir / "Smith.acx", "unrelated backup");
  ASSERT_EQ(WriteFileSafely(dir / "Smith.ac7", "new", dir / "Smith.acx").WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(dir / "Smith.acx"), "unrelated backup");
}

TEST(SafeFile, ShortWritesStillWriteEverything) {
  TempDir dir;
  FaultyFileOps ops;
  // With at most three bytes taken by a write, the 1000 bytes need at least 334 calls, so the
  // writer has to continue from where each one stopped.
  ops.writeLimit = 3;
  ScopedFileOps scope(ops);
  const std::string bytes(1000, 'x');
  ASSERT_EQ(WriteFileSafely(dir / "a.pr7", bytes).WriteResult(), wrDone);
  EXPECT_EQ(ReadBytes(dir / "a.pr7"), bytes);
}

TEST(SafeFile, OwnerOnlyFilesAreNeverReadableByOthers) {
  TempDir dir;
  ASSERT_EQ(WriteFileSafely(dir / "secrets", "x", {}, FileMode::OwnerOnly).WriteResult(), wrDone);
  struct stat info;
  ASSERT_EQ(stat((dir / "secrets").c_str(), &info), 0);
  // The mask leaves the permission bits; 0600 is read and write for the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SafeFile, ErrorsGiveTheWritersResultCodes) {
  struct Case {
    const char* step;
    int error;
    int result;
  };
  // A full disc or an exhausted quota gives the disc-full code at whichever step it appears; the
  // other errors here mean the file cannot be written.
  const Case cases[] = {
      {"create", EACCES, wrCannotWrite}, {"create", ENOSPC, wrDiscFull},
      {"write", EIO, wrCannotWrite},     {"write", ENOSPC, wrDiscFull},
      {"write", EDQUOT, wrDiscFull},     {"sync", EIO, wrCannotWrite},
      {"close", ENOSPC, wrDiscFull},     {"rename", EXDEV, wrCannotWrite},
  };
  for (const Case& c : cases) {
    TempDir dir;
    FaultyFileOps ops;
    ops.error = c.error;
    {
      // Find where the step comes in a good run, then fail it there.
      ScopedFileOps scope(ops);
      WriteFileSafely(dir / "probe", "x");
    }
    auto at = std::find(ops.calls.begin(), ops.calls.end(), c.step);
    ASSERT_NE(at, ops.calls.end()) << c.step;
    // The step's index in the recorded run becomes the call to fail in the next one. The record is
    // then cleared so that counting starts at 0 again.
    ops.failFrom = static_cast<int>(at - ops.calls.begin());
    ops.calls.clear();
    // Written before the scope opens, so the failing operations do not apply to it.
    WriteBytes(dir / "Smith.ac7", "before");
    ScopedFileOps scope(ops);
    EXPECT_EQ(WriteFileSafely(dir / "Smith.ac7", "after").WriteResult(), c.result)
        << c.step << " " << c.error;
    EXPECT_EQ(ReadBytes(dir / "Smith.ac7"), "before") << c.step;
    // "probe" is left from the good run; any further name would be a temporary file that was not
    // removed.
    EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"probe", "Smith.ac7"})) << c.step;
  }
}

TEST(SafeFile, ADiscWithUnder2000BytesFreeIsFullBeforeAnythingIsCreated) {
  struct Case {
    std::uintmax_t free;
    int result;
  };
  // The limit itself is enough: 2000 bytes free succeeds and 1999 does not.
  for (const Case c : {Case{1999, wrDiscFull}, Case{0, wrDiscFull}, Case{2000, wrDone}}) {
    TempDir dir;
    FaultyFileOps ops;
    ops.freeSpace = c.free;
    ScopedFileOps scope(ops);
    EXPECT_EQ(WriteFileSafely(dir / "a.ba3", "x").WriteResult(), c.result) << c.free;
    EXPECT_EQ(fs::exists(dir / "a.ba3"), c.result == wrDone);
    if (c.result != wrDone) {
      EXPECT_TRUE(ops.calls.empty());
    }
  }
}

// Whatever single step fails, the target and the backup are as they were
// and no temporary file is left; a failure after the new target is in
// place may only leave the parked older backup behind.
TEST(SafeFile, AFailureAtAnyStepLosesNothing) {
  struct Scenario {
    const char* name;
    bool targetExists;
    bool backupExists;
    bool withBackup;
  };
  const Scenario scenarios[] = {
      {"new file", false, false, false},           {"replace without backup", true, false, false},
      {"first backup", true, false, true},         {"rotate backup", true, true, true},
      {"only an older backup", false, true, true},
  };
  for (const Scenario& s : scenarios) {
    // Each round fails one call later, until the index lies beyond the calls made. No number of
    // steps is written down, so a writer with more steps is still covered in full.
    for (int failAt = 0;; ++failAt) {
      TempDir dir;
      const fs::path target = dir / "Smith.ac7", backup = dir / "Smith.acx";
      if (s.targetExists) WriteBytes(target, "previous");
      if (s.backupExists) WriteBytes(backup, "older");
      const std::set<std::string> before = NamesIn(dir.path());
      FaultyFileOps ops;
      ops.failFrom = failAt;
      // Declared outside the block so that the scope ends, and the fake operations with it, before
      // the folder is examined.
      int result;
      {
        ScopedFileOps scope(ops);
        result = WriteFileSafely(target, "new", s.withBackup ? backup : fs::path()).WriteResult();
      }
      const std::string where = std::string(s.name) + ", failing call " + std::to_string(failAt);
      if (failAt >= static_cast<int>(ops.calls.size())) {
        EXPECT_EQ(result, wrDone) << where;  // every step has had its turn
        break;
      }
      const std::string failed = ops.calls[failAt];
      std::set<std::string> after = NamesIn(dir.path());
      // A reported failure must leave the same names and the same contents as before the call.
      if (result != wrDone) {
        EXPECT_EQ(after, before) << where << " (" << failed << ")";
        if (s.targetExists) {
          EXPECT_EQ(ReadBytes(target), "previous") << where;
        }
        if (s.backupExists) {
          EXPECT_EQ(ReadBytes(backup), "older") << where;
        }
        continue;
      }
      // Success despite a failed call is allowed only when that call was a removal, which comes
      // after the new target is in place.
      EXPECT_EQ(failed, "remove") << where;
      EXPECT_EQ(ReadBytes(target), "new") << where;
      if (s.withBackup && s.targetExists) {
        EXPECT_EQ(ReadBytes(backup), "previous") << where;
      }
      after.erase("Smith.ac7");
      after.erase("Smith.acx");
      // Apart from the target and the backup, one name at most may remain: the parked older
      // backup.
      EXPECT_LE(after.size(), 1u) << where;
    }
  }
}

TEST(SafeFile, ReadsWholeFilesByteForByte) {
  TempDir dir;
  std::string bytes(200000, 'a');
  bytes += std::string("\r\n\n\x00\x1a\xff", 6);
  WriteBytes(dir / "big", bytes);
  // The old content shows that reading replaces the string and does not append to it.
  std::string read = "stale";
  ASSERT_TRUE(ReadWholeFile(dir / "big", read).ok());
  EXPECT_EQ(read, bytes);
  WriteBytes(dir / "empty", "");
  EXPECT_TRUE(ReadWholeFile(dir / "empty", read).ok());
  EXPECT_EQ(read, "");
}

TEST(SafeFile, AFailedReadGivesFalseAndNoBytes) {
  TempDir dir;
  std::string read = "stale";
  // A failed read also empties the string, so a caller cannot take old or partial bytes for the
  // file's content.
  EXPECT_FALSE(ReadWholeFile(dir / "missing", read).ok());
  EXPECT_EQ(read, "");
  WriteBytes(dir / "file", std::string(100000, 'b'));
  // Failing the second read matters most: bytes have already arrived by then and must be
  // discarded.
  for (int failAt : {0, 1, 2}) {  // open, first read, second read
    FaultyFileOps ops;
    ops.failFrom = failAt;
    ScopedFileOps scope(ops);
    read = "stale";
    EXPECT_FALSE(ReadWholeFile(dir / "file", read).ok()) << failAt;
    EXPECT_EQ(read, "") << failAt;
  }
}

TEST(SafeFile, CanWriteFolderProbesWithoutTouchingTheUsersFiles) {
  TempDir dir;
  // A file of the user's with a likely name for a probe; it must keep its bytes, and the check
  // must leave no file of its own.
  WriteBytes(dir / "savetest.tmp", "mine");
  EXPECT_TRUE(CanWriteFolder(dir.path()));
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"savetest.tmp"});
  EXPECT_EQ(ReadBytes(dir / "savetest.tmp"), "mine");
  EXPECT_FALSE(CanWriteFolder(dir / "missing"));
  EXPECT_FALSE(CanWriteFolder(""));
  FaultyFileOps ops;
  // The folder exists and was writable above, so the refusal can come only from the failed first
  // operation.
  ops.failFrom = 0;
  ops.error = EROFS;
  ScopedFileOps scope(ops);
  EXPECT_FALSE(CanWriteFolder(dir.path()));
}

}  // namespace
}  // namespace tw
