// The bank transactions window's rules on a Bank account in memory, its
// dialogs answering from a queue, and transfers posted into a Bank file
// of a private Banks folder.
#include <gmock/gmock.h>

#include <cerrno>
#include <cmath>
#include <deque>

#include "base/FileOps.h"
#include "base/MessageBox.h"
#include "data/BankFile.h"
#include "data/BankTestSupport.h"
#include "portfolio/BankTransactionsModel.h"
#include "services/GenSwitch.h"
#include "support/FakeEntryRows.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;
using ::testing::HasSubstr;

// DateSerial is left unset here. Put works it out for entries placed straight in the account; for
// an entry given as a dialog answer that is left to the model.
TBankTransactionRec Entry(int category, std::string description, std::string date, double amount,
                          std::string reference = {}) {
  TBankTransactionRec r;
  r.Category = category;
  r.Description = std::move(description);
  r.Date = std::move(date);
  r.Amount = amount;
  r.Reference = std::move(reference);
  return r;
}

// The model under test works on an account in memory. Tests fill it with Put, queue dialog answers
// with Answer, then call the model and look at the account, the modes the dialog was opened in and
// the count of modifications.
class BankTransactionsModelTest : public test::BankTestBase {
 protected:
  BankTransactionsModelTest() {
    account.Transactions.CurrencySymbol = "\xA3";
    model.SetRows(&rows);
    // An empty queue answers like a cancelled dialog. The mode is noted before the queue is looked
    // at, so even a dialog no test expected leaves its trace in modes.
    model.Dialog = [this](TItemMode mode, const TBankTransactionRec& shown) {
      modes.push_back(mode);
      std::optional<TBankDialogAnswer> answer;
      if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
      }
      return answer;
    };
    model.Hooks.FileModified = [this](int) { ++modified; };
  }
  // Fills the account without going through the model. The balance is given by the caller and not
  // summed from the entries, so a test may choose one that implies any opening balance.
  void Put(std::vector<TBankTransactionRec> entries, double balance) {
    TBankTransactions& t = account.Transactions;
    t.Clear();
    for (const auto& e : entries) {
      // Inserting at Count() + 1 appends. Count() has grown by one afterwards, so Rec(Count()) is
      // the new record; its serial is set last because the assignment overwrites the whole record.
      t.InsertTransaction(t.Count() + 1);
      t.Rec(t.Count()) = e;
      t.Rec(t.Count()).DateSerial = DateTextToSerial(e.Date);
    }
    t.Balance = balance;
    // Needs the entries and their serials in place, and the model is refreshed after it so that it
    // starts from the finished account.
    t.CountBeforeDeleteDate();
    model.RefreshFromDocument(true);
  }
  Texts Descriptions() const {
    Texts texts;
    for (int n = 1; n <= account.Transactions.Count(); ++n)
      texts.push_back(account.Transactions.Rec(n).Description);
    return texts;
  }
  void Answer(TBankTransactionRec entry, std::string transferFile = {}) {
    answers.push_back(TBankDialogAnswer{std::move(entry), std::move(transferFile)});
  }

  // Declared above model, which is built from it.
  TBankAccount account;
  test::FakeEntryRows rows{8};
  TBankTransactionsModel model{account};
  std::deque<std::optional<TBankDialogAnswer>> answers;
  std::vector<TItemMode> modes;
  int modified = 0;
};

// Entry 4 has category 0 and a zero amount: its code shows as -?- and its amount as 0.00 on the
// credit side, not as two blank cells.
TEST_F(BankTransactionsModelTest, RowsShowCodeDebitOrCreditAndTheBalanceAfterEachEntry) {
  Put({Entry(8, "Pay in", "01Mar13", 10.00, "slip 4"), Entry(7, "Cash", "02Mar13", -4.00),
       Entry(9, "Interest", "03Mar13", 2.50), Entry(0, "Nothing", "", 0)},
      20.00);
  EXPECT_EQ(model.RowCells(1), (Texts{"Dep", "Pay in", "01Mar13", "", "10.00", "slip 4"}));
  EXPECT_EQ(model.RowCells(2), (Texts{"Wdwl", "Cash", "02Mar13", "4.00", "", ""}));
  EXPECT_EQ(model.RowCells(4), (Texts{"-?-", "Nothing", "", "", "0.00", ""}));
  struct Case {
    int pos;
    double balance;
    const char* text;
  };
  // The balance after an entry is the account balance less the amounts of the entries below it.
  // For position 2 and a balance of -12.50 that is -12.50 - 2.50 - 0 = -15.00, with the minus
  // before the pound sign. The literals are split after \xA3 because a hex escape would swallow
  // the digits that follow.
  const Case cases[] = {
      {1, 20.00,
       "\xA3"
       "21.50"},  // 20.00 - (-4.00) - 2.50 - 0
      {3, 20.00,
       "\xA3"
       "20.00"},
      {5, 20.00,
       "\xA3"
       "20.00"},  // the blank row
      {1, -16.00,
       "-\xA3"
       "14.50"},
      {2, -12.50,
       "-\xA3"
       "15.00"},
  };
  for (const Case& c : cases) {
    account.Transactions.Balance = c.balance;
    EXPECT_EQ(BalanceAfterText(account.Transactions, c.pos), c.text) << c.pos;
  }
}

TEST_F(BankTransactionsModelTest, StatusOfAnEmptyFileIsRecordOneOfNoneAndTheAccountBalance) {
  Put({}, 75.25);
  std::vector<int> position;
  std::string balance;
  GenSwitch().OnGridPosition = [&](int row, int count, int maximum) {
    position = {row, count, maximum};
  };
  GenSwitch().OnBalanceText = [&](const std::string& text) { balance = text; };
  model.ShowStatus();
  // Both hooks refer to local variables, so they are emptied before those go out of scope.
  GenSwitch().OnGridPosition = {};
  GenSwitch().OnBalanceText = {};
  // With no entries the row is still 1 while the count is 0; 2500 is the capacity.
  EXPECT_EQ(position, (std::vector<int>{1, 0, 2500}));
  EXPECT_EQ(balance,
            "\xA3"
            "75.25");
}

TEST_F(BankTransactionsModelTest, AddEditAndDeleteMoveTheBalanceByTheAmounts) {
  // The balance runs 10.00 - 4.00 = 6.00 after the addition, 6.00 + 4.00 - 9.50 = 0.50 after the
  // edit, and 0.50 - 10.00 = -9.50 once Pay in is deleted.
  Put({Entry(8, "Pay in", "01Mar13", 10.00)}, 10.00);
  Answer(Entry(7, "Cash", "05Mar13", -4.00, "atm"));
  model.Add();
  EXPECT_EQ(Descriptions(), (Texts{"Pay in", "Cash"}));
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 6.00);
  EXPECT_EQ(account.Transactions.Rec(2).Reference, "atm");
  // The answer carried the date as text alone, so a serial above 0 shows that the model converted
  // it.
  EXPECT_GT(account.Transactions.Rec(2).DateSerial, 0);

  rows.GoToRecord(2);
  Answer(Entry(7, "Cash", "05Mar13", -9.50));
  model.Edit();
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 0.50);

  rows.GoToRecord(1);
  answers.push_back(std::nullopt);  // the confirmation cancelled
  model.Delete();
  EXPECT_EQ(account.Transactions.Count(), 2);
  // An answer of any content confirms a deletion; this empty record does, and the entry removed is
  // the one at the current row.
  Answer({});
  model.Delete();
  EXPECT_EQ(Descriptions(), (Texts{"Cash"}));
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, -9.50);
  EXPECT_EQ(modes, (std::vector<TItemMode>{imAdd, imEdit, imDelete, imDelete}));
  // Add, edit and the confirmed deletion count; the cancelled one does not.
  EXPECT_EQ(modified, 3);
}

TEST_F(BankTransactionsModelTest, AFullFileMakesRoomOnlyFromEntriesOlderThanTheDeletionDate) {
  // 2,500 entries from 02Jan10 on; the file's deletion date decides.
  std::vector<TBankTransactionRec> full;
  // One entry a day at 1.00 each, so the dates run in file order and the amounts add up to the
  // 2500.00 given to Put.
  for (int i = 0; i < TBankTransactions::kCapacity; ++i)
    full.push_back(Entry(8, "Entry " + std::to_string(i + 1),
                         SerialToDateText(DateTextToSerial("02Jan10") + i), 1.00));
  // Set before Put, whose call to CountBeforeDeleteDate relies on it. The oldest entry is dated
  // 02Jan10, so none falls before this date.
  account.Transactions.SetDeleteBeforeDate("01Jan10");
  Put(full, 2500.00);

  model.Add();  // nothing before the deletion date: refused before the dialog
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Bank File Full");
  EXPECT_TRUE(modes.empty());

  // Entries 1 to 3, dated 02Jan10 to 04Jan10, are now older than the deletion date. The count is
  // taken again here because this time no Put follows.
  account.Transactions.SetDeleteBeforeDate("05Jan10");
  account.Transactions.CountBeforeDeleteDate();
  Answer(Entry(8, "New", "01Jan13", 7.00));
  model.Add();  // the oldest goes, its amount staying in the balance
  EXPECT_EQ(account.Transactions.Count(), 2500);
  EXPECT_EQ(account.Transactions.Rec(1).Description, "Entry 2");
  EXPECT_EQ(Descriptions().back(), "New");
  // 2500.00 + 7.00: had the amount of the dropped entry been taken out, this would be 2506.00.
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 2507.00);

  // This entry would itself be the oldest in the file. Its date is known only once the dialog has
  // answered, so here the refusal comes after the dialog, unlike the first one.
  Answer(Entry(8, "Too old", "01Jan09", 5.00));
  model.Add();  // a new oldest entry in a full file is refused
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[1].heading, "Bank File Full");
  EXPECT_THAT(ui_.messages[1].text, HasSubstr("dated 01Jan09"));
  EXPECT_EQ(account.Transactions.Count(), 2500);
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 2507.00);
  EXPECT_EQ(Descriptions().back(), "New");
}

TEST_F(BankTransactionsModelTest, SortingTwiceGivesOneOrderAndRaisingTheFirstOnlyMakesItManual) {
  Put({Entry(8, "B", "03Mar13", 1), Entry(8, "A", "01Mar13", 1), Entry(8, "C", "02Mar13", 1)}, 3);
  // By date the order is A (01Mar13), C (02Mar13), B (03Mar13). The second call must not reverse
  // it.
  model.SortBy('D');
  const Texts once = Descriptions();
  model.SortBy('D');
  EXPECT_EQ(Descriptions(), once);
  EXPECT_EQ(once, (Texts{"A", "C", "B"}));
  rows.GoToRecord(1);
  // The first entry has nowhere to go, so the order stays, yet the sort letter still turns to M.
  model.Raise();
  EXPECT_EQ(Descriptions(), once);
  EXPECT_EQ(account.Transactions.Sort.SortLetter, 'M');
}

TEST_F(BankTransactionsModelTest, BalancesSetsTheAccountBalanceAndNothingElse) {
  Put({Entry(8, "In", "01Mar13", 30.00), Entry(7, "Out", "02Mar13", -10.00)}, 100.00);
  TAccountBalances shown;
  // Keeps what the dialog was shown and answers with the new account balance. Shown here is an
  // opening balance of 100.00 - 30.00 + 10.00 = 80.00.
  model.BalanceDialog = [&](const TAccountBalances& b) -> std::optional<double> {
    shown = b;
    return 42.00;
  };
  model.Balances();
  EXPECT_DOUBLE_EQ(shown.Opening, 80.00);
  EXPECT_DOUBLE_EQ(shown.Receipts, 30.00);
  EXPECT_DOUBLE_EQ(shown.Payments, 10.00);
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 42.00);
  EXPECT_EQ(Descriptions(), (Texts{"In", "Out"}));
  EXPECT_EQ(modified, 1);

  // Sums of many amounts leave no float dust in the opening balance.
  Put({Entry(8, "In", "01Mar13", 0.1), Entry(8, "In", "02Mar13", 0.2),
       Entry(7, "Out", "03Mar13", -0.3)},
      0);
  model.Balances();
  // In binary 0.1 + 0.2 is slightly more than 0.3, so a plain sum would leave a tiny negative
  // remainder. Rounding that could still give -0.0, which equals 0.0 in a comparison; hence the
  // separate look at the sign bit.
  EXPECT_EQ(shown.Opening, 0.0);
  EXPECT_FALSE(std::signbit(shown.Opening));
}

// Adds a real Bank file, Savings, in the folder of the open file, Current. The name given to
// MakeOpen matters: it is the one the other side of a transfer must carry.
class BankTransferTest : public BankTransactionsModelTest {
 protected:
  BankTransferTest() {
    savings_ = Install("version3.ba3", "Savings.ba3");
    test::MakeOpen(fkBank, temp_ / "Current.ba3");
    Put({}, 500.00);
  }
  // Reads the file afresh at each call, so it shows what was written and not what is in memory.
  // The check is an EXPECT because a fatal gtest assertion can't be used in a function that
  // returns a value.
  TBankAccount SavingsOnDisc() {
    TBankAccount savings;
    EXPECT_TRUE(LoadBankFile(savings, savings_).Status.ok());
    return savings;
  }
  std::filesystem::path savings_;
};

TEST_F(BankTransferTest, ATransferPostsTheOtherSideAndLaterChangesLeaveItAlone) {
  const int before = SavingsOnDisc().Transactions.Count();
  Answer(Entry(10, "To: Savings", "06Mar13", -100.00), "Savings");
  model.Add();
  TBankAccount savings = SavingsOnDisc();
  ASSERT_EQ(savings.Transactions.Count(), before + 1);
  // The other side has the same date and category with the sign turned, and its description names
  // the file the money came from.
  const TBankTransactionRec& contra = savings.Transactions.Rec(before + 1);
  EXPECT_EQ(contra.Description, "From: Current");
  EXPECT_DOUBLE_EQ(contra.Amount, 100.00);
  EXPECT_EQ(contra.Date, "06Mar13");
  EXPECT_EQ(contra.Category, 10);
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 400.00);

  // Taken after the transfer has been posted. The edit to -150.00 and the deletion must both leave
  // the file the same byte for byte.
  const std::string onDisc = test::ReadBytes(savings_);
  rows.GoToRecord(1);
  Answer(Entry(10, "To: Savings", "06Mar13", -150.00));
  model.Edit();
  Answer({});
  model.Delete();
  EXPECT_EQ(test::ReadBytes(savings_), onDisc);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(BankTransferTest, AContraEntryThatCannotBePostedIsNamedAndTheEntryHereStays) {
  struct Case {
    const char* file;
    const char* why;
  };
  // The user made Savings read-only.
  struct ReadOnlySavings : FileOps {
    int CheckWritable(const std::filesystem::path& path) override {
      return path.filename() == "Savings.ba3" ? EACCES : FileOps::CheckWritable(path);
    }
  } readOnly;
  // CURRENT differs from the open file's name only in case and must be recognised as that file.
  // Missing has no file behind it, and Savings exists but fails the check for writing.
  const Case cases[] = {
      {"CURRENT", "the Bank file open here"},
      {"Missing", "\r\rReading the Bank file: no such file or folder.\r\r"},
      {"Savings", "\r\rChecking the file can be written: permission denied.\r\r"},
  };
  for (const Case& c : cases) {
    ui_.messages.clear();
    const int count = account.Transactions.Count();
    Answer(Entry(10, "To: x", "07Mar13", -25.00), c.file);
    {
      ScopedFileOps installed(readOnly);
      model.Add();
    }
    // The entry here is kept although its other side could not be posted, so the account grows by
    // one in each round.
    EXPECT_EQ(account.Transactions.Count(), count + 1) << c.file;
    ASSERT_EQ(ui_.messages.size(), 1u) << c.file;
    // The message gives what the user would have to enter by hand in the other file: the -25.00
    // here appears as 25.00 there.
    EXPECT_THAT(ui_.messages[0].text,
                HasSubstr(std::string("Bank file ") + c.file + ": 07Mar13, 25.00"));
    EXPECT_THAT(ui_.messages[0].text, HasSubstr(c.why));
  }
}

}  // namespace
}  // namespace tw
