// Thinning the loaded table's dates before a limit date by the ticked days
// of the week, the day boxes' rules, and what the user is asked and told.
#include <gtest/gtest.h>

#include <set>

#include "base/DateArithmetic.h"
#include "base/DateSerial.h"
#include "companies/DeletePrices.h"
#include "data/CompaniesTestTable.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;
using D = TDeletePrices;

// Two weeks of every day, Monday 07Jan13 to Sunday 20Jan13, with one name
// whose price on day k is k, so that a price can be seen to go with its date.
class DeletePricesTest : public test::CompaniesTestBase {
 protected:
  // FillFortnight is a method of its own because deleting changes the table in place. A test that
  // deletes in a loop calls it again before each case.
  DeletePricesTest() { FillFortnight(); }
  void FillFortnight() {
    Texts dates;
    std::vector<double> prices;
    for (int k = 0; k < 14; ++k) {
      dates.push_back(AddDaysText("07Jan13", k));
      // The price is the day's offset plus one: 07Jan13 gets 1 and 20Jan13 gets 14, so no date
      // carries a price of 0.
      prices.push_back(k + 1);
    }
    test::FillTable(table(), dates, {{"Alpha", "A", prices}});
  }
  TDatePrices& table() { return *companies->Prices; }
  Texts Dates() const {
    Texts texts;
    // Slots count from 1 up to and including DateCount. A table with no dates gives an empty list.
    for (int s = 1; s <= companies->Prices->DateCount; ++s)
      texts.push_back(
          SerialToDateText(TDatePrices::DateOfSlotInRow(companies->Prices->DateRow, s)));
    return texts;
  }
  std::set<int> TickedBoxes(const D& form) const {
    std::set<int> boxes;
    // kExceptFriday, box 9, is the upper bound, so the result covers the seven day boxes, with
    // Sunday as 1 and Friday as 6, as well as the every day box, 8.
    for (int box = 1; box <= D::kExceptFriday; ++box)
      if (form.Ticked(box)) boxes.insert(box);
    return boxes;
  }
};

// The clicks of a case are replayed in order, since a click can clear boxes ticked before it.
// Boxes 8 and 9 record a click and are not worked out from the days: ticking Friday after "except
// Friday" leaves all seven days ticked but not box 8, and clearing Friday after "every day" leaves
// six days but not box 9.
TEST_F(DeletePricesTest, TheDayBoxesFollowOneAnother) {
  const std::set<int> allDays = {1, 2, 3, 4, 5, 6, 7};
  struct Case {
    const char* what;
    std::vector<std::pair<int, bool>> clicks;
    std::set<int> ticked;
  };
  const Case cases[] = {
      {"every day ticks the seven days", {{D::kEveryDay, true}}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"except Friday ticks six days", {{D::kExceptFriday, true}}, {1, 2, 3, 4, 5, 7, 9}},
      {"clearing Friday after every day leaves six days",
       {{D::kEveryDay, true}, {D::kFriday, false}},
       {1, 2, 3, 4, 5, 7}},
      {"every day clears except Friday",
       {{D::kExceptFriday, true}, {D::kEveryDay, true}},
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {"except Friday clears every day and Friday",
       {{D::kEveryDay, true}, {D::kExceptFriday, true}},
       {1, 2, 3, 4, 5, 7, 9}},
      {"ticking Friday clears except Friday",
       {{D::kExceptFriday, true}, {D::kFriday, true}},
       allDays},
      {"clearing a day clears except Friday",
       {{D::kExceptFriday, true}, {D::kMonday, false}},
       {1, 3, 4, 5, 7}},
      {"a day ticked alone", {{D::kMonday, true}, {D::kSunday, true}}, {1, 2}},
  };
  for (const Case& c : cases) {
    // A new form for each case, so that no tick is carried over from the one before.
    D form(table());
    for (const auto& [box, on] : c.clicks) form.SetBox(box, on);
    EXPECT_EQ(TickedBoxes(form), c.ticked) << c.what;
  }
}

// The limit itself is exclusive. With "except Friday" and 16Jan13, the nine dates 07Jan13 to
// 15Jan13 come before the limit; Friday 11Jan13 stays, so eight go and six are kept.
TEST_F(DeletePricesTest, DeletesTheTickedDaysBeforeTheLimitOnly) {
  struct Case {
    const char* what;
    std::vector<int> boxes;
    std::string limit;
    Texts kept;
  };
  // Dates() in the last two cases is read while this array is built, before any deletion, so it
  // stands for all fourteen dates.
  const Case cases[] = {
      {"except Friday keeps the Fridays and the dates from the limit on",
       {D::kExceptFriday},
       "16Jan13",
       {"11Jan13", "16Jan13", "17Jan13", "18Jan13", "19Jan13", "20Jan13"}},
      // Saturday goes and Sunday moves into its slot: it must go too.
      {"the date moving into a deleted slot is tested",
       {D::kSaturday, D::kSunday},
       "21Jan13",
       {"07Jan13", "08Jan13", "09Jan13", "10Jan13", "11Jan13", "14Jan13", "15Jan13", "16Jan13",
        "17Jan13", "18Jan13"}},
      {"every day with a limit after the newest date deletes every date",
       {D::kEveryDay},
       "01Feb13",
       {}},
      {"a limit at the oldest date deletes nothing", {D::kEveryDay}, "07Jan13", Dates()},
      {"a limit before the oldest date deletes nothing", {D::kEveryDay}, "01Jan13", Dates()},
  };
  for (const Case& c : cases) {
    // The case before has thinned the table, so it is filled again before the form is built on it.
    FillFortnight();
    D form(table());
    for (int box : c.boxes) form.SetBox(box, true);
    form.LimitDate = c.limit;
    const int deleted = form.DeletePrices();
    EXPECT_EQ(Dates(), c.kept) << c.what;
    // The count returned must agree with the dates that are gone, and Deleted must hold the same
    // number afterwards.
    EXPECT_EQ(deleted, 14 - static_cast<int>(c.kept.size())) << c.what;
    EXPECT_EQ(form.Deleted, deleted) << c.what;
    // Each price stays with its date: day k of the fortnight priced k + 1.
    for (int s = 1; s <= table().DateCount; ++s) {
      // The offset is taken from the date and not from the slot, because slots shift on deletion.
      // After the first case slot 1 holds 11Jan13, offset 4, and must still show price 5.
      const double day =
          TDatePrices::DateOfSlotInRow(table().DateRow, s) - DateTextToSerial("07Jan13");
      EXPECT_DOUBLE_EQ(table().ValueAt(kSeriesClose, 1, s), day + 1) << c.what << " slot " << s;
    }
  }
}

// A new form takes the oldest date of the table as its limit. As only dates before the limit go,
// pressing on without changing it deletes nothing even with every day ticked.
TEST_F(DeletePricesTest, TheLimitStartsAtTheOldestDateAndDeletesNothing) {
  D form(table());
  form.SetBox(D::kEveryDay, true);
  EXPECT_EQ(form.LimitDate, "07Jan13");
  EXPECT_EQ(form.DeletePrices(), 0);
  EXPECT_EQ(table().DateCount, 14);
  // DeletePrices itself shows no message: the question belongs to Confirm and the warning to
  // WarnDeleted.
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(DeletePricesTest, OkNeedsALimitDateThenADay) {
  D form(table());
  // The limit date is already filled in by the constructor, so what a new form lacks is a day, and
  // the field reported is the Monday box.
  EXPECT_EQ(form.Validate().Field, D::dfMonday);
  EXPECT_EQ(form.Validate().StandardWarning, kIncompleteInformation);
  form.LimitDate.clear();
  // With a day ticked, the empty date is the one thing left to report.
  form.SetBox(D::kFriday, true);
  EXPECT_EQ(form.Validate().Field, D::dfDate);
  form.LimitDate = "10Jan13";
  EXPECT_TRUE(form.Validate().Passed());
}

// DaysText lists the days from Monday to Sunday, whatever the order of ticking and although Sunday
// is box 1. Every day shortens to "day", so that the question reads "for every day entered".
TEST_F(DeletePricesTest, TheQuestionNamesTheDaysAndTheLimit) {
  struct Case {
    std::vector<int> boxes;
    std::string days;
  };
  const Case cases[] = {
      {{D::kEveryDay}, "day"},
      {{D::kExceptFriday}, "Monday, Tuesday, Wednesday, Thursday, Saturday, Sunday"},
      {{D::kSunday, D::kMonday}, "Monday, Sunday"},
      {{D::kFriday}, "Friday"},
  };
  for (const Case& c : cases) {
    D form(table());
    for (int box : c.boxes) form.SetBox(box, true);
    EXPECT_EQ(form.DaysText(), c.days);
  }

  D form(table());
  form.SetBox(D::kEveryDay, true);
  form.LimitDate = "14Jan13";
  // One answer is used up by each Confirm below, in the order queued: No gives false, Yes gives
  // true.
  ui_.QueueAnswer(mrNo);
  ui_.QueueAnswer(mrYes);
  EXPECT_FALSE(form.Confirm());
  EXPECT_TRUE(form.Confirm());
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].heading, "Delete Dates / Prices");
  EXPECT_EQ(ui_.messages[0].text,
            "This will delete all the prices for all the companies for every day entered "
            "before 14Jan13.\r\rAre you sure you want to do this?");
  EXPECT_EQ(ui_.messages[0].buttons, mbYesNo);
  // Confirm only asks. Even after the Yes the fourteen dates are still there; deleting takes a
  // call of DeletePrices.
  EXPECT_EQ(table().DateCount, 14);
}

TEST_F(DeletePricesTest, TheWarningAfterwardsCountsTheDates) {
  D::WarnDeleted(5);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Delete Dates");
  EXPECT_EQ(ui_.messages[0].text,
            "You have deleted 5 dates.\r\rIf in doubt check the dates in this table "
            "carefully.\r\rIf the wrong dates have been deleted you can still exit the program "
            "without saving the Companies file and the deletions will be ignored.");
}

}  // namespace
}  // namespace tw
