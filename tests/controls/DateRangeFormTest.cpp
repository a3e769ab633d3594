// The period controls shared by the Specify dialogs.
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/ReportChoices.h"
#include "base/ScriptedUiPort.h"
#include "controls/DateRangeForm.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

// Pins today to 10 February 2014, because the tax year list depends on it: that day falls in
// 2013/14, the list's first entry. The empty clock in TearDown ends the override, so later tests
// are not held at that day.
class DateRangeFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock([] { return MakeLocalTime(2014, 2, 10, 9, 0); });
  }
  void TearDown() override { SetClock({}); }

  test::ProgramStateGuard state_;
  ScriptedUiPort ui_;
};

TEST_F(DateRangeFormTest, AnEmptiedNonDateOrCrossingLimitPutsThePreviousTextBack) {
  TDateRangeForm form(PresetReportPeriod());
  form.SelectRange();
  ASSERT_TRUE(form.LeaveFrom(" 1/3/13 "));
  ASSERT_TRUE(form.LeaveTo("31mar13"));
  struct Case {
    bool from;
    const char* typed;
    int beeps;
  };
  // Each refusal leaves 01Mar13 to 31Mar13 standing, so the cases can share one form. Text that is
  // no date beeps; an emptied field or a crossing date goes back silently. 01Apr13 is one day past
  // the end and 28Feb13 one day before the start.
  const Case refused[] = {{true, "", 0},       {false, "   ", 0},    {true, "no date", 1},
                          {false, "31x13", 1}, {true, "01Apr13", 0}, {false, "28Feb13", 0}};
  for (const Case& c : refused) {
    // The port's count runs on over the cases, so each one compares the difference.
    const int before = ui_.beeps;
    EXPECT_FALSE(c.from ? form.LeaveFrom(c.typed) : form.LeaveTo(c.typed)) << c.typed;
    EXPECT_EQ(ui_.beeps - before, c.beeps) << c.typed;
    EXPECT_EQ(form.Period().DateFromText, "01Mar13") << c.typed;
    EXPECT_EQ(form.Period().DateToText, "31Mar13") << c.typed;
  }
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(DateRangeFormTest, TaxYearsAllDatesAndTheSerialsStoredAtOk) {
  TReportPeriod stored = PresetReportPeriod();
  stored.DateMode = PeriodTaxYear;
  stored.TaxYearIndex = 1;
  TDateRangeForm form(stored);  // opened in tax-year mode: that year's texts
  EXPECT_EQ(form.TaxYearList().at(0), "2013/14");
  EXPECT_EQ(form.Period().DateFromText, "06Apr14");
  EXPECT_EQ(form.Period().DateToText, "05Apr15");
  form.SelectTaxYear(0);
  const TReportPeriod year = form.Confirmed();
  // 6 April 2013 to 5 April 2014 is 365 days with both ends counted, hence a difference of 364.
  EXPECT_EQ(year.DateToSerial - year.DateFromSerial, 364);
  EXPECT_EQ(PeriodCaption(year), "Tax year (06Apr13 - 05Apr14)");
  form.SelectTaxYear(99);  // outside the list: the year stays
  EXPECT_EQ(form.Period().DateFromText, "06Apr13");
  form.SelectAllDates();
  const TReportPeriod all = form.Confirmed();
  EXPECT_EQ(all.DateMode, PeriodAll);
  EXPECT_EQ(all.DateFromText, "01Jan50");
  EXPECT_EQ(all.DateToText, "31Dec49");
  EXPECT_GT(all.DateFromSerial, 0);  // 1950, no longer the preset's 0
  EXPECT_LT(all.DateToSerial, 99999);
}

}  // namespace
}  // namespace tw
