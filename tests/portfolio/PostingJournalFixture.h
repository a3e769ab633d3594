#pragma once
// The Bank postings of an open Portfolio as the program makes them: its
// own service object with the real documents and the journal bound, over a
// small data tree, for the tests of the journal and of its faults.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/BankEntriesSupport.h"
#include "portfolio/BankPostingJournal.h"
#include "portfolio/LeftoverPostings.h"
#include "portfolio/TransPosting.h"
#include "services/GenSwitch.h"
#include "shell/DataDocuments.h"
#include "support/TestFiles.h"

namespace tw::test {

namespace fs = std::filesystem;

// The program's own service object with the real documents and the
// journal bound, over a data tree holding the Portfolio Posting (and its
// copy Other) and the Bank files A and B, with Posting open. Changes are
// made as the transactions window makes them.
class BankPostingJournalTest : public test::PortfolioTestBase {
 protected:
  BankPostingJournalTest() {
    DataPaths[fkPortfolio] = (root_.path() / "Portfolios").string();
    DataPaths[fkBank] = (root_.path() / "Banks").string();
    MiscOper.MatchingFiles = false;
    DeletionDates.SameBankDate = false;
    FillTree();
    ForgetCurrent(fkBank);
    BankAccount().Reset();
    gen_.Documents = &documents_;
    gen_.PortfolioPostings = &journal_;
    gen_.BankSwitch = &bank_;
    gen_.PortSwitch = nullptr;
    EXPECT_TRUE(gen_.Files.LoadFileOfKind(fkPortfolio, Portfolios("Posting.ac7").string(), false));
    ReloadAll = false;
  }
  ~BankPostingJournalTest() override {
    journal_.Saved(fkPortfolio);
    gen_.Documents = nullptr;
    gen_.PortfolioPostings = nullptr;
    gen_.BankSwitch = nullptr;
    BankAccount().Reset();
  }

  // The Portfolios and Banks folders holding the fixture's files alone.
  void FillTree() {
    for (const std::string& folder : {DataPaths[fkPortfolio], DataPaths[fkBank]}) {
      fs::remove_all(folder);
      fs::create_directories(folder);
    }
    for (const char* name : {"A.ba3", "B.ba3"})
      WriteBytes(Bank(name), ReadBytes(FixturePath(std::string("transposting/") + name)));
    for (const char* name : {"Posting.ac7", "Other.ac7"})
      WriteBytes(Portfolios(name), ReadBytes(FixturePath("transposting/Posting.ac7")));
  }

  fs::path Bank(const std::string& name) const { return fs::path(DataPaths[fkBank]) / name; }
  fs::path Portfolios(const std::string& name) const {
    return fs::path(DataPaths[fkPortfolio]) / name;
  }
  fs::path Record() const { return Portfolios("Posting.ac7.postings"); }
  // The program stops: what it held in memory goes, what it wrote stays.
  void Stop() { journal_.TakeOver({}, {}); }
  // The next start's offer of what the stopped run left.
  static void TakeUpAtStart() { TakeUpLeftoverPostings(DataPaths[fkPortfolio], BankAccount()); }
  // The next start, with nothing on screen before it, answering its offer
  // so.
  void StartAnswering(int answer) {
    ui_.messages.clear();
    ui_.QueueAnswer(answer);
    TakeUpAtStart();
  }

  // A deal in 1,000 Acme Industries on 10Jan13: a purchase costs its total,
  // a sale's total is the proceeds, negative.
  static TTransactionRec Deal(char type, double total, const std::string& bank) {
    TTransactionRec t;
    ClearTransactionRecord(t);
    t.Security = 1;
    t.TransType = type;
    t.DateText = t.BankDateText = "10Jan13";
    t.DateSerial = t.BankDateSerial = DateTextToSerial("10Jan13");
    t.Number = type == 'S' ? -1000 : 1000;
    t.Price = std::abs(total) / 10;
    t.Total = total;
    t.LinkedFile = bank;
    return t;
  }

  int Add(const TTransactionRec& record) {
    posting_.Bank.Forget();
    const int n = posting_.Add(Portfolio().Transactions.Count() + 1, record);
    gen_.FileModified(fkPortfolio);
    return n;
  }
  void Edit(int n, const std::function<void(TTransactionRec&)>& change) {
    TTransactionRec record = Portfolio().Transactions.Rec(n);
    posting_.RememberBankEntry(record);
    change(record);
    posting_.Edit(n, record);
    gen_.FileModified(fkPortfolio);
  }
  void Delete(int n) {
    posting_.RememberBankEntry(Portfolio().Transactions.Rec(n));
    posting_.Delete(n);
    gen_.FileModified(fkPortfolio);
  }
  // "No" to the save question, then another Portfolio opened.
  void DiscardByOpening(const std::string& name) {
    ui_.QueueAnswer(mrNo);
    ASSERT_TRUE(gen_.Saver.AskSaveModified(fkPortfolio));
    ASSERT_TRUE(gen_.Files.LoadFileOfKind(fkPortfolio, Portfolios(name).string(), false));
  }

  test::TempDir root_;
  TGenSwitch& gen_ = GenSwitch();
  TSelectedList lists_;
  TDataDocuments documents_{lists_};
  RefreshCountingBank bank_;
  TBankPostingJournal journal_{BankAccount(), DataPaths[fkPortfolio]};
  TTransPosting posting_{Portfolio(), BankAccount(), journal_};
};

}  // namespace tw::test
