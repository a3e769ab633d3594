#include "base/DiscStamp.h"

#include <cerrno>

#include "base/FileLocks.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// Another save holds the lock only while it checks the file and renames
// its new one over it; one that holds it this long has stopped.
constexpr int kLockWaitMs = 10000;
// The file replaced while its lock was awaited is locked anew, as long as
// other saves keep replacing it, up to this many times.
constexpr int kLockAttempts = 20;

bool SameFile(const FileInfo& a, const FileInfo& b) {
  return a.device == b.device && a.inode == b.inode;
}

TStatus Checking(int error) {
  return TStatus::FromErrno(error == ENOENT ? 0 : error, "checking the file on disc");
}

}  // namespace

TDiscStamp TDiscStamp::Of(const FileInfo& info) {
  return {true, info.size, info.modifiedNs, info.device, info.inode};
}

TStatus ReadDiscStamp(const fs::path& path, TDiscStamp& stamp) {
  stamp = {};
  FileInfo info;
  if (const int error = Files().Stat(path, info))
    return TStatus::FromErrno(error == ENOENT ? 0 : error);
  stamp = TDiscStamp::Of(info);
  return TStatus::Ok();
}

TStatus LockUnchanged(const fs::path& real, const TDiscStamp& expected, TFileLocks& locks) {
  if (!expected.Known) return TStatus::Ok();
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    int fd = -1;
    if (const int error = Files().OpenForReading(real, fd)) return Checking(error);
    const int locked = Files().LockWaiting(fd, kLockWaitMs);
    if (locked == EWOULDBLOCK) {
      Files().Close(fd);
      return TStatus::Of(StatusCode::IoError,
                         "another run of the program is still saving the file; save again once "
                         "it has finished");
    }
    // As the file is now that no other save of it goes on.
    FileInfo held;
    if (const int error = Files().StatOpen(fd, held)) {
      Files().Close(fd);
      return Checking(error);
    }
    FileInfo named;
    const int gone = Files().Stat(real, named);
    // Another save put its file in place while this one waited: the lock
    // that counts is the new file's.
    if (gone == 0 && !SameFile(named, held)) {
      Files().Close(fd);
      continue;
    }
    if (locked == 0) locks.Keep(fd);
    Files().Close(fd);
    if (gone) return Checking(gone);
    return TDiscStamp::Of(held) == expected ? TStatus::Ok()
                                            : TStatus::Of(StatusCode::ChangedOnDisc);
  }
  return TStatus::Of(StatusCode::ChangedOnDisc);
}

}  // namespace tw
