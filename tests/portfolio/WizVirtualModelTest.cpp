// The practice-portfolio wizard's rules in a temporary data tree: the
// names it proposes, what its pages allow, its summary, and Finish, which
// makes, links and saves two new files or, refused or cancelled, nothing.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/WizVirtualModel.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "shell/DataDocuments.h"
#include "support/FaultyFileOps.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test starts with a portfolio and a bank file open and marked modified, so Finish has two
// save questions to ask. The portfolio holds one security, which shows afterwards whether the old
// contents were replaced or kept.
class WizVirtualTest : public ::testing::Test {
 protected:
  WizVirtualTest() {
    // The folders are redirected before any file is opened, because In builds its paths from
    // DataPaths.
    for (int kind : {fkPortfolio, fkBank}) {
      DataPaths[kind] = (root / std::string(FolderKindName(kind))).string();
      fs::create_directories(DataPaths[kind]);
    }
    MiscOper.MatchingFiles = false;
    GenSwitch().Documents = &documents;
    Portfolio().Clear();
    test::AddSecurity(Portfolio(), "Acme", "ACM", 100);
    test::MakeOpen(fkPortfolio, In(fkPortfolio, "Smith"));
    MarkCurrentModified(fkPortfolio);
    BankAccount().Reset();
    test::MakeOpen(fkBank, In(fkBank, "Cash"));
    MarkCurrentModified(fkBank);
  }
  ~WizVirtualTest() override {
    // GenSwitch holds a plain pointer to the documents member, which is destroyed as soon as this
    // body ends, so the pointer has to go first.
    GenSwitch().Documents = nullptr;
    Portfolio().Clear();
    BankAccount().Reset();
  }

  static fs::path In(int kind, const std::string& name) {
    return fs::path(DataPaths[kind]) / (name + DottedExtension(kind));
  }
  static void Touch(int kind, const std::string& name) { test::WriteBytes(In(kind, name), "x"); }
  // A directory iterator gives entries in no set order, so the exact lists compared in these tests
  // have at most one file.
  static std::vector<std::string> FilesIn(int kind) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(DataPaths[kind]))
      files.push_back(entry.path().filename().string());
    return files;
  }
  // The loop ends at the first refusal. That is the last page only while each page on the way has
  // its value, as the proposed names and preset balance ensure.
  static void ToLastPage(TWizVirtualModel& wizard) {
    while (wizard.Next()) {
    }
  }
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& message : ui.messages) headings.push_back(message.heading);
    return headings;
  }

  // Declared first, so it is constructed before the constructor body changes the globals and
  // destroyed after the other members.
  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  test::TempDir root;
  TSelectedList lists;
  // Built from lists, so it must stay declared after it.
  TDataDocuments documents{lists};
};

TEST_F(WizVirtualTest, TheFirstFreePracticeNameIsProposed) {
  EXPECT_EQ(TWizVirtualModel::FirstFreeName(fkPortfolio), "virt01");
  Touch(fkPortfolio, "virt01");
  Touch(fkPortfolio, "VIRT02");
  EXPECT_EQ(TWizVirtualModel::FirstFreeName(fkPortfolio), "virt03") << "whatever the case";
  // Fills virt03 to virt99. The next proposal is vir100: the prefix gives up a letter and the name
  // stays six characters long.
  for (int n = 3; n <= 99; ++n) Touch(fkPortfolio, (n < 10 ? "virt0" : "virt") + std::to_string(n));
  EXPECT_EQ(TWizVirtualModel::FirstFreeName(fkPortfolio), "vir100");
  // With vir100 taken as well there is no further proposal. The name starts empty, and page 1
  // holds the user until one is typed.
  Touch(fkPortfolio, "vir100");
  TWizVirtualModel wizard;
  EXPECT_EQ(wizard.PortFileName, "");
  wizard.Next();
  EXPECT_EQ(wizard.Page(), 1);
  EXPECT_FALSE(wizard.NextEnabled()) << "all practice names taken";
  EXPECT_FALSE(wizard.Next());
}

TEST_F(WizVirtualTest, ThePagesAllowNextOnlyWithTheirValueAndSumUpOnTheLast) {
  Touch(fkPortfolio, "virt01");
  TWizVirtualModel wizard;
  EXPECT_EQ(wizard.PortFileName, "virt02");
  EXPECT_FALSE(wizard.BackEnabled());
  EXPECT_TRUE(wizard.Next());
  EXPECT_TRUE(wizard.BackEnabled());
  wizard.PortFileName = "mine";
  // The bank folder is empty, so virt02 comes from the portfolio's proposal. It was copied when
  // the wizard was made and doesn't follow later edits.
  EXPECT_EQ(wizard.BankFileName, "virt02") << "the first proposal stays";
  wizard.PortFileName.clear();
  EXPECT_FALSE(wizard.NextEnabled());
  wizard.PortFileName = "mine";
  EXPECT_TRUE(wizard.Next());
  EXPECT_TRUE(wizard.Next());
  EXPECT_EQ(wizard.Page(), 3);
  // Balance is optional: no value blocks the page, while zero counts as a valid opening balance.
  wizard.Balance.reset();
  EXPECT_FALSE(wizard.NextEnabled()) << "a blank balance";
  wizard.Balance = 0;
  EXPECT_TRUE(wizard.NextEnabled());
  wizard.Balance = TWizVirtualModel::kPresetBalance;
  EXPECT_EQ(wizard.NextCaption(), "&Next  >");
  EXPECT_TRUE(wizard.Next());
  EXPECT_EQ(wizard.NextCaption(), "&Finish");
  EXPECT_FALSE(wizard.Next()) << "Finish does the last step";
  // The third string is split after \xA3 because a hex escape takes in all hex digits that follow
  // it, and would otherwise swallow the 20000.
  EXPECT_THAT(wizard.SummaryLines(),
              ElementsAre("      Create a Portfolio file [mine.ac7] to record your shares.",
                          "      Create a Bank file [virt02.ba3] to record your cash.",
                          "      Enter an opening balance of \xA3"
                          "20000.00 in your bank account."));
  wizard.Back();
  EXPECT_EQ(wizard.Page(), 3);
}

TEST_F(WizVirtualTest, LeavingANameOfAnExistingFileEmptiesIt) {
  Touch(fkBank, "Savings");
  TWizVirtualModel wizard;
  wizard.BankFileName = "SAVINGS";
  // SAVINGS matches Savings on disk because case is ignored. The message still quotes the name as
  // typed, although the field has been emptied by then.
  EXPECT_FALSE(wizard.BankNameLeft());
  EXPECT_EQ(wizard.BankFileName, "");
  ASSERT_THAT(Headings(), ElementsAre("File Already Exists"));
  EXPECT_EQ(ui.messages[0].text, "There is already a virtual Bank called SAVINGS");
  wizard.PortFileName = "Fresh";
  EXPECT_TRUE(wizard.PortNameLeft());
}

TEST_F(WizVirtualTest, FinishMakesLinksAndSavesBothFilesAndOpensTheTransactions) {
  TWizVirtualModel wizard;
  int opened = 0;
  wizard.OpenTransactions = [&opened] { ++opened; };
  ToLastPage(wizard);
  // One No for each modified file, portfolio first and then bank. Smith and Cash are therefore not
  // written, and the folders end up with the new files alone.
  ui.QueueAnswer(mrNo);
  ui.QueueAnswer(mrNo);
  ASSERT_TRUE(wizard.Finish(GenSwitch()));

  EXPECT_EQ(opened, 1);
  EXPECT_THAT(Headings(), ElementsAre("Save Current Portfolio File", "Save Current Bank File"));
  EXPECT_EQ(Current(fkPortfolio).Name, "virt01");
  EXPECT_TRUE(Current(fkPortfolio).Saved);
  EXPECT_EQ(Current(fkBank).Name, "virt01");
  EXPECT_TRUE(Current(fkBank).Saved);
  EXPECT_THAT(FilesIn(fkPortfolio), ElementsAre("virt01.ac7"));
  EXPECT_THAT(FilesIn(fkBank), ElementsAre("virt01.ba3"));

  // Both files are read back into fresh objects, so these checks prove what is on disk and not
  // what is in memory.
  TBankAccount bank;
  ASSERT_TRUE(LoadBankFile(bank, In(fkBank, "virt01")).Status.ok());
  // The preset is stored as the opening balance itself, not as a first transaction, hence the
  // count of 0.
  EXPECT_DOUBLE_EQ(bank.Transactions.Balance, 20000.00);
  EXPECT_EQ(bank.Transactions.Count(), 0);
  TPortfolio portfolio;
  ASSERT_TRUE(ReadPortfolioFile(portfolio, In(fkPortfolio, "virt01")).Status.ok());
  EXPECT_EQ(portfolio.Securities.Count(), 0);
  ASSERT_GE(portfolio.BankFiles.Count(), 1);
  // The link holds the bare name, without folder or extension.
  EXPECT_EQ(portfolio.BankFiles.Rec(1).FileName, "virt01");
}

TEST_F(WizVirtualTest, AnExistingNameOrACancelledQuestionAtFinishMakesNothing) {
  struct Case {
    const char* what;
    std::string bankName;
    std::vector<int> answers;
    std::vector<std::string> headings;
  };
  Touch(fkBank, "Virt01");
  // The first two cases queue no answers because the name is refused before any question. In the
  // second, vir/t01 has to be seen as virt01, so the slash must be dropped before the comparison.
  // A Cancel at the portfolio question means the bank question isn't asked.
  const std::vector<Case> cases = {
      {"the proposed Bank name in another case", "virt01", {}, {"File Already Exists"}},
      {"the Bank name pasted with a slash", "vir/t01", {}, {"File Already Exists"}},
      {"Cancel at the Portfolio question", "fresh", {mrCancel}, {"Save Current Portfolio File"}},
      {"Cancel at the Bank question",
       "fresh",
       {mrNo, mrCancel},
       {"Save Current Portfolio File", "Save Current Bank File"}},
  };
  // Taken once, after Touch and before the loop, so anything one case leaves behind also shows up
  // in the next.
  const test::ProgramState before = test::ProgramState::Take();
  for (const Case& c : cases) {
    ui.messages.clear();
    for (int answer : c.answers) ui.QueueAnswer(answer);
    TWizVirtualModel wizard;
    ToLastPage(wizard);
    // Set after the pages have been passed, so only the check in Finish itself can catch the name.
    wizard.BankFileName = c.bankName;
    EXPECT_FALSE(wizard.Finish(GenSwitch())) << c.what;
    EXPECT_EQ(wizard.Page(), TWizVirtualModel::kLastPage) << c.what;
    EXPECT_EQ(Headings(), c.headings) << c.what;
    EXPECT_THAT(FilesIn(fkPortfolio), IsEmpty()) << c.what;
    EXPECT_THAT(FilesIn(fkBank), ElementsAre("Virt01.ba3")) << c.what;
    EXPECT_THAT(test::ProgramState::Take().DifferencesFrom(before), IsEmpty()) << c.what;
    EXPECT_EQ(Portfolio().Securities.Count(), 1) << c.what;
  }
}

TEST_F(WizVirtualTest, ABankFileThatCannotBeSavedLeavesThePortfolioUnlinkedAndUnsaved) {
  TWizVirtualModel wizard;
  ToLastPage(wizard);
  // With both old files declined, the first save to meet the faults is that of the new bank file.
  ui.QueueAnswer(mrNo);
  ui.QueueAnswer(mrNo);
  test::FaultyFileOps faulty;
  faulty.failFrom = 0;
  faulty.failCount = -1;
  {
    // The faults last only for this block, so they affect Finish and nothing after it.
    ScopedFileOps failing(faulty);
    EXPECT_FALSE(wizard.Finish(GenSwitch()));
  }
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().heading, "Practice Portfolio Not Saved");
  EXPECT_EQ(ui.messages.back().text,
            "The Bank file virt01.ba3 could not be saved, so the Portfolio file virt01.ac7 was "
            "neither linked to it nor saved.");
  // The link is made only once the bank file is saved; otherwise the portfolio would name a file
  // that doesn't exist.
  EXPECT_EQ(Portfolio().BankFiles.Count(), 0);
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  EXPECT_THAT(FilesIn(fkPortfolio), IsEmpty());
}

}  // namespace
}  // namespace tw
