#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "controls/OpenFileList.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

TEST(FolderFiles, MatchingFilesSortedWithoutRegardToCaseAndNoFolders) {
  test::TempDir dir;
  for (const char* name : {"b.ac7", "A.AC7", "c.ac6", "d.ac7x"}) test::WriteBytes(dir / name, "");
  fs::create_directory(dir / "folder.ac7");
  EXPECT_EQ(FolderFiles(dir.path(), "*.ac7"), (std::vector<std::string>{"A.AC7", "b.ac7"}));
  EXPECT_TRUE(FolderFiles(dir / "missing", "*.*").empty());
}

TEST(FilesFoundText, OneFileAndOthers) {
  EXPECT_EQ(FilesFoundText(0), "0 files");
  EXPECT_EQ(FilesFoundText(1), "1 file");
  EXPECT_EQ(FilesFoundText(12), "12 files");
}

// Descriptions come from a table; a name missing from it cannot be read.
class DescriptionStepTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.ac7", "b.ac7", "c.ac7", "d.ac7"}) test::WriteBytes(dir / name, "");
    list.Fill(dir.path(), "*.ac7");
  }
  std::string Read(const fs::path& path) {
    ++reads[path.filename().string()];
    auto it = texts.find(path.filename().string());
    return it == texts.end() ? "-" : it->second;
  }
  bool Step(int rowsBeforeEvent = 1000) {
    int visited = 0;
    return list.FillDescriptions([this](const fs::path& p) { return Read(p); },
                                 [&] { return ++visited >= rowsBeforeEvent; },
                                 [this](std::size_t row) { described.push_back(row); });
  }
  test::TempDir dir;
  TOpenFileList list;
  std::map<std::string, std::string> texts{{"a.ac7", "Alpha"}, {"c.ac7", ""}, {"d.ac7", "Delta"}};
  std::map<std::string, int> reads;
  std::vector<std::size_t> described;
};

TEST_F(DescriptionStepTest, GivesWayToEventsAndResumesWithTheRowsStillMissing) {
  EXPECT_FALSE(Step(2));  // two rows, then an event waits
  EXPECT_EQ(list.Rows()[0].Description, "Alpha");
  EXPECT_EQ(list.Rows()[3].Description, "-");
  EXPECT_TRUE(Step());
  EXPECT_EQ(list.Rows()[3].Description, "Delta");
  EXPECT_EQ(described, (std::vector<std::size_t>{0, 3}));
  // Row a was described at once, so the second step passed it over.
  EXPECT_EQ(reads["a.ac7"], 1);
  EXPECT_EQ(reads["b.ac7"], 2);
}

TEST_F(DescriptionStepTest, UnreadableAndEmptyStayDashAndAreNotReadAfterACompletePass) {
  EXPECT_TRUE(Step());
  EXPECT_EQ(list.Rows()[1].Description, "-");
  EXPECT_EQ(list.Rows()[2].Description, "-");
  EXPECT_TRUE(Step());
  EXPECT_EQ(reads["b.ac7"], 1);
  list.Fill(dir.path(), "*.ac7");  // a new list starts afresh
  EXPECT_FALSE(list.DescriptionsDone());
  EXPECT_EQ(list.Rows()[0].Description, "-");
}

TEST_F(DescriptionStepTest, EmptyListIsDoneAtOnce) {
  list.Fill(dir.path(), "*.zz9");
  EXPECT_TRUE(list.Rows().empty());
  EXPECT_TRUE(Step());
  EXPECT_TRUE(reads.empty());
}

TEST_F(DescriptionStepTest, EachStepReadsAtLeastOneNewRowWhileEventsKeepComing) {
  texts = {{"a.ac7", "A"}, {"b.ac7", "B"}, {"c.ac7", "C"}, {"d.ac7", "D"}};
  EXPECT_FALSE(Step(1));
  EXPECT_FALSE(Step(1));
  EXPECT_FALSE(Step(1));
  EXPECT_TRUE(Step(1));  // the last row ends the pass even with an event waiting
  EXPECT_EQ(described, (std::vector<std::size_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace tw
