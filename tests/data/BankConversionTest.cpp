// Version 4 Portfolio files carried their bank accounts inside; loading one
// turns each account into a Bank file of its own.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "BankTestSupport.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "data/BankAccount.h"
#include "data/BankConversion.h"
#include "data/BankConversionAsk.h"
#include "data/BankFile.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "support/TestFiles.h"

namespace tw {
using namespace tw::test;
namespace {

std::string BankFileName(const std::string& name) {
  return name + "." + std::string(FileExtension(fkBank));
}

TEST(SequentialBankFileNameTest, AlwaysEightCharacters) {
  const std::pair<int, const char*> cases[] = {
      {1, "Bank0001"}, {9, "Bank0009"}, {12, "Bank0012"}, {123, "Bank0123"}, {999, "Bank0999"}};
  for (const auto& [r, name] : cases) EXPECT_EQ(SequentialBankFileName(r), name) << r;
}

TEST(ConvertEmbeddedEntryTest, CategoryAndDescriptionFromTheOldText) {
  struct Case {
    const char* text;
    double amount;
    int category;
    const char* description;
  };
  const Case cases[] = {
      {"Buy: Barclays", -972, 1, "Barclays"},
      {"Sell: Shell", 300, 2, "Shell"},
      {"Divi: Shell", 12, 5, "Shell"},
      {"Trnf: Savings", -50, 10, "Savings"},
      {"Dep :Cash", 50, 8, "Cash"},        // blanks before the colon do not count
      {"Int:Interest", 3, 9, "Interest"},  // no blank after the colon: nothing lost
      {"Deposit", 500, 7, "Deposit"},      // paid in, no code
      {"Standing order", -20, 6, "Standing order"},
      {"Ref: 1234", -5, 0, "Ref: 1234"},                   // unknown code: unclassified, text kept
      {"Salary paid: June", 900, 7, "Salary paid: June"},  // colon too far in
      {"Buy: 1234567890123456789012", -1, 1, "12345678901234567"},  // 22 characters kept
  };
  for (const Case& c : cases) {
    TEmbeddedBankEntry entry{1, "05May99", c.text, c.amount};
    const TBankTransactionRec record = ConvertEmbeddedEntry(entry);
    EXPECT_EQ(record.Category, c.category) << c.text;
    EXPECT_EQ(record.Description, c.description) << c.text;
    EXPECT_EQ(record.Date, "05May99") << c.text;
    EXPECT_DOUBLE_EQ(record.Amount, c.amount) << c.text;
  }
}

// Answers the conversion's questions from a script: a name and
// description, or nothing for Cancel.
class ScriptedBankAsk : public BankConversionAsk {
 public:
  ScriptedBankAsk() { InstallBankConversionAsk(this); }
  ~ScriptedBankAsk() override { InstallBankConversionAsk(nullptr); }

  bool AskNewBankFile(const TBankFileProposal& proposal, TBankFileProposal& answer) override {
    proposals.push_back(proposal);
    if (answers.empty() || !answers.front()) {
      if (!answers.empty()) answers.pop_front();
      return false;
    }
    answer = *answers.front();
    answers.pop_front();
    return true;
  }

  std::deque<std::optional<TBankFileProposal>> answers;
  std::vector<TBankFileProposal> proposals;
};

class BankConversionTest : public test::BankTestBase {
 protected:
  bool Load() {
    const std::filesystem::path path = portfolios_ / "two-accounts.ac4";
    WriteBytes(path, ReadBytes(FixturePath("crossfile/two-accounts.ac4")));
    return LoadPortfolioFile(*p_, path).Status.ok();
  }

  bool BankFileExists(const std::string& name) const {
    return std::filesystem::exists(temp_ / BankFileName(name));
  }

  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& m : ui_.messages) headings.push_back(m.heading);
    return headings;
  }

  TempDir portfolios_;
  std::unique_ptr<TPortfolio> p_ = std::make_unique<TPortfolio>();
};

TEST_F(BankConversionTest, TwoAccountsBecomeTwoLinkedBankFiles) {
  // Both proposals accepted as offered, the descriptions left as they were.
  ui_.QueueFileName({"Bank0001", ""});
  ui_.QueueFileName({"Bank0002", ""});
  // A Bank file open with changes not yet saved stays open as it was.
  test::MakeOpen(fkBank, temp_ / "open.ba3", [](TCurrentFile& f) { f.Description = "Open one"; });
  MarkCurrentModified(fkBank);
  BankAccount().Transactions.AddTransaction(1, "Unsaved", -5, "01Jan11");
  const TCurrentFileTable before = CurrentFileTable();
  ASSERT_TRUE(Load());
  EXPECT_EQ(CurrentFileTable(), before);
  EXPECT_EQ(BankAccount().Transactions.Count(), 1);

  ASSERT_EQ(ui_.fileRequests.size(), 2u);
  EXPECT_EQ(ui_.fileRequests[0].fileName, "Bank0001");
  EXPECT_EQ(ui_.fileRequests[1].fileName, "Bank0002");
  ASSERT_EQ(p_->BankFiles.Count(), 2);
  EXPECT_EQ(p_->BankFiles.Rec(1).FileName, "Bank0001");
  EXPECT_EQ(p_->BankFiles.Rec(1).Description, "Current account");
  EXPECT_EQ(p_->BankFiles.Rec(2).FileName, "Bank0002");
  EXPECT_EQ(p_->BankFiles.Rec(2).Description, "Deposit account");

  // The purchase and the dividend paid through the first account name it;
  // the other purchase had no bank entry.
  EXPECT_EQ(p_->Transactions.Rec(1).LinkedFile, "Bank0001");
  EXPECT_EQ(p_->Transactions.Rec(2).LinkedFile, "-");
  EXPECT_EQ(p_->Dividends.Rec(1).BankFile, "Bank0001");

  TBankAccount current;
  const TBankLoadResult read = LoadBankFile(current, temp_ / BankFileName("Bank0001"));
  ASSERT_TRUE(read.Status.ok());
  EXPECT_EQ(read.Header.Description, "Current account");
  ASSERT_EQ(current.Transactions.Count(), 2);
  EXPECT_EQ(current.Transactions.Rec(1).Category, 1);
  EXPECT_EQ(current.Transactions.Rec(1).Description, "Barclays");
  EXPECT_DOUBLE_EQ(current.Transactions.Rec(1).Amount, -972);
  EXPECT_EQ(current.Transactions.Rec(2).Category, 5);
  EXPECT_EQ(current.Transactions.Rec(2).Date, "01Jun99");
  EXPECT_DOUBLE_EQ(current.Transactions.Balance, 1000);

  TBankAccount deposit;
  ASSERT_TRUE(LoadBankFile(deposit, temp_ / BankFileName("Bank0002")).Status.ok());
  ASSERT_EQ(deposit.Transactions.Count(), 1);
  EXPECT_EQ(deposit.Transactions.Rec(1).Category, 7);
  EXPECT_EQ(deposit.Transactions.Rec(1).Description, "Deposit");

  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Save Portfolio File");
  EXPECT_NE(ui_.messages[0].text.find("saved in new separate Bank files"), std::string::npos);
  EXPECT_NE(ui_.messages[0].text.find("[two-accounts.ac5]"), std::string::npos);
  EXPECT_TRUE(p_->EmbeddedBank.Empty());
  EXPECT_DOUBLE_EQ(p_->TotalDealingCosts, 7.5);
}

TEST_F(BankConversionTest, ProposalSkipsTakenNamesAndTypedNamesAreCleaned) {
  WriteBytes(temp_ / BankFileName("bank0001"), "taken");
  // A taken name is refused with a warning; a typed name is lower-cased
  // and loses its blanks and points.
  ui_.QueueFileName({"Bank0001", ""});
  ui_.QueueFileName({"My Bank.old", "Main"});
  ui_.QueueFileName({"Bank0002", ""});
  ASSERT_TRUE(Load());

  ASSERT_EQ(ui_.fileRequests.size(), 2u);
  EXPECT_EQ(ui_.fileRequests[0].fileName, "Bank0002");
  EXPECT_EQ(ui_.fileRequests[1].fileName, "Bank0002");
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Duplicate Name", "Save Portfolio File"}));
  ASSERT_EQ(p_->BankFiles.Count(), 2);
  EXPECT_EQ(p_->BankFiles.Rec(1).FileName, "mybankold");
  EXPECT_EQ(p_->BankFiles.Rec(1).Description, "Main");
  EXPECT_TRUE(BankFileExists("mybankold"));
  EXPECT_EQ(p_->BankFiles.Rec(2).FileName, "Bank0002");
}

TEST_F(BankConversionTest, CancelAsksWhetherToLoseTheAccount) {
  ScriptedBankAsk ask;
  // First account: Cancel, No (shown again), then OK; second: Cancel, Yes.
  ask.answers = {std::nullopt, TBankFileProposal{"mybank", "Main"}, std::nullopt};
  ui_.QueueAnswer(mrNo);
  ui_.QueueAnswer(mrYes);
  ASSERT_TRUE(Load());

  ASSERT_EQ(ask.proposals.size(), 3u);
  EXPECT_EQ(ask.proposals[0].Description, "Current account");
  EXPECT_EQ(ask.proposals[2].Description, "Deposit account");
  EXPECT_EQ(Headings(),
            (std::vector<std::string>{"Lose Data", "Lose Data", "Save Portfolio File"}));
  EXPECT_EQ(ui_.messages[1].text, "Do you want to lose all data for 'Deposit account' ? ");
  EXPECT_EQ(ui_.messages[2].text.find("saved in new separate"), std::string::npos)
      << "an account was dropped";
  ASSERT_EQ(p_->BankFiles.Count(), 1);
  EXPECT_EQ(p_->BankFiles.Rec(1).FileName, "mybank");
  EXPECT_TRUE(BankFileExists("mybank"));
  EXPECT_FALSE(BankFileExists("Bank0001"));
}

TEST_F(BankConversionTest, StoppedConversionStillLoadsThePortfolio) {
  struct Case {
    const char* what;
    // The scripted messages, the Banks folder and the dialog's answers.
    std::function<void(ScriptedUiPort&, const std::filesystem::path&, ScriptedBankAsk&)> setUp;
    std::vector<std::string> headings;
  };
  const Case cases[] = {
      {"cancelled",
       [](ScriptedUiPort& ui, const std::filesystem::path&, ScriptedBankAsk& ask) {
         ask.answers = {std::nullopt};
         ui.QueueAnswer(mrCancel);
       },
       {"Lose Data"}},
      {"save failed",
       [](ScriptedUiPort&, const std::filesystem::path& banks, ScriptedBankAsk& ask) {
         // The Banks folder is a plain file, so nothing can be written in it.
         DataPaths[fkBank] = (banks / "not-a-folder").string();
         WriteBytes(DataPaths[fkBank], "x");
         ask.answers = {TBankFileProposal{"Bank0001", "Current account"}};
       },
       {"Cannot Save Bank File"}},
      {"no free name",
       [](ScriptedUiPort&, const std::filesystem::path& banks, ScriptedBankAsk&) {
         for (int r = 1; r <= 999; ++r)
           WriteBytes(banks / BankFileName(SequentialBankFileName(r)), "");
       },
       {"No Free Bank File Name"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui_.messages.clear();
    ScriptedBankAsk ask;
    c.setUp(ui_, temp_.path(), ask);
    ASSERT_TRUE(Load());

    EXPECT_EQ(Headings(), c.headings);
    EXPECT_EQ(p_->BankFiles.Count(), 0);
    EXPECT_EQ(p_->Transactions.Rec(1).LinkedFile, "-");
    EXPECT_EQ(p_->EmbeddedBank.Accounts.size(), 2u) << "kept for another try";
    EXPECT_EQ(Current(fkBank).Name, "-");
    EXPECT_FALSE(Current(fkBank).Loaded);
    // The rest of the file and the final pass are not lost.
    EXPECT_DOUBLE_EQ(p_->TotalDealingCosts, 7.5);
    EXPECT_EQ(p_->Transactions.InDateOrder(1).DateText, "05May99");
    EXPECT_EQ(p_->Securities.Rec(2).SecurityType, 1);
    DataPaths[fkBank] = temp_.path().string();
  }
}

}  // namespace
}  // namespace tw
