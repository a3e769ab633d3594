/*
 * Checks which daily files a download list offers, which it preselects and what accepting it hands
 * on. The fixture fixes the clock, puts one file in a temporary folder and fills the model, so
 * each test starts from the same three rows. The tests then change the selection and read back the
 * flag, the counts and the accepted names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/ScriptedUiPort.h"
#include "download/LoadDays.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using Names = std::vector<std::string>;

// Tuesday 19 March 2013 at 19:00, with files ready from 18:30 the next
// day: Monday's, Friday's and Thursday's files are offered.
class LoadDaysTest : public ::testing::Test {
 protected:
  LoadDaysTest() {
    SetClock([] { return MakeLocalTime(2013, 3, 19, 19, 0); });
    model.DaysAvailable = 3;
    model.DayReady = 1;
    model.TimeReady = 18h + 30min;
    model.Folder = dir.path().string();
    // Must exist before Fill, which leaves the row of a file already in the folder unchosen.
    test::WriteBytes(dir / "15032013.csv", "x");
    model.Fill();
  }
  // The clock set here outlives the fixture, so it is reset for later tests.
  ~LoadDaysTest() override { SetClock({}); }

  std::vector<bool> Choice() const {
    std::vector<bool> chosen;
    for (int i = 0; i < model.Count(); ++i) chosen.push_back(model.Selected(i));
    return chosen;
  }

  test::TempDir dir;
  ScriptedUiPort ui;
  TLoadDaysModel model;
};

TEST_F(LoadDaysTest, TheDaysNotYetDownloadedAreChosen) {
  EXPECT_EQ(model.Names(), (Names{"18032013.csv", "15032013.csv", "14032013.csv"}));
  EXPECT_THAT(Choice(), ElementsAre(true, false, true));
  EXPECT_TRUE(model.LoadAll());
  EXPECT_EQ(model.TotalDays(), 3);
  EXPECT_EQ(model.ThisDownload(), 2);
  EXPECT_EQ(model.AlreadyDownloaded(), 1);
}

TEST_F(LoadDaysTest, LoadAllIsCheckedExactlyWhileTheMissingDaysAreChosen) {
  model.Select(1, true);
  EXPECT_FALSE(model.LoadAll());
  model.Select(1, false);
  EXPECT_TRUE(model.LoadAll());
  model.SelectAll();
  EXPECT_FALSE(model.LoadAll());
  EXPECT_EQ(model.ThisDownload(), 3);
  // Clearing the flag leaves the choice alone; setting it drops row 1 again.
  model.SetLoadAll(false);
  EXPECT_EQ(model.ThisDownload(), 3);
  model.SetLoadAll(true);
  EXPECT_THAT(Choice(), ElementsAre(true, false, true));
}

TEST_F(LoadDaysTest, OkHandsOnTheChosenDaysNewestFirstAndNeedsOne) {
  // Row 1 starts unchosen, so clearing rows 0 and 2 leaves nothing to accept.
  model.Select(0, false);
  model.Select(2, false);
  EXPECT_FALSE(model.Accept());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Select Date");
  model.SelectAll();
  ASSERT_TRUE(model.Accept());
  EXPECT_EQ(model.Files, (Names{"18032013.csv", "15032013.csv", "14032013.csv"}));
}

}  // namespace
}  // namespace tw
