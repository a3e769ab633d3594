#pragma once
// Real file operations during which another run saves one file: just
// before the first new file of a save of it is made, that run's save puts
// an extra line end into it. So a save that read the file earlier meets a
// file changed on disc since.
#include <filesystem>
#include <string>

#include "base/FileOps.h"
#include "support/TestFiles.h"

namespace tw::test {

class AnotherRunSaves : public FileOps {
 public:
  explicit AnotherRunSaves(std::filesystem::path file) : file_(std::move(file)) {}

  // What the other run leaves in the file.
  std::string Theirs() const { return ReadBytes(file_) + (saved_ ? "" : "\r\n"); }

  int CreateExclusive(const std::filesystem::path& path, unsigned mode, int& fd) override {
    if (!saved_ && path.filename().string().find(file_.filename().string()) != std::string::npos) {
      saved_ = true;
      WriteBytes(file_, ReadBytes(file_) + "\r\n");
    }
    return FileOps::CreateExclusive(path, mode, fd);
  }

 private:
  std::filesystem::path file_;
  bool saved_ = false;
};

}  // namespace tw::test
