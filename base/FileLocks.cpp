#include "base/FileLocks.h"

#include <cerrno>

namespace tw {

namespace {

// A holder of the lock holds it only while it checks or writes the file;
// one that holds it this long has stopped.
constexpr int kLockWaitMs = 10000;
// The file replaced while its lock was awaited is locked anew, as long as
// others keep replacing it, up to this many times.
constexpr int kLockAttempts = 20;

}  // namespace

TFileLocks::~TFileLocks() {
  for (const int fd : held_) Files().Close(fd);
}

void TFileLocks::Keep(int fd) {
  int copy = -1;
  if (Files().Duplicate(fd, copy) == 0) held_.push_back(copy);
}

int TFileLocks::Take(const std::filesystem::path& file) {
  int fd = -1;
  if (const int error = Files().OpenForReading(file, fd)) return error;
  if (Files().TryLock(fd) == 0)
    held_.push_back(fd);
  else
    Files().Close(fd);
  return 0;
}

int TFileLocks::TakeWaiting(const std::filesystem::path& path, FileInfo& held) {
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    int fd = -1;
    if (const int error = Files().OpenForReading(path, fd)) return error;
    const int locked = Files().LockWaiting(fd, kLockWaitMs);
    // As the file is now that no other holder of the lock goes on.
    const int described = locked == EWOULDBLOCK ? locked : Files().StatOpen(fd, held);
    if (described) {
      Files().Close(fd);
      return described;
    }
    FileInfo named;
    const int gone = Files().Stat(path, named);
    // Another file was put in place while this one waited: the lock that
    // counts is the new file's.
    if (gone == 0 && !SameFile(named, held)) {
      Files().Close(fd);
      continue;
    }
    if (locked == 0) Keep(fd);
    Files().Close(fd);
    return gone;
  }
  return ESTALE;
}

}  // namespace tw
