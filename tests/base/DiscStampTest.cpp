// The safe writer given the file as it was read: it replaces the file only
// while it is still that file, checked under the lock every run's save of
// the file takes, and hands back the file it put in place.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <set>
#include <string>

#include "base/DiscStamp.h"
#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "support/FaultyFileOps.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileOps;
using test::NamesIn;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A file "Smith.ac7" read as "previous", its backup holding "older".
struct ReadFile {
  TempDir dir;
  fs::path target = dir / "Smith.ac7";
  fs::path backup = dir / "Smith.acx";
  TDiscStamp read;

  ReadFile() {
    WriteBytes(target, "previous");
    WriteBytes(backup, "older");
    std::string bytes;
    FileInfo opened;
    EXPECT_TRUE(ReadWholeFile(target, bytes, &opened).ok());
    read = TDiscStamp::Of(opened);
  }
  TStatus Save(TDiscStamp* written = nullptr) {
    return WriteFileSafely(target, "new", backup, FileMode::Normal, read, written);
  }
  // Another run saves the file, as every run saves: a new file in its place.
  void AnotherRunSaves(const std::string& bytes) {
    ASSERT_TRUE(WriteFileSafely(target, bytes).ok());
  }
};

// Lets a test act while a save waits for the lock of the file it replaces,
// or makes the wait run out.
class LockWait : public FileOps {
 public:
  std::function<void()> whileWaiting;
  bool runsOut = false;
  int LockWaiting(int fd, int waitMs) override {
    if (whileWaiting) std::exchange(whileWaiting, nullptr)();
    return runsOut ? EWOULDBLOCK : FileOps::LockWaiting(fd, waitMs);
  }
};

// What changes only the file's change time (the program's own chmod of a
// read-only file, the hard link of a backup) leaves it the file read; a
// file only touched counts as changed, as editors count it.
TEST(DiscStamp, AFileIsReplacedOnlyWhileItIsTheFileRead) {
  struct Case {
    const char* what;
    std::function<void(ReadFile&)> meanwhile;
    bool replaced;
  };
  const Case cases[] = {
      {"nothing happened", [](ReadFile&) {}, true},
      {"it is gone", [](ReadFile& f) { fs::remove(f.target); }, true},
      {"it was made read-only and writable again",
       [](ReadFile& f) {
         fs::permissions(f.target, fs::perms::owner_write, fs::perm_options::remove);
         fs::permissions(f.target, fs::perms::owner_write, fs::perm_options::add);
       },
       true},
      {"it was given a second name and lost it",
       [](ReadFile& f) {
         fs::create_hard_link(f.target, f.dir / "second");
         fs::remove(f.dir / "second");
       },
       true},
      {"only its time changed",
       [](ReadFile& f) {
         fs::last_write_time(f.target, fs::last_write_time(f.target) - std::chrono::hours(48));
       },
       false},
      {"another run saved as many bytes", [](ReadFile& f) { f.AnotherRunSaves("PREVIOUS"); },
       false},
      {"another program wrote more where it lies",
       [](ReadFile& f) { WriteBytes(f.target, "previous, and more"); }, false},
  };
  for (const Case& c : cases) {
    ReadFile f;
    c.meanwhile(f);
    const std::string before = fs::exists(f.target) ? ReadBytes(f.target) : "";
    const TStatus status = f.Save();
    if (c.replaced) {
      EXPECT_TRUE(status.ok()) << c.what << ": " << status.Describe();
      EXPECT_EQ(ReadBytes(f.target), "new") << c.what;
      continue;
    }
    EXPECT_EQ(status.code(), StatusCode::ChangedOnDisc) << c.what;
    EXPECT_EQ(status.Sentence(),
              "Another program, or another run of this one, changed the file on disc after it "
              "was read or saved here.")
        << c.what;
    EXPECT_EQ(ReadBytes(f.target), before) << c.what;
    EXPECT_EQ(ReadBytes(f.backup), "older") << c.what;
    EXPECT_EQ(NamesIn(f.dir.path()), (std::set<std::string>{"Smith.ac7", "Smith.acx"})) << c.what;
  }
}

// The file changes while the save waits for its lock: another save puts
// its file in place (the lock that counts is then that file's), or another
// program writes to the file where it lies. Either is found, as the file
// is once the lock is held.
TEST(DiscStamp, ASaveFindsWhatChangedWhileItWaitedForTheLock) {
  const struct {
    const char* what;
    std::function<void(ReadFile&)> meanwhile;
    const char* backup;
  } cases[] = {
      {"another run saved",
       [](ReadFile& f) { ASSERT_TRUE(WriteFileSafely(f.target, "theirs", f.backup).ok()); },
       "previous"},
      {"another program wrote where it lies",
       [](ReadFile& f) { WriteBytes(f.target, "theirs, and more"); }, "older"},
  };
  for (const auto& c : cases) {
    ReadFile f;
    LockWait ops;
    std::string theirs;
    ops.whileWaiting = [&] {
      c.meanwhile(f);
      theirs = ReadBytes(f.target);
    };
    {
      ScopedFileOps installed(ops);
      EXPECT_EQ(f.Save().code(), StatusCode::ChangedOnDisc) << c.what;
    }
    EXPECT_EQ(ReadBytes(f.target), theirs) << c.what;
    EXPECT_EQ(ReadBytes(f.backup), c.backup) << c.what;
  }
}

// Another run saves the file the moment a save has renamed its new file
// over it.
class SavedAfterRename : public FileOps {
 public:
  std::function<void()> then;
  int Rename(const fs::path& from, const fs::path& to) override {
    const int error = FileOps::Rename(from, to);
    if (error == 0 && to.filename() == "Smith.ac7" && then) std::exchange(then, nullptr)();
    return error;
  }
};

// A save hands back the file it put in place, as it was before the rename:
// the next save given it goes through, and still finds a file that another
// run put there right after that rename.
TEST(DiscStamp, ASaveHandsBackTheFileItPutInPlace) {
  ReadFile f;
  TDiscStamp written;
  ASSERT_TRUE(f.Save(&written).ok());
  TDiscStamp onDisc;
  ASSERT_TRUE(ReadDiscStamp(f.target, onDisc).ok());
  EXPECT_EQ(written, onDisc);

  f.read = written;
  SavedAfterRename ops;
  ops.then = [&] { f.AnotherRunSaves("theirs"); };
  {
    ScopedFileOps installed(ops);
    ASSERT_TRUE(f.Save(&written).ok());
  }
  f.read = written;
  EXPECT_EQ(f.Save().code(), StatusCode::ChangedOnDisc);
  EXPECT_EQ(ReadBytes(f.target), "theirs");
}

TEST(DiscStamp, ALockHeldPastTheWaitFailsTheSaveSayingWhy) {
  ReadFile f;
  LockWait ops;
  ops.runsOut = true;
  ScopedFileOps installed(ops);
  const TStatus status = f.Save();
  EXPECT_EQ(status.Sentence(),
            "Another run of the program is still saving the file; save again once it has "
            "finished.");
  EXPECT_EQ(ReadBytes(f.target), "previous");
  EXPECT_EQ(NamesIn(f.dir.path()), (std::set<std::string>{"Smith.ac7", "Smith.acx"}));
}

// From the check until the new file is in place, every other save of the
// file waits: the file it would replace is locked (here without a backup,
// whose making locks it too).
TEST(DiscStamp, TheFileIsLockedFromTheCheckToThePutInPlace) {
  ReadFile f;
  FaultyFileOps ops;
  std::vector<int> lockedAtRename;
  ops.beforeCall = [&](int call) {
    if (ops.calls[call] != "rename") return;
    int fd = -1;
    ASSERT_EQ(FileOps().OpenForReading(f.target, fd), 0);
    lockedAtRename.push_back(FileOps().TryLock(fd));
    FileOps().Close(fd);
  };
  ScopedFileOps installed(ops);
  ASSERT_TRUE(WriteFileSafely(f.target, "new", {}, FileMode::Normal, f.read).ok());
  ASSERT_FALSE(lockedAtRename.empty());
  for (const int error : lockedAtRename) EXPECT_EQ(error, EWOULDBLOCK);
}

// Whatever single call of a checked save fails, the file read is replaced
// or left as it was with its backup, and one that another run saved since
// is never replaced.
TEST(DiscStamp, AFailureAtAnyCallOfTheCheckNeverLetsTheSaveWriteOverAChange) {
  for (const bool changed : {false, true}) {
    const std::string onDisc = changed ? "theirs" : "previous";
    int calls = 0;
    {
      ReadFile f;
      if (changed) f.AnotherRunSaves(onDisc);
      FaultyFileOps ops;
      ScopedFileOps installed(ops);
      EXPECT_EQ(f.Save().ok(), !changed);
      calls = static_cast<int>(ops.calls.size());
    }
    for (int failAt = 0; failAt < calls; ++failAt) {
      ReadFile f;
      if (changed) f.AnotherRunSaves(onDisc);
      FaultyFileOps ops;
      ops.failFrom = failAt;
      TStatus status;
      {
        ScopedFileOps installed(ops);
        status = f.Save();
      }
      const std::string where = std::string(changed ? "changed" : "unchanged") + ", failing call " +
                                std::to_string(failAt) + " (" + ops.calls[failAt] +
                                "): " + status.Describe();
      // A second name that could not be removed only takes room until the
      // next save sweeps it away.
      std::set<std::string> names = NamesIn(f.dir.path());
      if (ops.calls[failAt] == "remove")
        std::erase_if(names, [](const std::string& name) { return name.starts_with(".tw6-"); });
      EXPECT_EQ(names, (std::set<std::string>{"Smith.ac7", "Smith.acx"})) << where;
      if (status.ok()) {
        EXPECT_FALSE(changed) << where;
        EXPECT_EQ(ReadBytes(f.target), "new") << where;
        EXPECT_EQ(ReadBytes(f.backup), "previous") << where;
      } else {
        EXPECT_EQ(ReadBytes(f.target), onDisc) << where;
        EXPECT_EQ(ReadBytes(f.backup), "older") << where;
      }
    }
  }
}

}  // namespace
}  // namespace tw
