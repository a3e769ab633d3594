#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BankTestSupport.h"
#include "base/SafeFile.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/DataFileHeader.h"

namespace tw {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class BankFileTest : public test::BankTestBase {
 protected:
  // Loads into the account; true when the file read whole.
  bool Load(const std::filesystem::path& path) {
    last = LoadBankFile(account, path);
    return last.Status.ok();
  }
  // Writes the account as a file, with the header it was last read with.
  void Save(const std::filesystem::path& path) {
    const TFileBytes file = BankFileBytes(account, last.Header);
    ASSERT_TRUE(file.Status.ok());
    ASSERT_TRUE(WriteFileSafely(path, file.Bytes).ok());
  }

  TBankAccount& account = BankAccount();
  TBankLoadResult last;
};

TEST_F(BankFileTest, AVersionTwoFileGainsTheCapitalCategory) {
  ASSERT_TRUE(Load(FixturePath("bank/version2.ba2")));
  const TBankCategories& c = account.Categories;
  ASSERT_EQ(c.Count(), 11);
  EXPECT_EQ(c.Rec(6).Code, "Cap");
  EXPECT_EQ(c.Rec(11).Code, "Cap2");
  EXPECT_EQ(c.Rec(11).Name, "Capital gain");
  std::vector<int> order;
  for (int pos = 1; pos <= c.Count(); ++pos) order.push_back(c.OrderAt(pos));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}));
  const TBankTransactions& t = account.Transactions;
  ASSERT_EQ(t.Count(), 3);
  EXPECT_EQ(t.Rec(1).Category, 8);  // old 7, "Dep"
  EXPECT_EQ(c.Rec(8).Code, "Dep");
  EXPECT_EQ(t.Rec(2).Category, 11);
  EXPECT_EQ(t.Rec(3).Category, 5);
  EXPECT_EQ(t.Rec(1).Reference, "");
  EXPECT_DOUBLE_EQ(t.Balance, 1234.56);
  EXPECT_EQ(account.CurrencySymbol(), "\xA3");
  EXPECT_EQ(last.Header.Description, "Old account");
  EXPECT_EQ(last.Header.Version, 2);
  EXPECT_TRUE(last.Modified);  // to be written in today's form

  // Saved, it reads back the same as today's form.
  Save(temp_ / "converted.ba3");
  ASSERT_TRUE(Load(temp_ / "converted.ba3"));
  EXPECT_EQ(account.Categories.Rec(11).Code, "Cap2");
  EXPECT_EQ(account.Transactions.Rec(1).Category, 8);
  EXPECT_EQ(last.Header.Version, 3);
  EXPECT_FALSE(last.Modified);
}

TEST_F(BankFileTest, AVersionOneFileLacksThePostingLinesAndConverts) {
  ASSERT_TRUE(Load(FixturePath("bank/version1.ba1")));
  EXPECT_EQ(last.Header.Version, 1);
  EXPECT_EQ(account.Transactions.DeleteBeforeDate(), "01Jan95");
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 850);
  const TBankTransactions& t = account.Transactions;
  ASSERT_EQ(t.Count(), 3);
  EXPECT_EQ(t.Rec(2).Category, 9) << "old 8, \"Int\"";
  EXPECT_EQ(t.Rec(3).Category, 11) << "the account's own category, after \"Cap\"";
  const TBankCategories& c = account.Categories;
  ASSERT_EQ(c.Count(), 11);
  EXPECT_EQ(c.Rec(11).Code, "Gift");
  std::vector<int> order;
  for (int pos = 1; pos <= c.Count(); ++pos) order.push_back(c.OrderAt(pos));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 11, 7, 8, 9, 10}));
  EXPECT_TRUE(last.Modified);

  Save(temp_ / "converted.ba3");
  EXPECT_EQ(ReadBytes(temp_ / "converted.ba3"),
            ReadBytes(FixturePath("bank/version1.expected.ba3")));
}

TEST_F(BankFileTest, AVersionThreeFileRoundTripsByteForByte) {
  ASSERT_TRUE(Load(FixturePath("bank/version3.ba3")));
  EXPECT_FALSE(last.Modified);
  EXPECT_TRUE(last.Header.Locked);
  EXPECT_EQ(account.CurrencyName(), "Euro");
  EXPECT_EQ(account.Transactions.DeleteBeforeDate(), "01Jan12");
  EXPECT_EQ(account.Categories.OrderAt(1), 12);
  Save(temp_ / "copy.ba3");
  EXPECT_EQ(ReadBytes(temp_ / "copy.ba3"), ReadBytes(FixturePath("bank/version3.ba3")));
}

TEST_F(BankFileTest, FlagLinesAskingForASortGetOneOnLoading) {
  const std::string fixture = ReadBytes(FixturePath("bank/version3.ba3"));
  for (const char* flags : {"DS", "X", "DAANS"}) {
    WriteBytes(temp_ / "flags.ba3", Replaced(fixture, "DAANN\r\n", std::string(flags) + "\r\n"));
    ASSERT_TRUE(Load(temp_ / "flags.ba3")) << flags;
    const TBankTransactions& t = account.Transactions;
    EXPECT_EQ(t.Sort.SortLetter, 'D') << flags;
    for (int n = 1; n < t.Count(); ++n)
      EXPECT_LE(t.Rec(n).DateSerial, t.Rec(n + 1).DateSerial) << flags;
  }
  // Without the request the file's order stays.
  ASSERT_TRUE(Load(FixturePath("bank/version3.ba3")));
  EXPECT_EQ(account.Transactions.Rec(1).Description, "Groceries");
}

TEST_F(BankFileTest, WithOnlyTheBuiltInCategoriesOrderAndFlagsInTheFileDoNotCount) {
  std::string file = ReadBytes(FixturePath("bank/version3.ba3"));
  const size_t categories = file.find("12\r\nCar\r\n");
  ASSERT_NE(categories, std::string::npos);
  file = file.substr(0, categories) +
         "10\r\n7\r\n7\r\n0\r\n99\r\n3\r\n3\r\n3\r\n3\r\n3\r\n3\r\nA\r\n\r\n\r\n";
  file = Replaced(file, "12\r\nGroceries", "0\r\nGroceries");
  file = Replaced(file, "11\r\nCar tax", "0\r\nCar tax");
  WriteBytes(temp_ / "plain.ba3", file);
  ASSERT_TRUE(Load(temp_ / "plain.ba3"));
  EXPECT_EQ(account.Categories.Count(), 10);
  EXPECT_EQ(account.Categories.Sort.SortLetter, 'M');
  for (int pos = 1; pos <= 10; ++pos) EXPECT_EQ(account.Categories.OrderAt(pos), pos);
}

TEST_F(BankFileTest, OptionsAndOutOfRangeValuesAreAppliedOnLoading) {
  std::string file = ReadBytes(FixturePath("bank/version3.ba3"));
  file = Replaced(file, "12\r\nGroceries", "40\r\nGroceries");  // no such category
  WriteBytes(temp_ / "odd.ba3", file);
  DeletionDates.SameBankDate = true;
  ASSERT_TRUE(Load(temp_ / "odd.ba3"));
  EXPECT_EQ(account.Transactions.Rec(1).Category, 0);
  EXPECT_EQ(account.Transactions.DeleteBeforeDate(), "01Jan09");
}

TEST_F(BankFileTest, OtherKindsOfFileAreRefusedWithTheirReason) {
  std::string file = ReadBytes(FixturePath("bank/version3.ba3"));
  for (const char* tag : {"AC7", "PR7", "BA4", ""}) {
    WriteBytes(temp_ / "other.ba3", Replaced(file, "BA3\r\n", std::string(tag) + "\r\n"));
    EXPECT_FALSE(Load(temp_ / "other.ba3")) << tag;
    EXPECT_EQ(last.Status.code(), StatusCode::WrongKind) << tag;
    EXPECT_EQ(last.Status.Text(), "this is not a Bank file") << tag;
    EXPECT_EQ(account.Transactions.Count(), 0);
  }
  EXPECT_TRUE(ui_.messages.empty());
  WriteBytes(temp_ / "lower.ba3", Replaced(file, "BA3\r\n", "bA3\r\n"));
  EXPECT_TRUE(Load(temp_ / "lower.ba3"));
}

TEST_F(BankFileTest, MoreThanACapacityKeepsTheNewestTellsTheUserAndMarksTheFileChanged) {
  // 2,503 transactions, one of them the oldest, and 52 categories.
  std::string file =
      "BA3\r\nA\r\nBig\r\nFALSE\r\nSterling\r\n\xA3\r\n\r\n0\r\nFALSE\r\n\r\n"
      "01Jan09\r\n123.45\r\n\r\n2503\r\n";
  for (int n = 0; n < 2503; ++n) {
    const std::string date = n == 7 ? "01Jan10" : (n < 3 ? "02Jan10" : "05Apr13");
    file += std::to_string(n % 53) + "\r\nT" + std::to_string(n) + "\r\n\r\n" + date +
            "\r\n1.00\r\n\r\n\r\n";
  }
  file += "DAANN\r\n\r\n\r\n52\r\n";
  for (int n = 11; n <= 52; ++n) file += "C" + std::to_string(n) + "\r\nName\r\n";
  for (int n = 52; n >= 1; --n) file += std::to_string(n) + "\r\n";
  file += "MAANN\r\n\r\n\r\n";
  WriteBytes(temp_ / "big.ba3", file);

  ASSERT_TRUE(Load(temp_ / "big.ba3"));
  const TBankTransactions& t = account.Transactions;
  EXPECT_EQ(t.Count(), 2500);
  EXPECT_DOUBLE_EQ(t.Balance, 123.45);
  // T7 (the oldest) went first, then T0 and T1, the first of the next day.
  EXPECT_EQ(t.Rec(1).Description, "T2");
  EXPECT_EQ(t.Rec(6).Description, "T8");
  EXPECT_EQ(account.Categories.Count(), 50);
  EXPECT_EQ(account.Categories.OrderAt(1), 50);
  for (int n = 1; n <= t.Count(); ++n) ASSERT_LE(t.Rec(n).Category, 50);
  EXPECT_TRUE(last.Modified);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Bank File Too Large");
  EXPECT_NE(ui_.messages[0].text.find("3 of the oldest transactions"), std::string::npos);
  EXPECT_NE(ui_.messages[0].text.find("2 categories"), std::string::npos);
}

struct Damage {
  const char* from;
  const char* to;
  StatusCode code;
};

struct DamageCase {
  const char* fixture;
  const char* lastLine;  // the category flags, after which nothing counts
  std::vector<Damage> damages;
};

TEST_F(BankFileTest, EveryTruncationAndDamagedCountFailsWithItsReasonKeepingWholeRecords) {
  const StatusCode count = StatusCode::BadCount, value = StatusCode::Damaged;
  const DamageCase cases[] = {
      {"version3.ba3",
       "\r\nMAANN\r\n",
       {{"\r\n4\r\n12\r\n", "\r\n-4\r\n12\r\n", count},
        {"\r\n4\r\n12\r\n", "\r\n12501\r\n12\r\n", count},
        {"\r\n4\r\n12\r\n", "\r\nfour\r\n12\r\n", value},
        {"\r\n12\r\nCar\r\n", "\r\n251\r\nCar\r\n", count},
        {"\r\n12\r\nCar\r\n", "\r\n-1\r\nCar\r\n", count},
        {"-80.25", "-80,25", value},
        {"-75.25", "lots", value},
        // Lines added by hand or a stray CR put an empty line where a count
        // belongs; read as 0, the file loaded whole without its entries.
        {"\r\n-75.25\r\n", "\r\n-75.25\r\n-75.25\r\n", value},
        {"-75.25\r\n", "-75.2\r5\r\n", value},
        {"DAANN\r\n", "DAA\rNN\r\n", value}}},
      {"version1.ba1",
       "\r\nM\r\n\r\n\r\n",
       {{"\r\n3\r\n1\r\n", "\r\n-3\r\n1\r\n", count},
        {"\r\n3\r\n1\r\n", "\r\n12501\r\n1\r\n", count},
        {"\r\n3\r\n1\r\n", "\r\nthree\r\n1\r\n", value},
        {"\r\n10\r\nGift\r\n25Dec92", "\r\nten\r\nGift\r\n25Dec92", value},
        {"\r\n10\r\nGift\r\nFamily", "\r\nten\r\nGift\r\nFamily", value},
        {"\r\n10\r\nGift\r\nFamily", "\r\n12\r\nGift\r\nFamily", StatusCode::EndsEarly},
        {"-2012.50", "-2012,50", value},
        {"\r\nD\r\n\r\n\r\n10\r\n", "\r\nD\r\n\r\n\r\n\r\n10\r\n", value}}},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string whole = ReadBytes(FixturePath(std::string("bank/") + c.fixture));
    ASSERT_TRUE(Load(FixturePath(std::string("bank/") + c.fixture)));
    std::vector<TBankTransactionRec> complete;
    for (int n = 1; n <= account.Transactions.Count(); ++n)
      complete.push_back(account.Transactions.Rec(n));
    // Only a cut within the last line or the two empty lines after it loses
    // nothing that counts.
    const size_t lastLine = whole.rfind(c.lastLine) + 2;
    for (size_t size = 0; size < whole.size(); ++size) {
      WriteBytes(temp_ / "cut.ba3", whole.substr(0, size));
      const bool loaded = Load(temp_ / "cut.ba3");
      EXPECT_EQ(loaded, size > lastLine) << size;
      if (loaded) continue;
      // A cut inside the tag leaves no Bank file at all.
      EXPECT_EQ(last.Status.code(), size < 3 ? StatusCode::WrongKind : StatusCode::EndsEarly)
          << size;
      const TBankTransactions& t = account.Transactions;
      ASSERT_LE(t.Count(), static_cast<int>(complete.size())) << size;
      // Own categories that the cut file never got to define are unclassified.
      for (int n = 1; n <= t.Count(); ++n) {
        const auto same = [&](TBankTransactionRec r) {
          r.Category = t.Rec(n).Category;
          return RecordsEqual(r, t.Rec(n));
        };
        EXPECT_TRUE(std::any_of(complete.begin(), complete.end(), same)) << size << " " << n;
      }
    }
    for (const Damage& d : c.damages) {
      WriteBytes(temp_ / "bad.ba3", Replaced(whole, d.from, d.to));
      EXPECT_FALSE(Load(temp_ / "bad.ba3")) << d.to;
      EXPECT_EQ(last.Status.code(), d.code) << d.to << ": " << last.Status.Describe();
    }
  }
}

TEST_F(BankFileTest, ACategoryCountBelowTheBuiltInTenKeepsTheTen) {
  const std::string whole = ReadBytes(FixturePath("bank/version3.ba3"));
  const size_t categories = whole.find("12\r\nCar\r\n");
  WriteBytes(temp_ / "few.ba3", whole.substr(0, categories) + "3\r\n1\r\n2\r\n3\r\nM\r\n\r\n\r\n");
  ASSERT_TRUE(Load(temp_ / "few.ba3"));
  EXPECT_EQ(account.Categories.Count(), 10);
  EXPECT_EQ(account.Categories.Rec(10).Code, "Trnf");
}

TEST_F(BankFileTest, SavingAppliesPendingSorts) {
  ASSERT_TRUE(Load(FixturePath("bank/version3.ba3")));
  account.Transactions.Sort.SortLetter = 'A';
  account.Transactions.Sort.SortPending = true;
  Save(temp_ / "sorted.ba3");
  ASSERT_TRUE(Load(temp_ / "sorted.ba3"));
  EXPECT_EQ(account.Transactions.Rec(1).Description, "Bought ACME");
}

TEST_F(BankFileTest, ANewAccountSavesWithItsDefaults) {
  last.Header.Description = "New";
  Save(temp_ / "new.ba3");
  // The sort bytes never set are written as zero bytes.
  static constexpr char kExpected[] =
      "BA3\r\nA\r\nNew\r\nFALSE\r\nSterling\r\n\xA3\r\n\r\n0\r\nFALSE\r\n\r\n01Jan09\r\n0.00\r\n"
      "\r\n0\r\nD\0\0NN\r\n\r\n\r\n10\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"
      "M\0\0NN\r\n\r\n\r\n";
  const std::string expected(kExpected, sizeof kExpected - 1);
  EXPECT_EQ(ReadBytes(temp_ / "new.ba3"), expected);
}

TEST_F(BankFileTest, BankFilePathFindsFilesWithoutRegardToCaseAndRefusesFolders) {
  WriteBytes(temp_ / "MyBank.BA3", "x");
  EXPECT_EQ(BankFilePath("mybank"), temp_ / "MyBank.BA3");
  EXPECT_EQ(BankFilePath("Absent"), temp_ / "Absent.ba3");
  for (const char* unsafe : {"", "-", "../x", "a/b", "a\\b", "..", "x\ty"})
    EXPECT_TRUE(BankFilePath(unsafe).empty()) << unsafe;
}

}  // namespace
}  // namespace tw
