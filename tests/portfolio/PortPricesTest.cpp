/*
 * Checks how the price window's model changes a Portfolio when a price is typed, a date entered or
 * stepped, or a row moved. The fixture's model works on its own Portfolio and shows it through
 * fake rows, while beeps and messages are recorded. Securities are added first and
 * BuildDisplayList is called next, because the model addresses rows by their position in that
 * list. Some rules also depend on global options and on the current file's name, so tests set
 * these before the call they check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/CurrentFile.h"
#include "data/PortfolioTestSupport.h"
#include "portfolio/PortPrices.h"
#include "settings/MasterFiles.h"
#include "support/FakeEntryRows.h"

namespace tw::test {
namespace {

using ::testing::ElementsAre;

TCurrentFile FileNamed(const std::string& name) {
  TCurrentFile file;
  file.Name = name;
  return file;
}

class PortPricesTest : public PortfolioTestBase {
 protected:
  // The expected beeps and dates below count on these options: a bell at 10 percent and a step of
  // 7 days.
  PortPricesTest() {
    MiscOper.Bell = 10;
    MiscOper.DateStep = 7;
    p.Clear();
    MakeCurrent(fkPortfolio, FileNamed("growth"));
    model.SetRows(&rows);
    model.Hooks.FileModified = [this](int) { ++modified; };
  }

  // A held security priced at price (previous price too).
  int Held(const std::string& name, double price, double holding = 100) {
    const int n = AddSecurity(p, name, "", price);
    p.Securities.Rec(n).Holding = holding;
    return n;
  }
  // The names in the order shown, for comparing the list as a whole.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int pos = 1; pos <= model.Count(); ++pos) names.push_back(model.Row(pos).Name);
    return names;
  }

  TPortfolio p;
  // Built with p, so it has to be declared after it.
  TPortPrices model{p};
  FakeEntryRows rows{10, 2};
  int modified = 0;
};

TEST_F(PortPricesTest, ATypedPriceFollowsThePriceChangeRule) {
  // The fields up to updated are the security's state before the edit, typed is the new price, and
  // the rest is what must come out.
  struct Case {
    const char* what;
    double price, previous, pe, yield;
    bool updated;
    double typed;
    bool isChange;
    int beeps;
    TPriceMark mark;
    double percent, peAfter, yieldAfter;
  };
  // PE moves with the price and yield against it: from 100 to 105, PE 10 becomes 10.5 and yield 4
  // becomes 4 * 100 / 105. Results grown too large become 0: PE 600000 doubled, or yield 600000 *
  // 100 / 40. At price 0 the yield is left as it was, since it cannot be divided by 0. The
  // percentage stops at 999.9.
  const Case cases[] = {
      {"a new security", 1e-6, 1e-6, 0, 0, false, 100, true, 1, TPriceMark::Up, 999.9, 0, 0},
      {"the same price again", 100, 100, 10, 4, false, 100, false, 0, TPriceMark::Same, 0, 10, 4},
      {"price 0", 100, 90, 12, 3, false, 0, true, 1, TPriceMark::Down, -100, 0, 3},
      {"a rise beyond the PE cap", 100, 100, 600000, 2, false, 200, true, 1, TPriceMark::Up, 100, 0,
       1},
      {"a fall beyond the yield cap", 100, 100, 10, 600000, false, 40, true, 1, TPriceMark::Down,
       -60, 4, 0},
      {"a rise within the bell", 100, 100, 10, 4, false, 105, true, 0, TPriceMark::Up, 5, 10.5,
       4 * 100 / 105.0},
      {"a fall past the bell", 100, 100, 10, 4, true, 85, true, 1, TPriceMark::Down, -15, 8.5,
       4 * 100 / 85.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.Clear();
    const int n = Held("Acme", c.price);
    TSecurityRec& s = p.Securities.Rec(n);
    s.PreviousPrice = c.previous;
    s.PERatio = c.pe;
    s.Yield = c.yield;
    s.PriceUpdated = c.updated;
    // Both marks start above zero, so that their sum of 0 afterwards shows they were cleared.
    s.StopMark = 2;
    s.TargetMark = 1;
    s.MaximumPrice = 150;
    model.BuildDisplayList();
    // Zeroed after the set-up, so that the counts belong to EditPrice alone.
    modified = 0;
    ui_.beeps = 0;

    model.EditPrice(1, c.typed);

    // Typing the same price modifies nothing and does not ring, yet it still marks the price as
    // updated and clears the stop and target marks.
    EXPECT_EQ(modified, c.isChange ? 1 : 0);
    EXPECT_EQ(p.PricesNotCopied, c.isChange);
    EXPECT_EQ(ui_.beeps, c.beeps);
    EXPECT_TRUE(s.PriceUpdated);
    EXPECT_EQ(s.StopMark + s.TargetMark, 0);
    // The maximum only rises: typing 200 lifts it from 150, the other prices leave it.
    EXPECT_EQ(s.MaximumPrice, std::max(150.0, c.typed));
    const TPriceRow row = model.Row(1);
    EXPECT_EQ(row.Mark, c.mark);
    EXPECT_NEAR(row.Percent, c.percent, 1e-9);
    EXPECT_NEAR(s.PERatio, c.peAfter, 1e-9);
    EXPECT_NEAR(s.Yield, c.yieldAfter, 1e-9);
    // Put back so that the next case's flag can come only from its own edit.
    p.PricesNotCopied = false;
  }
}

TEST_F(PortPricesTest, TheChangeColumnsAndTotalLineFormatTheirNumbers) {
  // The arguments are the change and the price it is measured against. A base of 0 gives 0 instead
  // of a division by zero, and -2000 on 100 is held at -999.9.
  EXPECT_EQ(PercentChange(-5, 0), 0);
  EXPECT_EQ(PercentChange(-2000, 100), -999.9);
  // 12.500 takes 6 of the 11 places; its two closing zeros are then shown as blanks, so decimal
  // points stay in line.
  EXPECT_EQ(FormatNumber(12.5, 11, 3, true, false, false), "     12.5  ");
  EXPECT_EQ(FormatNumber(0, 11, 3, true, false, false), "");
  EXPECT_EQ(FormatNumber(-3.5, 6, 1, true, true, true), "  -3.5");
  // Three leading blanks would fill the width of 6; here they are doubled to six.
  EXPECT_EQ(FormatNumber(3.5, 6, 1, false, true, true), "      3.5") << "blanks are narrower";
}

TEST_F(PortPricesTest, TheRollHappensOncePerFileAndAgainAfterATypedPrice) {
  Held("Acme", 100);
  p.PriceDate = "05Jan07";
  p.PreviousPriceDate = "29Dec06";
  model.BuildDisplayList();
  TSecurityRec& s = p.Securities.Rec(1);
  // Writes the price straight into the record, because EditPrice would arm the roll again. The
  // previous price it returns shows whether the date rolled: it then equals the price just set.
  auto typeAndDate = [&](double price, const std::string& date) {
    s.Price = price;
    EXPECT_TRUE(model.EnterDate(date));
    return s.PreviousPrice;
  };

  EXPECT_EQ(typeAndDate(110, "05Jan07"), 100) << "the date shown again does not roll";
  EXPECT_EQ(typeAndDate(110, "29Dec06"), 100) << "nor does the previous date";
  EXPECT_EQ(typeAndDate(120, "12Jan07"), 120) << "the first new date rolls";
  // The previous date becomes the one shown just before the roll. That was 29Dec06, entered in the
  // step above, not 05Jan07.
  EXPECT_EQ(p.PreviousPriceDate, "29Dec06");
  EXPECT_EQ(p.PriceDate, "12Jan07");
  EXPECT_EQ(typeAndDate(130, "19Jan07"), 120) << "only once";
  model.EditPrice(1, 140);
  EXPECT_EQ(typeAndDate(140, "26Jan07"), 140) << "a typed price arms it again";
  EXPECT_EQ(p.PreviousPriceDate, "19Jan07");
  // Whether a roll is due is remembered by file, so making another name current allows one without
  // a typed price.
  MakeCurrent(fkPortfolio, FileNamed("income"));
  EXPECT_EQ(typeAndDate(150, "02Feb07"), 150) << "so does another file";

  ui_.beeps = 0;
  // A day that does not exist is refused with a beep, and the date shown stays.
  EXPECT_FALSE(model.EnterDate("31Feb07"));
  EXPECT_EQ(ui_.beeps, 1);
  EXPECT_EQ(p.PriceDate, "02Feb07");
}

// A new date starts the prices afresh: every row loses its updated mark
// (and its stop and target marks), which a date that does not roll keeps.
TEST_F(PortPricesTest, TheDateRollClearsEveryRowsUpdatedMark) {
  for (const char* name : {"Acme", "Bolt", "Crane"}) {
    TSecurityRec& s = p.Securities.Rec(Held(name, 100));
    s.PriceUpdated = true;
    s.StopMark = s.TargetMark = 1;
  }
  // Set to the date entered first below, so that the first entry does not roll and the second
  // does.
  p.PriceDate = "05Jan07";
  model.BuildDisplayList();
  ASSERT_TRUE(model.EnterDate("05Jan07"));
  EXPECT_TRUE(p.Securities.Rec(3).PriceUpdated) << "the date shown again keeps the marks";
  ASSERT_TRUE(model.EnterDate("12Jan07"));
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const TSecurityRec& s = p.Securities.Rec(n);
    EXPECT_FALSE(s.PriceUpdated);
    EXPECT_EQ(s.StopMark + s.TargetMark, 0);
  }
}

TEST_F(PortPricesTest, NextStepsTheDateByTheOption) {
  Held("Acme", 100);
  model.BuildDisplayList();
  struct Case {
    int step;
    std::string from, to;
  };
  // Step 31 goes on by a month, not by 31 days: 31Jan07 becomes 28Feb07, the last day there is.
  // Step 0 leaves the date alone and shows a message instead.
  const Case cases[] = {
      {7, "29Dec06", "05Jan07"}, {31, "31Jan07", "28Feb07"}, {0, "31Jan07", "31Jan07"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    MiscOper.DateStep = c.step;
    p.PriceDate = c.from;
    ui_.messages.clear();
    modified = 0;
    model.NextDate();
    EXPECT_EQ(p.PriceDate, c.to);
    EXPECT_EQ(ui_.messages.size(), c.step == 0 ? 1u : 0u);
    EXPECT_EQ(modified, c.step == 0 ? 0 : 1);
  }
  // Messages are cleared at the start of each round, so this reads the last one's; the step 0 case
  // has to stay last.
  EXPECT_EQ(ui_.messages[0].heading, "Date Step");
  MiscOper.DateStep = 7;
  p.PriceDate = "29Dec06";
  EXPECT_EQ(model.NextHint(), "Automatic date step to next date (05Jan07)");
}

TEST_F(PortPricesTest, TheDisplayListLeavesOutEmptyHoldingsUnlessShowAll) {
  Held("Acme", 1);
  Held("Bolt", 1, 0);
  Held("Cray", 1, -5);
  Held("Dent", 1);
  model.BuildDisplayList();
  // Only a holding of exactly 0 is left out; the negative one of Cray stays.
  EXPECT_THAT(Names(), ElementsAre("Acme", "Cray", "Dent"));
  // Row 2 is Cray here. Once Bolt is shown above it, the same security is row 3, and the cursor
  // has to follow it.
  model.GoTo(2);
  model.ShowAll = true;
  model.BuildDisplayList();
  EXPECT_THAT(Names(), ElementsAre("Acme", "Bolt", "Cray", "Dent"));
  EXPECT_EQ(model.CurrentPos(), 3) << "the current security stays current";
  EXPECT_EQ(rows.RecordCount(), 4);

  for (int n = 1; n <= 4; ++n) p.Securities.Rec(n).Holding = 0;
  model.ShowAll = false;
  model.BuildDisplayList();
  // With nothing held the list is empty, without even a row for the current security.
  EXPECT_EQ(model.Count(), 0);
}

TEST_F(PortPricesTest, RaisingPassesHiddenSecuritiesInOneStep) {
  Held("Acme", 1);
  Held("Bolt", 1, 0);
  Held("Cray", 1, 0);
  Held("Dent", 1);
  model.BuildDisplayList();
  model.GoTo(2);
  // Dent moves from the end to just before Acme, the next shown row above, passing the hidden 2
  // and 3: the full order 1, 2, 3, 4 becomes 4, 1, 2, 3.
  model.Raise();
  EXPECT_THAT(Names(), ElementsAre("Dent", "Acme"));
  EXPECT_EQ(model.CurrentPos(), 1);
  EXPECT_EQ(model.SortLetter(), 'M');
  EXPECT_EQ(p.Securities.Order(TPortPrices::kOrder).Entries(4), (std::vector<int>{4, 1, 2, 3}));
  model.Raise();
  EXPECT_THAT(Names(), ElementsAre("Dent", "Acme")) << "nothing above the first";
  model.Lower();
  // Lowering is not the exact reverse of raising: Dent stops right after Acme, so the hidden two
  // now follow it.
  EXPECT_EQ(p.Securities.Order(TPortPrices::kOrder).Entries(4), (std::vector<int>{1, 4, 2, 3}))
      << "lowered just past the one shown neighbour";

  model.SortBy('A');
  EXPECT_EQ(model.SortColumn(), 0);
}

TEST_F(PortPricesTest, TheCopyQuestionIsAskedOnlyWhenItsConditionsHold) {
  MasterFiles.CurrentSource = 0;
  MiscOper.UpdateCompanies = true;
  p.PricesNotCopied = true;
  int copies = 0;
  const auto copy = [&] { ++copies; };
  struct Case {
    int source;
    bool option, notCopied, offered, asks;
  };
  // The first four cases each break one condition, so any one of them is enough to stop the
  // question; the last meets them all.
  const Case cases[] = {{1, true, true, true, false},
                        {0, false, true, true, false},
                        {0, true, false, true, false},
                        {0, true, true, false, false},
                        {0, true, true, true, true}};
  for (const Case& c : cases) {
    MasterFiles.CurrentSource = c.source;
    MiscOper.UpdateCompanies = c.option;
    p.PricesNotCopied = c.notCopied;
    EXPECT_EQ(model.CopyQuestionDue(c.offered), c.asks);
  }
  // The options still stand as the last case left them, so the question is due. Adding a case
  // after that one would change what follows.
  ui_.QueueAnswer(mrYes);
  model.AskCopyPrices(true, copy);
  EXPECT_EQ(copies, 1);
  ui_.QueueAnswer(mrNo);
  // Asked again because Yes does not itself clear PricesNotCopied, and the copy function here only
  // counts. No does clear it.
  model.AskCopyPrices(true, copy);
  EXPECT_EQ(copies, 1);
  EXPECT_FALSE(p.PricesNotCopied) << "No forgets the changes";
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].heading, "Copy Prices");
  MasterFiles.CurrentSource = 0;
}

TEST_F(PortPricesTest, TheTotalLineComparesBothTotals) {
  Held("Acme", 200, 100);
  p.Securities.Rec(1).PreviousPrice = 100;
  model.BuildDisplayList();
  // A holding of 100 at price 200 totals 200, not 20000, so the product is divided by 100. The
  // previous price of 100 gives 100 in the same way, a rise of 100 percent.
  const TPriceTotals totals = model.Totals();
  EXPECT_DOUBLE_EQ(totals.Value, 200);
  EXPECT_DOUBLE_EQ(totals.Previous, 100);
  EXPECT_DOUBLE_EQ(totals.Percent, 100);
  EXPECT_EQ(totals.Mark, TPriceMark::Up);
}

}  // namespace
}  // namespace tw::test
