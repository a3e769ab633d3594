#pragma once
// Real file operations that count the bytes read, for tests that a reader
// takes no more of a file than it needs.
#include <cstddef>

#include "base/FileOps.h"

namespace tw::test {

class CountingFileOps : public FileOps {
 public:
  int Read(int fd, char* data, std::size_t size, std::size_t& done) override {
    const int error = FileOps::Read(fd, data, size, done);
    bytesRead += done;
    return error;
  }
  std::size_t bytesRead = 0;
};

}  // namespace tw::test
