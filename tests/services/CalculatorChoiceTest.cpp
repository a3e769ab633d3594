/*
 * Checks which calculator commands are tried and how a program name is looked up in a
 * colon-separated list of folders. The lookups use files made in temporary folders, so they do not
 * depend on what is installed.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "services/CalculatorChoice.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using ::testing::ElementsAre;

// Makes a small script that is never run: only its mode matters. The returned path is what a
// lookup should give.
std::string Program(const std::filesystem::path& path, bool executable) {
  std::filesystem::create_directories(path.parent_path());
  test::WriteBytes(path, "#!/bin/sh\n");
  ::chmod(path.c_str(), executable ? 0755 : 0644);
  return path.string();
}

TEST(CalculatorChoice, TheConfiguredProgramIsTheOnlyOneTried) {
  EXPECT_THAT(CalculatorCandidates("/opt/calc --big"), ElementsAre("/opt/calc --big"));
  const std::vector<std::string> desktop = CalculatorCandidates(nullptr);
  // An empty setting counts as none, just like null.
  EXPECT_EQ(CalculatorCandidates(""), desktop);
  ASSERT_FALSE(desktop.empty());
  EXPECT_EQ(desktop.front(), "gnome-calculator");
}

TEST(CalculatorChoice, TheFirstExecutableOnThePathIsFound) {
  test::TempDir dir;
  const std::filesystem::path a = dir / "a", b = dir / "b";
  // The file in the first folder is not executable, so the lookup must pass over it and go on to
  // the second.
  Program(a / "calc", false);
  const std::string found = Program(b / "calc", true);
  const std::string path = a.string() + ":" + b.string();
  EXPECT_EQ(FindProgram("calc", path), found);
  EXPECT_EQ(FindProgram("calc", a.string()), "");
  EXPECT_EQ(FindProgram("other", path), "");
  EXPECT_EQ(FindProgram("calc", ""), "");
  // A name that is itself a path needs no search list, and if it is not executable the list is not
  // tried either.
  EXPECT_EQ(FindProgram(found, ""), found);
  EXPECT_EQ(FindProgram((a / "calc").string(), path), "");
}

TEST(CalculatorChoice, AnEmptyPathEntryDoesNotMeanTheCurrentFolder) {
  test::TempDir dir;
  Program(dir / "calc", true);
  const auto here = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is put back before the temporary one is
  // removed. The checks between are EXPECTs, which do not leave the test early.
  std::filesystem::current_path(dir.path());
  EXPECT_EQ(FindProgram("calc", ":"), "");
  EXPECT_EQ(FindProgram("calc", "/nonexistent::"), "");
  std::filesystem::current_path(here);
}

}  // namespace
}  // namespace tw
