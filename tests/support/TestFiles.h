#pragma once
// Small helpers for tests that touch files: fixtures from tests/data and a
// private temporary folder removed at the end of the test.
#include <filesystem>
#include <set>
#include <string>

namespace tw::test {

// Path of a fixture under tests/data (the folder comes from TW_TEST_DATA).
std::filesystem::path FixturePath(const std::string& relative);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// The names of what a folder holds, files and folders alike.
std::set<std::string> NamesIn(const std::filesystem::path& folder);

// Dates the file's last change a day back, as if an earlier run of the
// program had left it.
void MakeOld(const std::filesystem::path& path);

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tw::test
