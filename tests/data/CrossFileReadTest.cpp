// Every read of another file than the open one (listed, merged, copied,
// checked, summarised, posted into) leaves every program-wide value as it
// found it and fires no notification, whether the other file is good,
// damaged, of another version or cannot be read.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BinaryPriceTestWriter.h"
#include "CompaniesTestTable.h"
#include "PortfolioTestSupport.h"
#include "base/FileOps.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/BankPosting.h"
#include "data/Companies.h"
#include "data/CompaniesFileReading.h"
#include "data/CompaniesTextFile.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "services/GenSwitch.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::WriteBytes;

// The system refuses to open any file whose name starts with "Denied".
class DeniedFiles : public FileOps {
 public:
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    if (path.filename().string().starts_with("Denied")) return EACCES;
    return FileOps::OpenForReading(path, fd, info);
  }
};

std::string FirstHalf(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

// One open file of each kind with changes not yet saved, its own header
// values, the program's own tax rates, deletion dates and requests; and
// files of each kind beside them to be read.
class CrossFileRead : public ::testing::Test {
 protected:
  CrossFileRead() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (root_ / std::string(FolderKindName(kind))).string();
      fs::create_directories(DataPaths[kind]);
    }
    MasterFiles.CurrentSource = 0;
    TaxRates.TaxRatesSame = false;
    TaxRates.VAT = 3.5;
    TaxRates.TaxRate = {1, 2, 3, 4, 5};
    DeletionDates.SameDiviDate = false;
    DeletionDates.DiviDate = "01Jan99";
    DeletionDates.SameBankDate = false;
    DeletionDates.BankDate = "02Feb02";
    AddCodesAfterLoad = true;
    UpdateNamesAfterLoad = true;
    OpenPortfolio();
    OpenCompanies();
    OpenBank();
    WriteOtherFiles();
  }
  ~CrossFileRead() override {
    Portfolio().Clear();
    Companies().Clear();
    BankAccount().Reset();
  }

  static void MakeOpen(int kind, const std::string& name) {
    test::MakeOpen(kind, fs::path(DataPaths[kind]) / (name + DottedExtension(kind)),
                   [&](TCurrentFile& f) {
                     f.Description = "Open " + name;
                     f.NextFile = "Next" + name;
                     f.PreviousFile = "Previous" + name;
                   });
    MarkCurrentModified(kind);
  }

  static void Securities(TPortfolio& p) {
    p.Clear();
    test::AddSecurity(p, "Acme", "ACM", 100);
    test::AddSecurity(p, "Bolt", "BLT", 200);
  }

  void OpenPortfolio() {
    Securities(Portfolio());
    Portfolio().TaxRatesToPortfolio();
    MakeOpen(fkPortfolio, "Open");
  }
  void OpenCompanies() {
    auto table = std::make_unique<TDatePrices>();
    test::FillTable(*table, {"02Apr13"}, {{"Acme", "ACM", {100}}, {"Bolt", "BLT", {200}}});
    companiesBytes_ = CompaniesTextBytes({}, false, *table).Bytes;
    Companies().TakeTable(std::move(table));
    MakeOpen(fkCompanies, "Open");
  }
  void OpenBank() {
    BankAccount().Reset();
    BankAccount().Transactions.AddTransaction(1, "Open entry", -5, "01Jan13");
    MakeOpen(fkBank, "Open");
  }

  fs::path In(int kind, const std::string& file) const { return fs::path(DataPaths[kind]) / file; }

  // Good, damaged, older, a folder and a file the user may not read, for
  // each kind; the good files hold what the open files hold, so copying
  // from them adds nothing, and a file's own rates and dates differ.
  void WriteOtherFiles() {
    auto other = std::make_unique<TPortfolio>();
    Securities(*other);
    other->Currencies.Base().VAT = 20;
    other->Dividends.DeleteBeforeDate = "05Apr13";
    TDataFileHeader header;
    header.NextFile = "OtherNext";
    const std::string portfolio = PortfolioFileBytes(*other, header).Bytes;
    WriteSources(fkPortfolio, portfolio);
    WriteBytes(In(fkPortfolio, "Two.ac2"),
               test::ReadBytes(test::FixturePath("portfolio/convert-v2/input.ac2")));
    WriteBytes(In(fkPortfolio, "Four.ac4"),
               test::ReadBytes(test::FixturePath("crossfile/two-accounts.ac4")));

    WriteSources(fkCompanies, companiesBytes_);
    WriteBytes(In(fkCompanies, "Five.pr5"),
               test::ReadBytes(test::FixturePath("companies/prices-v5.pr5")));
    test::TBinaryTestFile binary;
    binary.dates = {41000};
    binary.names = {{"ACM", "Acme", 1, -2, 10, 0.01, {50}}};
    binary.order1 = binary.order2 = {1};
    WriteBytes(In(fkCompanies, "Binary.oc1"), test::BinaryPriceBytes(binary));

    auto bank = std::make_unique<TBankAccount>();
    bank->Transactions.AddTransaction(1, "Other entry", -7, "02Jan13");
    WriteSources(fkBank, BankFileBytes(*bank, {}).Bytes);
    WriteBytes(In(fkBank, "Two.ba3"), test::ReadBytes(test::FixturePath("bank/version2.ba2")));
  }

  void WriteSources(int kind, const std::string& good) {
    const std::string extension = DottedExtension(kind);
    WriteBytes(In(kind, "Other" + extension), good);
    WriteBytes(In(kind, "Cut" + extension), FirstHalf(good));
    WriteBytes(In(kind, "Denied" + extension), good);
    fs::create_directory(In(kind, "Folder" + extension));
  }

  // The files of the kind other than the open one.
  std::vector<fs::path> Sources(int kind) const {
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(DataPaths[kind]))
      sources.push_back(entry.path());
    sources.push_back(In(kind, "Missing" + DottedExtension(kind)));
    return sources;
  }

  test::ProgramStateGuard state_;
  test::TempDir root_;
  ScriptedUiPort ui_;
  std::string companiesBytes_;
};

struct CrossRead {
  const char* what;
  int kind;  // of the files it reads
  std::function<void(const fs::path&)> read;
  // The open file's kind that a copy adds records to; a copy that added
  // some says so (the one notification a cross-file read may fire).
  int into = 0;
};

// How many records the open document of the kind holds.
int Records(int kind) {
  if (kind == fkPortfolio) return Portfolio().Securities.Count() + Portfolio().Instruments.Count();
  if (kind == fkCompanies) return Companies().Prices->NameCount;
  return 0;
}

std::string Stem(const fs::path& path) { return path.stem().string(); }

const std::vector<CrossRead>& Reads() {
  static const std::vector<CrossRead> reads = {
      {"MergeFromFile names", fkPortfolio,
       [](const fs::path& p) { Portfolio().MergeFromFile(p, plSecurityNames); }},
      {"MergeFromFile name checks", fkPortfolio,
       [](const fs::path& p) { Portfolio().MergeFromFile(p, 1); }},
      {"MergeFromFile types", fkPortfolio,
       [](const fs::path& p) { Portfolio().MergeFromFile(p, plTypeNames); }},
      {"CopyFromFile all securities", fkPortfolio,
       [](const fs::path& p) {
         Portfolio().CopyFromFile(p, plSecurityNames, true, true, "All Entries");
       },
       fkPortfolio},
      {"CopyFromFile as Companies names", fkPortfolio,
       [](const fs::path& p) {
         Portfolio().CompaniesMode = true;
         Portfolio().CopyFromFile(p, plSecurityNames, false, false, "All Entries");
       },
       fkCompanies},
      {"Portfolio ReadSummaryOfFile", fkPortfolio,
       [](const fs::path& p) { TPortfolio::ReadSummaryOfFile(Stem(p)); }},
      {"Portfolio ReadNextPrevOfFile", fkPortfolio,
       [](const fs::path& p) {
         std::string next, previous;
         TPortfolio::ReadNextPrevOfFile(p, next, previous);
       }},
      {"Portfolio ReadVersionOfFile and ReadDescription", fkPortfolio,
       [](const fs::path& p) {
         TPortfolio::ReadVersionOfFile(p);
         TPortfolio::ReadDescription(p);
       }},
      {"ListNamesOfFile", fkCompanies,
       [](const fs::path& p) { Companies().ListNamesOfFile(p, clNameCodeFile); }},
      {"CopyNamesFromFile all names", fkCompanies,
       [](const fs::path& p) { Companies().CopyNamesFromFile(p, clNames, "All Entries"); },
       fkCompanies},
      {"CopyNamesFromFile into the Portfolio", fkCompanies,
       [](const fs::path& p) {
         Companies().CopyToPortfolio = true;
         Companies().CopyNamesFromFile(p, clNames, "All Entries");
       },
       fkPortfolio},
      {"FileIsFull", fkCompanies, [](const fs::path& p) { Companies().FileIsFull(p); }},
      {"FindNameInCompaniesFile", fkCompanies,
       [](const fs::path& p) {
         TDatePricesName record;
         TDatePricesRows row;
         int count = 0;
         FindNameInCompaniesFile(Companies(), p, "Acme", record, row, count, "ACM");
       }},
      {"ReadLatestPrices", fkCompanies,
       [](const fs::path& p) { Companies().ReadLatestPrices(p, 10, 500, 99999); }},
      {"Companies headers and next and previous file", fkCompanies,
       [](const fs::path& p) {
         TCompanies::ReadHeaderText(p);
         TCompanies::IsFileLocked(p);
         TCompanies::ReadFileTag(p);
         std::string next, previous;
         TCompanies::ReadNextPrevFiles(p, next, previous);
       }},
      {"ListFromBankFile", fkBank,
       [](const fs::path& p) {
         BankAccount().ListFromBankFile(p.string(), 0);
         BankAccount().ListFromBankFile(p.string(), 1);
       }},
      {"CopyFromBankFile", fkBank,
       [](const fs::path& p) {
         BankAccount().CopyFromBankFile(p.string(), 1, "All Entries");
         BankAccount().CopyFromBankFile(p.string(), 0, "All Entries");
       }},
      {"Bank ReadSummaryOfFile", fkBank,
       [](const fs::path& p) {
         TBankFileSummary summary;
         BankAccount().ReadSummaryOfFile(Stem(p), summary);
       }},
      {"FindTransactionInFile", fkBank,
       [](const fs::path& p) {
         BankAccount().FindTransactionInFile(Stem(p), BankAccount().Transactions.Rec(1));
       }},
      {"PostToBankFile", fkBank,
       [](const fs::path& p) {
         TBankTransactionRec entry;
         entry.Description = "Posted";
         entry.Date = "03Jan13";
         entry.Amount = 9;
         PostToBankFile(bpAdd, Stem(p), entry, {});
       }},
  };
  return reads;
}

TEST_F(CrossFileRead, LeavesEveryProgramWideValueAsItFoundItAndFiresNothing) {
  DeniedFiles denied;
  ScopedFileOps installed(denied);
  test::NotificationLog log(GenSwitch());
  int runs = 0;
  for (const CrossRead& read : Reads()) {
    for (const fs::path& source : Sources(read.kind)) {
      const test::ProgramState before = test::ProgramState::Take();
      const int records = Records(read.into);
      read.read(source);
      const std::string where = std::string(read.what) + " of " + source.filename().string();
      EXPECT_EQ(before.DifferencesFrom(test::ProgramState::Take()), std::vector<std::string>{})
          << where;
      std::vector<std::string> expected;
      if (Records(read.into) != records)
        expected.push_back("FileModified " + std::to_string(read.into));
      EXPECT_EQ(log.fired, expected) << where;
      log.fired.clear();
      ++runs;
    }
  }
  EXPECT_GT(runs, 100);
  // The open files are still open, with their changes not yet saved.
  for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
    EXPECT_EQ(Current(kind).Name, "Open") << kind;
    EXPECT_FALSE(Current(kind).Saved) << kind;
  }
  EXPECT_DOUBLE_EQ(TaxRates.VAT, 3.5);
  EXPECT_TRUE(AddCodesAfterLoad && UpdateNamesAfterLoad);
}

TEST_F(CrossFileRead, TheOtherFileIsWarnedAboutWhenItIsNoneOfItsKind) {
  Portfolio().MergeFromFile(In(fkPortfolio, "Two.ac2"), plSecurityNames);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Not Portfolio File");
  EXPECT_TRUE(Portfolio().List.empty());

  // A file that fails half-way copies nothing.
  EXPECT_TRUE(Portfolio().CopyFromFile(In(fkPortfolio, "Cut.ac7"), plSecurityNames, true, true,
                                       "All Entries"));
  EXPECT_EQ(Portfolio().Securities.Count(), 2);
}

TEST_F(CrossFileRead, AFileThatIsDamagedOrMayNotBeReadIsNamedOnceWithTheReason) {
  DeniedFiles denied;
  ScopedFileOps installed(denied);
  struct Case {
    const char* file;
    const char* reason;  // the sentence after the file's name; none for a missing file
  };
  const std::map<int, std::vector<Case>> cases = {
      {fkPortfolio,
       {{"Cut.ac7", "The file ends early."},
        {"Denied.ac7", "Permission denied."},
        {"Missing.ac7", nullptr}}},
      {fkCompanies,
       {{"Cut.pr7", "The file ends early."},
        {"Denied.pr7", "Permission denied."},
        {"Missing.pr7", nullptr}}},
  };
  int checked = 0;
  for (const CrossRead& read : Reads()) {
    const std::string what = read.what;
    if (!what.starts_with("MergeFromFile") && !what.starts_with("CopyFromFile") &&
        !what.starts_with("ListNamesOfFile") && !what.starts_with("CopyNamesFromFile"))
      continue;
    ++checked;
    for (const Case& c : cases.at(read.kind)) {
      const fs::path path = In(read.kind, c.file);
      SCOPED_TRACE(what + " of " + c.file);
      ui_.messages.clear();
      read.read(path);
      if (!c.reason) {
        EXPECT_TRUE(ui_.messages.empty());
        continue;
      }
      ASSERT_EQ(ui_.messages.size(), 1u);
      EXPECT_EQ(ui_.messages[0].heading, "Cannot Open File");
      EXPECT_EQ(ui_.messages[0].text, "Cannot open file " + path.string() + "\r\r" + c.reason);
    }
  }
  EXPECT_EQ(checked, 8);
}

}  // namespace
}  // namespace tw
