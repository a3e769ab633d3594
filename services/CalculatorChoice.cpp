/*
 * Finds a calculator in two steps: CalculatorCandidates gives the names to try in order of
 * preference, and FindProgram turns one name into the path of an executable file or an empty
 * string.
 */
#include "services/CalculatorChoice.h"

#include <unistd.h>

#include <filesystem>

namespace tw {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDesktopCalculators[] = {
    "gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc",
};

// Folders usually carry the execute permission too, hence the test for a regular file. The
// error_code form reports an unreadable path as false instead of throwing.
bool IsExecutableFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::vector<std::string> CalculatorCandidates(const char* configured) {
  // A variable set to an empty text counts as not set.
  if (configured && *configured) return {configured};
  return {std::begin(kDesktopCalculators), std::end(kDesktopCalculators)};
}

std::string FindProgram(const std::string& name, std::string_view pathList) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
  std::size_t start = 0;
  while (start < pathList.size()) {
    std::size_t end = pathList.find(':', start);
    if (end == std::string_view::npos) end = pathList.size();
    const std::string_view folder = pathList.substr(start, end - start);
    if (!folder.empty()) {
      const fs::path candidate = fs::path(std::string(folder)) / name;
      if (IsExecutableFile(candidate)) return candidate.string();
    }
    // Steps over the colon; after the last entry start is size + 1, which ends the loop.
    start = end + 1;
  }
  return {};
}

}  // namespace tw
