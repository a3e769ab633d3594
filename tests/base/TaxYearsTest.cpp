/*
 * Checks the tax year arithmetic, in which a year starts on 6 April, and the list of years offered
 * for choice. The list starts from the build's year and reaches at least the year after today's,
 * so the tests set both the clock and the build information, which are shared state and have to be
 * put back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Edition.h"
#include "base/TaxYears.h"

namespace tw {
namespace {

class TaxYearsTest : public ::testing::Test {
 protected:
  void Today(int y, int m, int d) {
    SetClock([=] { return MakeLocalTime(y, m, d, 12); });
  }
  // Runs after failed tests too, so no test's date leaks into the next.
  void TearDown() override { SetClock(nullptr); }
};

TEST_F(TaxYearsTest, TaxYearOfDate) {
  struct Case {
    int y, m, d, taxYear;
  };
  const Case cases[] = {
      {2020, 4, 5, 2019}, {2020, 4, 6, 2020},  {2020, 1, 1, 2019},   {2013, 4, 5, 2012},
      {2013, 4, 6, 2013}, {2020, 3, 31, 2019}, {2020, 12, 31, 2020},
  };
  for (const Case& c : cases) {
    // One minute before midnight shows that the whole of 5 April still belongs to the old year.
    EXPECT_EQ(TaxYearOfDate(MakeLocalTime(c.y, c.m, c.d, 23, 59)), c.taxYear)
        << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST_F(TaxYearsTest, ListHoldsTwelveYearsFromTheBuild) {
  Today(2014, 6, 1);
  // The old entry must go: filling replaces the list rather than adding to it.
  std::vector<std::string> list = {"left over"};
  FillTaxYearList(list);
  ASSERT_EQ(list.size(), 12u);
  EXPECT_EQ(list.front(), "2013/14");
  EXPECT_EQ(list.back(), "2024/25");
  EXPECT_EQ(TaxYearIndexNow(), 1);
  EXPECT_EQ(TaxYearStartText(), "06Apr14");
  EXPECT_EQ(TaxYearEndText(), "05Apr15");

  // A date before the first listed year gives index 0, not a negative one.
  Today(2010, 1, 1);
  EXPECT_EQ(TaxYearIndexNow(), 0);
  FillTaxYearList(list);
  EXPECT_EQ(list.size(), 12u);
}

TEST_F(TaxYearsTest, ListRunsOnToTheYearAfterToday) {
  Today(2026, 12, 14);
  std::vector<std::string> list;
  FillTaxYearList(list);
  EXPECT_EQ(list.back(), "2027/28");
  EXPECT_EQ(list[TaxYearIndexNow()], "2026/27");
  EXPECT_EQ(TaxYearStartText(), "06Apr26");
  EXPECT_EQ(TaxYearEndText(), "05Apr27");

  Today(2030, 5, 10);
  FillTaxYearList(list);
  EXPECT_EQ(list[TaxYearIndexNow()], "2030/31");
  // Counted from 2013/14 at index 0: 2030 - 2013 = 17.
  EXPECT_EQ(TaxYearIndexNow(), 17);

  Today(2099, 12, 31);
  FillTaxYearList(list);
  EXPECT_EQ(list.back(), "2100/01");
}

TEST_F(TaxYearsTest, ListStartsFromTheBuildInForce) {
  Today(2014, 6, 1);
  SetBuildInfo(2020, "2004");
  std::vector<std::string> list;
  FillTaxYearList(list);
  // Restored before the checks, so that a failing one can't leave the 2020 build in force.
  SetBuildInfo(kBuildYear, kBuildCode);
  EXPECT_EQ(list.front(), "2014/15");
  EXPECT_EQ(list.size(), 12u);
}

TEST_F(TaxYearsTest, CGTRuleSetOfThisBuildsYears) {
  Today(2013, 6, 1);
  EXPECT_EQ(CGTRuleSet(), 1);
  Today(2000, 6, 1);  // before the list: its first year, ending 2014
  EXPECT_EQ(CGTRuleSet(), 1);
}

}  // namespace
}  // namespace tw
