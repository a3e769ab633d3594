#pragma once
// What every benchmark program shares: a private folder for the run, into
// which the program's documents, settings and cache folders point so that
// nothing of the user's is read or written; and the raw baseline of every file
// measurement, the physical work alone.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace tw::bench {

class TBenchFolder {
 public:
  TBenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tw6-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    setenv("TW6_DOCUMENTS_DIR", (path_ / "documents").c_str(), 1);
    setenv("TW6_CONFIG_DIR", (path_ / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (path_ / "cache").c_str(), 1);
  }
  ~TBenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TBenchFolder(const TBenchFolder&) = delete;
  TBenchFolder& operator=(const TBenchFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The folder of the whole run, made before anything reads the folders.
inline const TBenchFolder& Folder() {
  static const TBenchFolder folder;
  return folder;
}

// The raw read: the file's bytes by read(2) into a new buffer of the file's
// size, not cleared first. Returns the bytes read; 0 when the file cannot
// be read.
inline std::size_t ReadRaw(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat info {};
  std::size_t done = 0;
  if (fstat(fd, &info) == 0) {
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    std::unique_ptr<char[]> buffer(new char[size]);
    while (done < size) {
      const ssize_t got = read(fd, buffer.get() + done, size - done);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
  }
  close(fd);
  return done;
}

// A sample data file copied into the run's folder, so that it is read as
// the run's other files are; empty when the samples are not where the
// build was told they are (TW_SAMPLES_DIR).
inline std::filesystem::path SampleCopy(const std::filesystem::path& samples,
                                        const std::string& name) {
  const std::filesystem::path copy = Folder() / ("sample-" + name);
  std::error_code failed;
  if (!std::filesystem::exists(copy)) std::filesystem::copy_file(samples / name, copy, failed);
  return failed ? std::filesystem::path() : copy;
}

}  // namespace tw::bench
