// The associated files summary as a work-copy read: what it may open, what
// it leaves as it was, and the cells where a rate or a file could give a
// wrong or unreadable figure; and the rules of its Specify dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/CurrentFile.h"
#include "base/FileOps.h"
#include "controls/ReportTextWriter.h"
#include "data/PortfolioTestSupport.h"
#include "reports/AssocFilesReport.h"
#include "reports/AssocFilesReportForm.h"
#include "reports/PortReportOptions.h"
#include "reports/ReportFixtures.h"
#include "services/GenSwitch.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Real file access that notes every path it is asked about.
class RecordingFiles : public FileOps {
 public:
  // The path is noted before the real call, so an attempt on a file that does not exist is
  // recorded as well.
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    paths.push_back(path);
    return FileOps::OpenForReading(path, fd, info);
  }
  int OpenForUpdate(const fs::path& path, unsigned mode, int& fd) override {
    paths.push_back(path);
    return FileOps::OpenForUpdate(path, mode, fd);
  }
  int Stat(const fs::path& path, FileInfo& info) override {
    paths.push_back(path);
    return FileOps::Stat(path, info);
  }
  bool Exists(const fs::path& path) override {
    paths.push_back(path);
    return FileOps::Exists(path);
  }
  std::vector<fs::path> paths;
};

// Both paths are made canonical first, so a ".." or a link within them cannot hide where they
// lead; the weak form accepts files that do not exist. For x.ba3 beside the folder Banks the
// relative path is ../x.ba3, whose first part is "..", so the answer is false. An empty result,
// where no relative path can be formed, counts as outside too.
bool Inside(const fs::path& path, const fs::path& folder) {
  const fs::path relative =
      fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(folder));
  return !relative.empty() && *relative.begin() != "..";
}

// Supplies one open portfolio, "mine", with a single holding: 1000 shares at a price of 250 come
// to 2,500.00, the amount that the grand totals in the tests start from. Tests add links and files
// to it and compare the report's text.
class AssocFilesReportTest : public test::PortfolioTestBase {
 protected:
  AssocFilesReportTest() {
    DataPaths[fkPortfolio] = portfolios.string();
    DataPaths[fkBank] = banks.string();
    fs::create_directories(portfolios);
    fs::create_directories(banks);
    test::EditCurrent(fkPortfolio, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = "mine";
      file.Description = "My holdings";
    });
    // The security must exist before its transaction, which refers to it by the returned number,
    // and Finish comes after both.
    p.Clear();
    const int n = test::AddPricedSecurity(p, "Alder Mills", test::kShareType, 100, 250);
    test::AddTransaction(p, {n, 'B', "10Jan13", 1000, 200, 2012.50});
    test::Finish(p);
  }

  // Today's date and the identifier are switched off and the report date is fixed, so the text
  // depends on the test's data alone. With commas shown, a figure of a thousand or more holds a
  // comma and is therefore quoted in the export, as in "     1,300.00 ".
  std::string Csv(int content = kAssocPortfolioAndBank) {
    TReportContent report;
    report.ShowDateToday = report.ShowIdentifier = false;
    report.ShowCommas = true;
    BuildAssocFilesReport(report, p, content, TPortReportOptions{6, 16, "20Oct14"}, BankAccount());
    return WriteReportText(report, TTextLayout::CommaSeparated, "");
  }

  // Must stay above portfolios and banks, whose initialisers are built from it.
  test::TempDir folder;
  const fs::path portfolios = folder / "Portfolios";
  const fs::path banks = folder / "Banks";
  TPortfolio p;
};

// The open file's copy on disk says 1,234.56, while the account in memory holds 1,234.56 + 65.44 =
// 1,300.00. The figure in the report thus shows which of the two was read.
TEST_F(AssocFilesReportTest, TheLoadedBankFileIsReadFromMemoryAndNothingProgramWideChanges) {
  test::WriteBankFile(banks, "current", "Current account", "\xa3", 1234.56);
  test::WriteBankFile(banks, "saver", "Saver", "\xa3", 300);
  test::MakeOpen(fkBank, banks / "current.ba3", [](TCurrentFile& file) {
    file.Description = "Current account";
    file.Saved = false;
  });
  TBankAccount& bank = BankAccount();
  bank.Reset();
  bank.Transactions.AddTransaction(11, "Opening", 1234.56, "01Jan13");
  bank.Transactions.AddTransaction(11, "Not saved yet", 65.44, "02Jan13");
  test::AddBankLink(p, "current", 1);
  test::AddBankLink(p, "saver", 1);
  test::AddPortfolioLink(p, "pension", 1);
  test::WritePortfolioFile(portfolios, "pension", "Pension fund", "\xa3", 10000);

  // Taken after the setup and just before the report is built, so a difference can come from the
  // report alone.
  const test::ProgramState before = test::ProgramState::Take();
  test::NotificationLog log(GenSwitch());
  const std::string csv = Csv();
  EXPECT_EQ(before.DifferencesFrom(test::ProgramState::Take()), std::vector<std::string>{});
  EXPECT_EQ(log.fired, std::vector<std::string>{});
  EXPECT_NE(csv.find(",current,:,Current account,,\"     1,300.00 \""), std::string::npos) << csv;
  // 2,500.00 + 10,000.00 + 1,300.00 + 300.00
  EXPECT_NE(csv.find(",,,,,,\"    14,100.00 \"\r\n,,,,,,="), std::string::npos) << csv;
  // The entries show what was read; nothing of it is saved.
  EXPECT_EQ(p.BankFiles.Rec(2).Description, "Saver");
  // Records count from 1 in the order the links were added: saver is the second bank link and
  // pension the first portfolio link.
  EXPECT_EQ(p.PortfolioFiles.Rec(1).Description, "Pension fund");
  // The account is reached through BankAccount() and is not a member of the fixture, so it is
  // emptied here to leave no entries for later tests.
  bank.Reset();
}

TEST_F(AssocFilesReportTest, ANameThatIsNoPlainBaseNameIsNeverLookedFor) {
  // Files the names would reach if they were joined to the folders.
  test::WritePortfolioFile(folder.path(), "x", "Outside", "\xa3", 900);
  // With the subfolder and its file in place, "a/b" would find a real file if it were simply
  // joined to the folder.
  fs::create_directories(portfolios / "a");
  test::WritePortfolioFile(portfolios / "a", "b", "Below", "\xa3", 800);
  test::WriteBankFile(folder.path(), "x", "Outside", "\xa3", 700);
  fs::create_directories(banks / "a");
  test::WriteBankFile(banks / "a", "b", "Below", "\xa3", 600);
  // The names cover a step upwards, a subfolder, a control character and a backslash. The escape
  // \x01 ends before the "n", which is no hexadecimal digit.
  for (const char* name : {"../x", "a/b", "bad\x01name", "..\\x"}) {
    test::AddPortfolioLink(p, name, 1);
    test::AddBankLink(p, name, 1);
  }
  test::AddBankLink(p, "plain", 1);  // one file that is looked for
  RecordingFiles files;
  // Declared after the recorder, so it is destroyed first and the recorder outlives its
  // installation.
  ScopedFileOps installed(files);
  const std::string csv = Csv();
  // Without this check the loop below would pass on an empty list and prove nothing; the link
  // "plain" is there to give it at least one path.
  EXPECT_FALSE(files.paths.empty());
  for (const fs::path& path : files.paths)
    EXPECT_TRUE(Inside(path, portfolios) || Inside(path, banks)) << path;
  int notFound = 0;
  // Stepping one character past each match keeps the search from finding the same one again. Four
  // refused names, each linked as a portfolio and as a bank file, give 8 rows, and "plain" makes
  // 9.
  for (std::size_t at = 0;
       (at = csv.find(":,[File not found],,         0.00 ,\r\n", at)) != std::string::npos; ++at)
    ++notFound;
  EXPECT_EQ(notFound, 9) << csv;  // "plain" has no file either
  for (const char* figure : {"900", "800", "700", "600"})
    EXPECT_EQ(csv.find(figure), std::string::npos) << csv;
}

// Rates at or below 0 and rates that are no number leave the own value in
// the local column and put 0 into the totals; a file's unreadable figure
// counts 0. A negative balance keeps its trailing minus into both totals.
TEST_F(AssocFilesReportTest, RatesAndBalancesNeverGiveAnUnreadableOrWrongTotal) {
  // Each row's file name also serves as its description, which the expected cells rely on. Only
  // the last row has a usable rate, so the Bank total must be exactly its balance, 100.00-.
  const struct {
    const char* file;
    double rate;
    double balance;
  } banksTable[] = {
      {"zero", 0, 50},
      {"below", -2, 40},
      {"nan", std::numeric_limits<double>::quiet_NaN(), 30},
      {"huge", std::numeric_limits<double>::infinity(), 20},
      {"overdrawn", 1, -100},
  };
  for (const auto& row : banksTable) {
    test::WriteBankFile(banks, row.file, row.file, "$", row.balance);
    test::AddBankLink(p, row.file, row.rate);
  }
  const std::string csv = Csv();
  for (const char* bad : {"nan", "inf"}) {
    // One file is itself called "nan", so the cells holding the table's names are cut from a copy
    // before the search; otherwise its name and description would look like a bad figure. The 2
    // added to the length covers the commas on both sides.
    std::string cells = csv;
    for (const auto& row : banksTable)
      for (std::size_t at;
           (at = cells.find(std::string(",") + row.file + ",")) != std::string::npos;)
        cells.erase(at, std::string(row.file).size() + 2);
    EXPECT_EQ(cells.find(bad), std::string::npos) << csv;
  }
  EXPECT_NE(csv.find(",zero,:,zero,[$],        50.00 ,         0.00 ,\r\n"), std::string::npos)
      << csv;
  EXPECT_NE(csv.find(",below,:,below,[$],        40.00 ,         0.00 ,\r\n"), std::string::npos)
      << csv;
  // At a rate of 1 the local column stays empty and the balance goes straight into the last one.
  EXPECT_NE(csv.find(",overdrawn,:,overdrawn,[$],,       100.00-,\r\n"), std::string::npos) << csv;
  // The Bank total, then the grand total: 2,500.00 - 100.00.
  EXPECT_NE(csv.find(",,,,,,,       100.00-\r\n,,,,,,,-------------\r\n,,,,,,,\"     2,400.00 \""),
            std::string::npos)
      << csv;
}

// The tag takes the first two characters of a symbol and puts brackets round them: GBP gives [GB]
// and US$ gives [US], four characters each. The column titles, the rows and the pair shown beside
// the rate must agree on this.
TEST_F(AssocFilesReportTest, ALongCurrencySymbolStillGivesATagOfFourCharacters) {
  p.Currencies.Base().Symbol = "GBP";
  test::AddBankLink(p, "dollars", 1.25);
  test::WriteBankFile(banks, "dollars", "Dollar account", "US$", 500);
  const std::string csv = Csv();
  EXPECT_NE(csv.find(",,,,,[Local],[GB],[GB]"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",mine,:,My holdings,[GB],"), std::string::npos) << csv;
  EXPECT_NE(csv.find(",dollars,:,Dollar account,[US],"), std::string::npos) << csv;
  EXPECT_NE(csv.find("     1.250  [US/GB]"), std::string::npos) << csv;
}

// An impossible choice such as 3 leaves the current selection alone, so OK keeps the stored value.
// A stored -1 is shown as choice 0, and as checking -1 changes nothing either, OK replaces the bad
// value with that first choice.
TEST(AssocFilesReportForm, ShowsTheStoredContentAndStoresOnlyAChoiceAtOk) {
  const struct {
    int stored, checked, after;
  } cases[] = {
      {kAssocPortfolioAndBank, kAssocBanksOnly, kAssocBanksOnly},
      {kAssocBanksOnly, kAssocPortfoliosOnly, kAssocPortfoliosOnly},
      {kAssocPortfoliosOnly, 3, kAssocPortfoliosOnly},  // no such choice
      {-1, -1, kAssocPortfolioAndBank},                 // a stored value out of range
  };
  for (const auto& c : cases) {
    int content = c.stored;
    TAssocFilesReportForm form(content);
    EXPECT_EQ(form.Checked(), c.stored == -1 ? 0 : c.stored);
    form.Check(c.checked);
    // The form was given this variable and writes to it at OK, so leaving the dialog without OK
    // must not alter it.
    EXPECT_EQ(content, c.stored) << "before OK";
    form.Ok();
    EXPECT_EQ(content, c.after);
  }
}

}  // namespace
}  // namespace tw
