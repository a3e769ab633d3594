/*
 * Follows Portfolio transactions into the Bank files they are linked to, using real files in a
 * temporary folder. The fixture joins the loaded Portfolio, the shared Bank account and a journal
 * in one TTransPosting. Before an edit or deletion the old record has to be given to
 * RememberBankEntry, since the earlier bank entry is found from it. RunSequence takes one purchase
 * through five steps, which are checked once with no Bank file open and once with A open. The
 * other tests cover failing files, records that own no bank entry, and the totals, holdings and
 * names kept in the Portfolio.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "base/FileOps.h"
#include "data/BankFile.h"
#include "data/BankPosting.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioTestSupport.h"
#include "portfolio/BankEntriesSupport.h"
#include "portfolio/TransPosting.h"
#include "services/GenSwitch.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::EntriesOf;
using test::EntriesOfFile;
using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

// A Banks folder in which nothing can be created or renamed.
class ReadOnlyFolder : public FileOps {
 public:
  // EACCES is given back without touching the disc, so a caller sees the same error code as on a
  // folder it may not write to.
  int CreateExclusive(const fs::path&, unsigned, int&) override { return EACCES; }
  int Rename(const fs::path&, const fs::path&) override { return EACCES; }
};

// A Bank file B that the user made read-only, in a folder that would still
// let it be replaced.
class ReadOnlyFileB : public FileOps {
 public:
  // Only B is refused. Other files go through the real check, so A stays usable while this is in
  // force.
  int CheckWritable(const fs::path& path) override {
    return path.filename() == "B.ba3" ? EACCES : FileOps::CheckWritable(path);
  }
};

class TransPostingTest : public test::PortfolioTestBase {
 protected:
  // posting_ is built from p_ and journal_, which must therefore be declared before it.
  TransPostingTest() : posting_(p_, BankAccount(), journal_) {
    // A transaction names its Bank file without folder or extension, so this path decides which
    // files are written to. It must point to the temporary copies.
    DataPaths[fkBank] = banks_.path().string();
    DeletionDates.SameBankDate = false;
    // The current file and the Bank account are shared by the whole program. Both are cleared so
    // that the tests start with no Bank file open.
    ForgetCurrent(fkBank);
    BankAccount().Reset();
    for (const char* name : {"A.ba3", "B.ba3"})
      WriteBytes(banks_ / name, ReadBytes(FixturePath(std::string("transposting/") + name)));
    // EXPECT and not ASSERT, because a fatal assertion returns from its function with a value,
    // which a constructor does not allow.
    EXPECT_TRUE(LoadPortfolioFile(p_, FixturePath("transposting/Posting.ac7")).Status.ok());
    GenSwitch().BankSwitch = &bankSwitch_;
  }
  ~TransPostingTest() override {
    // The switch points to a member of this fixture, so it has to be taken back before that member
    // is destroyed.
    GenSwitch().BankSwitch = nullptr;
    BankAccount().Reset();
  }

  // A purchase of 1,000 Acme Industries at 250p with 11.50 of costs.
  TTransactionRec Purchase(const std::string& bank) const {
    TTransactionRec t;
    ClearTransactionRecord(t);
    t.Security = 1;
    t.TransType = 'B';
    // Text and serial number of a date are separate fields and must be set together; parts of the
    // program go by the serial alone.
    t.DateText = t.BankDateText = "10Jan13";
    t.DateSerial = t.BankDateSerial = DateTextToSerial("10Jan13");
    t.Number = 1000;
    t.Price = 250;
    t.Total = 2511.50;
    t.LinkedFile = bank;
    return t;
  }

  // The record at display position 1 after it was added there, edited as
  // the Transaction dialog would leave it.
  void EditFirst(const std::function<void(TTransactionRec&)>& change) {
    // Position 1 is turned into a record number, because Rec and Edit take the number and an added
    // record need not be the first one.
    const int n = p_.Transactions.Order(1).At(1);
    TTransactionRec record = p_.Transactions.Rec(n);
    // Must come before the change: the entry to replace or remove is found by the file, name, date
    // and amount the transaction had until now.
    posting_.RememberBankEntry(record);
    change(record);
    posting_.Edit(n, record);
  }

  fs::path Expected(const std::string& step, const std::string& file) const {
    return FixturePath("transposting/expected/" + step + "/" + file);
  }

  // Add to A, move to B, change the amount, make it a scrip issue, delete
  // it; after each step the files checked by `check`.
  void RunSequence(const std::function<void(const std::string& step)>& check) {
    // Drops an entry remembered from earlier work, so that the Add that follows posts a new one
    // instead of replacing something.
    posting_.Bank.Forget();
    posting_.Add(1, Purchase("A"));
    check("1-add");
    EditFirst([](TTransactionRec& t) { t.LinkedFile = "B"; });
    check("2-to-b");
    EditFirst([](TTransactionRec& t) { t.Total = 2520; });
    check("3-amount");
    // A scrip issue moves no money, so the edit takes the entry out of B and the transaction's
    // link is reset to a dash, which stands for no Bank file.
    EditFirst([](TTransactionRec& t) {
      t.TransType = 'C';
      t.Number = 50;
      t.Price = 0;
      t.Total = 0;
    });
    EXPECT_EQ(p_.Transactions.Rec(p_.Transactions.Order(1).At(1)).LinkedFile, "-");
    check("4-scrip");
    const int n = p_.Transactions.Order(1).At(1);
    // The deletion too is told which entry the record made, although after the scrip step there is
    // none left.
    posting_.RememberBankEntry(p_.Transactions.Rec(n));
    EXPECT_TRUE(posting_.Delete(n));
    check("5-delete");
  }

  TPortfolio p_;
  TBankPostingJournal journal_{BankAccount(), DataPaths[fkPortfolio]};
  TTransPosting posting_;
  test::TempDir banks_;
  test::RefreshCountingBank bankSwitch_;
};

TEST_F(TransPostingTest, EachStepLeavesBothBankFilesOnDiscAsExpected) {
  RunSequence([this](const std::string& step) {
    // Both files are compared byte for byte after every step, so a change to the file that is not
    // concerned would show as well.
    for (const char* file : {"A.ba3", "B.ba3"})
      EXPECT_EQ(ReadBytes(banks_ / file), ReadBytes(Expected(step, file))) << step << " " << file;
  });
  EXPECT_TRUE(ui_.messages.empty());
  // No Bank window is concerned, because no Bank file is open.
  EXPECT_EQ(bankSwitch_.refreshes, 0);
  // The security had no other transaction and went with it.
  EXPECT_EQ(p_.Securities.Count(), 1);
  EXPECT_EQ(p_.Securities.Rec(1).Name, "Brit Oil");
  // Brit Oil was security 2 and moved up when Acme went, so the number in its transaction has to
  // follow.
  EXPECT_EQ(p_.Transactions.Rec(1).Security, 1);
}

TEST_F(TransPostingTest, WithAOpenTheSameStepsChangeItsAccountAndLeaveItsFileAlone) {
  const fs::path a = banks_ / "A.ba3";
  ASSERT_TRUE(LoadBankFile(BankAccount(), a).Status.ok());
  // From here A counts as the open Bank file: its postings go to the account in memory and its
  // file on disc has to stay as it is.
  test::MakeOpen(fkBank, a);
  const std::string fileBefore = ReadBytes(a);
  int refreshesBefore = 0;
  RunSequence([&](const std::string& step) {
    // The account is compared by its entries and not by bytes, because it has not been written to
    // a file.
    EXPECT_EQ(EntriesOf(BankAccount().Transactions), EntriesOfFile(Expected(step, "A.ba3")))
        << step;
    EXPECT_EQ(ReadBytes(a), fileBefore) << step;
    // B is not open, so its entries are written to disc at once even while A is being edited.
    EXPECT_EQ(ReadBytes(banks_ / "B.ba3"), ReadBytes(Expected(step, "B.ba3"))) << step;
    // The add and the move away changed A.
    if (step == "1-add" || step == "2-to-b") {
      EXPECT_GT(bankSwitch_.refreshes, refreshesBefore) << step;
      EXPECT_FALSE(Current(fkBank).Saved) << step;
    }
    // Taken after each step, so that the next one is judged by its own refreshes and not by the
    // sum.
    refreshesBefore = bankSwitch_.refreshes;
  });
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(BankAccount().Transactions.Sort.SortPending);
}

TEST_F(TransPostingTest, ABankFileThatCannotTakeTheEntryIsNamedAndThePortfolioChangeStays) {
  // A Bank file with no room: 2,500 entries, none old enough to go.
  TBankAccount full;
  full.Reset();
  for (int n = 0; n < TBankTransactions::kCapacity; ++n)
    full.Transactions.AddTransaction(1, "Old entry", -1, "01Jan12");
  const std::string fullBytes = BankFileBytes(full, {}).Bytes;

  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* heading;
    const char* reason;
  };
  ReadOnlyFolder readOnlyFolder;
  ReadOnlyFileB readOnlyFile;
  // Holds the replaced file operations of a case. A damage function fills it, and it is emptied
  // right after the posting, so that the checks and the next case work with the real ones.
  std::unique_ptr<ScopedFileOps> ops;
  const Case cases[] = {
      {"read-only folder", [&] { ops = std::make_unique<ScopedFileOps>(readOnlyFolder); },
       "Bank Entry Not Posted", "\r\rWriting in the Banks folder: permission denied.\r\r"},
      {"read-only file", [&] { ops = std::make_unique<ScopedFileOps>(readOnlyFile); },
       "Bank Entry Not Posted", "\r\rChecking the file can be written: permission denied.\r\r"},
      {"not a Bank file", [&] { WriteBytes(banks_ / "B.ba3", "PORTFOLIO\r\nnot a bank\r\n"); },
       "Bank Entry Not Posted", "\r\rReading the Bank file: this is not a Bank file.\r\r"},
      {"full", [&] { WriteBytes(banks_ / "B.ba3", fullBytes); }, "Bank File Full", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a good B, since two of them overwrite it.
    WriteBytes(banks_ / "B.ba3", ReadBytes(FixturePath("transposting/B.ba3")));
    c.damage();
    // Read after the damage and before the posting, so equal bytes later mean that the failed
    // posting wrote nothing at all.
    const std::string a = ReadBytes(banks_ / "A.ba3");
    const std::string b = ReadBytes(banks_ / "B.ba3");
    const int count = p_.Transactions.Count();
    ui_.messages.clear();

    posting_.Bank.Forget();
    posting_.Add(1, Purchase("B"));
    ops.reset();

    // The transaction stays in the Portfolio although its bank entry failed, so the count goes up
    // by one in each case.
    EXPECT_EQ(p_.Transactions.Count(), count + 1);
    EXPECT_EQ(ReadBytes(banks_ / "A.ba3"), a);
    EXPECT_EQ(ReadBytes(banks_ / "B.ba3"), b);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].heading, c.heading);
    const std::string& text = ui_.messages[0].text;
    EXPECT_NE(text.find("B.ba3]"), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    // A full file has a message of its own, which is not checked for the entry.
    if (std::string(c.heading) == "Bank Entry Not Posted") {
      // The message spells out the entry so that the user can make it by hand. The amount is
      // negative because a purchase takes money out of the account.
      EXPECT_NE(text.find("10Jan13   Acme Industries   -2511.50"), std::string::npos) << text;
    }
  }
}

TEST_F(TransPostingTest, AMoveWhoseRemovalFailsStillAddsAndSaysTheOldFileKeepsItsEntry) {
  posting_.Bank.Forget();
  posting_.Add(1, Purchase("A"));
  const std::string a = "PORTFOLIO\r\nnot a bank\r\n";
  // With A no longer readable as a Bank file, the old entry cannot be taken out, while B is still
  // able to receive the new one.
  WriteBytes(banks_ / "A.ba3", a);
  EditFirst([](TTransactionRec& t) { t.LinkedFile = "B"; });
  EXPECT_EQ(ReadBytes(banks_ / "A.ba3"), a);
  // B ends up with the same entries as after a move that worked.
  EXPECT_EQ(EntriesOfFile(banks_ / "B.ba3"), EntriesOfFile(Expected("2-to-b", "B.ba3")));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Bank Entry Not Removed");
  EXPECT_NE(ui_.messages[0].text.find("[A.ba3]"), std::string::npos);
  EXPECT_NE(ui_.messages[0].text.find("keeps the old entry"), std::string::npos);
}

TEST_F(TransPostingTest, AReplaceThatFindsNoEarlierEntryAddsAndWarns) {
  posting_.Bank.Forget();
  posting_.Add(1, Purchase("A"));
  // Renamed since: the entry in A carries the old name.
  p_.Securities.Rec(1).Name = "Acme Holdings";
  // The search uses the security's present name, Acme Holdings, and misses the entry under Acme
  // Industries. The new entry is added all the same and the old one remains, so both are expected
  // in the listing.
  EditFirst([](TTransactionRec& t) { t.Total = 2520; });
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Bank Entry Not Found");
  const std::vector<std::string> listing = EntriesOfFile(banks_ / "A.ba3");
  EXPECT_NE(std::find(listing.begin(), listing.end(), "10Jan13 1 Acme Holdings -2520.00"),
            listing.end());
  EXPECT_NE(std::find(listing.begin(), listing.end(), "10Jan13 1 Acme Industries -2511.50"),
            listing.end());
}

TEST_F(TransPostingTest, AddingAfterAnEditThatKeptItsEntryLeavesThatEntry) {
  posting_.Bank.Forget();
  posting_.Add(1, Purchase("A"));
  // A reference is no part of the bank entry, so this edit has nothing to change in A.
  EditFirst([](TTransactionRec& t) { t.Reference = "ref"; });
  // What the edit remembered must be gone before the next Add, or the second purchase could take
  // the place of the first entry.
  posting_.Bank.Forget();
  TTransactionRec second = Purchase("A");
  second.Total = 2600;
  posting_.Add(1, second);
  const std::vector<std::string> listing = EntriesOfFile(banks_ / "A.ba3");
  // Both purchases must be there, the 2511.50 and the 2600.
  EXPECT_EQ(std::count_if(listing.begin(), listing.end(),
                          [](const std::string& l) { return l.find("Acme") != std::string::npos; }),
            2);
}

TEST_F(TransPostingTest, TheLinkedFileIsRememberedAsTheDiscSpellsIt) {
  // Typed in small letters, the name is matched to A.ba3 and remembered in the spelling of the
  // disc.
  TTransactionRec t = Purchase("a");
  posting_.RememberBankEntry(t);
  EXPECT_EQ(posting_.Bank.RememberedFile(), "A");
  // There is no such file, so the name is kept as it was typed.
  t.LinkedFile = "Gone";
  posting_.RememberBankEntry(t);
  EXPECT_EQ(posting_.Bank.RememberedFile(), "Gone");
  // A transfer out names a Portfolio file and made no bank entry.
  t.TransType = 'T';
  t.LinkedFile = "A";
  posting_.RememberBankEntry(t);
  EXPECT_EQ(posting_.Bank.RememberedFile(), "-");
}

TEST_F(TransPostingTest, DeletingATransferredInRecordLeavesTheBankFileOfTheDonorsNameAlone) {
  // Bank file A holds the very entry a purchase from A would have made; the
  // transferred records name a donor Portfolio that is also called A.
  posting_.Bank.Forget();
  posting_.Add(1, Purchase("A"));
  const std::string before = ReadBytes(banks_ / "A.ba3");
  // Either mark alone is enough to tell a transferred record: the type t, or a transfer date on
  // what otherwise looks like a purchase.
  for (const bool markedByType : {false, true}) {
    SCOPED_TRACE(markedByType ? "type t" : "transfer date");
    TTransactionRec in = Purchase("A");
    if (markedByType) {
      in.TransType = 't';
    } else {
      in.TransferDate = "01Jan13";
    }
    // Only the display position is 1; the record itself is the last one, which is why its number
    // is taken from Count.
    p_.Transactions.InsertTransaction(1);
    const int n = p_.Transactions.Count();
    // Written straight into the Portfolio and not through Add, which would have made a bank entry
    // for it.
    p_.Transactions.Rec(n) = in;
    posting_.RememberBankEntry(in);
    // The dash means that no entry is remembered, so the deletion has nothing to look for in Bank
    // file A.
    EXPECT_EQ(posting_.Bank.RememberedFile(), "-");
    posting_.Delete(n);
    EXPECT_EQ(ReadBytes(banks_ / "A.ba3"), before);
  }
  EXPECT_TRUE(ui_.messages.empty());
}

// The dividends window made the capital repayment; its LinkedFile names
// the dividend's Bank file, and the entry there is the dividend's.
TEST_F(TransPostingTest, DeletingACapitalRepaymentLeavesTheDividendsEntryWithoutAWord) {
  TBankTransactionRec repayment;
  repayment.Category = 6;
  repayment.Description = "Acme Industries";
  repayment.Date = "10Jan13";
  repayment.Amount = 50;
  // Posts the dividend's entry directly. The test needs it in the file, so it stops here if that
  // fails.
  ASSERT_EQ(PostToBankFile(bpAdd, "A", repayment, {}).Result, TBankPostResult::Posted);
  const std::string before = ReadBytes(banks_ / "A.ba3");
  TTransactionRec q = Purchase("A");
  q.TransType = 'Q';
  q.Number = q.Price = 0;
  q.Total = -50;
  q.PurchaseDate = "05Jan13";
  p_.Transactions.InsertTransaction(p_.Transactions.Count() + 1);
  const int n = p_.Transactions.Count();
  // Put in place without a posting, because the money is already in the Bank file through the
  // dividend.
  p_.Transactions.Rec(n) = q;

  posting_.RememberBankEntry(q);
  posting_.Delete(n);

  EXPECT_EQ(ReadBytes(banks_ / "A.ba3"), before);
  // There must not even be a warning that no entry was found: the repayment is known to have none
  // of its own.
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(TransPostingTest, TheDealingCostTotalAndHoldingsFollowEveryChange) {
  posting_.Bank.Forget();
  posting_.Add(1, Purchase("-"));
  // The costs are the total less number times price: 2511.50 less 1000 at 250p, which is 2500.00.
  EXPECT_NEAR(p_.TotalDealingCosts, 11.50, 1e-9);
  EXPECT_DOUBLE_EQ(p_.Securities.Rec(1).Holding, 1000);
  // Moved to the other security: both holdings follow.
  EditFirst([](TTransactionRec& t) {
    t.Security = 2;
    t.Total = 2512;
  });
  // The old 11.50 is taken off before the new 12.00 is added, so the total is 12 and not 23.50.
  EXPECT_NEAR(p_.TotalDealingCosts, 12, 1e-9);
  EXPECT_DOUBLE_EQ(p_.Securities.Rec(1).Holding, 0);
  // The 1000 moved here and the 100 that Brit Oil already held.
  EXPECT_DOUBLE_EQ(p_.Securities.Rec(2).Holding, 1100);
  // A capital repayment has no price of its own: no dealing costs.
  TTransactionRec repayment = Purchase("-");
  repayment.TransType = 'Q';
  repayment.Security = 2;
  repayment.Price = 0;
  repayment.Number = 0;
  repayment.Total = -50;
  posting_.Add(1, repayment);
  // The repayment was added at position 1, so this edits it and not the purchase. Neither adding
  // nor editing it may disturb the 12.
  EditFirst([](TTransactionRec& t) { t.Total = -60; });
  EXPECT_NEAR(p_.TotalDealingCosts, 12, 1e-9);
}

TEST_F(TransPostingTest, DeletingANameChangeGivesTheNameBackOrPassesItOn) {
  // Appends a change of name for security 2. OtherName and OtherCode hold what the security was
  // called before that date, and the result is the number of the new record.
  auto nameChange = [this](const char* date, const char* oldName, const char* oldCode) {
    TTransactionRec x = Purchase("-");
    x.TransType = 'X';
    x.Security = 2;
    x.DateText = date;
    x.DateSerial = DateTextToSerial(date);
    x.Number = x.Price = x.Total = 0;
    x.OtherName = oldName;
    x.OtherCode = oldCode;
    return posting_.Add(p_.Transactions.Count() + 1, x);
  };
  const int first = nameChange("01Jun12", "British Oil", "BRO");
  nameChange("01Jun13", "Brit Oil Group", "BOG");
  // The names ran from British Oil through Brit Oil Group to Brit Oil. With the first change gone,
  // its old name passes to the later one, so that the chain still begins with British Oil.
  posting_.Delete(first);
  EXPECT_EQ(p_.Securities.Rec(2).Name, "Brit Oil");
  // The later change has moved up into the number of the deleted one, so first now stands for it.
  EXPECT_EQ(p_.Transactions.Rec(first).OtherName, "British Oil");
  // No later change is left to pass the name on to, so the security itself gets its old name and
  // code back.
  posting_.Delete(first);
  EXPECT_EQ(p_.Securities.Rec(2).Name, "British Oil");
  EXPECT_EQ(p_.Securities.Rec(2).Code, "BRO");
}

TEST_F(TransPostingTest, TheLaterTransferWarningNamesTheOperation) {
  TTransactionRec transfer = Purchase("Other");
  transfer.TransType = 'T';
  transfer.Security = 2;
  transfer.Total = -100;
  // Carries the 10Jan13 that Purchase fills in, so the transaction of 01Jan13 below lies before
  // it.
  posting_.Add(1, transfer);
  TTransactionRec earlier = Purchase("-");
  earlier.Security = 2;
  earlier.DateText = "01Jan13";
  earlier.DateSerial = DateTextToSerial("01Jan13");
  posting_.CheckLaterTransfer(earlier, "edit");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Transaction Predates Transfer");
  EXPECT_NE(ui_.messages[0].text.find("If you edit this entry"), std::string::npos);
  // Only the serial is moved past the transfer and the text still says 01Jan13. No second warning
  // comes, so the check goes by the serial.
  earlier.DateSerial = DateTextToSerial("11Jan13");
  posting_.CheckLaterTransfer(earlier, "edit");
  EXPECT_EQ(ui_.messages.size(), 1u);
}

}  // namespace
}  // namespace tw
