// The safe writer given what the file held when it was read: it replaces
// the file only while the file still holds that, checked under the lock
// every run's save of the file takes.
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
  TDiscStamp read = TDiscStamp::Of("previous");

  ReadFile() {
    WriteBytes(target, "previous");
    WriteBytes(backup, "older");
  }
  TStatus Save() { return WriteFileSafely(target, "new", backup, FileMode::Normal, read); }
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

TEST(DiscStamp, AFileIsReplacedOnlyWhileItHoldsWhatWasRead) {
  struct Case {
    const char* what;
    std::function<void(ReadFile&)> meanwhile;
    bool replaced;
  };
  const Case cases[] = {
      {"nothing happened", [](ReadFile&) {}, true},
      {"only its time changed",
       [](ReadFile& f) {
         fs::last_write_time(f.target, fs::last_write_time(f.target) - std::chrono::hours(48));
       },
       true},
      {"it is gone", [](ReadFile& f) { fs::remove(f.target); }, true},
      {"another run wrote as many bytes", [](ReadFile& f) { WriteBytes(f.target, "PREVIOUS"); },
       false},
      {"another run wrote more", [](ReadFile& f) { WriteBytes(f.target, "previous, and more"); },
       false},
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

// Two saves at once: the second waits for the lock while the first puts
// its file in place, and then finds the first one's file, not the one it
// read.
TEST(DiscStamp, ASaveThatWaitedForAnotherSaveFindsItsFile) {
  ReadFile f;
  LockWait ops;
  ops.whileWaiting = [&] { ASSERT_TRUE(WriteFileSafely(f.target, "theirs", f.backup).ok()); };
  ScopedFileOps installed(ops);
  EXPECT_EQ(f.Save().code(), StatusCode::ChangedOnDisc);
  EXPECT_EQ(ReadBytes(f.target), "theirs");
  EXPECT_EQ(ReadBytes(f.backup), "previous");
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

// Whatever single call of a checked save fails, a file that holds what was
// read is replaced or left as it was with its backup, and one that another
// run changed is never replaced.
TEST(DiscStamp, AFailureAtAnyCallOfTheCheckNeverLetsTheSaveWriteOverAChange) {
  for (const bool changed : {false, true}) {
    const std::string onDisc = changed ? "PREVIOUS" : "previous";
    int calls = 0;
    {
      ReadFile f;
      WriteBytes(f.target, onDisc);
      FaultyFileOps ops;
      ScopedFileOps installed(ops);
      EXPECT_EQ(f.Save().ok(), !changed);
      calls = static_cast<int>(ops.calls.size());
    }
    for (int failAt = 0; failAt < calls; ++failAt) {
      ReadFile f;
      WriteBytes(f.target, onDisc);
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
