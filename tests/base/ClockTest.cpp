/*
 * Checks the texts made from the clock, from given times and from a file's last write time. The
 * fixture pins the clock to a chosen local time, and its teardown puts the system clock back so
 * that no pinned day reaches the next test.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  void At(int y, int m, int d) {
    SetClock([=] { return MakeLocalTime(y, m, d, 10, 30); });
  }
  void TearDown() override { SetClock(nullptr); }
};

TEST_F(ClockTest, TodayYesterdayAndYearFollowTheClock) {
  At(2012, 3, 1);
  EXPECT_EQ(TodayText(), "01Mar12");
  EXPECT_EQ(YesterdayText(), "29Feb12");
  EXPECT_EQ(CurrentYearText(), "2012");
  At(2000, 1, 1);
  EXPECT_EQ(YesterdayText(), "31Dec99");
}

// Two year digits can name only one century, here 1950 to 2049; a time outside it gives an empty
// text.
TEST_F(ClockTest, DatesOutsideTheWindowHaveNoText) {
  EXPECT_EQ(DateTimeToDateText(MakeLocalTime(1950, 1, 1)), "01Jan50");
  EXPECT_EQ(DateTimeToDateText(MakeLocalTime(2049, 12, 31, 23, 59, 59)), "31Dec49");
  EXPECT_EQ(DateTimeToDateText(MakeLocalTime(1949, 12, 31)), "");
  EXPECT_EQ(DateTimeToDateText(MakeLocalTime(2050, 1, 1)), "");
}

TEST_F(ClockTest, SystemClockIsBackAfterReset) {
  SetClock(nullptr);
  EXPECT_EQ(TodayText().size(), 7u);
}

TEST_F(ClockTest, FileDate) {
  test::TempDir dir;
  const auto file = dir / "prices.csv";
  test::WriteBytes(file, "x");
  // 400 days back, the file's date cannot pass for today's. The expected day is worked out in
  // local time.
  const auto when = std::chrono::file_clock::now() - std::chrono::days(400);
  std::filesystem::last_write_time(file, when);
  const auto local = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(
          std::chrono::file_clock::to_sys(when)));
  std::tm tm{};
  localtime_r(&local, &tm);
  EXPECT_EQ(FileDateText(file),
            DateTimeToDateText(MakeLocalTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday)));
  EXPECT_EQ(FileDateText(dir / "missing.csv"), "");
}

}  // namespace
}  // namespace tw
