#pragma once
// Real file operations that fail on demand, for tests of write paths under
// I/O failures. Every fallible call is numbered from 0 in the order made;
// from call failFrom on, calls fail with `error` (for failCount calls, or
// for good with failCount < 0: the process "dies" there and nothing it
// does afterwards reaches the disc). Writes may also be cut short and the
// free space made up.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/FileOps.h"

namespace tw::test {

class FaultyFileOps : public FileOps {
 public:
  int failFrom = -1;
  int failCount = 1;
  int error = EIO;
  std::size_t writeLimit = SIZE_MAX;
  std::optional<std::uintmax_t> freeSpace;
  // The name of every fallible call made, in order.
  std::vector<std::string> calls;

  int CreateExclusive(const std::filesystem::path& path, unsigned mode, int& fd) override {
    return Fails("create") ? error : FileOps::CreateExclusive(path, mode, fd);
  }
  int OpenForReading(const std::filesystem::path& path, int& fd) override {
    return Fails("open") ? error : FileOps::OpenForReading(path, fd);
  }
  int Write(int fd, const char* data, std::size_t size, std::size_t& done) override {
    return Fails("write") ? error : FileOps::Write(fd, data, std::min(size, writeLimit), done);
  }
  int Read(int fd, char* data, std::size_t size, std::size_t& done) override {
    return Fails("read") ? error : FileOps::Read(fd, data, size, done);
  }
  int Sync(int fd) override { return Fails("sync") ? error : FileOps::Sync(fd); }
  // The descriptor is released whatever the outcome, as the real call does.
  int Close(int fd) override {
    const int result = FileOps::Close(fd);
    return Fails("close") ? error : result;
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Fails("rename") ? error : FileOps::Rename(from, to);
  }
  int Remove(const std::filesystem::path& path) override {
    return Fails("remove") ? error : FileOps::Remove(path);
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
    return failFrom >= 0 && n >= failFrom && (failCount < 0 || n < failFrom + failCount);
  }
  bool Fails(const char* name) {
    calls.push_back(name);
    return IsFailing(static_cast<int>(calls.size()) - 1);
  }
};

}  // namespace tw::test
