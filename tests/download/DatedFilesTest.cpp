#include <gtest/gtest.h>

#include "download/DatedFiles.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using Names = std::vector<std::string>;

TEST(DatedFiles, OnlyFilesNamedByADateAreListedNewestFirst) {
  test::TempDir dir;
  for (const char* name :
       {"15032013.csv", "14032013.CSV", "notes.csv", "13032013.txt", "18032013.csv", "1503201.csv"})
    test::WriteBytes(dir / name, "x");
  std::filesystem::create_directory(dir / "19032013.csv");
  const Names files = ListDatedFiles(dir.path(), "csv", 3);
  EXPECT_EQ(files, (Names{"18032013.csv", "15032013.csv", "14032013.CSV"}));
  EXPECT_EQ(NextDateIndex(files, "14032013"), 1u);
  EXPECT_EQ(NextDateIndex(files, "15032013"), 0u);
  EXPECT_EQ(NextDateIndex(files, "20032013"), 0u);
  EXPECT_EQ(NextDateIndex(files, "01012013"), 2u);
  EXPECT_EQ(NextDateIndex({}, "01012013"), 0u);
  EXPECT_TRUE(ListDatedFiles(dir / "missing", "csv", 3).empty());
}

TEST(DatedFiles, ARangeOfFilesEndsAtTheChosenLastFile) {
  const Names five = {"5", "4", "3", "2", "1"};  // newest first
  const struct {
    int last, n;
    Names files;
  } cases[] = {
      {1, 3, {"3", "4", "5"}}, {5, 1, {"1"}}, {4, 5, {"1", "2"}}, {1, 0, {}}, {9, 2, {"1"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ListFiles(five, c.last, c.n), c.files) << c.last << ", " << c.n;
  EXPECT_TRUE(ListFiles({}, 1, 3).empty());
}

}  // namespace
}  // namespace tw
