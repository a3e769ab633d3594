// A scheduled "/a" run, a second process of the program, updates the
// Portfolio Smith that the running program has open: the window's save
// then asks before it writes over the run's prices. And "/a" itself leaves
// alone a Portfolio that another run saved after it read it: the day fails,
// and the next run reads it again onto that run's file. Nor does "/a" put
// an older day over a later one: not over prices typed for a later day,
// nor over the days another "/a" read meanwhile.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QProcess>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PricesSource.h"
#include "ProgramProcess.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/Globals.h"
#include "base/SafeSave.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/OptTaxCosts.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Button = QMessageBox::StandardButton;

// The last of the three days the run reads, and AAA's price on it.
constexpr const char* kLastDay = "18Mar13";
constexpr double kLastPrice = 103;

// A source "Prices" of price files in a folder (AAA at 101, 102 and 103 on
// 14, 15 and 18 March 2013), its list holding AAA and never updated, and
// the Portfolio Smith holding 1000 AAA at 100, priced on 13 March.
class UnattendedRunBeside : public testing::Test {
 protected:
  UnattendedRunBeside() {
    fs::create_directories(folder);
    fs::create_directories(portfolios);
    std::ofstream(env.root.path() / "config" / "tw6_down.ini", std::ios::binary)
        << test::DayFilesSettings(folder, "Method=0\r\n");
    test::SetSourceOne(folder);
    test::WriteSourceList({{"AAA", "Name of AAA"}}, true);
    test::WriteBytes(folder / "14032013.csv", "AAA,101\r\n");
    test::WriteBytes(folder / "15032013.csv", "AAA,102\r\n");
    test::WriteBytes(folder / "18032013.csv", "AAA,103\r\n");
    test::WriteBytes(smith, SmithBytes(1));
    unread = test::ReadBytes(listFile);
  }

  // Smith with this many purchases of AAA, priced at price on priceDate,
  // with the tax rates of the options, as the program saves it.
  static std::string SmithBytes(int purchases, const std::string& priceDate = "13Mar13",
                                double price = 100) {
    auto p = std::make_unique<TPortfolio>();
    p->TaxRatesToPortfolio();
    test::AddSecurity(*p, "Name of AAA", "AAA", price);
    for (int n = 0; n < purchases; ++n)
      test::AddTransaction(*p, {.security = 1, .date = "04Jan13", .number = 1000, .total = 900});
    p->PriceDate = priceDate;
    return PortfolioFileBytes(*p, {}).Bytes;
  }

  // Smith as a file holds it: its price date, AAA's price, its purchases.
  struct Held {
    std::string priceDate;
    double price = 0;
    int purchases = 0;
  };
  static Held HeldIn(const fs::path& file) {
    auto p = std::make_unique<TPortfolio>();
    EXPECT_TRUE(ReadPortfolioFile(*p, file).Status.ok()) << file;
    return {p->PriceDate, p->Securities.Rec(1).Price, p->Transactions.Count()};
  }

  // Starts "/a Prices" as a process of its own.
  static void StartRun(QProcess& run) { test::StartProgram(run, {"/a", "prices"}); }
  static bool Ended(QProcess& run) {
    test::RunUntil([&] { return run.state() == QProcess::NotRunning; });
    return run.state() == QProcess::NotRunning;
  }
  // Starts "/a" while the test holds the lock that every save of file
  // takes, as another run's save would, until the run has made its new
  // file of it and waits for the lock, or has ended; then does meanwhile
  // and lets the lock go. True when the run got so far and waited.
  bool StartRunWaitingToSave(QProcess& run, const fs::path& file,
                             const std::function<void()>& meanwhile) const {
    int held = -1;
    EXPECT_EQ(Files().OpenForReading(file, held), 0);
    EXPECT_EQ(Files().TryLock(held), 0);
    StartRun(run);
    const std::string staging = ".tw6-" + file.filename().string() + ".";
    const auto made = [&] {
      for (const std::string& name : test::NamesIn(portfolios))
        if (name.starts_with(staging)) return true;
      return run.state() == QProcess::NotRunning;
    };
    const bool waited = test::RunUntil(made) && run.state() != QProcess::NotRunning;
    meanwhile();
    Files().Close(held);
    return waited;
  }

  test::ProgramEnv env;
  fs::path data = env.root.path() / "data";
  fs::path folder = data / "prices";
  fs::path portfolios = data / "Portfolios";
  fs::path smith = portfolios / "Smith.ac7";
  fs::path backup = portfolios / "Smith.acx";
  fs::path listFile = folder / "prices.ms3";
  std::string unread;  // the list before any run read a day into it
};

// Smith open in the program with a second purchase typed in; then "/a"
// brings Smith on disc to 18 March, and File | Save | Portfolio asks.
TEST_F(UnattendedRunBeside, TheWindowsSaveAsksBeforeItWritesOverTheRunsPrices) {
  struct Case {
    Button answer;
    Held onDisc, backedUp, open;
    bool saved;
  };
  const Held mine{"13Mar13", 100, 2};
  const Held runs{kLastDay, kLastPrice, 1};
  const Case cases[] = {
      {Button::Yes, mine, runs, mine, true},
      {Button::No, runs, {}, runs, true},
      {Button::Cancel, runs, {}, mine, false},
  };
  for (const Case& c : cases) {
    test::WriteBytes(smith, SmithBytes(1));
    test::WriteBytes(listFile, unread);
    fs::remove(backup);
    TProgram program{{}};
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil(test::StartUpDone));
    TaxRates.TaxRatesSame = false;  // Smith opens as it is on disc
    TGenSwitch& gen = GenSwitch();
    ASSERT_TRUE(gen.Files.LoadFileOfKind(fkPortfolio, smith.string(), false));
    test::AddTransaction(Portfolio(), {.security = 1, .date = "05Jan13", .number = 10, .total = 9});
    gen.FileModified(fkPortfolio);

    QProcess run;
    StartRun(run);
    ASSERT_TRUE(Ended(run));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    ASSERT_EQ(HeldIn(smith).priceDate, kLastDay);

    std::string text;
    test::UserScript user({[&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal))
        text = box->informativeText().toStdString();
      test::Press(c.answer)(modal);
    }});
    program.Window()->Action(TCommandId::FileSavePort)->trigger();
    ASSERT_TRUE(test::RunUntil([&] { return user.Done(1); }));
    EXPECT_EQ(user.Asked, std::vector<std::string>{"Warning: File Changed on Disc"});
    EXPECT_EQ(text.rfind(smith.string() + "\n\nThis Portfolio file was changed on disc at ", 0), 0u)
        << text;

    const Held disc = HeldIn(smith);
    EXPECT_EQ(disc.priceDate, c.onDisc.priceDate) << c.answer;
    EXPECT_EQ(disc.price, c.onDisc.price) << c.answer;
    EXPECT_EQ(disc.purchases, c.onDisc.purchases) << c.answer;
    if (c.answer == Button::Yes) {
      const Held kept = HeldIn(backup);
      EXPECT_EQ(kept.priceDate, c.backedUp.priceDate);
      EXPECT_EQ(kept.price, c.backedUp.price);
    }
    EXPECT_EQ(Portfolio().PriceDate, c.open.priceDate) << c.answer;
    EXPECT_EQ(Portfolio().Transactions.Count(), c.open.purchases) << c.answer;
    EXPECT_EQ(Current(fkPortfolio).Saved, c.saved) << c.answer;
    program.Stop();
  }
}

// "/a" has read Smith and waits to put its file in place while another
// run, holding the lock every save takes, saves Smith with a purchase
// added: "/a" leaves that file alone, fails the day saying why, and the
// list keeps its date. Its next run reads the three days onto that file.
TEST_F(UnattendedRunBeside, TheRunLeavesAFileAnotherRunSavedAfterItReadItAndReadsTheDayAgain) {
  const std::string theirs = SmithBytes(2);
  QProcess run;
  const bool waited = StartRunWaitingToSave(
      run, smith, [&] { EXPECT_TRUE(WriteDocumentFile(fkPortfolio, smith, theirs, true).ok()); });
  ASSERT_TRUE(waited) << run.readAllStandardError().toStdString();
  ASSERT_TRUE(Ended(run));

  EXPECT_EQ(run.exitCode(), 5);
  const std::string errors = run.readAllStandardError().toStdString();
  EXPECT_NE(errors.find("Smith.ac7"), std::string::npos) << errors;
  EXPECT_NE(errors.find("changed the file on disc after it was read or saved here"),
            std::string::npos)
      << errors;
  EXPECT_EQ(test::ReadBytes(smith), theirs);
  EXPECT_EQ(test::SourceListDate(), NoListDate);

  QProcess again;
  StartRun(again);
  ASSERT_TRUE(Ended(again));
  EXPECT_EQ(again.exitCode(), 0) << again.readAllStandardError().toStdString();
  const Held both = HeldIn(smith);
  EXPECT_EQ(both.priceDate, kLastDay);
  EXPECT_EQ(both.price, kLastPrice);
  EXPECT_EQ(both.purchases, 2);
  EXPECT_EQ(test::SourceListDate(), kLastDay);
}

// Smith priced by hand on 19 March, after the days the run reads: "/a"
// leaves it as it is, and its line says so.
TEST_F(UnattendedRunBeside, TheRunLeavesPricesTypedForALaterDayAndSaysSo) {
  const std::string typed = SmithBytes(1, "19Mar13", 110);
  test::WriteBytes(smith, typed);
  QProcess run;
  StartRun(run);
  ASSERT_TRUE(Ended(run));
  EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  const std::string line = run.readAllStandardOutput().toStdString();
  EXPECT_NE(line.find("Files left unchanged: Smith.ac7 (left at its later date 19Mar13)"),
            std::string::npos)
      << line;
  EXPECT_TRUE(test::ReadBytes(smith) == typed) << "Smith is as it was typed";
  EXPECT_EQ(test::SourceListDate(), kLastDay);
}

// Two "/a" runs of the source, with prices updated as each Portfolio
// opens. One has chosen its three days and waits to save Aardvark, the
// first Portfolio of the folder, when it is stopped; the other reads the
// three days meanwhile. Let go, the first run meets Aardvark changed on
// disc, and its older day leaves Smith, and the list, at the last day.
TEST_F(UnattendedRunBeside, TwoRunsStartedTogetherLeaveThePortfolioAndTheListAtTheLaterDay) {
  env.WriteOperationSettings("Show Welcome=0\r\nAutoUpdate=1");
  const fs::path aardvark = portfolios / "Aardvark.ac7";
  test::WriteBytes(aardvark, SmithBytes(1));
  QProcess behind;
  const bool waited = StartRunWaitingToSave(behind, aardvark, [&] {
    if (behind.state() != QProcess::NotRunning)
      ::kill(static_cast<pid_t>(behind.processId()), SIGSTOP);
  });
  ASSERT_TRUE(waited) << behind.readAllStandardError().toStdString();

  QProcess ahead;
  StartRun(ahead);
  const bool aheadEnded = Ended(ahead);
  ::kill(static_cast<pid_t>(behind.processId()), SIGCONT);
  ASSERT_TRUE(aheadEnded);
  EXPECT_EQ(ahead.exitCode(), 0) << ahead.readAllStandardError().toStdString();
  ASSERT_TRUE(Ended(behind));
  const std::string errors = behind.readAllStandardError().toStdString();
  EXPECT_EQ(behind.exitCode(), 5) << errors;
  EXPECT_NE(errors.find("Aardvark.ac7"), std::string::npos) << errors;

  const Held last = HeldIn(smith);
  EXPECT_EQ(last.priceDate, kLastDay);
  EXPECT_EQ(last.price, kLastPrice);
  EXPECT_EQ(test::SourceListDate(), kLastDay);
}

}  // namespace
}  // namespace tw
