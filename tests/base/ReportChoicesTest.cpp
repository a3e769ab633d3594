/*
 * Checks the texts that fill the report choice lists and captions, and the starting values of the
 * report dialog. Each test calls the function under test and compares what it fills or returns;
 * the dialog test also fixes the clock, because the tax year it expects depends on today's date.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/DateSerial.h"
#include "base/ReportChoices.h"

namespace tw {
namespace {

using List = std::vector<std::string>;

TEST(ReportChoices, DetailLevels) {
  // The entry left in the list shows that a fill replaces what is there and does not add to it.
  List list = {"old"};
  FillDetailChoicesPE(list);
  EXPECT_EQ(list, (List{"Normal", "Detailed", "PE and Yields"}));
  FillDetailChoicesExtended(list);
  EXPECT_EQ(list, (List{"Normal", "Detailed", "Extended"}));
  FillDetailChoices(list, 0);
  EXPECT_EQ(list, (List{"Normal", "Detailed", "Extended"}));
}

TEST(ReportChoices, PeriodCaption) {
  struct Case {
    int mode;
    const char* caption;
  };
  const Case cases[] = {
      {PeriodAll, "All Entries"},
      {PeriodRange, "06Apr13 - 05Apr14"},
      {PeriodTaxYear, "Tax year (06Apr13 - 05Apr14)"},
      {0, "unchanged"},
      {4, "unchanged"},
  };
  for (const Case& c : cases) {
    std::string caption = "unchanged";
    // The end date carries three extra characters: "05Apr14xyz" must come out as "05Apr14". Modes
    // 0 and 4 name no period, so the caption passed in has to survive.
    FormatPeriodCaption("06Apr13", "05Apr14xyz", c.mode, caption);
    EXPECT_EQ(caption, c.caption) << c.mode;
  }
}

TEST(ReportChoices, SpecifyDialogStartValues) {
  // 1 June 2013 lies in the tax year from 06Apr13 to 05Apr14, which gives the dates expected
  // below.
  SetClock([] { return MakeLocalTime(2013, 6, 1); });
  const TReportSpecStart start = ReportSpecStart();
  SetClock(nullptr);
  EXPECT_EQ(start.Selection, "All Entries");
  EXPECT_EQ(start.FromText, "01Jan50");
  EXPECT_EQ(start.ToText, "31Dec49");
  EXPECT_EQ(start.FromSerial, 0);
  EXPECT_EQ(start.ToSerial, 99999);
  EXPECT_EQ(start.TaxYearIndex, 0);
  EXPECT_EQ(start.TaxFromText, "06Apr13");
  EXPECT_EQ(start.TaxToText, "05Apr14");
  EXPECT_EQ(start.TaxFromSerial, DateTextToSerial("06Apr13"));
  EXPECT_EQ(start.TaxToSerial, DateTextToSerial("05Apr14"));
  EXPECT_EQ(start.CGTRules, 1);
}

}  // namespace
}  // namespace tw
