#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/DateRun.h"
#include "base/DateSerial.h"

namespace tw {
namespace {

TEST(DateRun, EverySerialIsTheDateTextsOwn) {
  // Runs of dates as files hold them (the same day again, the next day, a
  // new month or year) broken by texts that are no dates, in one month
  // too: a day of "00", "0x" or "x5", or other month letters.
  const char* dates[] = {"05Apr13", "05Apr13", "06Apr13", "30Apr13", "01May13", "31Dec99",
                         "01Jan00", "00Jan00", "02Jan00", "0xJan00", "03Jan00", "x5Jan00",
                         "04Jan00", "04Jam00", "04Jan00", "29Feb12", "01Mar12", "01Mar12",
                         "-1Mar12", "09Mar12", "       ", "10Mar12"};
  TDateRun run;
  for (const char* date : dates) ASSERT_EQ(run.SerialOf(date), DateTextToSerial(date)) << date;

  // A random walk over days, months and damaged texts.
  std::mt19937_64 random(6);
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                          "Aug", "Sep", "Oct", "Nov", "Dec", "Xyz"};
  const char digits[] = "0123456789x";
  std::string date = "01Jan05";
  for (int i = 0; i < 100000; ++i) {
    date[0] = digits[random() % (i % 50 == 0 ? 11 : 4)];
    date[1] = digits[random() % (i % 70 == 0 ? 11 : 10)];
    if (random() % 20 == 0) date.replace(2, 3, months[random() % 13]);
    if (random() % 100 == 0) date[5 + random() % 2] = digits[random() % 11];
    ASSERT_EQ(run.SerialOf(date.c_str()), DateTextToSerial(date)) << date << " at " << i;
  }
}

}  // namespace
}  // namespace tw
