#include "base/DiscStamp.h"

#include <cerrno>
#include <functional>
#include <string>

#include "base/FileLocks.h"
#include "base/FileOps.h"
#include "base/SafeFile.h"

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

// Whether the file at real, of size bytes, holds what expected says.
TStatus CompareWith(const fs::path& real, std::uintmax_t size, const TDiscStamp& expected) {
  if (size != expected.Size) return TStatus::Of(StatusCode::ChangedOnDisc);
  std::string bytes;
  if (TStatus read = ReadWholeFile(real, bytes); !read.ok())
    return read.AtStep("checking the file on disc");
  return TDiscStamp::Of(bytes) == expected ? TStatus::Ok() : TStatus::Of(StatusCode::ChangedOnDisc);
}

}  // namespace

TDiscStamp TDiscStamp::Of(std::string_view bytes) {
  return {true, bytes.size(), std::hash<std::string_view>{}(bytes)};
}

TStatus ReadDiscStamp(const fs::path& path, TDiscStamp& stamp, std::int64_t& modifiedNs) {
  stamp = {};
  modifiedNs = 0;
  FileInfo info;
  if (const int error = Files().Stat(path, info))
    return TStatus::FromErrno(error == ENOENT ? 0 : error);
  std::string bytes;
  if (TStatus read = ReadWholeFile(path, bytes); !read.ok()) return read;
  stamp = TDiscStamp::Of(bytes);
  modifiedNs = info.modifiedNs;
  return TStatus::Ok();
}

TStatus LockUnchanged(const fs::path& real, const TDiscStamp& expected, TFileLocks& locks) {
  if (!expected.Known) return TStatus::Ok();
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    int fd = -1;
    FileInfo opened;
    if (const int error = Files().OpenForReading(real, fd, &opened))
      return TStatus::FromErrno(error == ENOENT ? 0 : error, "checking the file on disc");
    const int locked = Files().LockWaiting(fd, kLockWaitMs);
    if (locked == EWOULDBLOCK) {
      Files().Close(fd);
      return TStatus::Of(StatusCode::IoError,
                         "another run of the program is still saving the file; save again once "
                         "it has finished");
    }
    FileInfo now;
    const int gone = Files().Stat(real, now);
    // Another save put its file in place while this one waited: the lock
    // that counts is the new file's.
    if (gone == 0 && !SameFile(now, opened)) {
      Files().Close(fd);
      continue;
    }
    if (locked == 0) locks.Keep(fd);
    Files().Close(fd);
    if (gone) return TStatus::FromErrno(gone == ENOENT ? 0 : gone, "checking the file on disc");
    return CompareWith(real, now.size, expected);
  }
  return TStatus::Of(StatusCode::ChangedOnDisc);
}

}  // namespace tw
