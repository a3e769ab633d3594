#pragma once
// The processes that run a given program, read from /proc: how the tests of
// the calculator see which processes exist without asking the launcher.
#include <filesystem>
#include <string>
#include <vector>

namespace tw::test {

inline std::vector<long long> RunningCopies(const std::filesystem::path& program) {
  namespace fs = std::filesystem;
  const fs::path wanted = fs::canonical(program);
  std::vector<long long> pids;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code error;
    const fs::path exe = fs::read_symlink(entry.path() / "exe", error);
    if (!error && exe == wanted) pids.push_back(std::stoll(name));
  }
  return pids;
}

}  // namespace tw::test
