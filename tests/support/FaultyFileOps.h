#pragma once
// Real file operations that fail on demand, for tests of write and read
// paths under I/O failures. Every fallible call is numbered from 0 in the
// order made; from call failFrom on, calls fail with `error` (for failCount
// calls, or for good with failCount < 0: the process "dies" there and
// nothing it does afterwards reaches the disc). A second fault may follow
// the first: from call dieFrom on, the process is gone. Reads and writes
// may also be cut short, hard links refused and the free space made up,
// and a test may act just before any call, as another run could.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/CurrentFile.h"
#include "base/FileOps.h"

namespace tw::test {

class FaultyFileOps : public FileOps {
 public:
  int failFrom = -1;
  int failCount = 1;
  int dieFrom = -1;
  int error = EIO;
  std::size_t writeLimit = SIZE_MAX;
  std::size_t readLimit = SIZE_MAX;
  std::optional<std::uintmax_t> freeSpace;
  // Hard links are refused as on a disc that has none.
  bool linksImpossible = false;
  // The name of every fallible call made, in order.
  std::vector<std::string> calls;
  // Runs just before each fallible call, given its number; what it does on
  // the disc itself goes through the operations it installs.
  std::function<void(int call)> beforeCall;

  int CreateExclusive(const std::filesystem::path& path, unsigned mode, int& fd) override {
    return Fails("create") ? error : FileOps::CreateExclusive(path, mode, fd);
  }
  int OpenForReading(const std::filesystem::path& path, int& fd, FileInfo* info) override {
    return Fails("open") ? error : FileOps::OpenForReading(path, fd, info);
  }
  int OpenForUpdate(const std::filesystem::path& path, unsigned mode, int& fd) override {
    return Fails("open-update") ? error : FileOps::OpenForUpdate(path, mode, fd);
  }
  int Write(int fd, const char* data, std::size_t size, std::size_t& done) override {
    return Fails("write") ? error : FileOps::Write(fd, data, std::min(size, writeLimit), done);
  }
  int Read(int fd, char* data, std::size_t size, std::size_t& done) override {
    return Fails("read") ? error : FileOps::Read(fd, data, std::min(size, readLimit), done);
  }
  int WriteAt(int fd, const char* data, std::size_t size, std::uint64_t offset,
              std::size_t& done) override {
    return Fails("write-at") ? error
                             : FileOps::WriteAt(fd, data, std::min(size, writeLimit), offset, done);
  }
  int ReadAt(int fd, char* data, std::size_t size, std::uint64_t offset,
             std::size_t& done) override {
    return Fails("read-at") ? error
                            : FileOps::ReadAt(fd, data, std::min(size, readLimit), offset, done);
  }
  int CopyRange(int in, int out, std::size_t size, std::size_t& done) override {
    return Fails("copy-range") ? error
                               : FileOps::CopyRange(in, out, std::min(size, writeLimit), done);
  }
  int SetModified(int fd, std::int64_t modifiedNs) override {
    return Fails("set-modified") ? error : FileOps::SetModified(fd, modifiedNs);
  }
  int Truncate(int fd, std::uint64_t size) override {
    return Fails("truncate") ? error : FileOps::Truncate(fd, size);
  }
  int Sync(int fd) override { return Fails("sync") ? error : FileOps::Sync(fd); }
  // The descriptor is released whatever the outcome, as the real call does.
  int Close(int fd) override {
    const int result = FileOps::Close(fd);
    return Fails("close") ? error : result;
  }
  int TryLock(int fd) override { return Fails("lock") ? error : FileOps::TryLock(fd); }
  int Duplicate(int fd, int& copy) override {
    return Fails("dup") ? error : FileOps::Duplicate(fd, copy);
  }
  int StatOpen(int fd, FileInfo& info) override {
    return Fails("stat-open") ? error : FileOps::StatOpen(fd, info);
  }
  int Stat(const std::filesystem::path& path, FileInfo& info) override {
    return Fails("stat") ? error : FileOps::Stat(path, info);
  }
  int Chmod(int fd, unsigned permissions) override {
    return Fails("chmod") ? error : FileOps::Chmod(fd, permissions);
  }
  int Chown(int fd, unsigned owner, unsigned group) override {
    return Fails("chown") ? error : FileOps::Chown(fd, owner, group);
  }
  int ReadLink(const std::filesystem::path& path, std::filesystem::path& target) override {
    return Fails("readlink") ? error : FileOps::ReadLink(path, target);
  }
  int Link(const std::filesystem::path& existing, const std::filesystem::path& name) override {
    if (Fails("link")) return error;
    return linksImpossible ? EXDEV : FileOps::Link(existing, name);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Fails("rename") ? error : FileOps::Rename(from, to);
  }
  int Remove(const std::filesystem::path& path) override {
    return Fails("remove") ? error : FileOps::Remove(path);
  }
  int CheckWritable(const std::filesystem::path& path) override {
    return Fails("check-writable") ? error : FileOps::CheckWritable(path);
  }
  std::optional<std::uintmax_t> FreeSpace(const std::filesystem::path& folder) override {
    return freeSpace ? freeSpace : FileOps::FreeSpace(folder);
  }

  // Whether a remove was among the calls that failed.
  bool FailedARemove() const {
    for (int i = 0; i < static_cast<int>(calls.size()); ++i)
      if (IsFailing(i) && calls[i] == "remove") return true;
    return false;
  }

 private:
  bool IsFailing(int n) const {
    const bool first =
        failFrom >= 0 && n >= failFrom && (failCount < 0 || n < failFrom + failCount);
    return first || (dieFrom >= 0 && n >= dieFrom);
  }
  bool Fails(const char* name) {
    calls.push_back(name);
    if (beforeCall) beforeCall(static_cast<int>(calls.size()) - 1);
    return IsFailing(static_cast<int>(calls.size()) - 1);
  }
};

// Notes whether the Portfolio counted as saved at each rename, so that a
// test sees the file marked saved only once its new version is in place.
class PortfolioSavedAtRename : public FaultyFileOps {
 public:
  std::vector<bool> savedAtRename;
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    savedAtRename.push_back(Current(fkPortfolio).Saved);
    return FaultyFileOps::Rename(from, to);
  }
};

}  // namespace tw::test
