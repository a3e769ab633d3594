#pragma once
// The locks that keep the temporaries of a save still going on from the
// sweeps of other runs (RemoveStaleTemporaries): a sweep leaves a file
// alone while any open of it holds its lock, whatever name it has.
#include <filesystem>
#include <vector>

#include "base/FileOps.h"

namespace tw {

// Holds file locks (FileOps::TryLock) until it goes. A file that cannot be
// locked (a disc that keeps no locks) only loses that guard.
class TFileLocks {
 public:
  TFileLocks() = default;
  ~TFileLocks();
  TFileLocks(const TFileLocks&) = delete;
  TFileLocks& operator=(const TFileLocks&) = delete;

  // Keeps the lock of the open file past its close: a second descriptor of
  // the same open holds it.
  void Keep(int fd);
  // Locks the file that path names, through symbolic links, and holds it:
  // a name given to that file afterwards (a hard link) is held from its
  // first instant. 0, or the errno value of a file that cannot be opened;
  // a lock that the disc does not give is no failure.
  int Take(const std::filesystem::path& file);
  // Locks the file that path names now and holds it, waiting while another
  // open of it holds the lock, some seconds at most; a file put in place
  // under path while it waits is locked instead, as long as others keep
  // replacing it, some times at most. held describes the file locked, as
  // it is once the lock is held.
  // 0 when it is held (or the disc keeps no locks), EWOULDBLOCK when the
  // wait ran out, ESTALE when the file kept being replaced, else the errno
  // value of a file that cannot be opened or described (ENOENT once path
  // names nothing).
  int TakeWaiting(const std::filesystem::path& path, FileInfo& held);

 private:
  std::vector<int> held_;
};

}  // namespace tw
