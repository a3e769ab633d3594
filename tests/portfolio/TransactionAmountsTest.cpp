/*
 * Checks how a transaction's price, number, net, dealing costs and total follow from one another,
 * first while they are entered and then as they are stored. The tests fill a TTransactionAmounts
 * through a builder or by hand, recalculate it with CalcAmounts or a Typed method, and compare its
 * fields. AcceptTransaction carries the amounts into a TTransactionRec, where a sale has a
 * negative number and total, and Prepare goes the other way. With the usual price unit of 100,
 * prices are in pence and amounts in pounds, so 1,000 at 250 is a net of 2,500.
 */
#include <gtest/gtest.h>

#include <string>

#include "portfolio/TransactionAccept.h"
#include "portfolio/TransactionAmounts.h"
#include "portfolio/TransactionTypes.h"

namespace tw {
namespace {

// 1 % commission (minimum 10), VAT 20 %, purchase duty 0.5 %.
TTransactionAmounts WithBroker(char type) {
  // Price and number are left unset and nothing is calculated here: the caller sets them and then
  // recalculates through CalcAmounts or a Typed method.
  TTransactionAmounts a;
  a.TransType = type;
  a.CostBasisChosen = true;
  a.CostBasis.Basis = 'P';
  a.CostBasis.Rate = {1, 0, 0, 0, 0};
  a.CostBasis.MinComm = 10;
  a.Rates.VAT = 20;
  a.Rates.StampDutyBuy = 0.5;
  return a;
}

// With no cost basis the total of a plain purchase or sale equals its net. The unit divides the
// price: 250 x 1,000 / 100 = 2,500. It is set before CalcAmounts, which needs it.
TTransactionAmounts Plain(char type, double price, double number, int unit = 100) {
  TTransactionAmounts a;
  a.TransType = type;
  a.PriceUnit = unit;
  a.Price = price;
  a.Number = number;
  a.CalcAmounts();
  return a;
}

TEST(TransactionTypes, TheTypeTable) {
  struct Case {
    const char* name;
    char letter;
    int sign;
    int bankCategory;
  };
  // The two spaces in "Scrip  issue" belong to the name. The match is exact, and the spelling with
  // one space is among the unknown names below.
  const Case cases[] = {
      {"Buy", 'B', 1, 1},
      {"Sell", 'S', -1, 2},
      {"Scrip  issue", 'C', 1, 0},
      {"Rights issue", 'R', 1, 3},
      {"Rights sold", 'L', -1, 3},
      {"Part payment", 'P', 1, 4},
      {"Scrip dividend", 'D', 1, 0},
      {"Consolidation", 'N', 1, 0},
      {"Free issue", 'F', 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TypeLetterOfName(c.name), c.letter) << c.name;
    EXPECT_EQ(TransactionSign(c.letter), c.sign) << c.name;
    EXPECT_EQ(BankCategoryOf(c.letter), c.bankCategory) << c.name;
  }
  // A name outside the table, even one differing just in case, gives 'B' instead of an error.
  for (const char* other : {"", "Scrip issue", "buy", "Transfer"})
    EXPECT_EQ(TypeLetterOfName(other), 'B') << other;
  // These letters have no name in the table but still carry a sign. Case counts: 'T' is -1 while
  // 't' falls among the letters that give +1.
  for (char letter : {'A', 'Q', 'T'}) EXPECT_EQ(TransactionSign(letter), -1) << letter;
  for (char letter : {'M', 'X', 'E', 't', '\0'}) EXPECT_EQ(TransactionSign(letter), 1) << letter;
}

TEST(TransactionAmounts, StoredAmountsByType) {
  struct Case {
    char type;
    bool broker;
    double net, costs, total;      // while entered
    double price, number, stored;  // as OK stores them
    const char* linked;
  };
  // 1,000 shares at 250p; the broker charges 25.00 + 5.00 VAT, and a
  // purchase 12.50 duty.
  const Case cases[] = {
      {'B', false, 2500, 0, 2500, 250, 1000, 2500, "Smith"},
      {'S', false, 2500, 0, 2500, 250, -1000, -2500, "Smith"},
      {'B', true, 2500, 42.50, 2542.50, 250, 1000, 2542.50, "Smith"},
      {'S', true, 2500, 30.00, 2470.00, 250, -1000, -2470.00, "Smith"},
      {'L', false, 2500, 0, 2500, 250, -1000, -2500, "Smith"},
      {'C', false, 2500, 0, 2500, 0, 1000, 0, "-"},
      {'F', false, 2500, 0, 2500, 0, 1000, 0, "-"},
      {'N', false, 2500, 0, 2500, 250, 1000, 0, "-"},
      {'D', false, 2500, 0, 2500, 250, 1000, 2500, "-"},
      {'R', false, 2500, 0, 2500, 250, 1000, 2500, "Smith"},
  };
  for (const Case& c : cases) {
    const std::string what(1, c.type);
    TTransactionAmounts a = c.broker ? WithBroker(c.type) : TTransactionAmounts{};
    a.TransType = c.type;
    a.Price = 250;
    a.Number = 1000;
    a.CalcAmounts();
    EXPECT_NEAR(a.Net, c.net, 1e-9) << what;
    EXPECT_NEAR(a.DealingCosts, c.costs, 1e-9) << what;
    EXPECT_NEAR(a.Total, c.total, 1e-9) << what;

    TTransactionRec record;
    // Each type starts with a Bank file, so the "-" rows prove that accepting removes it where the
    // type shows no Bank field.
    record.LinkedFile = "Smith";
    record.DateText = "01Mar13";
    const TTransactionFields shown = TransactionFieldsOf(c.type, true);
    AcceptTransaction(record, a, shown, shown.Bank, false);
    // Entry values are positive, and the sign comes with storing: the sale with a broker becomes
    // -1,000 and -(2,500 - 30) = -2,470. Types C and F lose price and total, while N keeps its
    // price but stores a total of 0.
    EXPECT_EQ(record.Price, c.price) << what;
    EXPECT_EQ(record.Number, c.number) << what;
    EXPECT_NEAR(record.Total, c.stored, 1e-9) << what;
    EXPECT_EQ(record.LinkedFile, c.linked) << what;
    // The last argument above was false, so the bank date is taken from the transaction date.
    EXPECT_EQ(record.BankDateText, "01Mar13") << what;
  }
}

TEST(TransactionAmounts, PrepareTakesAStoredSaleApart) {
  TTransactionRec sale;
  sale.TransType = 'S';
  sale.Price = 250;
  sale.Number = -1000;
  sale.Total = -2470;
  TTransactionAmounts a;
  a.TransType = 'S';
  // The costs are not stored, so they are derived: 1,000 x 250p = 2,500, less the 2,470 received,
  // leaves 30.
  a.Prepare(sale);
  EXPECT_EQ(a.Number, 1000);
  EXPECT_EQ(a.Net, 2500);
  EXPECT_EQ(a.DealingCosts, 30);
  EXPECT_EQ(a.Total, 2470);
}

TEST(TransactionAmounts, TypedFields) {
  TTransactionAmounts a = Plain('B', 250, 1000);
  // The result tells whether the field changed, which is why typing the same zero again gives
  // false.
  EXPECT_TRUE(a.PriceTyped(0));
  EXPECT_EQ(a.Price, kNoPrice) << "no price";
  EXPECT_FALSE(a.PriceTyped(0)) << "still no price: nothing changed";

  // 29.00 / 100p is 28.999999999999996 in floating point: still 29 shares.
  a = Plain('B', 100, 0);
  ASSERT_TRUE(a.NetTyped(29.00));
  EXPECT_EQ(a.Number, 29);
  EXPECT_EQ(a.Net, 29.00);

  a = Plain('B', 30, 0);
  // 100.00 / 0.30 is cut to 333, and 333 x 0.30 = 99.90 replaces the typed net.
  a.NetTyped(100.00);  // 333.33 shares
  EXPECT_EQ(a.Number, 333) << "whole shares";
  EXPECT_EQ(a.Net, 99.90) << "the net follows the whole number";
  a = Plain('B', 30, 0);
  a.ShowNumber = false;
  a.NetTyped(100.00);
  EXPECT_NEAR(a.Number, 333.333333, 1e-6) << "a nominal amount keeps its fraction";

  a = Plain('B', kNoPrice, 0);
  a.NetTyped(500);
  EXPECT_EQ(a.Number, 0) << "without a price the number is left alone";

  a = Plain('B', 250, 400);
  a.NetTyped(5000);
  EXPECT_EQ(a.Number, 400) << "a number already there is kept";
  EXPECT_EQ(a.Net, 1000) << "and the net goes back to price x number";

  a = Plain('S', 250, 1000);
  ASSERT_TRUE(a.DealingCostsTyped(20));
  EXPECT_EQ(a.Total, 2480) << "a sale's total is net less costs";
}

TEST(TransactionAmounts, TypedTotal) {
  TTransactionAmounts a = Plain('B', kNoPrice, 0);
  EXPECT_EQ(a.TotalTyped(1234.56), TTransactionAmounts::TTotalResult::Taken);
  EXPECT_EQ(a.Total, 1234.56) << "no price: the typed total stays";
  EXPECT_EQ(a.Number, 0);

  a = Plain('S', 250, 1000);
  EXPECT_EQ(a.TotalTyped(2480), TTransactionAmounts::TTotalResult::Taken);
  EXPECT_EQ(a.DealingCosts, 20) << "with a number the difference is the costs";

  // Half a penny a share: totals run in equal pairs.
  a = Plain('B', 0.5, 0);
  EXPECT_EQ(a.TotalTyped(1.00), TTransactionAmounts::TTotalResult::NumberWorkedOut);
  EXPECT_EQ(a.Number, 200);
  EXPECT_EQ(a.Total, 1.00);

  a = WithBroker('B');
  // The costs depend on the number being sought: 1,000 shares cost 2,500 plus 42.50, which is
  // exactly the typed total.
  a.Price = 250;
  EXPECT_EQ(a.TotalTyped(2542.50), TTransactionAmounts::TTotalResult::NumberWorkedOut);
  EXPECT_EQ(a.Number, 1000);

  a = Plain('Q', 250, 0);
  EXPECT_EQ(a.TotalTyped(99), TTransactionAmounts::TTotalResult::Taken);
  EXPECT_EQ(a.Number, 0) << "an equalisation's total is only a total";
}

TEST(TransactionAmounts, TransfersAndAccumulationsKeepTheirOwnTotals) {
  TTransactionAmounts a = Plain('T', 250, 100);
  a.Holding = 400;
  a.HoldingCost = 1000;
  // Plain calculated before the holding was known, so a second calculation is needed: 100 of 400
  // shares take 250 of the 1,000 cost.
  a.CalcAmounts();
  EXPECT_EQ(a.Total, 250) << "a quarter of the holding's cost";

  TTransactionRec accumulation;
  accumulation.Price = 250;
  accumulation.Number = 10;
  accumulation.Total = 31.5;
  a = TTransactionAmounts{};
  a.TransType = 'M';
  a.Prepare(accumulation);
  // Price times number would now be 50, yet the stored 31.50 stays.
  a.NumberTyped(20);
  EXPECT_EQ(a.Total, 31.5);
}

TEST(TransactionAmounts, ItemisedCostsNeedABrokerAndATotal) {
  TTransactionAmounts a = WithBroker('B');
  EXPECT_FALSE(a.ItemisedAvailable());
  a.Price = 250;
  a.NumberTyped(10);
  EXPECT_TRUE(a.ItemisedAvailable());
  // The total is still there, so the missing cost basis alone turns the itemised costs off.
  a.CostBasisChosen = false;
  EXPECT_FALSE(a.ItemisedAvailable());
}

TEST(TransactionAmounts, AcceptKeepsTheBankEntryDateWhenShown) {
  TTransactionRec record;
  record.DateText = "01Mar13";
  record.BankDateText = "04Mar13";
  record.LinkedFile = "";
  const TTransactionAmounts a = Plain('B', 250, 10);
  AcceptTransaction(record, a, TransactionFieldsOf('B', true), true, true);
  EXPECT_EQ(record.BankDateText, "04Mar13");
  EXPECT_EQ(record.LinkedFile, "-") << "an empty Bank file is none";
}

TEST(TransactionAmounts, PriceUnitBelowOneCountsAsPence) {
  // A unit of 0 acts as 100, giving the same net as 2.50 with a unit of 1.
  const TTransactionAmounts a = Plain('B', 250, 1000, 0);
  EXPECT_EQ(a.Net, 2500);
  EXPECT_EQ(Plain('B', 2.5, 1000, 1).Net, 2500);
}

}  // namespace
}  // namespace tw
