#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "BankTestSupport.h"
#include "base/FileOps.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/BankPosting.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "settings/OptTaxCosts.h"
#include "support/AnotherRunSaves.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

TBankTransactionRec Entry(int category, std::string description, std::string date, double amount) {
  TBankTransactionRec record;
  record.Category = category;
  record.Description = std::move(description);
  record.Date = std::move(date);
  record.Amount = amount;
  return record;
}

// The third transaction of version3.ba3.
const TBankTransactionRec kBought = Entry(1, "Bought ACME", "05Jan13", -95);
const TBankTransactionRec kSold = Entry(2, "Sold ACME", "04Jan13", 120.5);

class BankPostingTest : public test::BankTestBase {
 protected:
  BankPostingTest() {
    MiscOper.Backup = true;
    bank_ = Install("version3.ba3", "Household.ba3");
    WriteBytes(temp_ / "Household.bax", "an older backup");
  }

  // Every file of the Banks folder with its bytes.
  std::map<std::string, std::string> Folder() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(temp_.path()))
      files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
  }

  TBankAccount& Reload() {
    EXPECT_TRUE(LoadBankFile(BankAccount(), bank_).Status.ok());
    return BankAccount();
  }

  fs::path bank_;
};

TEST_F(BankPostingTest, AddingAppendsMovesTheBalanceAndAsksForASort) {
  const std::string before = ReadBytes(bank_);
  EXPECT_EQ(PostToBankFile(bpAdd, "household", kSold, {}).Result, TBankPostResult::Posted);
  EXPECT_EQ(ReadBytes(temp_ / "Household.bax"), before);
  const std::string after = ReadBytes(bank_);
  EXPECT_NE(after.find("\r\n45.25\r\n\r\n5\r\n"), std::string::npos);  // balance and count
  EXPECT_NE(after.find("\r\nDS\r\n"), std::string::npos);
  EXPECT_NE(after.find("\r\nM\r\n\r\n\r\n"), std::string::npos);  // first category flag kept
  const TBankTransactions& t = Reload().Transactions;
  ASSERT_EQ(t.Count(), 5);
  // Sorted by date on loading; same-day entries by description.
  EXPECT_EQ(t.Rec(1).Description, "Car tax");
  EXPECT_EQ(t.Rec(3).Description, "Sold ACME");
  EXPECT_DOUBLE_EQ(t.Balance, 45.25);
}

TEST_F(BankPostingTest, ALinkedFileNamedBeyondAsciiIsFoundOnTheDisc) {
  // The Portfolio file keeps the link as Windows-1252 text (byte 0xE9 for
  // "é"); the disc spells the file's name in UTF-8, here in capitals.
  const fs::path cafe = Install("version3.ba3", "CAFÉ.ba3");
  auto p = std::make_unique<TPortfolio>();
  p->Securities.InsertSecurity(1);
  p->Transactions.InsertTransaction(1);
  p->Transactions.Rec(1).Security = 1;
  p->Transactions.Rec(1).LinkedFile = "caf\xE9";
  const TFileBytes file = PortfolioFileBytes(*p, {});
  ASSERT_TRUE(file.Status.ok());
  EXPECT_NE(file.Bytes.find("\r\ncaf\xE9\r\n"), std::string::npos);
  auto loaded = std::make_unique<TPortfolio>();
  const TOptTaxRates rates = TaxRates;
  ASSERT_TRUE(ReadPortfolio(*loaded, file.Bytes).Status.ok());
  EXPECT_EQ(TaxRates, rates) << "a work copy leaves the rates alone";

  const std::string linked = loaded->Transactions.Rec(1).LinkedFile;
  EXPECT_EQ(BankFilePath(linked), cafe);
  EXPECT_EQ(PostToBankFile(bpAdd, linked, kSold, {}).Result, TBankPostResult::Posted);
  EXPECT_NE(ReadBytes(cafe).find("Sold ACME"), std::string::npos);
  EXPECT_FALSE(fs::exists(temp_ / "café.ba3")) << "no second file beside it";
}

TEST_F(BankPostingTest, ReplacingAndDeletingActOnTheFirstEqualEntryOnly) {
  // A second, equal entry: only one of the two may change.
  ASSERT_EQ(PostToBankFile(bpAdd, "Household", kBought, {}).Result, TBankPostResult::Posted);
  ASSERT_EQ(PostToBankFile(bpReplace, "Household", kSold, kBought).Result, TBankPostResult::Posted);
  {
    const TBankTransactions& t = Reload().Transactions;
    EXPECT_EQ(t.Count(), 5);
    EXPECT_DOUBLE_EQ(t.Balance, -75.25 - 95 + 95 + 120.5);
    int bought = 0;
    int sold = 0;
    for (int n = 1; n <= t.Count(); ++n) {
      bought += RecordsEqual(t.Rec(n), kBought);
      sold += RecordsEqual(t.Rec(n), kSold);
    }
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(sold, 1);
  }
  ASSERT_EQ(PostToBankFile(bpDelete, "Household", {}, kBought).Result, TBankPostResult::Posted);
  const TBankTransactions& t = Reload().Transactions;
  EXPECT_EQ(t.Count(), 4);
  EXPECT_DOUBLE_EQ(t.Balance, -75.25 + 95 + 120.5);  // both of the bought entries gone
}

TEST_F(BankPostingTest, AnEntryThatIsNotThereChangesNothing) {
  const auto before = Folder();
  const TBankTransactionRec absent = Entry(1, "Never posted", "05Jan13", -95);
  EXPECT_EQ(PostToBankFile(bpDelete, "Household", {}, absent).Result, TBankPostResult::NotFound);
  EXPECT_EQ(PostToBankFile(bpReplace, "Household", kSold, absent).Result,
            TBankPostResult::NotFound);
  EXPECT_EQ(Folder(), before);
}

TEST_F(BankPostingTest, AnOldFileIsConvertedAsItIsPostedTo) {
  Install("version2.ba2", "Old.ba3");
  ASSERT_EQ(PostToBankFile(bpAdd, "Old", Entry(6, "Capital back", "08Apr11", 10), {}).Result,
            TBankPostResult::Posted);
  const TBankLoadResult read = LoadBankFile(BankAccount(), temp_ / "Old.ba3");
  ASSERT_TRUE(read.Status.ok());
  const TBankAccount& account = BankAccount();
  EXPECT_EQ(read.Header.Version, 3);  // written in today's form
  EXPECT_FALSE(read.Modified);
  EXPECT_EQ(account.Categories.Rec(11).Code, "Cap2");
  EXPECT_EQ(account.Categories.OrderAt(11), 10);
  EXPECT_EQ(account.Transactions.Count(), 4);
  EXPECT_EQ(account.Transactions.Rec(1).Category, 8);
  EXPECT_EQ(account.Transactions.Rec(4).Category, 6);
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 1244.56);
}

// A Bank file of 2,500 transactions, `deletable` of them dated before its
// delete-before date.
std::string FullFile(int deletable) {
  std::string file =
      "BA3\r\nA\r\nFull\r\nFALSE\r\nSterling\r\n\xA3\r\n\r\n0\r\nFALSE\r\n\r\n"
      "01Jan11\r\n0.00\r\n\r\n2500\r\n";
  for (int n = 0; n < 2500; ++n)
    file += "0\r\nT" + std::to_string(n) + "\r\n\r\n" +
            (n == 9 && deletable ? "01Jan10" : "05Apr13") + "\r\n0.00\r\n\r\n\r\n";
  return file +
         "DAANN\r\n\r\n\r\n10\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\nM\r\n\r\n\r\n";
}

TEST_F(BankPostingTest, AFullFileTakesAnEntryOnlyWhenAnOldOneMayGo) {
  WriteBytes(temp_ / "Full.ba3", FullFile(1));
  ASSERT_EQ(PostToBankFile(bpAdd, "Full", kSold, {}).Result, TBankPostResult::Posted);
  ASSERT_TRUE(LoadBankFile(BankAccount(), temp_ / "Full.ba3").Status.ok());
  const TBankTransactions& t = BankAccount().Transactions;
  EXPECT_EQ(t.Count(), 2500);
  for (int n = 1; n <= t.Count(); ++n) EXPECT_NE(t.Rec(n).Description, "T9");
  EXPECT_EQ(t.IndexOfEqual("Full", kSold), 0);  // not the open Bank file
  test::MakeOpen(fkBank, temp_ / "Full.ba3");
  EXPECT_GT(t.IndexOfEqual("full", kSold), 0);
  ForgetCurrent(fkBank);
  EXPECT_TRUE(ui_.messages.empty());

  WriteBytes(temp_ / "Full.ba3", FullFile(0));
  const auto before = Folder();
  EXPECT_EQ(PostToBankFile(bpAdd, "Full", kSold, {}).Result, TBankPostResult::FileFull);
  EXPECT_EQ(Folder(), before);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Bank File Full");
  EXPECT_EQ(
      ui_.messages[0].text,
      "There is no room to enter more transactions in the Bank file [" +
          (temp_ / "Full.ba3").string() +
          "] .\r\rOpen that Bank file and then either delete a transaction or go to "
          "Options | Operation | Deletion dates... and set \"OK to delete transactions entered "
          "before\" to a later date.");
}

TEST_F(BankPostingTest, WithoutBackupsNoBackupRemains) {
  MiscOper.Backup = false;
  ASSERT_EQ(PostToBankFile(bpAdd, "Household", kSold, {}).Result, TBankPostResult::Posted);
  EXPECT_FALSE(fs::exists(temp_ / "Household.bax"));
}

TEST_F(BankPostingTest, TheOpenBankFileIsNeverPostedIntoOnDisc) {
  test::MakeOpen(fkBank, bank_);
  MarkCurrentModified(fkBank);
  const auto before = Folder();
  const test::ProgramState state = test::ProgramState::Take();
  for (const char* name : {"Household", "HOUSEHOLD", "household"})
    EXPECT_EQ(PostToBankFile(bpAdd, name, kSold, {}).Result, TBankPostResult::OpenFile) << name;
  EXPECT_EQ(Folder(), before);
  EXPECT_TRUE(state.DifferencesFrom(test::ProgramState::Take()).empty());

  // The same name in another folder is another file.
  ForgetCurrent(fkBank);
  test::MakeOpen(fkBank, temp_ / "elsewhere" / "Household.ba3");
  EXPECT_EQ(PostToBankFile(bpAdd, "Household", kSold, {}).Result, TBankPostResult::Posted);
}

// Another run saves the Bank file after the post read it: the post leaves
// that run's file as it is and fails, saying why.
TEST_F(BankPostingTest, AFileAnotherRunSavedSinceThePostReadItIsLeftAlone) {
  test::AnotherRunSaves ops(bank_);
  const std::string theirs = ops.Theirs();
  ScopedFileOps scoped(ops);
  const TBankPostOutcome outcome = PostToBankFile(bpAdd, "Household", kSold, {});
  EXPECT_EQ(outcome.Result, TBankPostResult::Failed);
  EXPECT_EQ(outcome.Status.code(), StatusCode::ChangedOnDisc);
  EXPECT_EQ(ReadBytes(bank_), theirs);
  EXPECT_EQ(ReadBytes(temp_ / "Household.bax"), "an older backup");
}

TEST_F(BankPostingTest, FilesThatCannotBePostedTo) {
  const auto before = Folder();
  EXPECT_EQ(PostToBankFile(bpAdd, "Absent", kSold, {}).Result, TBankPostResult::Failed);
  EXPECT_EQ(PostToBankFile(bpAdd, "../Household", kSold, {}).Result, TBankPostResult::Failed);
  EXPECT_EQ(PostToBankFile(bpAdd, "-", kSold, {}).Result, TBankPostResult::Failed);
  WriteBytes(temp_ / "Shares.ba3", "AC7\r\nD\r\n");
  EXPECT_EQ(PostToBankFile(bpAdd, "Shares", kSold, {}).Result, TBankPostResult::Failed);
  fs::remove(temp_ / "Shares.ba3");
  EXPECT_EQ(Folder(), before);
}

// Real file operations, except that the step numbered failAt fails (steps
// are the calls that can leave something half done; closing and removing
// are not among them), and the disc may be made to look full.
class FailingStep : public FileOps {
 public:
  int failAt = -1;
  int error = EIO;
  int steps = 0;
  bool discFull = false;
  bool writesFail = false;  // with ENOSPC
  // The file of this name may not be written, as one the user made
  // read-only.
  std::string readOnlyName;

  int CreateExclusive(const fs::path& path, unsigned mode, int& fd) override {
    return Fails() ? error : FileOps::CreateExclusive(path, mode, fd);
  }
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    return Fails() ? error : FileOps::OpenForReading(path, fd, info);
  }
  int Write(int fd, const char* data, std::size_t size, std::size_t& done) override {
    if (writesFail) return ENOSPC;
    return Fails() ? error : FileOps::Write(fd, data, size, done);
  }
  int Read(int fd, char* data, std::size_t size, std::size_t& done) override {
    return Fails() ? error : FileOps::Read(fd, data, size, done);
  }
  int Sync(int fd) override { return Fails() ? error : FileOps::Sync(fd); }
  int Rename(const fs::path& from, const fs::path& to) override {
    return Fails() ? error : FileOps::Rename(from, to);
  }
  int CheckWritable(const fs::path& path) override {
    if (!readOnlyName.empty() && path.filename() == readOnlyName) return EACCES;
    return FileOps::CheckWritable(path);
  }
  std::optional<std::uintmax_t> FreeSpace(const fs::path& folder) override {
    return discFull ? std::optional<std::uintmax_t>(100) : FileOps::FreeSpace(folder);
  }

 private:
  bool Fails() { return steps++ == failAt; }
};

TEST_F(BankPostingTest, AFailureAtAnyStepLeavesTheFileAndItsBackupAsTheyWere) {
  const std::string original = ReadBytes(bank_);
  for (bool backups : {true, false}) {
    for (int kind : {bpAdd, bpReplace, bpDelete}) {
      for (int failAt = 0;; ++failAt) {
        WriteBytes(bank_, original);
        MiscOper.Backup = backups;
        const auto before = Folder();
        FailingStep ops;
        ops.failAt = failAt;
        TBankPostResult result;
        {
          ScopedFileOps installed(ops);
          result = PostToBankFile(kind, "Household", kSold, kBought).Result;
        }
        const std::string where = "backups " + std::to_string(backups) + " kind " +
                                  std::to_string(kind) + " step " + std::to_string(failAt);
        if (ops.steps <= failAt) {  // every step done: nothing failed
          EXPECT_EQ(result, TBankPostResult::Posted) << where;
          break;
        }
        EXPECT_NE(result, TBankPostResult::Posted) << where;
        ASSERT_EQ(Folder(), before) << where;
      }
    }
  }
}

TEST_F(BankPostingTest, EachFailureSaysWhyInTheSystemsWords) {
  const auto before = Folder();
  struct Case {
    const char* what;
    int failAt;
    int error;
    bool discFull;
    bool writesFail;
    const char* readOnlyName;
    StatusCode code;
    const char* reason;
  };
  // Step 0 is the test of the folder, step 1 the opening of the Bank file.
  for (const Case& c : {
           Case{"folder not writable", 0, EACCES, false, false, "", StatusCode::PermissionDenied,
                "writing in the Banks folder: permission denied"},
           Case{"file may not be read", 1, EACCES, false, false, "", StatusCode::PermissionDenied,
                "reading the Bank file: permission denied"},
           Case{"file cannot be read", 1, EIO, false, false, "", StatusCode::IoError,
                "reading the Bank file: the disc could not be read or written (input/output "
                "error)"},
           Case{"read-only file", -1, 0, false, false, "Household.ba3",
                StatusCode::PermissionDenied,
                "checking the file can be written: permission denied"},
           Case{"disc nearly full", -1, 0, true, false, "", StatusCode::DiscFull,
                "the disc is full"},
           Case{"disc full while writing", -1, 0, false, true, "", StatusCode::DiscFull,
                "the disc is full"},
       }) {
    FailingStep ops;
    ops.failAt = c.failAt;
    ops.error = c.error;
    ops.discFull = c.discFull;
    ops.writesFail = c.writesFail;
    ops.readOnlyName = c.readOnlyName;
    ScopedFileOps installed(ops);
    const TBankPostOutcome posted = PostToBankFile(bpAdd, "Household", kSold, {});
    EXPECT_EQ(posted.Result, TBankPostResult::Failed) << c.what;
    EXPECT_EQ(posted.Status.code(), c.code) << c.what;
    EXPECT_NE(posted.Status.Describe().find(c.reason), std::string::npos)
        << c.what << ": " << posted.Status.Describe();
    EXPECT_EQ(Folder(), before) << c.what;
  }
}

}  // namespace
}  // namespace tw
