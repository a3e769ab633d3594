#include "base/FileLocks.h"

#include "base/FileOps.h"

namespace tw {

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

}  // namespace tw
