#pragma once
// Real file operations during which another run writes one file: just
// before the first new file of a save of it is made, that run's write is
// done. So a save that read the file earlier meets a file changed on disc
// since.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "base/FileOps.h"
#include "support/TestFiles.h"

namespace tw::test {

class AnotherRunWrites : public FileOps {
 public:
  // write is the other run's, done through these same operations.
  AnotherRunWrites(std::filesystem::path file, std::function<void()> write)
      : file_(std::move(file)), write_(std::move(write)) {}

  bool Written() const { return written_; }

  int CreateExclusive(const std::filesystem::path& path, unsigned mode, int& fd) override {
    if (!written_ &&
        path.filename().string().find(file_.filename().string()) != std::string::npos) {
      written_ = true;
      write_();
    }
    return FileOps::CreateExclusive(path, mode, fd);
  }

 private:
  std::filesystem::path file_;
  std::function<void()> write_;
  bool written_ = false;
};

// The other run's save puts an extra line end into the file.
class AnotherRunSaves : public AnotherRunWrites {
 public:
  explicit AnotherRunSaves(const std::filesystem::path& file)
      : AnotherRunWrites(file, [file] { WriteBytes(file, ReadBytes(file) + "\r\n"); }),
        file_(file) {}

  // What the other run leaves in the file.
  std::string Theirs() const { return ReadBytes(file_) + (Written() ? "" : "\r\n"); }

 private:
  std::filesystem::path file_;
};

}  // namespace tw::test
