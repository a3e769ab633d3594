#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"
#include "download/DaysToUpdate.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using Names = std::vector<std::string>;

// Five days' files of 11 to 15 March 2013, a file whose name is no date
// and one of another kind.
class DaysToUpdateTest : public ::testing::Test {
 protected:
  DaysToUpdateTest() {
    for (const char* name : {"11032013.csv", "12032013.csv", "13032013.csv", "14032013.csv",
                             "15032013.csv", "notes.csv", "16032013.txt"})
      test::WriteBytes(dir / name, "x");
    model.Folder = dir.path().string();
    model.FileMask = "*.csv";
    model.DateStyle = 3;
    model.ReferenceName = "13032013";
  }

  test::TempDir dir;
  ScriptedUiPort ui;
  TDaysToUpdateModel model;
};

TEST_F(DaysToUpdateTest, TheRangeStartsAfterTheListsDateAndEndsAtTheNewest) {
  struct Case {
    const char* reference;
    int first;
    Names files;
  };
  const Case cases[] = {
      {"13032013", 1, {"14032013.csv", "15032013.csv"}},
      // A list never loaded: every day.
      {"", 4, {"11032013.csv", "12032013.csv", "13032013.csv", "14032013.csv", "15032013.csv"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    model.ReferenceName = c.reference;
    model.Show();
    EXPECT_EQ(model.Listed(), (Names{"15032013.csv", "14032013.csv", "13032013.csv", "12032013.csv",
                                     "11032013.csv"}));
    EXPECT_EQ(model.Available, 5);
    EXPECT_EQ(model.LastFileName, "15032013.csv");
    EXPECT_EQ(model.FirstIndex(), c.first);
    EXPECT_EQ(model.Days, static_cast<int>(c.files.size()));
    ASSERT_TRUE(model.Accept());
    EXPECT_EQ(model.Files, c.files);
  }
}

TEST_F(DaysToUpdateTest, TheFirstFileNeverComesAfterTheLast) {
  model.Show();
  model.ChooseLast(2);
  EXPECT_EQ(model.LastFileName, "13032013.csv");
  EXPECT_EQ(model.FirstIndex(), 2);
  EXPECT_EQ(model.Days, 1);
  model.ChooseFirst(0);
  EXPECT_EQ(model.FirstIndex(), 2);
  model.ChooseFirst(4);
  EXPECT_EQ(model.Days, 3);
  model.SetDays(2);
  EXPECT_EQ(model.FirstIndex(), 3);
  ASSERT_TRUE(model.Accept());
  EXPECT_EQ(model.Files, (Names{"12032013.csv", "13032013.csv"}));
}

TEST_F(DaysToUpdateTest, OkWarnsWithoutFilesOrWithoutAFirstFile) {
  model.Show();
  model.ChooseLast(2);
  model.SetDays(4);  // beyond the oldest file
  EXPECT_EQ(model.FirstIndex(), -1);
  EXPECT_FALSE(model.Accept());
  model.Fill((dir / "empty").string(), "*.csv");
  EXPECT_FALSE(model.Accept());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].heading, "Incomplete Information");
  EXPECT_EQ(ui.messages[1].heading, "No Data Files");
}

TEST_F(DaysToUpdateTest, ListingWithoutTheDialog) {
  model.ListAllFiles(3);
  // The oldest file is the last position, so only it is listed.
  EXPECT_EQ(model.Files, (Names{"11032013.csv"}));
  model.ListFiles(1, 3);
  EXPECT_EQ(model.Files, (Names{"13032013.csv", "14032013.csv", "15032013.csv"}));
  const struct {
    const char* listDate;
    bool sameDay;
    Names files;
    int skipped;
  } cases[] = {
      {"13Mar13", false, {"14032013.csv", "15032013.csv"}, 3},
      {"13Mar13", true, {"13032013.csv", "14032013.csv", "15032013.csv"}, 2},
      {"???????",
       false,
       {"11032013.csv", "12032013.csv", "13032013.csv", "14032013.csv", "15032013.csv"},
       0},
  };
  for (const auto& c : cases) {
    int skipped = -1;
    EXPECT_EQ(model.ListedAfter(c.listDate, c.sameDay, skipped), c.files) << c.listDate;
    EXPECT_EQ(skipped, c.skipped) << c.listDate;
  }
  model.DatedOnly = false;
  model.ListAllFiles(1);
  EXPECT_EQ(model.Listed().back(), "notes.csv");
}

}  // namespace
}  // namespace tw
