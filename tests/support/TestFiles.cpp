/*
 * Gives tests byte-exact file reading and writing, fixture paths, folder listings, aged files and
 * a private folder. Reading, writing and making the folder throw std::runtime_error on failure, so
 * a test stops at the step that broke rather than at a later comparison.
 */
#include "support/TestFiles.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tw::test {

std::filesystem::path FixturePath(const std::string& relative) {
  const char* root = std::getenv("TW_TEST_DATA");
  std::filesystem::path base = root ? root : TW_SOURCE_TESTS_DATA;
  return base / relative;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream out;
  // An empty file inserts nothing and sets out's failbit, yet str() still returns an empty string.
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

void MakeOld(const std::filesystem::path& path) {
  std::filesystem::last_write_time(
      path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tw6-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern must be writable and afterwards holds the
  // real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tw::test
