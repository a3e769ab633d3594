#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "data/BankTransactions.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// Adds a dated transaction; Balance follows.
void Add(TBankTransactions& t, std::string description, double amount, std::string date,
         int category = 0) {
  t.InsertTransaction(t.Count() + 1);
  t.SetTransaction(t.Count(), category, amount, date, description);
}

std::vector<std::string> Descriptions(const TBankTransactions& t) {
  std::vector<std::string> result;
  for (int n = 1; n <= t.Count(); ++n) result.push_back(t.Rec(n).Description);
  return result;
}

TEST(BankTransactionsTest, BalanceFollowsEveryChange) {
  TBankTransactions t;
  Add(t, "Salary", 1000, "05Apr13");
  Add(t, "Rent", -400.5, "06Apr13");
  EXPECT_DOUBLE_EQ(t.Balance, 599.5);
  t.Rec(2).Reference = "chq 12";
  t.SetTransaction(2, 7, -450, "07Apr13", "Rent (new)");
  EXPECT_DOUBLE_EQ(t.Balance, 550);
  EXPECT_EQ(t.Rec(2).Reference, "chq 12");  // kept by SetTransaction
  EXPECT_EQ(t.Rec(2).DateSerial, 41369);
  t.InsertTransaction(1);  // an empty record changes nothing
  EXPECT_DOUBLE_EQ(t.Balance, 550);
  EXPECT_EQ(Descriptions(t), (std::vector<std::string>{"", "Salary", "Rent (new)"}));
  t.DeleteTransaction(2);
  EXPECT_DOUBLE_EQ(t.Balance, -450);
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Rec(3).Description, "");  // the old last slot is cleared
  t.DeleteTransaction(0);
  t.DeleteTransaction(3);
  t.SetTransaction(2502, 1, 5, "", "out of range");
  EXPECT_EQ(t.Count(), 2);
  EXPECT_DOUBLE_EQ(t.Balance, -450);
}

TEST(BankTransactionsTest, TextsAreCutToTheirFields) {
  TBankTransactions t;
  Add(t, std::string(30, 'd'), 1, "05Apr2013");
  EXPECT_EQ(t.Rec(1).Description.size(), 24u);
  EXPECT_EQ(t.Rec(1).Date, "05Apr20");
}

// A full account of 2,500 transactions dated from 01Jan10, `deletable` of
// them before the delete-before date.
void FillUp(TBankTransactions& t, int deletable) {
  t.SetDeleteBeforeDate("01Jan11");
  for (int n = 0; n < TBankTransactions::kCapacity; ++n) {
    const bool old = n < deletable;
    // The oldest transaction is not the first one.
    const std::string date = old ? (n == 5 ? "01Jan10" : "02Jan10") : "01Feb12";
    Add(t, "T" + std::to_string(n), 1, date);
  }
  t.CountBeforeDeleteDate();
}

TEST(BankTransactionsTest, TheTransactionAboveTheLimitPushesOutTheOldestAndKeepsTheBalance) {
  ScriptedUiPort ui;
  TBankTransactions t;
  FillUp(t, 30);
  ASSERT_EQ(t.DeletableCount(), 30);
  EXPECT_EQ(t.OldestIndex(), 6);
  const double balance = t.Balance;
  t.AddTransaction(3, "New", 10, "05Apr13");
  EXPECT_EQ(t.Count(), 2500);
  EXPECT_DOUBLE_EQ(t.Balance, balance + 10);
  EXPECT_EQ(t.Rec(6).Description, "T6");  // T5 went
  EXPECT_EQ(t.Rec(2500).Description, "New");
  EXPECT_EQ(t.DeletableCount(), 29);
  EXPECT_TRUE(ui.messages.empty());
}

TEST(BankTransactionsTest, AFullAccountWithNothingToDeleteRefusesWithTheMessage) {
  ScriptedUiPort ui;
  TBankTransactions t;
  FillUp(t, 0);
  t.AddTransaction(3, "New", 10, "05Apr13");
  EXPECT_EQ(t.Count(), 2500);
  EXPECT_EQ(t.Rec(2500).Description, "T2499");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Bank File Full");
  EXPECT_EQ(ui.messages[0].text,
            "There is no room to enter more transactions in this file.\r\r"
            "The maximum number is 2500.\r\r"
            "You can either delete some old transactions manually or do it automatically.\r\r"
            "To do it automatically, go to Options | Operation | Deletion dates... and set "
            "'OK to delete transactions entered before' to a date later than your earliest "
            "transactions.\r\rThat date is currently set to 01Jan11.");
}

TEST(BankTransactionsTest, RecordsEqualIgnoresTheReferenceAndFractionsOfAPenny) {
  TBankTransactionRec a;
  a.Category = 5;
  a.Description = "Divi ACME";
  a.Date = "05Apr13";
  a.Amount = 12.34;
  a.Reference = "x";
  struct Case {
    const char* what;
    void (*change)(TBankTransactionRec&);
    bool equal;
  };
  const Case cases[] = {
      {"reference", [](TBankTransactionRec& r) { r.Reference = "other"; }, true},
      {"amount below a penny", [](TBankTransactionRec& r) { r.Amount = 12.340000001; }, true},
      {"amount", [](TBankTransactionRec& r) { r.Amount = 12.35; }, false},
      {"category", [](TBankTransactionRec& r) { r.Category = 1; }, false},
      {"description case", [](TBankTransactionRec& r) { r.Description = "DIVI ACME"; }, false},
      {"date", [](TBankTransactionRec& r) { r.Date = "06Apr13"; }, false},
  };
  for (const Case& c : cases) {
    TBankTransactionRec b = a;
    c.change(b);
    EXPECT_EQ(RecordsEqual(a, b), c.equal) << c.what;
  }
}

TEST(BankTransactionsTest, IndexOfEqualOnlyAnswersForTheLoadedBankFile) {
  TBankTransactions t;
  Add(t, "A", 1, "05Apr13");
  Add(t, "B", 2, "05Apr13");
  Add(t, "B", 2, "05Apr13");
  TBankTransactionRec key = t.Rec(2);
  test::ProgramStateGuard state;
  test::TempDir banks;
  DataPaths[fkBank] = banks.path().string();
  test::MakeOpen(fkBank, banks / "Current.ba3");
  EXPECT_EQ(t.IndexOfEqual("CURRENT", key), 2);
  EXPECT_EQ(t.IndexOfEqual("Other", key), 0);
  key.Amount = 3;
  EXPECT_EQ(t.IndexOfEqual("Current", key), 0);
  ForgetCurrent(fkBank);
  EXPECT_EQ(t.IndexOfEqual("Current", t.Rec(1)), 0);
}

TEST(BankTransactionsTest, SortsAscendingWithThePreviousKeyBreakingTiesAndTracksThePosition) {
  TBankTransactions t;
  Add(t, "beta", 1, "03Jan13");
  Add(t, "Alpha", 2, "02Jan13");
  Add(t, "alpha", 3, "01Jan13");
  Add(t, "Gamma", 4, "01Jan13");
  t.Rec(1).Reference = "r2";
  t.Rec(2).Reference = "R1";
  t.Sort.SortLetter = 'D';
  int position = 1;  // "beta"
  t.SortTransactions(position);
  EXPECT_EQ(Descriptions(t), (std::vector<std::string>{"alpha", "Gamma", "Alpha", "beta"}));
  EXPECT_EQ(position, 4);
  // Same-day ties go by description: the tie key of 'D' is 'A'.
  t.Sort.SortLetter = 'A';
  t.SortTransactions(position);
  // "Alpha" and "alpha" tie and then go by date, the previous letter.
  EXPECT_EQ(Descriptions(t), (std::vector<std::string>{"alpha", "Alpha", "beta", "Gamma"}));
  EXPECT_EQ(position, 3);
  EXPECT_EQ(t.Sort.PrevSortLetter, 'D');
  const auto once = Descriptions(t);
  t.SortTransactions(position);  // the same sort again gives the same order
  EXPECT_EQ(Descriptions(t), once);
  t.Sort.SortLetter = 'R';
  t.SortTransactions(position);
  EXPECT_EQ(t.Rec(3).Reference, "R1");
  EXPECT_EQ(t.Rec(4).Reference, "r2");
  t.Sort.SortLetter = 'M';
  t.Sort.SortPending = true;
  int first = 1;
  t.ExchangeTransactions(first, 4);
  EXPECT_EQ(first, 4);
  const auto manual = Descriptions(t);
  t.SortTransactions(position);
  EXPECT_EQ(Descriptions(t), manual);
  EXPECT_FALSE(t.Sort.SortPending);
  EXPECT_FALSE(t.Sort.Reversed);
}

TEST(BankTransactionsTest, GatherAccountMovesOneAccountsEntriesToTheFrontInOrder) {
  TBankTransactions t;
  Add(t, "a1", 1, "", 101);
  Add(t, "b1", 1, "", 102);
  Add(t, "a2", 1, "", 101);
  Add(t, "b2", 1, "", 102);
  int count = 0;
  t.GatherAccount(2, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Descriptions(t), (std::vector<std::string>{"b1", "b2", "a1", "a2"}));
  t.GatherAccount(7, count);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace tw
