#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BankTestSupport.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"

namespace tw {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

class BankAccountFilesTest : public test::BankTestBase {
 protected:
  TBankAccount& account = BankAccount();
};

TEST_F(BankAccountFilesTest, SummaryOfAFileOnDiscOrInMemory) {
  Install("version3.ba3", "Household.ba3");
  TBankFileSummary summary;
  account.ReadSummaryOfFile("household", summary);  // the name as another file may spell it
  EXPECT_EQ(summary.Description, "Household account");
  EXPECT_EQ(summary.CurrencyName, "Euro");
  EXPECT_EQ(summary.CurrencySymbol, "\x80");
  EXPECT_DOUBLE_EQ(summary.Balance, -75.25);
  EXPECT_TRUE(summary.Locked);

  TBankFileSummary missing;
  account.ReadSummaryOfFile("Nowhere", missing);
  EXPECT_EQ(missing.Description, "  [File not found]");
  EXPECT_EQ(missing.CurrencySymbol, "?");
  EXPECT_DOUBLE_EQ(missing.Balance, 0);

  // The open Bank file is read from memory, its name spelt any way.
  const std::filesystem::path open = Install("version2.ba2", "Version2.ba3");
  const TBankLoadResult read = LoadBankFile(account, open);
  ASSERT_TRUE(read.Status.ok());
  TCurrentFile file = CurrentFileOfHeader(read.Header);
  file.Path = open.string();
  file.Name = "Version2";
  MakeCurrent(fkBank, file);
  account.Transactions.Balance = 5;
  TBankFileSummary loaded;
  loaded.Locked = true;
  account.ReadSummaryOfFile("version2", loaded);
  EXPECT_EQ(loaded.Description, "Old account");
  EXPECT_DOUBLE_EQ(loaded.Balance, 5);
  EXPECT_TRUE(loaded.Locked);  // left as it was
}

TEST_F(BankAccountFilesTest, FindTransactionInFileFindsTheFirstEqualEntry) {
  Install("version3.ba3", "Household.ba3");
  TBankTransactionRec key;
  key.Category = 1;
  key.Description = "Bought ACME";
  key.Date = "05Jan13";
  key.Amount = -95;
  EXPECT_EQ(account.FindTransactionInFile("Household", key), 3);
  key.Amount = -95.01;
  EXPECT_EQ(account.FindTransactionInFile("Household", key), 0);
  EXPECT_EQ(account.FindTransactionInFile("Nowhere", key), 0);
  EXPECT_EQ(account.FindTransactionInFile("../Household", key), 0);
}

TEST_F(BankAccountFilesTest, CopyingTransactionsThatExactlyFit) {
  const std::string path = Install("version3.ba3", "Household.ba3").string();
  for (int n = 0; n < 2496; ++n) account.Transactions.AddTransaction(0, "Own", 1, "05Apr13");
  ASSERT_TRUE(account.CopyFromBankFile(path, 0, kAllEntries));
  EXPECT_EQ(account.Transactions.Count(), 2500);
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 2496 - 75.25);
  const TBankTransactionRec& last = account.Transactions.Rec(2500);
  EXPECT_EQ(last.Description, "Car tax");
  EXPECT_EQ(last.Category, 0);  // the other file's own category means nothing here
  EXPECT_EQ(account.Transactions.Rec(2499).Reference, "chq 101");
  EXPECT_TRUE(ui_.messages.empty());

  // One more does not fit.
  account.Transactions.DeleteTransaction(1);
  account.Transactions.DeleteTransaction(1);
  account.Transactions.DeleteTransaction(1);
  EXPECT_FALSE(account.CopyFromBankFile(path, 0, kAllEntries));
  EXPECT_EQ(account.Transactions.Count(), 2497);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            "The Bank file is too full. There are 4 transactions to copy and room for 3 new "
            "transactions.");
}

TEST_F(BankAccountFilesTest, CopyingCategoriesOneOrAll) {
  const std::string path = Install("version2.ba2", "Old.ba2").string();
  account.ListFromBankFile(path, 1);
  ASSERT_EQ(account.NameList.size(), 11u);
  EXPECT_EQ(account.NameList[5], "Cap: Capital repaymt");
  EXPECT_EQ(account.NameList[10], "Cap2: Capital gain");
  EXPECT_EQ(account.Categories.Count(), 10);  // listing copies nothing

  EXPECT_FALSE(account.CopyFromBankFile(path, 1, "Buy: Security bought"));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Name Already Exists");
  EXPECT_TRUE(account.CopyFromBankFile(path, 1, "Cap2: Capital gain"));
  EXPECT_EQ(account.Categories.Count(), 11);
  EXPECT_EQ(account.Categories.Rec(11).Code, "Cap2");
  EXPECT_TRUE(account.CopyFromBankFile(path, 1, kAllEntries));  // all are there now
  EXPECT_EQ(account.Categories.Count(), 11);
  EXPECT_EQ(ui_.messages.size(), 1u);
}

TEST_F(BankAccountFilesTest, CopyingCategoriesStopsAtFifty) {
  const std::string path = Install("version3.ba3", "Household.ba3").string();
  while (account.Categories.Count() < 49)
    account.Categories.AppendCategory("X" + std::to_string(account.Categories.Count()), "x");
  EXPECT_TRUE(account.CopyFromBankFile(path, 1, kAllEntries));
  EXPECT_EQ(account.Categories.Count(), 50);
  EXPECT_EQ(account.Categories.Rec(50).Code, "Car");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            "The Bank file is now full. 1 new categories added.\rNo room for any more "
            "categories.");
}

TEST_F(BankAccountFilesTest, CopyingFromAFileThatIsNoBankFileOrCannotBeRead) {
  WriteBytes(temp_ / "shares.ac7", "AC7\r\nD\r\n");
  EXPECT_FALSE(account.CopyFromBankFile((temp_ / "shares.ac7").string(), 0, kAllEntries));
  EXPECT_FALSE(account.CopyFromBankFile((temp_ / "absent.ba3").string(), 1, kAllEntries));
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].heading, "Not Bank File");
  EXPECT_EQ(ui_.messages[1].heading, "Cannot Open File");
  account.ListFromBankFile((temp_ / "shares.ac7").string(), 1);
  EXPECT_TRUE(account.NameList.empty());
  EXPECT_EQ(ui_.messages.size(), 2u);  // listing says nothing
}

TEST_F(BankAccountFilesTest, CategoryListsAndCurrency) {
  account.Categories.InsertCategory(1);
  account.Categories.Rec(11) = {"Car", "Motoring"};
  account.FillList(2);
  EXPECT_EQ(account.NameList.front(), "Car");
  account.FillListWithAll(1);
  EXPECT_EQ(account.NameList.size(), 12u);
  EXPECT_EQ(account.NameList[0], "All Entries");
  EXPECT_EQ(account.NameList[1], "Motoring");
  account.SetCurrencyName("United States dollars");
  account.SetCurrencySymbol("US$");
  EXPECT_EQ(account.CurrencyName(), "United States do");
  EXPECT_EQ(account.Transactions.CurrencyName, "United States do");
  EXPECT_EQ(account.Transactions.CurrencySymbol, "US");
  EXPECT_EQ(account.EntryDelay("Any").Days, 0);
}

}  // namespace
}  // namespace tw
