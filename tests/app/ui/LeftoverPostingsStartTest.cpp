// A start after a run that stopped with Bank entries posted for Portfolio
// changes it never saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Program.h"
#include "base/Globals.h"
#include "data/BankPosting.h"
#include "portfolio/PostingRecord.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Plays the stopped run by hand, posting to a bank file and leaving its record beside a Portfolio
// that is never written, then starts the program over that tree.
TEST(ProgramStart, AsksOnceAboutEntriesLeftByAStoppedRunAndTakesThemOutOnYes) {
  test::ProgramEnv env;
  const fs::path portfolios = env.root.path() / "data" / "Portfolios";
  const fs::path banks = env.root.path() / "data" / "Banks";
  fs::create_directories(portfolios);
  fs::create_directories(banks);
  const std::string original = test::ReadBytes(test::FixturePath("transposting/A.ba3"));
  test::WriteBytes(banks / "A.ba3", original);

  // What the stopped run left: a dividend of the unsaved Portfolio Smith
  // in A, and the record of it.
  TBankTransactionRec dividend;
  dividend.Category = 5;
  dividend.Description = "Acme Industries";
  dividend.Date = "05Apr13";
  dividend.Amount = 45;
  // The posting below names the bank only as "A", so the folder has to be set before it.
  DataPaths[fkBank] = banks.string();
  TPostingRecord record;
  record.Portfolio = (portfolios / "Smith.ac7").string();
  record.Steps = {{"A", std::nullopt, dividend, false}};
  // Writes the record from inside the posting, since the before and after contents it takes prints
  // of are only at hand there.
  const auto keep = [&](const std::string& before, const std::string& after) {
    record.Trails = {{"A", before, PrintOf(before), PrintOf(after), true}};
    test::WriteBytes(portfolios / "Smith.ac7.postings", PostingRecordBytes(record));
    return TStatus::Ok();
  };
  ASSERT_EQ(PostToBankFile(bpAdd, "A", dividend, {}, keep).Result, TBankPostResult::Posted);
  // Without this, the comparison with the original at the end would pass even if nothing had been
  // posted.
  ASSERT_NE(test::ReadBytes(banks / "A.ba3"), original);

  // Set up before the start, because the question comes while the program starts.
  test::UserScript user({test::Press(QMessageBox::Yes)});
  TProgram program({});
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(test::RunUntil([&] { return test::StartUpDone() && user.Done(1); }));
  program.Window()->IdleWork().ApplicationIdle();

  // Compares the whole list, so a second question, from the idle pass too, fails the test.
  EXPECT_EQ(user.Asked,
            std::vector<std::string>{"Confirmation: Bank Entries of Unsaved Portfolio Changes"});
  EXPECT_EQ(test::ReadBytes(banks / "A.ba3"), original);
  EXPECT_FALSE(fs::exists(portfolios / "Smith.ac7.postings"));
  program.Stop();
}

}  // namespace
}  // namespace tw
