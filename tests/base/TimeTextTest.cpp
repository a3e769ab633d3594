/*
 * Checks the conversions between HHMM numbers, typed text, "HH:MM" text and times of day. Bad
 * input has a fixed result per direction: empty text, 0, or the last second of the day.
 */
#include <gtest/gtest.h>

#include "base/TimeText.h"

namespace tw {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

const seconds kEndOfDay = hours(23) + minutes(59) + seconds(59);

TEST(TimeText, HHMMConversions) {
  EXPECT_EQ(HHMMToTimeText(930), "09:30");
  EXPECT_EQ(HHMMToTimeText(0), "00:00");
  EXPECT_EQ(HHMMToTimeText(2359), "23:59");
  EXPECT_EQ(HHMMToTimeText(2400), "");
  // Below 2400 but still refused, because its last two digits would be 60 minutes.
  EXPECT_EQ(HHMMToTimeText(960), "");
  EXPECT_EQ(HHMMToTimeText(-5), "");

  EXPECT_EQ(TimeTextToHHMM("09:30"), 930);
  // Unreadable text gives 0, which is also the number for midnight.
  EXPECT_EQ(TimeTextToHHMM("xx:30"), 0);
  EXPECT_EQ(TimeTextToHHMM("09:yy"), 0);
  EXPECT_EQ(TimeTextToHHMM(""), 0);
}

TEST(TimeText, TypedTimes) {
  struct Case {
    const char* typed;
    const char* time;
  };
  // One or two digits alone are hours; with three or four, the last two are minutes. A dot works
  // like a colon.
  const Case cases[] = {
      {"930", "09:30"},  {"9.30", "09:30"},  {" 9:5 ", "09:05"}, {"9", "09:00"}, {"17", "17:00"},
      {"1745", "17:45"}, {"24.00", "24:00"}, {"24", "24:00"},    {"24:30", ""},  {"25", ""},
      {"9:60", ""},      {"9:", ""},         {"", ""},           {"   ", ""},    {"ab", ""},
      {"9:xx", ""},      {"-1:00", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTimeText(c.typed), c.time) << '"' << c.typed << '"';
}

TEST(TimeText, TimesOfDay) {
  EXPECT_EQ(TimeTextToDateTime("09:30"), hours(9) + minutes(30));
  EXPECT_EQ(TimeTextToDateTime(" 09:30 "), hours(9) + minutes(30));
  // Minutes out of range are clamped to 0..59, not refused.
  EXPECT_EQ(TimeTextToDateTime("09:75"), hours(9) + minutes(59));
  EXPECT_EQ(TimeTextToDateTime("09:-5"), hours(9));
  EXPECT_EQ(TimeTextToDateTime("24:00"), kEndOfDay);
  EXPECT_EQ(TimeTextToDateTime("ab:cd"), kEndOfDay);

  EXPECT_EQ(DateTimeToTimeText(kEndOfDay), "24:00");
  EXPECT_EQ(DateTimeToTimeText(hours(9) + minutes(30) + seconds(45)), "09:30");
  // Whole days are dropped, so 81:30 hours gives 09:30.
  EXPECT_EQ(DateTimeToTimeText(hours(24 * 3) + hours(9) + minutes(30)), "09:30");
  EXPECT_EQ(DateTimeToTimeText(TimeTextToDateTime("24:00")), "24:00");
}

}  // namespace
}  // namespace tw
