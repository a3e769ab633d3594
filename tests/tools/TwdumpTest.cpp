/*
 * Runs twdump's entry function inside the test process and checks its exit status, its output and
 * its error text. The tests write data files into the fixture's temporary folder, pass their paths
 * to Twdump and compare the returned Outcome. Portfolio, Bank and download-list bytes come from
 * the program's own writers, and damaged files are cut or edited from those. The status is 0 when
 * all went well, 1 when a file could not be printed and 2 when no file was named.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "base/FileOps.h"
#include "base/ScriptedUiPort.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/DownloadListRecord.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"
#include "tools/dump/Twdump.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::WriteBytes;

// The system refuses to open any file whose name starts with "Denied".
class DeniedFiles : public FileOps {
 public:
  int OpenForReading(const fs::path& path, int& fd, FileInfo* info) override {
    // Refusing here, before the base class opens anything, gives the same result for a user whom
    // permission bits would not stop. The file itself exists, so the message must come from the
    // error number.
    if (path.filename().string().starts_with("Denied")) return EACCES;
    return FileOps::OpenForReading(path, fd, info);
  }
};

struct Outcome {
  int status = 0;
  std::string out, err;
};

Outcome Twdump(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Outcome run;
  run.status = dump::RunTwdump(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::string PortfolioBytes() {
  TPortfolio p;
  p.Securities.InsertSecurity(1);
  p.Securities.Rec(1).Name = "Acme";
  p.Currencies.Base().VAT = 17.5;
  return PortfolioFileBytes(p, {}).Bytes;
}

std::string BankBytes() {
  TBankAccount account;
  account.Transactions.AddTransaction(1, "Entry", -5, "01Jan13");
  return BankFileBytes(account, {}).Bytes;
}

class TwdumpTest : public ::testing::Test {
 protected:
  // Dumping a Bank file changes a program-wide deletion-date option, so every test runs inside a
  // state guard. Declared first, the guard is destroyed last, after the folder and the UI port
  // have gone.
  test::ProgramStateGuard state_;
  test::TempDir dir_;
  ScriptedUiPort ui_;
};

TEST_F(TwdumpTest, AFileThatCannotBePrintedGivesOneLineWithTheFileAndTheReason) {
  struct Case {
    const char* file;
    std::function<void(const fs::path&)> make;
    std::string reason;
  };
  const auto bytes = [](std::string b) {
    // The inner lambda keeps its own copy of the bytes, because it runs long after the parameter b
    // has gone.
    return [b](const fs::path& path) { WriteBytes(path, b); };
  };
  const std::string portfolio = PortfolioBytes(), bank = BankBytes();
  std::string badCount = portfolio;
  // Turns the first line holding just 1 into -1: the five characters CR LF 1 CR LF go and six take
  // their place. The search has to succeed, since replace throws std::out_of_range when given
  // npos.
  badCount.replace(badCount.find("\r\n1\r\n"), 5, "\r\n-1\r\n");
  // The expected kind follows the extension, not the contents: Bank.ac7 holds Bank bytes and is
  // refused as a Portfolio file. The last case has neither a file nor a known extension, and the
  // missing file is the reason that must win.
  const Case cases[] = {
      {"Gone.ac7", [](const fs::path&) {}, "no such file or folder"},
      {"Denied.ac7", bytes(portfolio), "permission denied"},
      {"Folder.ac7", [](const fs::path& path) { fs::create_directory(path); },
       "it is a folder, not a file"},
      {"Cut.ac7", bytes(portfolio.substr(0, portfolio.size() / 2)), "the file ends early"},
      {"Count.ac7", bytes(badCount), "the file holds an impossible number of entries"},
      {"Bank.ac7", bytes(bank), "this is not a Portfolio file"},
      {"Cut.ba3", bytes(bank.substr(0, bank.size() / 2)), "the file ends early"},
      {"Shares.pr7", bytes(portfolio), "this is not a Companies file"},
      {"Notes.txt", bytes("Hello\r\n"), "not a data file that twdump knows"},
      {"Gone", [](const fs::path&) {}, "no such file or folder"},
  };
  DeniedFiles denied;
  // Declared after denied, so it is destroyed first and never outlives the object it refers to.
  ScopedFileOps installed(denied);
  for (const Case& c : cases) {
    const fs::path path = dir_ / c.file;
    c.make(path);
    const Outcome run = Twdump({path.string()});
    EXPECT_EQ(run.status, 1) << c.file;
    // Comparing the whole text, not a part of it, also proves that nothing else was written to the
    // error stream.
    EXPECT_EQ(run.err, path.string() + ": " + c.reason + "\n") << c.file;
  }
  // A failed load must be told through the error stream alone, with no message sent to the user
  // interface.
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(TwdumpTest, APortfolioIsPrintedWithItsTaxRates) {
  WriteBytes(dir_ / "Smith.ac7", PortfolioBytes());
  const Outcome run = Twdump({(dir_ / "Smith.ac7").string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("== " + (dir_ / "Smith.ac7").string() + " (Portfolio file)"),
            std::string::npos);
  EXPECT_NE(run.out.find("Tax rates (%): VAT 17.50"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Acme"), std::string::npos);
}

TEST_F(TwdumpTest, OneBadFileAmongGoodOnesStillPrintsTheOthers) {
  WriteBytes(dir_ / "Smith.ac7", PortfolioBytes());
  // The missing file comes first, so the Portfolio is printed only if the run goes on after a
  // failure.
  const Outcome run = Twdump({(dir_ / "Gone.ba3").string(), (dir_ / "Smith.ac7").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, (dir_ / "Gone.ba3").string() + ": no such file or folder\n");
  EXPECT_NE(run.out.find("(Portfolio file)"), std::string::npos);
}

// An entry with no values for the list's day reads "none" in each.
TEST_F(TwdumpTest, ADownloadListShowsNoneForTheValuesAnEntryHasNot) {
  std::string bytes;
  for (const TDownloadRec& record :
       {TDownloadRec{.Code = "15Mar13", .Name = "F", .Price = 1},
        TDownloadRec{.Code = "AAA", .Name = "Acme", .Price = 101, .Volume = 900},
        TDownloadRec{
            .Code = "BRKH", .Name = "Berkeley", .Price = kNoListValue, .Volume = kNoListValue}}) {
    // Encoded records follow one another with no separator. The first one carries a date in its
    // Code where the others carry a security's code.
    const TDownloadRecordBytes encoded = EncodeDownloadRecord(record);
    bytes.append(encoded.begin(), encoded.end());
  }
  WriteBytes(dir_ / "prices.ms3", bytes);
  const Outcome run = Twdump({(dir_ / "prices.ms3").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("AAA              Acme                        101.000      0.000      "
                         "0.000      0.000          900"),
            std::string::npos)
      << run.out;
  // Just the two fields set to kNoListValue read "none"; the fields left unset print as 0.000.
  EXPECT_NE(run.out.find("BRKH             Berkeley                       none      0.000      "
                         "0.000      0.000         none"),
            std::string::npos)
      << run.out;
}

TEST_F(TwdumpTest, HelpPrintsTheUsageAndNoArgumentsIsAnError) {
  const Outcome help = Twdump({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("usage: twdump FILE...\n")) << help.out;
  EXPECT_EQ(help.err, "");
  const Outcome none = Twdump({});
  // Asked-for help goes to the output with status 0, while the same usage text after a call with
  // no arguments goes to the error stream with status 2.
  EXPECT_EQ(none.status, 2);
  EXPECT_TRUE(none.err.starts_with("usage: twdump FILE...\n"));
}

}  // namespace
}  // namespace tw
