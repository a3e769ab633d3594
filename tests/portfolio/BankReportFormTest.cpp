// The rules of the bank transactions report's Specify dialog and of the
// run's report choices.
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/ReportChoices.h"
#include "base/ScriptedUiPort.h"
#include "data/BankAccount.h"
#include "portfolio/BankReportForm.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

// Each test builds a form from choices_ and categories_, calls it as the dialog's controls would,
// and reads the answers back from choices_. The form edits its own copy of the answers until Ok,
// except that its constructor corrects a category choice that no longer exists.
class BankReportFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed day lies before 6 April 2014, so tax year index 0 is 2013/14 and index 1 is
    // 2014/15.
    SetClock([] { return MakeLocalTime(2014, 2, 10, 9, 0); });
    // The member was constructed before SetUp ran, so it is assigned again to take its date
    // presets from the fixed clock.
    choices_ = TBankTransactionsChoices();  // preset under that clock
    categories_.Reset();
    categories_.AppendCategory("Food", "Groceries");  // 11
    categories_.AppendCategory("Car", "Motoring");    // 12
    // Moving record 12 to the front makes record number and list position differ, so a test can
    // tell which of them is stored.
    int pos = 12;
    categories_.ExchangeCategoryOrder(pos, 1);  // Motoring shows first
  }
  // An empty function replaces the fixed clock, so that the 2014 date does not carry over into
  // later tests.
  void TearDown() override { SetClock({}); }

  test::ProgramStateGuard state_;
  ScriptedUiPort ui_;
  TBankCategories categories_;
  TBankTransactionsChoices choices_;
};

TEST_F(BankReportFormTest, OpensOnThePresetsWithResetTicked) {
  TBankReportForm form(choices_, categories_);
  // "All Entries" plus twelve categories: the two appended ones are numbers 11 and 12, so Reset
  // leaves ten.
  ASSERT_EQ(form.CategoryList().size(), 13u);
  EXPECT_EQ(form.CategoryList()[0], "All Entries");
  EXPECT_EQ(form.CategoryList()[1], "Motoring");
  EXPECT_EQ(form.CategoryIndex, 0);
  EXPECT_EQ(form.Dates().Period().DateMode, PeriodAll);
  EXPECT_EQ(form.Dates().TaxYearList().at(form.Dates().Period().TaxYearIndex), "2013/14");
  EXPECT_TRUE(form.Reset);
}

TEST_F(BankReportFormTest, OkStoresTheCategoryByRecordNumberAndThePeriodSerials) {
  TBankReportForm form(choices_, categories_);
  // List index 1 is Motoring, whose record number is 12; Ok must store 12 and not 1.
  form.SelectCategory(1);
  form.SelectRange();
  EXPECT_FALSE(form.Reset);
  // Blanks around the text are accepted, and the day comes before the month: 1/3/13 becomes
  // 01Mar13.
  EXPECT_TRUE(form.LeaveFrom("  1/3/13 "));
  EXPECT_TRUE(form.LeaveTo("31mar13"));
  form.SetReference(false);
  form.Ok();
  EXPECT_EQ(choices_.BankCategoryNo, 12);
  EXPECT_EQ(choices_.ChoiceNames[0], "Motoring");
  EXPECT_EQ(choices_.Period.DateMode, PeriodRange);
  EXPECT_EQ(choices_.Period.DateFromText, "01Mar13");
  EXPECT_EQ(choices_.Period.DateToText, "31Mar13");
  EXPECT_GT(choices_.Period.DateFromSerial, 0);
  // Both limits belong to the period, so the 31 days of March give serials 30 apart.
  EXPECT_EQ(choices_.Period.DateToSerial - choices_.Period.DateFromSerial, 30);
  EXPECT_FALSE(choices_.ShowReference);

  // Opened again it shows the stored answers, and not the presets.
  TBankReportForm again(choices_, categories_);
  EXPECT_EQ(again.CategoryIndex, 1);
  EXPECT_FALSE(again.Reset);
}

TEST_F(BankReportFormTest, ALimitThatCrossesTheOtherOrIsNoDateIsRefusedAndTheOldOneStays) {
  TBankReportForm form(choices_, categories_);
  form.SelectRange();
  ASSERT_TRUE(form.LeaveFrom("01Mar13"));
  ASSERT_TRUE(form.LeaveTo("31Mar13"));
  struct Case {
    bool from;
    const char* typed;
    int beeps;
  };
  // Against the limits 01Mar13 and 31Mar13, 01Apr13 starts after the end and 28Feb13 ends before
  // the start. Text that is no date also beeps, while a crossing date or an empty field is refused
  // silently.
  const Case refused[] = {
      {true, "01Apr13", 0}, {false, "28Feb13", 0}, {true, "not a date", 1}, {false, "", 0}};
  for (const Case& c : refused) {
    // The beep counter runs on through the cases, so each one is judged by its difference.
    const int before = ui_.beeps;
    EXPECT_FALSE(c.from ? form.LeaveFrom(c.typed) : form.LeaveTo(c.typed)) << c.typed;
    EXPECT_EQ(ui_.beeps - before, c.beeps) << c.typed;
  }
  EXPECT_EQ(form.Dates().Period().DateFromText, "01Mar13");
  EXPECT_EQ(form.Dates().Period().DateToText, "31Mar13");
  EXPECT_TRUE(ui_.messages.empty());
  // The same day on both limits is a period.
  EXPECT_TRUE(form.LeaveFrom("31Mar13"));
}

TEST_F(BankReportFormTest, ATaxYearRunsFromTheSixthOfAprilToTheFifthAndNamesTheHeading) {
  TBankReportForm form(choices_, categories_);
  form.SelectTaxYear(1);
  EXPECT_EQ(form.Dates().TaxYearList()[1], "2014/15");
  EXPECT_EQ(form.Dates().Period().DateFromText, "06Apr14");
  EXPECT_EQ(form.Dates().Period().DateToText, "05Apr15");
  form.Ok();
  EXPECT_EQ(choices_.Period.TaxYearIndex, 1);
  EXPECT_EQ(PeriodCaption(choices_.Period), "Tax year (06Apr14 - 05Apr15)");
  // With two-digit years the range runs from 50 up to 49, so the From text carries the larger year
  // number.
  form.SelectAllDates();
  EXPECT_EQ(form.Dates().Period().DateFromText, "01Jan50");
  EXPECT_EQ(form.Dates().Period().DateToText, "31Dec49");
}

TEST_F(BankReportFormTest, ResetBringsEveryPresetBackAndStaysTicked) {
  TBankReportForm form(choices_, categories_);
  form.SelectCategory(2);
  form.SelectTaxYear(0);
  form.SetColumnTotals(false);
  form.SetReference(false);
  form.ResetClicked();
  // The earlier selections untick Reset; putting the presets back must not do so again.
  EXPECT_TRUE(form.Reset);
  EXPECT_EQ(form.CategoryIndex, 0);
  EXPECT_EQ(form.Dates().Period().DateMode, PeriodAll);
  EXPECT_EQ(form.Dates().Period().DateFromText, "01Jan50");
  EXPECT_TRUE(form.ColumnTotals && form.Reference);
}

TEST_F(BankReportFormTest, ACategoryChoiceThatNamesNoCategoryFallsBackToAll) {
  struct Case {
    int chosen, deleted, after;
    const char* name;
  };
  // Record numbers above a deleted one drop by one: with 12 chosen and 11 deleted, the choice
  // becomes 11 and still means Motoring. Deleting the chosen record itself leads to 0, which is
  // all entries.
  const Case cases[] = {
      {12, 11, 11, "Motoring"},  // a deleted lower category moves the choice down
      {11, 11, 0, "All Entries"},
      {11, 12, 11, "Groceries"},
  };
  for (const Case& c : cases) {
    choices_.BankCategoryNo = c.chosen;
    choices_.ChoiceNames[0] = c.chosen == 11 ? "Groceries" : "Motoring";
    BankCategoryDeleted(choices_, c.deleted);
    EXPECT_EQ(choices_.BankCategoryNo, c.after) << c.chosen << " " << c.deleted;
    EXPECT_EQ(choices_.ChoiceNames[0], c.name);
  }
  // Another Bank file with fewer categories.
  choices_.BankCategoryNo = 40;
  choices_.ChoiceNames[0] = "Holidays";
  // Number 40 is beyond the twelve categories, and building the form is enough to correct
  // choices_, without Ok.
  TBankReportForm form(choices_, categories_);
  EXPECT_EQ(form.CategoryIndex, 0);
  EXPECT_EQ(choices_.BankCategoryNo, 0);
  EXPECT_EQ(choices_.ChoiceNames[0], "All Entries");
}

TEST_F(BankReportFormTest, ANewReportWindowStartsFromAllCategoriesWithTheLastPeriod) {
  TBankReportForm form(choices_, categories_);
  form.SelectCategory(2);
  form.SelectTaxYear(0);
  form.Ok();
  // This clears the category number and name but leaves the period, so tax year index 0 still
  // starts on 06Apr13.
  ResetBankCategoryChoice(choices_);
  EXPECT_EQ(choices_.BankCategoryNo, 0);
  EXPECT_EQ(choices_.ChoiceNames[0], "All Entries");
  EXPECT_EQ(choices_.Period.DateMode, PeriodTaxYear);
  EXPECT_EQ(choices_.Period.DateFromText, "06Apr13");
}

}  // namespace
}  // namespace tw
