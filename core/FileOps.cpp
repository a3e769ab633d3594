/*
 * Makes the POSIX file calls and turns their outcome into return values, 0 or the errno value for
 * those that open, transfer, flush, close, rename or remove. Files() hands out the installed
 * object, at first systemOps, and ScopedFileOps puts another in its place for as long as it lives.
 */
#include "core/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tw {

namespace {

FileOps systemOps;
FileOps* installedOps = &systemOps;

// Interrupted calls are repeated; any other failure is the caller's.
template <typename Call>
int Retrying(Call call) {
  for (;;) {
    if (call() >= 0) return 0;
    if (errno != EINTR) return errno;
  }
}

}  // namespace

int FileOps::CreateExclusive(const std::filesystem::path& path, unsigned mode, int& fd) {
  return Retrying(
      [&] { return fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); });
}

int FileOps::OpenForReading(const std::filesystem::path& path, int& fd) {
  return Retrying([&] { return fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
}

int FileOps::Write(int fd, const char* data, std::size_t size, std::size_t& done) {
  return Retrying([&] {
    ssize_t n = ::write(fd, data, size);
    // A short write still returns 0, so the caller must compare done with size and go on with the
    // rest.
    done = n > 0 ? static_cast<std::size_t>(n) : 0;
    return n;
  });
}

int FileOps::Read(int fd, char* data, std::size_t size, std::size_t& done) {
  return Retrying([&] {
    ssize_t n = ::read(fd, data, size);
    done = n > 0 ? static_cast<std::size_t>(n) : 0;
    return n;
  });
}

int FileOps::Sync(int fd) {
  return Retrying([&] { return ::fsync(fd); });
}

int FileOps::Close(int fd) {
  // Repeating close after EINTR could close a descriptor reused meanwhile.
  return ::close(fd) == 0 ? 0 : errno;
}

int FileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return Retrying([&] { return std::rename(from.c_str(), to.c_str()); });
}

int FileOps::Remove(const std::filesystem::path& path) {
  return Retrying([&] { return ::unlink(path.c_str()); });
}

bool FileOps::Exists(const std::filesystem::path& path) {
  // lstat looks at a link itself, so a symbolic link whose target is gone still counts as
  // existing.
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

std::optional<std::uintmax_t> FileOps::FreeSpace(const std::filesystem::path& folder) {
  struct statvfs info;
  if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  // Blocks open to ordinary users, counted in units of f_frsize; widening comes before the product
  // so that it cannot overflow a narrower type.
  return static_cast<std::uintmax_t>(info.f_bavail) * info.f_frsize;
}

FileOps& Files() { return *installedOps; }

// Nested scopes must end in reverse order, as each puts back the object it found.
ScopedFileOps::ScopedFileOps(FileOps& ops) : previous_(installedOps) { installedOps = &ops; }

ScopedFileOps::~ScopedFileOps() { installedOps = previous_; }

}  // namespace tw
