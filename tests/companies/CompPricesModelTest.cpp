// The prices window's grid on a loaded Companies file in memory: cell
// texts, dates and prices typed, the date commands, sorting and keys.
#include <gtest/gtest.h>

#include "companies/CompPricesModel.h"
#include "data/CompaniesTestTable.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

class CompPricesModelTest : public test::CompaniesTestBase {
 protected:
  CompPricesModelTest() {
    // Both options are global, so they are set for each test: a step of a week for new dates, and
    // a bell for changes above 10 percent.
    MiscOper.DateStep = 7;
    MiscOper.Bell = 10;
    model.Hooks.FileModified = [this](int) { ++modified; };
    // Notes the date and agrees, so the size of the list shows how often the question was put.
    model.Hooks.ConfirmDeleteDate = [this](const std::string& date) {
      asked.push_back(date);
      return true;
    };
    test::FillTable(table(), {"23Dec12", "30Dec12"},
                    {{"Delta", "D", {100, 100}}, {"Beta", "", {3, 4}}, {"Alpha", "A", {5, 6}}});
    // Delta goes to one decimal, so its 100 shows as 100.0. This comes before Reload, so the model
    // starts from the final table.
    SetExponent(1, 1);
    model.SetVisible(5, 4);
    model.Reload(true);
  }
  TDatePrices& table() { return *companies->Prices; }
  // Keeps the prices' values.
  void SetExponent(int n, int exponent) {
    // Must come before the next line, since it needs the exponent the prices are stored in now.
    // With the exponent overwritten first, old and new would be equal and the stored codes would
    // be read in the wrong range.
    table().ReencodePrices(n, table().Names[n].PriceExponent, exponent);
    table().Names[n].PriceExponent = exponent;
    table().Names[n].PriceScale = ScaleOfExponent(exponent);
  }
  // Includes the column for a new date at the right end, whose header is empty.
  Texts Headers() const {
    Texts texts;
    for (int c = 1; c <= model.ColumnCount(); ++c) texts.push_back(model.HeaderText(c));
    return texts;
  }
  // Reads the table and not the grid, so an opened but undated column does not appear here.
  Texts Dates() const {
    Texts texts;
    for (int s = 1; s <= companies->Prices->DateCount; ++s)
      texts.push_back(companies->Prices->ShiftedDateOfSlot(s, 0));
    return texts;
  }
  // Types a price into a name's cell at a date column and leaves it;
  // false when the price was refused.
  bool TypePrice(int row, int column, const std::string& text) {
    model.Select(row, column);
    return model.EnterPrice(text);
  }
  // Takes the name's number in the table, which is not its row in the grid once the names are
  // sorted.
  double Price(int n, int slot) const { return companies->Prices->ValueAt(kSeriesClose, n, slot); }

  TCompPricesModel model{*companies};
  int modified = 0;
  Texts asked;
};

TEST(CompPricesCellsTest, PricesShowTheirRangesDecimalsAndZeros) {
  struct Case {
    double x;
    int exponent;
    bool bold;
    std::string text;
  };
  // The padding follows the digits before the point, two spaces for each: one digit gets 14
  // spaces, two get 12 and four get 8, whatever the decimals. The bold cases have two fewer. A
  // negative exponent shows no decimals, so 1200 at -2 is plain 1200.
  const Case cases[] = {
      {12.375, 3, false, std::string(12, ' ') + "12.375"},
      {12.4, 1, false, std::string(12, ' ') + "12.4"},
      {0, 1, false, std::string(14, ' ') + "0.0"},
      {12, 0, false, std::string(12, ' ') + "12"},
      {1200, -2, false, std::string(8, ' ') + "1200"},
      {2.5, 2, false, std::string(14, ' ') + "2.50"},
      {12.4, 1, true, std::string(6 + 4, ' ') + "12.4"},
      {0, 3, true, std::string(7 + 5, ' ') + "0.000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TCompPricesModel::PriceText(c.x, c.exponent, c.bold), c.text)
        << c.x << " at " << c.exponent << (c.bold ? " bold" : "");
}

TEST(CompPricesCellsTest, DateHeadersArePaddedByTheScreensDpiAndFont) {
  struct Case {
    int dpi;
    bool bold;
    int spaces;
  };
  // The padding shrinks as the dpi grows, and the cases fit a scaling from 96 dpi. Six spaces at
  // 96 become 4.8 at 120, rounded to 5, and 8 at 72. Bold starts from five, so 192 dpi gives 2.5,
  // rounded to 3.
  const Case cases[] = {{96, false, 6}, {120, false, 5}, {144, false, 4},
                        {96, true, 5},  {192, true, 3},  {72, false, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(TCompPricesModel::DateHeaderText("30Dec12", c.dpi, c.bold),
              std::string(c.spaces, ' ') + "30Dec12")
        << c.dpi << (c.bold ? " bold" : "");
}

TEST(CompPricesCellsTest, OnlyRpiAndCpiAreIndexFiles) {
  // The whole name must match, in any case: a longer name that contains rpi or cpi is an ordinary
  // file.
  const std::pair<const char*, bool> cases[] = {{"rpi", true},   {"CPI", true},   {"Rpi", true},
                                                {"rpi2", false}, {"xcpi", false}, {"", false}};
  for (const auto& [name, index] : cases) EXPECT_EQ(IsIndexFileName(name), index) << name;
}

TEST_F(CompPricesModelTest, TheGridShowsNamesCodesDatesAndBlankBeyondTheLastDate) {
  EXPECT_EQ(model.ColumnCount(), 3);
  EXPECT_EQ(model.Row(), 0);
  EXPECT_EQ(model.Column(), 3) << "the new-date column";
  EXPECT_EQ(model.GridCell(0, 0), "Name");
  EXPECT_EQ(model.GridCell(0, 2), "Beta");
  EXPECT_EQ(model.GridCell(1, 2), "-");
  // Name and code take grid columns 0 and 1, so date column 1 is grid column 2. Grid column 4 is
  // then the one for a new date, which stays blank.
  EXPECT_EQ(model.GridCell(2, 0), "      23Dec12");
  EXPECT_EQ(model.GridCell(3, 1), std::string(10, ' ') + "100.0");
  EXPECT_EQ(model.GridCell(4, 0), "");
  EXPECT_EQ(model.GridCell(4, 1), "");
}

TEST_F(CompPricesModelTest, PlusAddsTheDateStepAfterTheColumnBefore) {
  struct Case {
    int step;
    Texts dates;
    std::string message;
  };
  // A step of 7 goes from 30Dec12 to 06Jan13. A step of 31 is not a plain count of days, which
  // would give 30Jan13: the date expected is 28Jan13. A step of 0 adds nothing and brings up a
  // message.
  const Case cases[] = {{7, {"23Dec12", "30Dec12", "06Jan13"}, ""},
                        {31, {"23Dec12", "30Dec12", "28Jan13"}, ""},
                        {0, {"23Dec12", "30Dec12"}, "Date Step"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    test::FillTable(table(), {"23Dec12", "30Dec12"}, {{"Delta", "D", {}}});
    model.Reload(true);
    // Cleared for each case, so that the first message below belongs to this one.
    ui_.messages.clear();
    MiscOper.DateStep = c.step;
    model.NextDate();
    EXPECT_EQ(Dates(), c.dates);
    EXPECT_EQ(ui_.messages.empty() ? "" : ui_.messages[0].heading, c.message);
    EXPECT_EQ(model.Row(), c.step > 0 ? 1 : 0) << "the first name row after Next";
  }
}

TEST_F(CompPricesModelTest, ADateTypedFindsItsColumnOrIsAddedInDateOrder) {
  // Day, month and year in figures are read as the same date as 30Dec12, so no second column
  // appears.
  model.EnterDate("30/12/12");
  EXPECT_EQ(Dates(), (Texts{"23Dec12", "30Dec12"}));
  EXPECT_EQ(model.Column(), 2) << "an existing date is only selected";
  EXPECT_EQ(modified, 0);

  model.Select(0, 1);
  model.InsertDate();
  EXPECT_TRUE(model.NewDateMode());
  // The empty header on the left is the column just opened, and the one on the right is the usual
  // place for a new date.
  EXPECT_EQ(Headers(), (Texts{"", "      23Dec12", "      30Dec12", ""}));
  model.EnterDate("15Jan13");
  EXPECT_FALSE(model.NewDateMode());
  EXPECT_EQ(Dates(), (Texts{"23Dec12", "30Dec12", "15Jan13"}));
  EXPECT_EQ(model.Column(), 3) << "at the right end, where its date belongs";
  EXPECT_DOUBLE_EQ(Price(1, 2), 100) << "the prices stayed with their dates";
  EXPECT_EQ(modified, 1);

  // Outside new-date mode a date typed over a header changes that column's date. 23Dec12 becomes
  // 31Dec12, so the column moves past 30Dec12 to keep the dates in order.
  model.Select(0, 1);
  model.EnterDate("31Dec12");
  EXPECT_EQ(Dates(), (Texts{"30Dec12", "31Dec12", "15Jan13"}));
  EXPECT_DOUBLE_EQ(Price(1, 2), 100) << "a column given a later date moves with its prices";

  const int beeps = ui_.beeps;
  model.Select(0, model.ColumnCount());
  // There is no 32nd of December, so the entry only beeps and the three dates stay.
  model.EnterDate("32Dec12");
  EXPECT_EQ(ui_.beeps, beeps + 1);
  EXPECT_EQ(Dates().size(), 3u);
}

TEST_F(CompPricesModelTest, ADateTypedIntoAFileWithoutDatesAddsTheFirst) {
  test::FillTable(table(), {}, {{"Delta", "D", {}}});
  model.Reload(true);
  // Next steps on from an existing date, so it is off until the first one is typed.
  EXPECT_FALSE(model.States().Next);
  model.EnterDate("02Jan20");
  EXPECT_EQ(Dates(), (Texts{"02Jan20"}));
  EXPECT_TRUE(model.States().Next);
}

TEST_F(CompPricesModelTest, WithAFullRowOfDatesTheOldestGoes) {
  std::vector<std::string> dates;
  // Fills every slot with consecutive days from 01Jan10. Adding one more must drop that day, so
  // slot 1 becomes 02Jan10 and the new date, a week after the last, takes the top slot.
  for (int s = 0; s < kMaxDates; ++s) dates.push_back(TDatePrices::ShiftDate("01Jan10", s));
  test::FillTable(table(), dates, {{"Delta", "D", {7}}});
  model.Reload(true);
  model.NextDate();
  EXPECT_EQ(table().DateCount, kMaxDates);
  EXPECT_EQ(table().ShiftedDateOfSlot(1, 0), "02Jan10");
  EXPECT_EQ(table().ShiftedDateOfSlot(kMaxDates, 0), TDatePrices::ShiftDate(dates.back(), 7));
}

TEST_F(CompPricesModelTest, EscInNewDateModeDropsTheOpenedColumn) {
  model.Select(0, 2);
  model.InsertDate();
  // Two dates, the opened column and the one for a new date.
  EXPECT_EQ(model.ColumnCount(), 4);
  // An empty text is how Esc reaches the model.
  model.EnterDate("");
  EXPECT_FALSE(model.NewDateMode());
  EXPECT_EQ(model.ColumnCount(), 3);
  model.Select(0, 2);
  model.InsertDate();
  model.Select(1, 1);
  EXPECT_FALSE(model.NewDateMode()) << "another cell leaves the mode";
  EXPECT_EQ(Dates(), (Texts{"23Dec12", "30Dec12"}));
}

// A typed price is stored as every price is: with its decimals, as far as
// the name's other price lets it, and never rounding that other price
// without the user's word.
TEST_F(CompPricesModelTest, APriceTypedIsParsedRangedAndStored) {
  struct Case {
    int exponent;
    double held;  // the name's price on the first date
    double old;   // and on the second, where the price is typed
    std::string typed;
    int answer;  // to the question, when one is expected
    double stored;
    int exponentAfter;
    double heldAfter;
    std::string message;
  };
  // The other price limits the decimals. 12.3/8 is 12.375 and needs three: beside 3 the range goes
  // from one decimal to three, but 650 does not fit in the 640 that two decimals reach, so 12.4 is
  // stored. 9000 is above the 6,400 of one decimal and needs whole numbers. That costs 3 nothing,
  // so no question is put, but it would round 3.1 or 3.5, so the user is asked. A held price of 0
  // counts as no price and sets no limit.
  const Case cases[] = {
      {3, 3, 4, "12.3/8", 0, 12.375, 3, 3, ""},
      {1, 3, 4, "12.3/8", 0, 12.375, 3, 3, ""},
      {1, 650, 4, "12.3/8", 0, 12.4, 1, 650, ""},  // 650 leaves no room for more
      {1, 650, 4, "4.01", 0, 4, 1, 650, ""},       // and what it holds is no change
      {1, 3, 4, "", 0, 4, 1, 3, ""},               // an emptied cell keeps its price
      {1, 3, 4, "abc", 0, 4, 1, 3, ""},
      {1, 3, 4, "0", 0, 0, 1, 3, ""},
      {1, 3, 4, "9,000", 0, 4, 1, 3, ""},  // not a number
      {1, 3, 4, "9000", 0, 9000, 0, 3, ""},
      {1, 3, 4, "9700", 0, 4, 1, 3, "Number Too Large"},
      {1, 3.1, 4, "9000", mrNo, 4, 1, 3.1, "Round Stored Prices"},
      {1, 3.5, 4, "9000", mrYes, 9000, 0, 4, "Round Stored Prices"},
      // The widest range grows no further.
      {-4, 30000, 40000, "700000000", 0, 40000, -4, 30000, "Number Too Large"},
      // The name's only price, replaced: the new one chooses the range.
      {0, 0, 7352, "5", 0, 5, 3, 0, ""},
      // A correction of a price in the wrong unit: the price it replaces
      // no longer holds it to whole numbers.
      {0, 81, 7352, "73.52", 0, 73.52, 2, 81, ""},
  };
  const std::string question =
      "The price 9000 on 30Dec12 is too large for the range the prices of [Beta] are kept in. To "
      "store it, every price stored for [Beta] would be rounded to whole numbers instead of 1 "
      "decimal: 3.5 would become 4.\r\rStore it all the same? No keeps the price the cell held.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " at " + std::to_string(c.exponent) + " beside " +
                 std::to_string(c.held));
    test::FillTable(table(), {"23Dec12", "30Dec12"}, {{"Beta", "", {}}});
    // The range is set before the prices, which are then encoded in it. With no prices in the
    // table yet, there is nothing to round.
    SetExponent(1, c.exponent);
    double held = c.held, old = c.old;
    table().SetValue(kSeriesClose, 1, held, 1);
    table().SetValue(kSeriesClose, 1, old, 2);
    ui_.messages.clear();
    // Queued only where a question is expected.
    if (c.answer != 0) ui_.QueueAnswer(c.answer);
    const int modifiedBefore = modified;
    // Only a number that is too large is refused and keeps the user in the cell. Text that is no
    // number, an empty cell and a No to rounding all count as taken, with the old price kept.
    EXPECT_EQ(TypePrice(1, 2, c.typed), c.message != "Number Too Large") << "taken";
    EXPECT_DOUBLE_EQ(Price(1, 2), c.stored);
    // The file is marked only when the stored price differs from the old one. 4.01 is stored as
    // 4.0 at one decimal, so it changes nothing.
    EXPECT_EQ(modified > modifiedBefore, c.stored != c.old) << "marked modified";
    EXPECT_EQ(table().Names[1].PriceExponent, c.exponentAfter);
    EXPECT_DOUBLE_EQ(Price(1, 1), c.heldAfter);
    EXPECT_EQ(ui_.messages.empty() ? "" : ui_.messages[0].heading, c.message);
    if (c.answer == mrYes) EXPECT_EQ(ui_.messages[0].text, question);
  }
}

// A save refuses a price stored damaged and asks for it to be typed again;
// the price typed as the cell shows it then replaces the damage, where a
// sound price typed as it shows changes nothing.
TEST_F(CompPricesModelTest, APriceTypedAsItShowsReplacesAPriceStoredDamaged) {
  for (const bool damaged : {true, false}) {
    SCOPED_TRACE(damaged ? "damaged" : "sound");
    test::FillTable(table(), {"23Dec12", "30Dec12"}, {{"Beta", "", {3, 4}}});
    if (damaged) {
      // Puts a carriage return into the stored code of the second price and writes it back past
      // the model. The text for the file can then no longer be built, which the assertion after it
      // confirms before the test goes on.
      std::string code(table().ValueCodeAt(kSeriesClose, 1, 2));
      code[1] = '\r';
      table().Names[1].Close.PutCode(2, code);
    }
    ASSERT_EQ(CompaniesTextBytes({}, false, table()).Status.ok(), !damaged);
    const double shown = Price(1, 2);
    const int modifiedBefore = modified;
    TypePrice(1, 2, model.PriceCell(1, 2));
    EXPECT_DOUBLE_EQ(Price(1, 2), shown);
    // The value is the same before and after, so a comparison of values alone would miss the
    // repair. The damaged price must still be written anew and the file marked.
    EXPECT_EQ(modified > modifiedBefore, damaged) << "marked modified";
    const TFileBytes saved = CompaniesTextBytes({}, false, table());
    EXPECT_TRUE(saved.Status.ok()) << saved.Status.Describe();
  }
}

// The first date has no price before it to compare with.
TEST_F(CompPricesModelTest, TheBellSoundsForAChangeAboveTheOptionWhileInteractive) {
  struct Case {
    bool interactive;
    int bell;
    int column;
    std::string typed;
    int beeps;
  };
  // The comparison is with the date before, where Delta has 100: 111 is up 11 percent and rings,
  // 109 is up 9 and does not, and 89 is down 11 and rings. A bell of 0 turns it off even for a
  // doubled price. The cases share one table, so the one that changes the first date comes last.
  const Case cases[] = {{true, 10, 2, "111", 1},  {true, 10, 2, "109", 0}, {true, 10, 2, "89", 1},
                        {false, 10, 2, "111", 0}, {true, 0, 2, "200", 0},  {true, 10, 1, "500", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    model.Interactive = c.interactive;
    MiscOper.Bell = c.bell;
    const int before = ui_.beeps;
    TypePrice(1, c.column, c.typed);
    EXPECT_EQ(ui_.beeps - before, c.beeps);
  }
}

TEST_F(CompPricesModelTest, APriceAtTheLatestDateUpdatesTheNamesIndex) {
  TPriceDataRec entry;
  ClearPriceDataRecord(entry);
  entry.File = "mine";
  entry.Name = "Delta";
  // Starts at Delta's price on the latest date, so a change in the index can only come from what
  // is typed.
  entry.Price = 100;
  NamesIndex().AddRecord(entry);
  TypePrice(1, 1, "90");
  EXPECT_DOUBLE_EQ(NamesIndex().PriceAt(0), 100) << "an older date leaves the index";
  TypePrice(1, 2, "101.5");
  EXPECT_DOUBLE_EQ(NamesIndex().PriceAt(0), 101.5);
  // The index holds the price as stored, and nothing the cell refused.
  for (const char* typed : {"99999999999", "0.0001", "12.3/8", "101.123456"}) {
    TypePrice(1, 2, typed);
    EXPECT_DOUBLE_EQ(NamesIndex().PriceAt(0), Price(1, 2)) << typed;
  }
  // The name's other price is now 90, above the 64 that three decimals reach, so two decimals are
  // the finest range left and 101.123456 becomes 101.12.
  EXPECT_DOUBLE_EQ(Price(1, 2), 101.12) << "stored rounded: the index takes what was stored";
}

TEST_F(CompPricesModelTest, DeleteOnAPriceCellGoesToTheHeaderFirst) {
  model.Select(2, 1);
  // The cursor is on a price, so this press only moves it up to the date's header. Nothing is
  // asked or deleted until the second press.
  model.DeleteDate();
  EXPECT_EQ(model.Row(), 0);
  EXPECT_EQ(Dates().size(), 2u);
  model.DeleteDate();
  EXPECT_EQ(asked, (Texts{"23Dec12"}));
  EXPECT_EQ(Dates(), (Texts{"30Dec12"}));
  // The later prices move down into slot 1 with their date: Alpha shows 6, its price of 30Dec12,
  // and not 5.
  EXPECT_DOUBLE_EQ(Price(1, 1), 100);
  EXPECT_DOUBLE_EQ(Price(3, 1), 6);
  model.ConfirmDelete = false;
  model.Select(0, 1);
  model.DeleteDate();
  EXPECT_TRUE(Dates().empty());
  EXPECT_EQ(asked.size(), 1u);
  // One for each date deleted. The first press, which only moved the cursor, did not mark the
  // file.
  EXPECT_EQ(modified, 2);
}

TEST_F(CompPricesModelTest, AnIndexFileIsReadOnly) {
  test::EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Name = "RPI"; });
  model.Reload(true);
  const TCompPricesStates states = model.States();
  EXPECT_FALSE(states.Next);
  EXPECT_FALSE(states.NotIndex);
  EXPECT_FALSE(states.NamesHeld);
  model.Select(0, 1);
  EXPECT_FALSE(model.States().InsertDelete);
  // The three entries below must each leave the table alone, so the guard lies in the model's own
  // commands and not only in the states that grey the menu.
  model.NextDate();
  model.EnterDate("01Jan13");
  TypePrice(1, 1, "50");
  EXPECT_EQ(Dates(), (Texts{"23Dec12", "30Dec12"}));
  EXPECT_DOUBLE_EQ(Price(1, 1), 100);
  EXPECT_EQ(modified, 0);
}

TEST_F(CompPricesModelTest, SortsKeepTheHighlightedNameAndRaiseSwitchesToManual) {
  auto shown = [this] {
    Texts names;
    for (int row = 1; row <= model.NameCount(); ++row) names.push_back(model.NameText(row));
    return names;
  };
  model.Select(1, 1);
  model.SortBy('A');
  EXPECT_EQ(shown(), (Texts{"Alpha", "Beta", "Delta"}));
  EXPECT_EQ(model.Row(), 3) << "Delta stays highlighted";
  EXPECT_EQ(model.SortColumn(), 0) << "the mark over Name";
  model.SortBy('A');
  EXPECT_EQ(shown(), (Texts{"Alpha", "Beta", "Delta"}));
  model.SortBy('C');
  // Beta has no code and comes first, then A and D.
  EXPECT_EQ(shown(), (Texts{"Beta", "Alpha", "Delta"}));
  EXPECT_EQ(model.SortColumn(), 1) << "the mark over Code";
  model.Select(1, 1);
  // Beta is already at the top and cannot move, but the order on screen becomes the manual one.
  // Lower then swaps it with Alpha, and the cursor follows it to row 2.
  model.Raise();
  EXPECT_EQ(model.SortLetter(), 'M');
  EXPECT_EQ(model.SortColumn(), -1) << "no mark in manual order";
  EXPECT_EQ(shown(), (Texts{"Beta", "Alpha", "Delta"}));
  model.Lower();
  EXPECT_EQ(shown(), (Texts{"Alpha", "Beta", "Delta"}));
  EXPECT_EQ(model.Row(), 2);
}

TEST_F(CompPricesModelTest, KeysMoveTheCursorAndTheLastNameAsksForTheNextFile) {
  struct Step {
    TCompPricesModel::TKey key;
    bool ctrl;
    int row, column;
    bool chain;
  };
  model.Select(1, 1);
  // Each step starts where the last one ended. With three names and two dates, Ctrl+End goes to
  // row 3, column 2. From there Down and Enter leave the cursor in place and return true, which
  // asks the caller to chain to the next file. Page Down stops at the last name, as there are
  // fewer names than visible rows.
  const Step steps[] = {
      {TCompPricesModel::kDown, false, 2, 1, false},
      {TCompPricesModel::kRight, false, 2, 2, false},
      {TCompPricesModel::kRight, false, 0, 3, false},  // beyond the dates: the header
      {TCompPricesModel::kEnd, true, 3, 2, false},
      {TCompPricesModel::kDown, false, 3, 2, true},
      {TCompPricesModel::kEnter, false, 3, 2, true},
      {TCompPricesModel::kHome, true, 1, 1, false},
      {TCompPricesModel::kUp, false, 0, 1, false},
      {TCompPricesModel::kPageDown, false, 3, 1, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "key " << step.key);
    EXPECT_EQ(model.Press(step.key, step.ctrl), step.chain);
    EXPECT_EQ(model.Row(), step.row);
    EXPECT_EQ(model.Column(), step.column);
  }
  // With this switch off, Enter goes along the dates instead of down the names.
  model.MoveDown = false;
  model.Select(1, 1);
  EXPECT_FALSE(model.Press(TCompPricesModel::kEnter, false));
  EXPECT_EQ(model.Column(), 2) << "Enter moves right";
}

}  // namespace
}  // namespace tw
