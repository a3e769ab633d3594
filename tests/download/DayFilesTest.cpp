#include <gtest/gtest.h>

#include "base/Clock.h"
#include "download/DayFiles.h"

namespace tw {
namespace {

using namespace std::chrono_literals;

// The program's clock fixed at a time for one test.
class FixedClock {
 public:
  explicit FixedClock(LocalTime at) {
    SetClock([at] { return at; });
  }
  ~FixedClock() { SetClock({}); }
};

// 19 March 2013 was a Tuesday.
const LocalTime kTuesdayEvening = MakeLocalTime(2013, 3, 19, 19, 0);
const LocalTime kMondayMorning = MakeLocalTime(2013, 3, 18, 9, 0);

TDayFiles ThreeDaysReadyAt1830() {
  TDayFiles files;
  files.DaysAvailable = 3;
  files.DayReady = 1;
  files.TimeReady = 18h + 30min;
  files.DateStyle = 3;
  files.Extension = "csv";
  return files;
}

TEST(DayFiles, TheDaysOfferedFollowTheClockAndTheTimeFilesAreReady) {
  const struct {
    LocalTime now;
    std::vector<std::string> names;
    std::string latest;
    std::string dayText;
  } cases[] = {
      {kTuesdayEvening,
       {"18032013.csv", "15032013.csv", "14032013.csv"},
       "18032013.csv",
       "18Mar13"},
      {kMondayMorning, {"15032013.csv", "14032013.csv", "13032013.csv"}, "15032013.csv", "16Mar13"},
      // Exactly at the time the file is ready is not yet past it.
      {MakeLocalTime(2013, 3, 19, 18, 30),
       {"15032013.csv", "14032013.csv", "13032013.csv"},
       "15032013.csv",
       "17Mar13"},
  };
  for (const auto& c : cases) {
    FixedClock clock(c.now);
    const TDayFiles files = ThreeDaysReadyAt1830();
    EXPECT_EQ(files.DayNames(), c.names);
    EXPECT_EQ(files.LatestDayFileName(), c.latest);
    EXPECT_EQ(files.GetDayText(1), c.dayText);
  }
}

TEST(DayFiles, DaysAfterAListDateComeOldestFirst) {
  FixedClock clock(kTuesdayEvening);
  TDayFiles files = ThreeDaysReadyAt1830();
  EXPECT_EQ(files.ListDaysAfter("14Mar13", 1),
            (std::vector<std::string>{"15032013.csv", "18032013.csv"}));
  EXPECT_EQ(files.ListDaysAfter("", 1),
            (std::vector<std::string>{"14032013.csv", "15032013.csv", "18032013.csv"}));
  EXPECT_TRUE(files.ListDaysAfter("18Mar13", 1).empty());
  // Weekly: the Friday before each Saturday, one for every seven days.
  files.DaysAvailable = 20;
  EXPECT_EQ(files.ListDaysAfter("", 7),
            (std::vector<std::string>{"01032013.csv", "08032013.csv", "15032013.csv"}));
  EXPECT_EQ(files.ListDaysAfter("08Mar13", 7), (std::vector<std::string>{"15032013.csv"}));
  EXPECT_TRUE(files.ListDaysAfter("16Mar13", 7).empty());
  EXPECT_EQ(files.ListDaysAfter("", 3).size(), 20u);
}

TEST(DayFiles, EachDateStyleNamesTheDay) {
  const Day friday{std::chrono::year(2013) / 3 / 15};
  const char* stems[] = {"", "150313", "1503113", "15032013", "130315", "1130315", "20130315"};
  for (int style = 0; style <= 6; ++style) {
    EXPECT_EQ(DayFileStem(friday, style), stems[style]) << "style " << style;
    EXPECT_EQ(ExpectedFileName("15Mar13", style), stems[style]) << "style " << style;
  }
  EXPECT_EQ(ExpectedFileName("???????", 3), "");
  FixedClock clock(kTuesdayEvening);
  TDayFiles files = ThreeDaysReadyAt1830();
  files.DateStyle = 0;
  EXPECT_EQ(files.LatestDayFileName(), "");
}

}  // namespace
}  // namespace tw
