#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "PortfolioTestSupport.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/ShareTotals.h"
#include "support/PortfolioGenerator.h"

namespace tw {
namespace {

using test::AddSecurity;
using test::AddTransaction;
using test::Deal;

class PortfolioOperationsTest : public test::PortfolioTestBase {
 protected:
  std::vector<int> DateOrder() const {
    return p_.Transactions.Order(2).Entries(p_.Transactions.Count());
  }
  std::vector<int> DisplayOrder() const {
    return p_.Transactions.Order(1).Entries(p_.Transactions.Count());
  }

  TPortfolio p_;
};

TEST_F(PortfolioOperationsTest, ClearGivesANewPortfolio) {
  DeletionDates.DiviDate = "01Jan10";
  AddSecurity(p_, "Shell");
  AddTransaction(p_, {.date = "01Jan13", .number = 1});
  p_.TotalsFile = "other";
  p_.Instruments.DeleteType(1);
  test::MakeOpen(fkPortfolio, "Smith.ac7");
  MarkCurrentModified(fkPortfolio);
  const test::ProgramState before = test::ProgramState::Take();

  p_.Clear();
  EXPECT_EQ(p_.Securities.Count(), 0);
  EXPECT_EQ(p_.Transactions.Count(), 0);
  EXPECT_EQ(p_.Securities.Rec(1).Name, "") << "records beyond the count are cleared";
  EXPECT_EQ(p_.Transactions.Rec(1).Security, 0);
  EXPECT_EQ(p_.TotalsFile, "totals");
  EXPECT_EQ(p_.YearEndMonth, 3);
  EXPECT_EQ(p_.Instruments.Count(), 5);
  EXPECT_EQ(p_.Instruments.Rec(1).Name, "Share");
  EXPECT_EQ(p_.Currencies.Base().Name, "Sterling");
  EXPECT_EQ(p_.Dividends.DeleteBeforeDate, "01Jan10");
  EXPECT_EQ(p_.Transactions.Sort.Letter, 'D');
  EXPECT_EQ(p_.Dividends.Sort.Letter, 'A');
  EXPECT_EQ(p_.Securities.SortState(2).Letter, 'M');
  // A document emptied is no file saved: the open file's state is the
  // current-file services' alone.
  EXPECT_TRUE(before.DifferencesFrom(test::ProgramState::Take()).empty());
  EXPECT_FALSE(Current(fkPortfolio).Saved);
}

TEST_F(PortfolioOperationsTest, TotalsConvertCurrenciesAndSkipWhatIsNotHeld) {
  const int shell = AddSecurity(p_, "Shell", "", 2000);
  p_.Securities.Rec(shell).PreviousPrice = 1900;
  p_.Securities.Rec(shell).Holding = 100;
  p_.Securities.Rec(shell).BookCost = 1500;
  const int gilt = AddSecurity(p_, "Gilt", "", 105);
  p_.Securities.Rec(gilt).PriceUnit = 1;
  p_.Securities.Rec(gilt).Holding = 10;
  p_.Securities.Rec(gilt).BookCost = 1000;
  const int foreign = AddSecurity(p_, "Foreign", "", 500);  // a currency with no rate
  p_.Securities.Rec(foreign).Currency = 1;
  p_.Securities.Rec(foreign).Holding = 100;
  p_.Securities.Rec(foreign).BookCost = 400;
  const int sold = AddSecurity(p_, "Sold", "", 500);
  p_.Securities.Rec(sold).BookCost = 999;

  p_.ComputeTotals();
  EXPECT_DOUBLE_EQ(p_.TotalValue, 2000 + 1050);
  EXPECT_DOUBLE_EQ(p_.PreviousTotalValue, 1900 + 1050);
  EXPECT_DOUBLE_EQ(p_.TotalCost, 1500 + 1000);

  p_.Securities.Rec(shell).PreviousPrice = 2100;
  p_.ComputePreviousValue();
  EXPECT_DOUBLE_EQ(p_.PreviousTotalValue, 2100 + 1050);
}

// A run over files takes each file's total as the file just saved gives
// it, without reading it again: a Portfolio as a load gave it, priced again
// to more places than its file keeps (some round to nothing, some up).
TEST_F(PortfolioOperationsTest, TheTotalAsSavedIsTheTotalOfTheSavedFileReadAgain) {
  const double prices[] = {110.4567, 0.0004, 99.9995, 1.0005, 0.12349, 12345.6785, 250};
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    TPortfolio generated;
    test::GeneratePortfolio(
        generated, {.Transactions = 400, .Dividends = 100, .Securities = 100, .Seed = seed});
    TPortfolio loaded;
    ASSERT_TRUE(ReadPortfolio(loaded, PortfolioFileBytes(generated, {}).Bytes).Status.ok());
    for (int n = 1; n <= loaded.Securities.Count(); ++n) {
      TSecurityRec& security = loaded.Securities.Rec(n);
      security.PreviousPrice = security.Price;
      security.Price = prices[n % std::size(prices)] * n;
    }
    TPortfolio saved;
    ASSERT_TRUE(ReadPortfolio(saved, PortfolioFileBytes(loaded, {}).Bytes).Status.ok());
    saved.ComputeTotals();
    EXPECT_EQ(loaded.TotalValueAsSaved(), saved.TotalValue);
    loaded.ComputeTotals();
    EXPECT_NE(loaded.TotalValue, saved.TotalValue) << "the file keeps fewer places";
  }
}

TEST_F(PortfolioOperationsTest, DealingCostsAreTheTotalLessTheBareAmount) {
  AddSecurity(p_, "Shell");
  const int buy = AddTransaction(p_, {.code = 'B',
                                      .date = "01Jan13",
                                      .number = 33,
                                      .price = 101.5,
                                      .total = 45.00});  // 33 * 101.5p = 33.495 -> 33.50
  const int takeover = AddTransaction(p_, {.code = 'K', .date = "02Jan13", .total = 80});
  const int orphan = AddTransaction(p_, {.security = 0, .date = "02Jan13", .total = 80});
  p_.AddDealingCosts(buy);
  p_.AddDealingCosts(takeover);
  p_.AddDealingCosts(orphan);
  // Whole amounts without a price of their own are no dealing costs.
  for (char code : {'Q', 'M', 'T', 't', 'e'})
    p_.AddDealingCosts(AddTransaction(p_, {.code = code, .date = "03Jan13", .total = -40}));
  EXPECT_NEAR(p_.TotalDealingCosts, 11.50, 1e-9);
  p_.SubtractDealingCosts(buy);
  EXPECT_NEAR(p_.TotalDealingCosts, 0, 1e-9);
}

// Buy, sell, buy, sell of 100 on one day, entered sales first: the day's
// purchases are counted before its sales, so nothing is left.
TEST_F(PortfolioOperationsTest, SameDaySalesFollowThePurchasesOfTheirSecurity) {
  AddSecurity(p_, "Shell");
  AddSecurity(p_, "BP");
  const int sell1 =
      AddTransaction(p_, {.code = 'S', .date = "05Mar13", .number = -100, .total = -210});
  const int other =
      AddTransaction(p_, {.security = 2, .code = 'B', .date = "05Mar13", .number = 5});
  const int buy1 =
      AddTransaction(p_, {.code = 'B', .date = "05Mar13", .number = 100, .total = 200});
  const int sell2 =
      AddTransaction(p_, {.code = 'S', .date = "05Mar13", .number = -100, .total = -210});
  const int buy2 =
      AddTransaction(p_, {.code = 'B', .date = "05Mar13", .number = 100, .total = 200});
  const int earlier =
      AddTransaction(p_, {.security = 2, .code = 'B', .date = "04Mar13", .number = 1});

  p_.RebuildDateOrder();
  EXPECT_EQ(DateOrder(), (std::vector<int>{earlier, buy1, other, buy2, sell1, sell2}));
  TShareTotals(p_).ComputeSecurity(1);
  EXPECT_EQ(p_.Securities.Rec(1).Holding, 0);
  EXPECT_NEAR(p_.Transactions.Rec(sell1).Gain, 10, 1e-9);
  EXPECT_NEAR(p_.Transactions.Rec(sell2).Gain, 10, 1e-9);

  // The time made orders the day before the sales are moved: the sales,
  // made at 0:00, came first and take the places that Shell holds last.
  p_.Transactions.Rec(buy2).Time = 900;
  p_.Transactions.Rec(buy1).Time = 1000;
  p_.RebuildDateOrder();
  EXPECT_EQ(DateOrder(), (std::vector<int>{earlier, buy2, other, buy1, sell1, sell2}));
}

TEST_F(PortfolioOperationsTest, SortingTransactionsIsAscendingAndRepeatable) {
  AddSecurity(p_, "Vodafone");
  AddSecurity(p_, "BP");
  AddSecurity(p_, "bp");  // the same name under another type
  const int v1 = AddTransaction(p_, {.security = 1, .date = "03Jan13"});
  const int b1 = AddTransaction(p_, {.security = 2, .date = "05Jan13"});
  const int c1 = AddTransaction(p_, {.security = 3, .date = "01Jan13"});
  const int b2 = AddTransaction(p_, {.security = 2, .date = "02Jan13"});
  const int v2 = AddTransaction(p_, {.security = 1, .date = "01Jan13"});

  p_.Transactions.Sort.Letter = 'A';
  int pos = 1;  // v1
  for (int run = 0; run < 2; ++run) {
    p_.SortTransactions(1, pos);
    EXPECT_EQ(DisplayOrder(), (std::vector<int>{b2, b1, c1, v2, v1}));
    EXPECT_EQ(pos, 5);
  }
  EXPECT_EQ(p_.Transactions.Sort.PreviousLetter, 'D');

  p_.Transactions.Rec(b2).Reference = "z";
  p_.Transactions.Rec(v2).Reference = "A";
  p_.Transactions.Sort.Letter = 'R';
  p_.SortTransactions(1, pos);
  EXPECT_EQ(DisplayOrder(), (std::vector<int>{b1, c1, v1, v2, b2})) << "ties by name";

  p_.Transactions.Sort.Letter = 'M';
  p_.SortTransactions(1, pos);
  EXPECT_EQ(DisplayOrder(), (std::vector<int>{b1, c1, v1, v2, b2})) << "manual: unchanged";
}

TEST_F(PortfolioOperationsTest, SortingDividendsMovesTheRecords) {
  AddSecurity(p_, "Vodafone");
  AddSecurity(p_, "BP");
  test::AddDividend(p_, 1, "01Feb13", 1);
  test::AddDividend(p_, 2, "01Mar13", 2);
  test::AddDividend(p_, 2, "01Jan13", 3);
  int pos = 1;            // the Vodafone dividend
  p_.SortDividends(pos);  // 'A': by name, then by date
  std::vector<double> nets;
  for (int n = 1; n <= 3; ++n) nets.push_back(p_.Dividends.Rec(n).NetDividend);
  EXPECT_EQ(nets, (std::vector<double>{3, 2, 1}));
  EXPECT_EQ(pos, 3);
}

TEST_F(PortfolioOperationsTest, DeleteSecurityRenumbersEveryReference) {
  for (const char* name : {"A", "B", "C"}) AddSecurity(p_, name);
  AddTransaction(p_, {.security = 2, .date = "01Jan13"});
  const int demerger = AddTransaction(p_, {.security = 1, .code = 'E', .date = "01Jan13"});
  p_.Transactions.Rec(demerger).OtherSecurity = {2, 3, 0, 0};
  const int purchase = AddTransaction(p_, {.security = 3, .code = 'B', .date = "01Jan13"});
  p_.Transactions.Rec(purchase).OtherSecurity = {2, 0, 0, 0};  // not an exchange: left alone
  test::AddDividend(p_, 3, "01Jan13", 1);
  test::AddDividend(p_, 2, "01Jan13", 1);

  p_.DeleteSecurityIfUnused(2);
  EXPECT_EQ(p_.Securities.Count(), 3) << "still in use";
  p_.DeleteSecurity(2);
  ASSERT_EQ(p_.Securities.Count(), 2);
  ASSERT_EQ(p_.Transactions.Count(), 2);
  EXPECT_EQ(p_.Transactions.Rec(1).OtherSecurity, (std::array<int, 4>{0, 2, 0, 0}));
  EXPECT_EQ(p_.Transactions.Rec(2).Security, 2);
  EXPECT_EQ(p_.Transactions.Rec(2).OtherSecurity[0], 2);
  ASSERT_EQ(p_.Dividends.Count(), 1);
  EXPECT_EQ(p_.Dividends.Rec(1).Security, 2);
}

TEST_F(PortfolioOperationsTest, DeleteTypeMovesItsSecuritiesToTheFirstType) {
  for (int type : {1, 3, 4})
    p_.Securities.Rec(AddSecurity(p_, "S" + std::to_string(type))).SecurityType = type;
  p_.DeleteType(3);
  EXPECT_EQ(p_.Instruments.Count(), 4);
  EXPECT_EQ(p_.Instruments.Rec(3).Name, "Gilt");
  EXPECT_EQ(p_.Securities.Rec(1).SecurityType, 1);
  EXPECT_EQ(p_.Securities.Rec(2).SecurityType, 1);
  EXPECT_EQ(p_.Securities.Rec(3).SecurityType, 3);
}

TEST_F(PortfolioOperationsTest, RunPendingSortsSortsWhatIsFlagged) {
  AddSecurity(p_, "Zeta", "A1");
  AddSecurity(p_, "Alpha", "B2");
  p_.Securities.SortState(3).Letter = 'C';
  p_.Securities.SortState(3).ResortNeeded = true;
  p_.RunPendingSorts();
  EXPECT_EQ(p_.Securities.Order(1).Entries(2), (std::vector<int>{2, 1}));
  EXPECT_EQ(p_.Securities.Order(2).Entries(2), (std::vector<int>{1, 2})) << "not flagged";
  EXPECT_EQ(p_.Securities.Order(3).Entries(2), (std::vector<int>{1, 2}));
  EXPECT_FALSE(p_.Securities.SortState(3).ResortNeeded);
}

struct ListCase {
  int kind;
  std::vector<std::string> items;
};

class PortfolioListTest : public PortfolioOperationsTest,
                          public testing::WithParamInterface<ListCase> {};

TEST_P(PortfolioListTest, FillListTexts) {
  EXPECT_TRUE(p_.FillList(GetParam().kind));
  EXPECT_EQ(p_.List, GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PortfolioListTest,
    testing::Values(
        ListCase{8, {"Share", "AIM Share", "Unit trust", "Gilt", "NISA"}},
        ListCase{12, {"\xA3", "p"}},
        ListCase{13,
                 {"Purchases", "Sales", "Scrip  issues", "Rights issues", "Rights solds",
                  "Part payments", "Scrip dividends", "Consolidations", "Free issues"}},
        ListCase{14,
                 {"B: Buy", "S: Sell", "C: Scrip  issue", "R: Rights issue", "L: Rights sold",
                  "P: Part payment", "D: Scrip dividend", "N: Consolidation", "F: Free issue"}},
        ListCase{15,
                 {"Buy", "Sell", "Scrip  issue", "Rights issue", "Rights sold", "Part payment",
                  "Scrip dividend", "Consolidation", "Free issue"}},
        ListCase{16, {"Ordinary", "Scrip"}}, ListCase{17, {"O: Ordinary", "C: Scrip"}},
        ListCase{18, {"Ordinary", "Scrip"}}, ListCase{19, {"Not Divided", "Type of security"}},
        ListCase{99, {}}));

TEST_F(PortfolioOperationsTest, ListsThatFollowTheDocumentAndTheOptions) {
  AddSecurity(p_, "Zeta");
  AddSecurity(p_, "Alpha");
  int pos = 1;
  p_.Securities.SortOrder(1, pos);
  p_.FillListAllEntries(plSecurityNames);
  EXPECT_EQ(p_.List, (std::vector<std::string>{"All Entries", "Alpha", "Zeta"}));
  MiscPres.ShowFID = true;
  p_.FillList(plDividendKinds);
  EXPECT_EQ(p_.List, (std::vector<std::string>{"Ordinary", "Scrip", "Foreign Income"}));
}

TEST_F(PortfolioOperationsTest, CurrencyTags) {
  EXPECT_EQ(p_.CurrencyTag(0), " [\xA3]");
  EXPECT_EQ(p_.BaseCurrencyTag(), " [\xA3]");
  EXPECT_EQ(p_.CurrencyTag(-1), "   ");
  p_.Currencies.Base().Symbol = "US";
  EXPECT_EQ(p_.CurrencyTag(0), "[US]");
}

}  // namespace
}  // namespace tw
