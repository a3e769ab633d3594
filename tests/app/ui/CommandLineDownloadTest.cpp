// The built program run as "/a SOURCE" against a local price server, or
// handed a price file: the download list of an internet source and every
// Companies file are brought up to date, or the run ends with its status
// and one line.
#include <gtest/gtest.h>

#include <QProcess>
#include <fstream>

#include "PricesSource.h"
#include "ProgramProcess.h"
#include "base/DateSerial.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/DatePrices.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "download/DayFiles.h"
#include "download/MasterListReader.h"
#include "download/ThreadServer.h"
#include "shell/ui/ProgramTestEnv.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr int kDays = 3;

struct Ending {
  int exitCode = -1;
  QString errors;
  QString output;
};

Ending RunProgram(const QStringList& arguments) {
  QProcess process;
  test::StartProgram(process, arguments);
  test::RunUntil([&] { return process.state() == QProcess::NotRunning; });
  if (process.state() != QProcess::NotRunning) process.kill();
  process.waitForFinished();
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()),
          QString::fromLocal8Bit(process.readAllStandardOutput())};
}

Ending RunUnattended(const std::string& source) {
  return RunProgram({"/a", QString::fromStdString(source)});
}

// An internet source "Prices" whose day files (DDMMYYYY.csv, a code and a
// close on each line) come from the server, with a list of one entry never
// updated and one Companies file holding that entry's code.
class CommandLineDownload : public testing::Test {
 protected:
  CommandLineDownload() {
    fs::create_directories(folder);
    fs::create_directories(data / "Companies");
    fs::copy_file(test::FixturePath("companies/prices-v7.pr7"), companies);
    std::ofstream(env.root.path() / "config" / "tw6_down.ini", std::ios::binary)
        << test::DayFilesSettings(folder,
                                  "Method=1\r\nDays available=" + std::to_string(kDays) +
                                      "\r\nDay ready=1\r\nTime ready=00:00\r\nDown freq=1\r\nSave "
                                      "freq=1\r\nWeb site=" +
                                      server->Origin() + "\r\nPrices location=[URL]/prices\r\n");
    TMasterFile& source = test::SetSourceOne(folder);
    source.DaysAvailable = kDays;
    source.DateStyle = 3;
    source.PriceFile.Extension = "csv";
    test::WriteSourceList({{"BARC", "Barclays"}}, true);
    days = TDayFiles::OfSource(source).ListDaysAfter(NoListDate, 1);
  }

  // The code's close at each date of the Companies file.
  std::map<std::string, double> CompaniesPrices(const std::string& code = "BARC") {
    auto reread = std::make_unique<TCompanies>();
    TSelectedList lists;
    EXPECT_TRUE(reread->Load(companies, lists).Status.ok());
    const TDatePrices& t = *reread->Prices;
    std::map<std::string, double> prices;
    for (int n = 1; n <= t.NameCount; ++n)
      if (t.Names[n].Code == code)
        for (int s = 1; s <= t.DateCount; ++s)
          prices[SerialToDateText(TDatePrices::DateOfSlotInRow(t.DateRow, s))] =
              t.ValueAt(kSeriesClose, n, s);
    return prices;
  }

  // BARC holds the served 123.5 at the date of each of the day files.
  void ExpectServedPriceOn(const std::vector<std::string>& dayFiles) {
    const std::map<std::string, double> prices = CompaniesPrices();
    for (const std::string& day : dayFiles) {
      const std::string date = DateOfFileName(day, 3);
      ASSERT_TRUE(prices.contains(date)) << date;
      EXPECT_DOUBLE_EQ(prices.at(date), 123.5) << date;
    }
  }

  // The server of the source from now on answers every day with body,
  // except the missing days.
  void Serve(std::string body, std::set<std::string> missing = {}) {
    server = std::make_unique<test::ThreadServer>(std::move(body), std::move(missing));
    std::string ini = test::ReadBytes(env.root.path() / "config" / "tw6_down.ini");
    const std::size_t at = ini.find("Web site=") + 9;
    ini.replace(at, ini.find("\r\n", at) - at, server->Origin());
    test::WriteBytes(env.root.path() / "config" / "tw6_down.ini", ini);
  }

  test::ProgramEnv env;
  fs::path data = env.root.path() / "data";
  fs::path folder = data / "prices";
  fs::path companies = data / "Companies" / "prc_b01.pr7";
  std::vector<std::string> days;
  std::unique_ptr<test::ThreadServer> server =
      std::make_unique<test::ThreadServer>("BARC,123.5\r\n");
};

TEST_F(CommandLineDownload, EveryMissingDayIsFetchedAndWrittenIntoTheFiles) {
  ASSERT_EQ(days.size(), static_cast<std::size_t>(kDays));
  const Ending run = RunUnattended("prices");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.errors, "") << "nothing is shown, nothing is said";
  const std::string first = DateOfFileName(days.front(), 3);
  const std::string latest = DateOfFileName(days.back(), 3);
  EXPECT_EQ(run.output.toStdString(),
            "tradewarden6: the update from Prices: Days read: 3, " + first + " to " + latest +
                "; Companies files updated: 1 each day; Portfolio files updated: 0 each day\n");
  EXPECT_EQ(server->Paths().size(), static_cast<std::size_t>(kDays));
  EXPECT_EQ(test::SourceListDate(), latest);
  ExpectServedPriceOn(days);
}

// The server has no file for the middle day (a holiday, say): the days
// before and after it are read, and the run ends with status 6.
TEST_F(CommandLineDownload, ADayTheServerDoesNotHaveIsSkippedAndTheRunEndsWithItsOwnStatus) {
  Serve("BARC,123.5\r\n", {"/prices/" + days[1]});
  const Ending run = RunUnattended("prices");
  EXPECT_EQ(run.exitCode, 6);
  EXPECT_EQ(run.errors,
            "tradewarden6: the update from Prices skipped 1 day the server does not "
            "have\n");
  EXPECT_NE(run.output.indexOf(
                QString::fromStdString("Days the server does not have, skipped: " + days[1])),
            -1)
      << run.output.toStdString();
  EXPECT_EQ(test::SourceListDate(), DateOfFileName(days.back(), 3));
  ExpectServedPriceOn({days[0], days[2]});
  EXPECT_FALSE(CompaniesPrices().contains(DateOfFileName(days[1], 3)));
}

// Day files whose lines end with a CR alone give every line's price.
TEST_F(CommandLineDownload, DayFilesWithCrLineEndsGiveEveryPrice) {
  Serve("VOD,658\rBARC,123.5\r");
  const Ending run = RunUnattended("prices");
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(test::SourceListDate(), DateOfFileName(days.back(), 3));
  ExpectServedPriceOn(days);
}

// The Companies file is read only on the first run: the run fails saying
// why and asks nothing, and the list keeps its date. Once the file is
// writable again the next run reads every day, the first one included.
TEST_F(CommandLineDownload, ADayNotSavedIsReadAgainByTheNextRunAndNothingIsAsked) {
  fs::permissions(companies, fs::perms::owner_write, fs::perm_options::remove);
  const Ending failed = RunUnattended("prices");
  EXPECT_EQ(failed.exitCode, 5);
  EXPECT_NE(failed.errors.indexOf("The file is read only"), -1) << failed.errors.toStdString();
  EXPECT_EQ(failed.errors.indexOf("Confirmation"), -1) << failed.errors.toStdString();
  EXPECT_EQ(test::SourceListDate(), NoListDate);

  fs::permissions(companies, fs::perms::owner_write, fs::perm_options::add);
  const Ending run = RunUnattended("prices");
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_NE(run.output.indexOf("Days read: 3"), -1) << run.output.toStdString();
  EXPECT_EQ(test::SourceListDate(), DateOfFileName(days.back(), 3));
  ExpectServedPriceOn(days);
}

// A day file whose BARC line cannot be read ("660GRST") gives BARC no
// price: the Portfolio keeps BARC's price and the Companies file its
// history, no price added, and the run's line names the line left out.
TEST_F(CommandLineDownload, ALineLeftOutOfTheDaysLeavesThatSecuritysPricesAsTheyWere) {
  const fs::path portfolio = data / "Portfolios" / "mine.ac7";
  fs::create_directories(portfolio.parent_path());
  {
    auto p = std::make_unique<TPortfolio>();
    test::AddSecurity(*p, "Barclays", "BARC", 659);
    test::AddTransaction(*p, {.security = 1, .date = "04Jan13", .number = 1000, .total = 900});
    p->PriceDate = "04Jan13";
    test::WriteBytes(portfolio, PortfolioFileBytes(*p, {}).Bytes);
  }
  const std::map<std::string, double> before = CompaniesPrices();
  Serve("VOD,658\r\nBARC,660GRST\r\n");
  const Ending run = RunUnattended("prices");
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_NE(run.output.indexOf("BARC,660GRST"), -1) << run.output.toStdString();
  EXPECT_EQ(test::SourceListDate(), DateOfFileName(days.back(), 3));

  TPortfolioSecurities held;
  ASSERT_TRUE(TPortfolio::ReadSecuritiesOfFile(portfolio, held).ok());
  ASSERT_EQ(held.Records.size(), 1u);
  EXPECT_DOUBLE_EQ(held.Records[0].Price, 659);
  for (const auto& [date, price] : CompaniesPrices()) {
    if (before.contains(date))
      EXPECT_DOUBLE_EQ(price, before.at(date)) << date;
    else
      EXPECT_DOUBLE_EQ(price, 0) << date;
  }
}

// A day file whose lines give some securities no close (no number at all,
// or a 32nds price run on into letters) beside good lines: those keep
// their Portfolio prices and their Companies histories, no price added,
// the others take theirs, and the run's line names the lines.
TEST_F(CommandLineDownload, LinesWithoutACloseLeaveThoseSecuritiesPricesAsTheyWere) {
  const std::map<std::string, double> kept = {
      {"BARC", 659}, {"BRKH", 101.25}, {"HSBA", 612.5}, {"LLOY", 48.75}};
  const std::map<std::string, double> served = {{"AZN", 43.21}, {"VOD", 658}};
  std::vector<std::pair<std::string, std::string>> entries;
  std::vector<test::TTestName> names;
  const fs::path portfolio = data / "Portfolios" / "mine.ac7";
  fs::create_directories(portfolio.parent_path());
  {
    auto p = std::make_unique<TPortfolio>();
    for (const std::string code : {"AZN", "BARC", "BRKH", "HSBA", "LLOY", "VOD"}) {
      const double price = kept.contains(code) ? kept.at(code) : 100;
      entries.push_back({code, "Name of " + code});
      names.push_back({"Name of " + code, code, {price}});
      const int n = test::AddSecurity(*p, "Name of " + code, code, price);
      test::AddTransaction(*p, {.security = n, .date = "04Jan13", .number = 1000, .total = 900});
    }
    p->PriceDate = "04Jan13";
    test::WriteBytes(portfolio, PortfolioFileBytes(*p, {}).Bytes);
  }
  test::WriteSourceList(entries, true);
  {
    auto table = std::make_unique<TDatePrices>();
    test::FillTable(*table, {"04Jan13"}, names);
    test::WriteBytes(companies, CompaniesTextBytes({}, false, *table).Bytes);
  }
  Serve("VOD,658\r\nBARC,n/a\r\nBRKH,-\r\nHSBA,\r\nLLOY,660-16GRST\r\nAZN,43.21\r\n");
  const Ending run = RunUnattended("prices");
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_NE(run.output.indexOf("Days read: 3"), -1) << run.output.toStdString();
  for (const std::string& day : days)
    EXPECT_NE(run.output.indexOf(QString::fromStdString(
                  "4 lines of " + day +
                  " could not be read as a code and prices and have been left out. The first "
                  "reads:")),
              -1)
        << run.output.toStdString();
  EXPECT_NE(run.output.indexOf("BARC,n/a"), -1) << run.output.toStdString();

  TPortfolioSecurities held;
  ASSERT_TRUE(TPortfolio::ReadSecuritiesOfFile(portfolio, held).ok());
  ASSERT_EQ(held.Records.size(), 6u);
  for (const TSecurityRec& security : held.Records)
    EXPECT_DOUBLE_EQ(security.Price, kept.contains(security.Code) ? kept.at(security.Code)
                                                                  : served.at(security.Code))
        << security.Code;
  for (const auto& [code, price] : kept) {
    const std::map<std::string, double> prices = CompaniesPrices(code);
    ASSERT_EQ(prices.size(), 1u + kDays) << code;
    for (const auto& [date, stored] : prices)
      EXPECT_DOUBLE_EQ(stored, date == "04Jan13" ? price : 0) << code << " " << date;
  }
  for (const auto& [code, price] : served)
    for (const std::string& day : days)
      EXPECT_DOUBLE_EQ(CompaniesPrices(code).at(DateOfFileName(day, 3)), price) << code;
}

// The run's line is UTF-8, as a terminal, a log or a cron mail reads it,
// whatever single bytes the files gave: a line left out that ends in "£"
// is quoted as the windows show it, after its words and one blank.
TEST_F(CommandLineDownload, TheRunsLineIsUtf8AndQuotesALineLeftOutAfterOneBlank) {
  Serve("VOD,658\r\nBARC,660\xA3\r\n");
  const Ending run = RunUnattended("prices");
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_NE(run.output.indexOf(QString::fromUtf8("It reads: BARC,660\u00A3;")), -1)
      << run.output.toStdString();
}

// A source whose list was never built has nothing to update: the run ends
// with its status, saying what to do first.
TEST_F(CommandLineDownload, AListNeverBuiltEndsTheRunSayingToBuildItFirst) {
  fs::remove(folder / "prices.ms3");
  const Ending run = RunUnattended("prices");
  EXPECT_EQ(run.exitCode, 5);
  EXPECT_EQ(run.errors.toStdString(),
            "tradewarden6: the update from Prices failed: its download list has no entries yet; "
            "build the list first with the \"Complete build\" button (Maintenance panel) of its "
            "window (Entries | Download lists | Prices) and run the update again\n");
  EXPECT_TRUE(server->Paths().empty());
}

// A price file of the normal source handed on the command line.
TEST_F(CommandLineDownload, AHandedPriceFileUpdatesTheListAndTheFiles) {
  const fs::path handed = env.root.path() / "15032013.csv";
  test::WriteBytes(handed, "BARC,99.5\r\n");
  const Ending run = RunProgram({QString::fromStdString(handed.string())});
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(test::SourceListDate(), "15Mar13");
  const std::map<std::string, double> prices = CompaniesPrices();
  ASSERT_TRUE(prices.contains("15Mar13"));
  EXPECT_DOUBLE_EQ(prices.at("15Mar13"), 99.5);
  EXPECT_TRUE(server->Paths().empty());
}

}  // namespace
}  // namespace tw
