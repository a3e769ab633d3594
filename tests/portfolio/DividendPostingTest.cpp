// The dividend posting service on the posting fixture: one Portfolio and
// the Bank files A and B in a Banks folder of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "data/BankFile.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioTestSupport.h"
#include "portfolio/BankEntriesSupport.h"
#include "portfolio/DividendPosting.h"
#include "services/Controllers.h"
#include "services/GenSwitch.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;
using Lines = std::vector<std::string>;

// The entries of an account naming the security, and how many there are.
struct BankState {
  // One text for each entry, made of date, category and amount, such as "15Mar13 5 90.00".
  Lines acme;
  // Counts all entries, not just those of Acme, so that one posted under a wrong name or removed
  // by mistake is noticed too.
  int count = 0;
};

BankState StateOf(const TBankTransactions& t) {
  BankState state;
  state.count = t.Count();
  for (int n = 1; n <= t.Count(); ++n) {
    const TBankTransactionRec& r = t.Rec(n);
    if (r.Description == "Acme Industries")
      state.acme.push_back(r.Date + " " + std::to_string(r.Category) + " " +
                           FormatReal(0, 2, r.Amount));
  }
  // Sorted so that the comparison does not depend on where in the account an entry was inserted.
  std::sort(state.acme.begin(), state.acme.end());
  return state;
}

BankState StateOfFile(const fs::path& path) {
  // Loaded into an account of its own, so that looking at a file leaves the shared open account as
  // it is.
  TBankAccount account;
  EXPECT_TRUE(LoadBankFile(account, path).Status.ok()) << path;
  return StateOf(account.Transactions);
}

// Each test gets fresh copies of the Bank files and a newly loaded Portfolio. Bank state is partly
// global (the data path, the current file, the shared account), so the constructor resets it
// before use and the destructor clears what would outlive the test.
class DividendPostingTest : public test::PortfolioTestBase {
 protected:
  DividendPostingTest() : posting_(p_, BankAccount(), journal_) {
    DataPaths[fkBank] = banks_.path().string();
    // With no current Bank file and an empty account, postings go straight to the files on disc.
    // Tests that want a file open do that themselves.
    ForgetCurrent(fkBank);
    BankAccount().Reset();
    for (const char* name : {"A.ba3", "B.ba3"})
      WriteBytes(banks_ / name, ReadBytes(FixturePath(std::string("transposting/") + name)));
    EXPECT_TRUE(LoadPortfolioFile(p_, FixturePath("transposting/Posting.ac7")).Status.ok());
    // The holding the equalisation belongs to.
    test::AddTransaction(p_, {1, 'B', "10Jan13", 1000, 250, 2511.5});
    // Transactions are also read through a separate date order, which has to be rebuilt after one
    // is added directly.
    p_.RebuildDateOrder();
    GenSwitch().BankSwitch = &bankSwitch_;
    // The files have entries of their own, so later counts are compared with these starting
    // numbers.
    baseA_ = StateOfFile(banks_ / "A.ba3").count;
    baseB_ = StateOfFile(banks_ / "B.ba3").count;
  }
  ~DividendPostingTest() override {
    // The switch points at a member of this fixture and must be cleared before that member is
    // destroyed.
    GenSwitch().BankSwitch = nullptr;
    BankAccount().Reset();
  }

  // 200 new Acme shares at 150p, worth 300.00 with 33.33 of notional tax.
  static TDividendEntry Scrip(const std::string& bank) {
    TDividendEntry e;
    e.Rec.Security = 1;
    e.Rec.Kind = 'C';
    e.Rec.DateText = "15Mar13";
    e.Rec.DateSerial = DateTextToSerial("15Mar13");
    e.Rec.NetDividend = 300;
    e.Rec.TaxCredit = 33.33;
    e.Rec.BankFile = bank;
    e.NumberReceived = 200;
    e.PriceEach = 150;
    return e;
  }
  // Turns the scrip entry into a cash dividend of 90 with 12.50 of capital repaid on the purchase
  // of 10Jan13. Number and price go to zero so that no scrip shares are asked for any longer.
  static void MakeOrdinary(TDividendEntry& e) {
    e.Rec.Kind = 'O';
    e.Rec.NetDividend = 90;
    e.Rec.TaxCredit = 10;
    e.Rec.Equalisation = 12.5;
    e.Rec.PurchaseDate = "10Jan13";
    e.Rec.PurchaseSerial = DateTextToSerial("10Jan13");
    e.NumberReceived = e.PriceEach = 0;
  }

  void EditFirst(const std::function<void(TDividendEntry&)>& change) {
    TDividendEntry e = posting_.EntryOf(1);
    // Must come before the change. The entries already posted are found from the record as it was;
    // after a move from A to B the new record would no longer lead to those in A.
    posting_.RememberBankEntries(e.Rec);
    change(e);
    posting_.Edit(1, e);
  }

  // The transactions of Acme in date order as "type number total".
  Lines AcmeInDateOrder() const {
    // The 200 scrip shares appear as "D 200 300.00" and the repayment as "Q 0 -12.50", a
    // transaction with no shares and a negative total.
    Lines lines;
    for (int pos = 1; pos <= p_.Transactions.Count(); ++pos) {
      const TTransactionRec& t = p_.Transactions.InDateOrder(pos);
      if (t.Security == 1)
        lines.push_back(std::string(1, t.TransType) + " " + FormatReal(0, 0, t.Number) + " " +
                        FormatReal(0, 2, t.Total));
    }
    return lines;
  }

  // An action and the whole state expected after it. A step starts from the result of the one
  // before, so the order of the list is part of the test.
  struct Step {
    const char* name;
    std::function<void()> run;
    Lines acmeTransactions;
    double holding;
    double ordinaryTotal;
    Lines inA, inB;
  };

  // Scrip paid into A, made ordinary with an equalisation, moved to B, its
  // amount changed, deleted; `bankA` gives the state of A after each step.
  void RunSequence(const std::function<BankState()>& bankA) {
    // The scrip raises the holding from 1,000 to 1,200, adds nothing to the ordinary total and
    // pays nothing into the Bank. Made ordinary, its shares go again, the total becomes 90, and A
    // receives the dividend as category 5 and the repayment as category 6.
    const Step steps[] = {
        {"add scrip",
         [&] { ASSERT_EQ(posting_.Add(1, Scrip("A")), 1); },
         {"B 1000 2511.50", "D 200 300.00"},
         1200,
         0,
         {},
         {}},
        {"ordinary with equalisation",
         [&] { EditFirst(MakeOrdinary); },
         {"B 1000 2511.50", "Q 0 -12.50"},
         1000,
         90,
         {"15Mar13 5 90.00", "15Mar13 6 12.50"},
         {}},
        {"to B",
         [&] { EditFirst([](TDividendEntry& e) { e.Rec.BankFile = "B"; }); },
         {"B 1000 2511.50", "Q 0 -12.50"},
         1000,
         90,
         {},
         {"15Mar13 5 90.00", "15Mar13 6 12.50"}},
        {"amount",
         [&] { EditFirst([](TDividendEntry& e) { e.Rec.NetDividend = 95; }); },
         {"B 1000 2511.50", "Q 0 -12.50"},
         1000,
         95,
         {},
         {"15Mar13 5 95.00", "15Mar13 6 12.50"}},
        {"delete",
         [&] {
           posting_.RememberBankEntries(p_.Dividends.Rec(1));
           // False means that the security stays: Acme still has its purchase of 10Jan13.
           EXPECT_FALSE(posting_.Delete(1));
         },
         {"B 1000 2511.50"},
         1000,
         0,
         {},
         {}},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.run();
      EXPECT_EQ(AcmeInDateOrder(), step.acmeTransactions);
      EXPECT_DOUBLE_EQ(p_.Securities.Rec(1).Holding, step.holding);
      EXPECT_NEAR(p_.Dividends.OrdinaryTotal, step.ordinaryTotal, 1e-9);
      const BankState a = bankA(), b = StateOfFile(banks_ / "B.ba3");
      EXPECT_EQ(a.acme, step.inA);
      // Base plus expected entries: this fails if an edit posts a second time without taking out
      // the first, or leaves something behind in A after the move to B.
      EXPECT_EQ(a.count, baseA_ + static_cast<int>(step.inA.size()));
      EXPECT_EQ(b.acme, step.inB);
      EXPECT_EQ(b.count, baseB_ + static_cast<int>(step.inB.size()));
    }
    EXPECT_EQ(p_.Dividends.Count(), 0);
    EXPECT_TRUE(ui_.messages.empty());
  }

  TPortfolio p_;
  TBankPostingJournal journal_{BankAccount(), DataPaths[fkPortfolio]};
  // Takes the Portfolio and the journal in its constructor, so both have to be declared above it.
  TDividendPosting posting_;
  test::TempDir banks_;
  test::RefreshCountingBank bankSwitch_;
  int baseA_ = 0, baseB_ = 0;
};

TEST_F(DividendPostingTest, EachStepKeepsCompanionsHoldingTotalAndBankFilesOnDiscInStep) {
  RunSequence([this] { return StateOfFile(banks_ / "A.ba3"); });
  // No Bank file is open here, so there is no window to refresh.
  EXPECT_EQ(bankSwitch_.refreshes, 0);
}

TEST_F(DividendPostingTest, WithAOpenTheSameStepsChangeItsAccountAndLeaveItsFileAlone) {
  const fs::path a = banks_ / "A.ba3";
  ASSERT_TRUE(LoadBankFile(BankAccount(), a).Status.ok());
  test::MakeOpen(fkBank, a);
  const std::string fileBefore = ReadBytes(a);
  RunSequence([&] {
    // Checked after each step, since the file would look untouched at the end if a posting and its
    // removal had both been written to it.
    EXPECT_EQ(ReadBytes(a), fileBefore);
    return StateOf(BankAccount().Transactions);
  });
  // Both entries posted into A, and both taken out again by the move.
  EXPECT_EQ(bankSwitch_.refreshes, 4);
  // The account is back to the entries it began with, but it has been changed in between and still
  // counts as unsaved.
  EXPECT_FALSE(Current(fkBank).Saved);
}

TEST_F(DividendPostingTest, TheOnlyDividendOfASecurityWithoutTransactionsTakesItAlong) {
  TDividendEntry e = Scrip("-");
  e.Rec.Kind = 'O';
  e.Rec.Security = 2;  // Brit Oil's own purchase goes first
  // With its transactions gone, the dividend added next is all that refers to this security.
  p_.Transactions.DeleteForSecurity(2);
  p_.RebuildDateOrder();
  posting_.Add(1, e);
  posting_.RememberBankEntries(p_.Dividends.Rec(1));
  // True reports that the security was removed together with its last dividend.
  EXPECT_TRUE(posting_.Delete(1));
  EXPECT_EQ(p_.Securities.Count(), 1);
  EXPECT_EQ(p_.Securities.Rec(1).Name, "Acme Industries");
}

TEST_F(DividendPostingTest, ARepaymentWithoutPurchaseDateMakesNoCompanionAndPostsNothing) {
  TDividendEntry e = Scrip("A");
  MakeOrdinary(e);
  // Without a purchase to set it against, the repayment of 12.50 gives neither a Q transaction nor
  // a category 6 entry; the dividend of 90 is still paid in.
  e.Rec.PurchaseDate.clear();
  e.Rec.PurchaseSerial = 0;
  posting_.Add(1, e);
  EXPECT_EQ(AcmeInDateOrder(), Lines{"B 1000 2511.50"});
  EXPECT_EQ(StateOfFile(banks_ / "A.ba3").acme, Lines{"15Mar13 5 90.00"});
}

TEST_F(DividendPostingTest, ACompanionDeletedElsewhereIsRecreatedByTheNextEdit) {
  posting_.Add(1, Scrip("-"));
  const int scrip = posting_.FindCompanions(p_.Dividends.Rec(1)).Scrip;
  ASSERT_GT(scrip, 0);
  p_.Transactions.DeleteTransaction(scrip);
  // The number received is read from the companion transaction, not from the dividend, so it is 0
  // once that transaction is gone.
  EXPECT_EQ(posting_.EntryOf(1).NumberReceived, 0);
  // 250 shares at 120p are again worth 300.00, so the new companion agrees with the net dividend
  // already in the record.
  EditFirst([](TDividendEntry& e) {
    e.NumberReceived = 250;
    e.PriceEach = 120;
  });
  EXPECT_EQ(AcmeInDateOrder(), (Lines{"B 1000 2511.50", "D 250 300.00"}));
  EXPECT_EQ(posting_.EntryOf(1).NumberReceived, 250);
}

TEST_F(DividendPostingTest, WithTransactionsFullTheDividendStaysAndTheUserIsToldWhatWasNotAdded) {
  // Filled with purchases of the other security, so that the messages and Bank entries looked at
  // below concern Acme alone.
  while (p_.Transactions.Count() < TTransactions::kCapacity)
    test::AddTransaction(p_, {2, 'B', "01Feb13", 1, 300, 3});
  p_.RebuildDateOrder();
  posting_.Add(1, Scrip("-"));
  TDividendEntry repaid = Scrip("A");
  MakeOrdinary(repaid);
  posting_.Add(2, repaid);
  EXPECT_EQ(p_.Dividends.Count(), 2);
  EXPECT_EQ(p_.Transactions.Count(), TTransactions::kCapacity);
  // The repayment's cash is in the Bank all the same.
  EXPECT_EQ(StateOfFile(banks_ / "A.ba3").acme, (Lines{"15Mar13 5 90.00", "15Mar13 6 12.50"}));
  ASSERT_EQ(ui_.messages.size(), 2u);
  // Only the text up to the first line break is compared; what follows it is left open.
  EXPECT_EQ(ui_.messages[0].text.substr(0, ui_.messages[0].text.find("\r")),
            "The scrip shares of Acme Industries on 15Mar13 were not added to the transactions: "
            "the Portfolio holds 2,500 transactions.");
  EXPECT_NE(ui_.messages[1].text.find("The capital repayment of Acme Industries on 15Mar13 was"),
            std::string::npos);
}

class DividendCapacityTest : public DividendPostingTest {
 protected:
  // A full file: one dividend a day from 1 Jan 2005, the first `old` of
  // them before the deletion date, with a total of 1,000.00.
  void Fill(int old) {
    const double first = DateTextToSerial("01Jan05");
    TDividends& dividends = p_.Dividends;
    // Dates rise with the record number, so record 1 is the oldest. A deletion date `old` days
    // after the first leaves exactly that many before it: with 10, the dividends of 01Jan05 to
    // 10Jan05.
    for (int n = 0; n < TDividends::kCapacity; ++n)
      test::AddDividend(p_, 2, SerialToDateText(first + n), 1);
    dividends.DeleteBeforeDate = SerialToDateText(first + old);
    dividends.DeleteBeforeSerial = first + old;
    // Set after the loop, so the total is a round figure whatever the 2,500 dividends of 1.00 did
    // to it.
    dividends.OrdinaryTotal = 1000;
  }
};

TEST_F(DividendCapacityTest, ADeletionDateThatMakesRoomDropsTheOldestSilently) {
  Fill(10);
  ASSERT_FALSE(posting_.FullForAdd());
  TDividendEntry e = Scrip("A");
  MakeOrdinary(e);
  // Asked for at position 2 but returned as 1: dropping the oldest record moves the new one up by
  // one place.
  EXPECT_EQ(posting_.Add(2, e), 1);
  EXPECT_EQ(p_.Dividends.Count(), TDividends::kCapacity);
  EXPECT_EQ(p_.Dividends.Rec(1).DateText, "15Mar13");
  EXPECT_EQ(p_.Dividends.Rec(2).DateText, "02Jan05");
  // Ten dividends lay before the deletion date and one of them was dropped.
  EXPECT_EQ(p_.Dividends.CountBeforeDelete, 9);
  // Only the new dividend counts; the dropped one stays in the total.
  EXPECT_NEAR(p_.Dividends.OrdinaryTotal, 1090, 1e-9);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(DividendCapacityTest, ANewDividendOlderThanAllInAFullFileIsRefusedAndNothingChanges) {
  Fill(10);
  // A copy of all records. Numbering starts at 1 and the records lie next to each other in memory,
  // so a pointer to the first and the count span them.
  const std::vector<TDividendRec> before(&p_.Dividends.Rec(1),
                                         &p_.Dividends.Rec(1) + p_.Dividends.Count());
  const int transactions = p_.Transactions.Count();
  const std::string a = ReadBytes(banks_ / "A.ba3");
  TDividendEntry e = Scrip("A");
  e.Rec.DateText = "01Jan01";
  e.Rec.DateSerial = DateTextToSerial("01Jan01");
  // There are old dividends that could be dropped, but the new one is older still and would itself
  // be the first to go. Add returns 0 and leaves dividends, transactions, total and Bank file as
  // they were.
  EXPECT_EQ(posting_.Add(1, e), 0);
  EXPECT_EQ(std::vector<TDividendRec>(&p_.Dividends.Rec(1), &p_.Dividends.Rec(1) + 2500), before);
  EXPECT_EQ(p_.Dividends.Count(), TDividends::kCapacity);
  EXPECT_EQ(p_.Transactions.Count(), transactions);
  EXPECT_NEAR(p_.Dividends.OrdinaryTotal, 1000, 1e-9);
  EXPECT_EQ(ReadBytes(banks_ / "A.ba3"), a);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Full");
  EXPECT_EQ(ui_.messages[0].text,
            "This new dividend was dated 01Jan01.\r\rThe file is full and this dividend predated "
            "all existing dividends and could not be entered.\r\rDelete an existing dividend "
            "first to enter it.");
}

TEST_F(DividendCapacityTest, WithNothingBeforeTheDeletionDateAddIsRefusedWithTheDate) {
  // The deletion date is then the date of the oldest dividend, which is not before it, so nothing
  // can be dropped.
  Fill(0);
  // The question itself shows the message when the answer is yes; no Add has been tried yet.
  EXPECT_TRUE(posting_.FullForAdd());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Full");
  const std::string& text = ui_.messages[0].text;
  EXPECT_EQ(text.substr(0, text.find("\r")),
            "There is no room to enter more dividends in this file.");
  EXPECT_NE(text.find("That date is currently set to 01Jan05."), std::string::npos) << text;
}

}  // namespace
}  // namespace tw
