// An update over three days that stops part-way (a file that cannot be
// saved, a failed file-system call, the program dying at a call), then run
// again: every file ends with every day's prices, the Portfolio's previous
// prices are the day before's, and the list's date is the last day's.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "download/RealFilesList.h"
#include "download/SeriesTestSupport.h"
#include "support/FaultyFileOps.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kUpdateDates = {"13Mar13", "14Mar13", "15Mar13", "18Mar13"};
// Day d's prices: AAA 100 + d, BBB 200 + d; day 0 is the list's own date.
double DayPriceOf(const std::string& code, int day) { return (code == "AAA" ? 100 : 200) + day; }

// A list of AAA and BBB at 13Mar13, the price files of the three days
// after it, one Companies file of both names and one Portfolio holding AAA,
// both at 13Mar13. The update is "Update list and files" with nobody
// watching, which reads the days after the list's date.
class StoppedUpdateTest : public testing::Test, protected RealFilesList {
 protected:
  StoppedUpdateTest() {
    SetClock([] { return MakeLocalTime(2013, 3, 19, 10); });
    GenSwitch().Documents = &documents;
    for (int kind : {fkCompanies, fkPortfolio}) fs::create_directories(DataPaths[kind]);
    env.list().SetSortMode('F');
    env.Entries({{"AAA", DayPriceOf("AAA", 0)}, {"BBB", DayPriceOf("BBB", 0)}});
    env.list().SetListDate(kUpdateDates[0]);
    env.list().Close();
    for (int day = 1; day < 4; ++day)
      env.PriceFile(DayFile(day), "AAA," + std::to_string(DayPriceOf("AAA", day)) + "\r\nBBB," +
                                      std::to_string(DayPriceOf("BBB", day)) + "\r\n");
    WriteSeries(companies,
                {{"Name of AAA", "AAA", {DayPriceOf("AAA", 0)}},
                 {"Name of BBB", "BBB", {DayPriceOf("BBB", 0)}}},
                {kUpdateDates[0]});
    auto p = std::make_unique<TPortfolio>();
    AddSecurity(*p, "Name of AAA", "AAA", DayPriceOf("AAA", 0));
    AddTransaction(*p, {.security = 1, .date = "04Jan13", .number = 1000, .total = 900});
    p->PriceDate = kUpdateDates[0];
    WriteBytes(portfolio, PortfolioFileBytes(*p, {}).Bytes);
    start = {{listFile, ReadBytes(listFile)},
             {companies, ReadBytes(companies)},
             {portfolio, ReadBytes(portfolio)}};
    env.model.Unattended = true;
  }
  ~StoppedUpdateTest() override {
    Restart();
    SetClock({});
    GenSwitch().Documents = nullptr;
  }

  static std::string DayFile(int day) { return kUpdateDates[day].substr(0, 2) + "032013.csv"; }

  // As a new start of the program would find things: nothing loaded, the
  // lists closed.
  void Restart() {
    env.list().Close();
    env.selected.Deselect();
    ForgetCurrent(fkCompanies);
    ForgetCurrent(fkPortfolio);
    Companies().Clear();
    Portfolio().Clear();
  }
  // The files as they were before the first run, and nothing beside them.
  void PutBack() {
    Restart();
    for (int kind : {fkCompanies, fkPortfolio}) {
      fs::remove_all(DataPaths[kind]);
      fs::create_directories(DataPaths[kind]);
    }
    for (const auto& [path, bytes] : start) WriteBytes(path, bytes);
  }
  // The file-system calls of a run over the first days, in order; the
  // files are put back after it.
  std::vector<std::string> CallsOfARun(int days) {
    const fs::path aside = env.temp.path() / "aside";
    fs::create_directories(aside);
    for (int day = days + 1; day < 4; ++day)
      fs::rename(env.folder / DayFile(day), aside / DayFile(day));
    FaultyFileOps counting;
    {
      ScopedFileOps scoped(counting);
      EXPECT_TRUE(Update()) << env.model.LastFailure;
    }
    for (int day = days + 1; day < 4; ++day)
      fs::rename(aside / DayFile(day), env.folder / DayFile(day));
    return counting.calls;
  }
  // A first run with the call given failing (failCount calls; -1: the
  // program dies there), then a second run from what it left.
  void RunAgainAfter(int call, int failCount) {
    PutBack();
    {
      FaultyFileOps faulty;
      faulty.failFrom = call;
      faulty.failCount = failCount;
      ScopedFileOps scoped(faulty);
      (void)Update();
    }
    env.ui().messages.clear();
    EXPECT_TRUE(Update()) << env.model.LastFailure;
    ExpectEveryDay();
  }
  bool Update() {
    const bool ok = updates.UpdateListAndFilesCommand();
    Restart();
    return ok;
  }

  // Every file holds every day: the list's date, each day's prices in the
  // Companies file, and the Portfolio at the last day with the day
  // before's as its previous prices.
  void ExpectEveryDay() {
    EXPECT_EQ(env.list().GetListDate(), kUpdateDates.back());
    const SeriesFile file = ReadSeries(companies);
    ASSERT_TRUE(file.status.ok()) << file.status.Text();
    const TDatePrices& table = *file.table;
    ASSERT_EQ(table.DateCount, 4);
    for (int n = 1; n <= table.NameCount; ++n)
      for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(table.ShiftedDateOfSlot(s, 0), kUpdateDates[s - 1]);
        EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, n, s), DayPriceOf(table.Names[n].Code, s - 1))
            << table.Names[n].Name << " on " << kUpdateDates[s - 1];
      }
    auto held = std::make_unique<TPortfolio>();
    ASSERT_TRUE(ReadPortfolioFile(*held, portfolio).Status.ok());
    EXPECT_EQ(held->PriceDate, kUpdateDates[3]);
    EXPECT_EQ(held->PreviousPriceDate, kUpdateDates[2]);
    const TSecurityRec& aaa = held->Securities.Rec(1);
    EXPECT_DOUBLE_EQ(aaa.Price, DayPriceOf("AAA", 3));
    EXPECT_DOUBLE_EQ(aaa.PreviousPrice, DayPriceOf("AAA", 2));
  }

  fs::path listFile = env.folder / "prices.ms3";
  std::map<fs::path, std::string> start;
};

// The first day cannot be written into the read-only Companies file: the
// list keeps its date, and once the file is writable again the next run
// reads that day first.
TEST_F(StoppedUpdateTest, ADayNotSavedIsReadAgainByTheNextRun) {
  fs::permissions(companies, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_FALSE(Update());
  EXPECT_NE(env.model.LastFailure.find("read only"), std::string::npos) << env.model.LastFailure;
  EXPECT_EQ(env.list().GetListDate(), kUpdateDates[0]);
  EXPECT_EQ(env.Prices(), (std::vector<double>{DayPriceOf("AAA", 0), DayPriceOf("BBB", 0)}))
      << "the list keeps the prices of its date";

  fs::permissions(companies, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(Update()) << env.model.LastFailure;
  EXPECT_EQ(env.model.LastRun.DaysRead(), 3);
  ExpectEveryDay();
}

// Each file-system call of the first day in turn fails once; the run
// stops there, and a second run over what is left brings every file to
// every day.
TEST_F(StoppedUpdateTest, ACallFailingOnTheFirstDayLosesNoDayOnceTheUpdateIsRunAgain) {
  const std::vector<std::string> calls = CallsOfARun(1);
  ASSERT_GT(calls.size(), 50u);
  for (int call = 0; call < static_cast<int>(calls.size()); ++call) {
    SCOPED_TRACE("failing call " + std::to_string(call) + " (" + calls[call] + ")");
    RunAgainAfter(call, 1);
    if (HasFailure()) return;
  }
}

// The program dies at each call of the three days that changes the disc
// (nothing after it reaches the disc); the next start's run brings every
// file to every day.
TEST_F(StoppedUpdateTest, TheProgramStoppedAtAnyWriteLosesNoDayOnceTheUpdateIsRunAgain) {
  const std::set<std::string> writes = {"create",   "write",      "write-at",   "sync",
                                        "rename",   "link",       "remove",     "chmod",
                                        "truncate", "copy-range", "open-update"};
  const std::vector<std::string> calls = CallsOfARun(3);
  int dyingAt = 0;
  for (int call = 0; call < static_cast<int>(calls.size()); ++call) {
    if (!writes.contains(calls[call])) continue;
    SCOPED_TRACE("dying at call " + std::to_string(call) + " (" + calls[call] + ")");
    ++dyingAt;
    RunAgainAfter(call, -1);
    if (HasFailure()) return;
  }
  EXPECT_GT(dyingAt, 20);
}

}  // namespace
}  // namespace tw::test
