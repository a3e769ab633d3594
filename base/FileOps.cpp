#include "base/FileOps.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace tw {

namespace {

FileOps systemOps;
FileOps* installedOps = &systemOps;

// Room for what most links name; a longer name is read again.
constexpr std::size_t kLinkRoom = 256;

// Interrupted calls are repeated; any other failure is the caller's.
template <typename Call>
int Retrying(Call call) {
  for (;;) {
    if (call() >= 0) return 0;
    if (errno != EINTR) return errno;
  }
}

// A transfer of at most size bytes, with the count moved in done.
template <typename Transfer>
int Moving(std::size_t& done, Transfer transfer) {
  return Retrying([&] {
    const ssize_t n = transfer();
    done = n > 0 ? static_cast<std::size_t>(n) : 0;
    return n;
  });
}

FileInfo::Type TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return FileInfo::Type::File;
  if (S_ISDIR(mode)) return FileInfo::Type::Folder;
  return FileInfo::Type::Other;
}

void Describe(const struct stat& status, FileInfo& info) {
  info.type = TypeOf(status.st_mode);
  info.permissions = status.st_mode & 07777;
  info.owner = status.st_uid;
  info.group = status.st_gid;
  info.size = static_cast<std::uintmax_t>(status.st_size);
  info.modifiedNs =
      static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
  info.changedNs =
      static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
  info.device = status.st_dev;
  info.inode = status.st_ino;
}

}  // namespace

int FileOps::CreateExclusive(const std::filesystem::path& path, unsigned mode, int& fd) {
  return Retrying(
      [&] { return fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); });
}

// Opened without waiting, so that a pipe named like a data file cannot hold
// the program until something writes to it; what is neither a file nor a
// folder (a folder fails on its first read) is refused.
int FileOps::OpenForReading(const std::filesystem::path& path, int& fd, FileInfo* info) {
  if (const int error =
          Retrying([&] { return fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }))
    return error;
  struct stat status {};
  int error = ::fstat(fd, &status) == 0 ? 0 : errno;
  if (error == 0 && TypeOf(status.st_mode) == FileInfo::Type::Other) error = ENXIO;
  if (error == 0 && info) Describe(status, *info);
  // O_NONBLOCK is the one status flag the file was opened with, so setting
  // none clears it without first asking for them: a call less per file.
  if (error == 0 && ::fcntl(fd, F_SETFL, 0) != 0) error = errno;
  if (error != 0) {
    ::close(fd);
    fd = -1;
  }
  return error;
}

int FileOps::OpenForUpdate(const std::filesystem::path& path, unsigned mode, int& fd) {
  return Retrying([&] { return fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode); });
}

int FileOps::Write(int fd, const char* data, std::size_t size, std::size_t& done) {
  return Moving(done, [&] { return ::write(fd, data, size); });
}

int FileOps::Read(int fd, char* data, std::size_t size, std::size_t& done) {
  return Moving(done, [&] { return ::read(fd, data, size); });
}

int FileOps::WriteAt(int fd, const char* data, std::size_t size, std::uint64_t offset,
                     std::size_t& done) {
  return Moving(done, [&] { return ::pwrite(fd, data, size, static_cast<off_t>(offset)); });
}

int FileOps::ReadAt(int fd, char* data, std::size_t size, std::uint64_t offset, std::size_t& done) {
  return Moving(done, [&] { return ::pread(fd, data, size, static_cast<off_t>(offset)); });
}

int FileOps::CopyRange(int in, int out, std::size_t size, std::size_t& done) {
  return Moving(done, [&] { return ::copy_file_range(in, nullptr, out, nullptr, size, 0); });
}

int FileOps::Truncate(int fd, std::uint64_t size) {
  return Retrying([&] { return ::ftruncate(fd, static_cast<off_t>(size)); });
}

int FileOps::Sync(int fd) {
  return Retrying([&] { return ::fsync(fd); });
}

int FileOps::Close(int fd) {
  // Repeating close after EINTR could close a descriptor reused meanwhile.
  return ::close(fd) == 0 ? 0 : errno;
}

int FileOps::TryLock(int fd) {
  return Retrying([&] { return ::flock(fd, LOCK_EX | LOCK_NB); });
}

int FileOps::LockWaiting(int fd, int waitMs) {
  // The lock's holder is another save that ends in moments, so a short
  // poll keeps the wait bounded where flock itself would wait for ever.
  constexpr auto kPoll = std::chrono::milliseconds(10);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    const int error = TryLock(fd);
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) return error;
    std::this_thread::sleep_for(kPoll);
  }
}

int FileOps::Duplicate(int fd, int& copy) {
  return Retrying([&] { return copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0); });
}

int FileOps::StatOpen(int fd, FileInfo& info) {
  struct stat status;
  if (::fstat(fd, &status) != 0) return errno;
  Describe(status, info);
  return 0;
}

int FileOps::Stat(const std::filesystem::path& path, FileInfo& info) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return errno;
  Describe(status, info);
  return 0;
}

int FileOps::Chmod(int fd, unsigned permissions) {
  return Retrying([&] { return ::fchmod(fd, permissions); });
}

int FileOps::SetModified(int fd, std::int64_t modifiedNs) {
  const timespec when{static_cast<time_t>(modifiedNs / 1'000'000'000),
                      static_cast<long>(modifiedNs % 1'000'000'000)};
  const timespec times[2] = {when, when};
  return Retrying([&] { return ::futimens(fd, times); });
}

int FileOps::Chown(int fd, unsigned owner, unsigned group) {
  return Retrying([&] { return ::fchown(fd, owner, group); });
}

// One call both tells a link from a file (EINVAL) and reads it. A name
// that fills the buffer may have been cut, so it is read again into more
// room.
int FileOps::ReadLink(const std::filesystem::path& path, std::filesystem::path& target) {
  std::string name(kLinkRoom, '\0');
  for (;;) {
    const ssize_t length = ::readlink(path.c_str(), name.data(), name.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) < name.size()) {
      name.resize(static_cast<std::size_t>(length));
      target = std::move(name);
      return 0;
    }
    name.resize(2 * name.size());
  }
}

int FileOps::Link(const std::filesystem::path& existing, const std::filesystem::path& name) {
  return Retrying([&] { return ::link(existing.c_str(), name.c_str()); });
}

int FileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return Retrying([&] { return std::rename(from.c_str(), to.c_str()); });
}

int FileOps::Remove(const std::filesystem::path& path) {
  return Retrying([&] { return ::unlink(path.c_str()); });
}

bool FileOps::Exists(const std::filesystem::path& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

int FileOps::CheckWritable(const std::filesystem::path& path) {
  if (::access(path.c_str(), W_OK) == 0) return 0;
  return errno == ENOENT ? 0 : errno;
}

std::optional<std::uintmax_t> FileOps::FreeSpace(const std::filesystem::path& folder) {
  struct statvfs info;
  if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
  return static_cast<std::uintmax_t>(info.f_bavail) * info.f_frsize;
}

FileOps& Files() { return *installedOps; }

ScopedFileOps::ScopedFileOps(FileOps& ops) : previous_(installedOps) { installedOps = &ops; }

ScopedFileOps::~ScopedFileOps() { installedOps = previous_; }

}  // namespace tw
