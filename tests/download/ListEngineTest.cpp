#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "companies/UpdateCompPrices.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "data/PriceDataList.h"
#include "download/ListCalls.h"
#include "download/ListTestEnv.h"
#include "download/ListUpdates.h"
#include "download/LoadedCompanies.h"
#include "download/MergeGauge.h"
#include "download/SeriesBuilder.h"
#include "download/SeriesMerger.h"
#include "download/SeriesTestSupport.h"
#include "download/UpdaterFileUpdates.h"
#include "portfolio/UpdatePortPrices.h"
#include "shell/DataDocuments.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The source's series work done by the real builder and merger: the list
// sorted by name for the build, its prices looked up in the program's
// list, every letter merged.
class EngineSeries : public TSeriesWork {
 public:
  explicit EngineSeries(TPriceDataList& prices) : prices_(prices) {}

  TSeriesBuildResult built;
  TMergeResult merged;

  bool BuildFiles(TRunContext& run, TDownloadList& list) override {
    list.SetSortMode('A');
    int current = 1;
    if (!list.Sort(current).ok()) return false;
    TSeriesBuilder builder(SeriesOf(run.Source), ProgramLoadedCompanies(), progress_);
    built = builder.Build(TSeriesBuilder::EntriesOf(list), prices_);
    return built.Failure.ok() && !built.Cancelled;
  }
  void MergeFiles(TRunContext& run) override {
    merged = TSeriesMerger(SeriesOf(run.Source), gauge_).Merge(TSeriesMerger::kAllLetters);
  }

 private:
  static TCompaniesSeries SeriesOf(int source) {
    return {DataPaths[fkCompanies], MasterFiles.Sources[source].Prefix,
            std::string(FileExtension(fkCompanies))};
  }

  class : public TSeriesBuildProgress {
    void ShowFile(const std::string&) override {}
    void ShowNameLine(const std::string&) override {}
    void ShowEntry(int, int) override {}
    bool Cancelled() override { return false; }
  } progress_;
  test::SilentMergeGauge gauge_;
  TPriceDataList& prices_;
};

constexpr int kNames = 1200;
const Lines kDays = {"12Mar13", "13Mar13", "14Mar13", "15Mar13"};
const int kDayCount = static_cast<int>(kDays.size());

// Half the names start with "S", so that letter needs two files; the other
// half spread over the other letters and the '#' series.
std::string NameOf(int k) {
  static const char* const kWords[] = {
      "Acorn",   "Birch", "Cedar", "Dale",   "Elm",    "Fern", "Gorse",  "Hazel",  "Ivy",
      "Juniper", "Kale",  "Larch", "Maple",  "Nettle", "Oak",  "Poplar", "Quince", "Rowan",
      "Teak",    "Umber", "Vale",  "Willow", "Xylo",   "Yew",  "Zinnia", "7 Seas"};
  const std::string number = ZeroPad(k, 4);
  return k % 2 == 1 ? "Severn Trading " + number
                    : std::string(kWords[(k / 2) % 26]) + " Holdings " + number;
}
std::string CodeOf(int k) { return "C" + ZeroPad(k, 4); }
// Prices in pence, which the names the build makes before any price is
// known must keep.
double PriceOf(int k, int day) { return (10000 + 7 * k + 3 * day) / 100.0; }
int NumberOf(const std::string& name) { return std::stoi(name.substr(name.size() - 4)); }

// A 1,200-name list and its Companies files built, merged and updated from
// four days' price files through the list's own commands, with the real
// builder, merger and updaters of the data files.
class ListEngineTest : public testing::Test {
 protected:
  ListEngineTest() {
    SetClock([] { return MakeLocalTime(2013, 3, 16, 10); });  // Saturday
    GenSwitch().Documents = &documents;
    for (int kind : {fkCompanies, fkPortfolio}) fs::create_directories(DataPaths[kind]);
    env.services.Series = &series;
    MasterFiles.Sources[1].DaysAvailable = static_cast<int>(kDays.size());
    std::string names;
    for (int k = 1; k <= kNames; ++k) names += CodeOf(k) + "," + NameOf(k) + "\r\n";
    env.downloads.bodies["names.csv"] = names;
    for (int day = 0; day < kDayCount; ++day) {
      std::string prices;
      for (int k = 1; k <= kNames; ++k)
        prices += CodeOf(k) + "," + std::to_string(PriceOf(k, day)) + "\r\n";
      env.downloads.bodies[DayFileName(day)] = prices;
    }
  }
  ~ListEngineTest() override {
    SetClock({});
    GenSwitch().Documents = nullptr;
    ForgetCurrent(fkCompanies);
    ForgetCurrent(fkPortfolio);
    Companies().Clear();
    Portfolio().Clear();
  }

  static std::string DayFileName(int day) {
    return std::to_string(12 + day) + "032013.csv";  // DDMMYYYY
  }
  // The series' files, with the names each holds.
  std::map<std::string, SeriesFile> SeriesFiles() const {
    std::map<std::string, SeriesFile> files;
    for (const auto& entry : fs::directory_iterator(DataPaths[fkCompanies]))
      if (entry.path().extension() == DottedExtension(fkCompanies))
        files[entry.path().filename().string()] = ReadSeries(entry.path());
    return files;
  }
  static std::set<std::string> NamesIn(const std::map<std::string, SeriesFile>& files) {
    std::set<std::string> names;
    for (const auto& [fileName, file] : files)
      for (const std::string& name : file.Names())
        EXPECT_TRUE(names.insert(name).second) << name << " twice, again in " << fileName;
    return names;
  }
  static std::set<std::string> AllNames() {
    std::set<std::string> names;
    for (int k = 1; k <= kNames; ++k) names.insert(NameOf(k));
    return names;
  }

  TUpdateCompPrices compUpdater{GenSwitch(), Companies()};
  TUpdatePortPrices portUpdater{GenSwitch(), Portfolio()};
  TUpdaterFileUpdates fileUpdates{GenSwitch(), compUpdater, portUpdater};
  ListEnv env{dfClose, &fileUpdates};
  TDataDocuments documents{env.selected};
  EngineSeries series{env.selected.Prices()};
  TListUpdates updates{env.model, env.run};
};

TEST_F(ListEngineTest, ABuiltAndMergedSeriesTakesEachDayOfAFourDayUpdate) {
  const fs::path portfolio = fs::path(DataPaths[fkPortfolio]) / "mine.ac7";
  {
    auto p = std::make_unique<TPortfolio>();
    AddSecurity(*p, NameOf(1), CodeOf(1), 90);
    AddSecurity(*p, NameOf(600), CodeOf(600), 90);
    AddSecurity(*p, "Unlisted plc", "", 90);
    for (int n = 1; n <= 3; ++n)
      AddTransaction(*p, {.security = n, .date = "04Jan13", .number = 1000, .total = 900});
    WriteBytes(portfolio, PortfolioFileBytes(*p, {}).Bytes);
  }

  // The build, as the window's command runs it.
  env.ui().QueueAnswer(mrOk);
  RunListCall(env.model, TListCall::CompleteBuild, env.run);
  ASSERT_EQ(env.model.LastFailure, "");
  EXPECT_EQ(env.Headings(), (Lines{"Create Download List", "Complete Build"}));
  EXPECT_EQ(series.built.NamesAdded, kNames);
  EXPECT_EQ(env.list().Count(), kNames);
  EXPECT_EQ(env.list().GetSortMode(), 'F');
  std::map<std::string, SeriesFile> files = SeriesFiles();
  EXPECT_EQ(NamesIn(files), AllNames());
  EXPECT_EQ(files.at("prc_s01.pr7").table->NameCount, TSeriesBuilder::kFullAt);
  EXPECT_EQ(files.at("prc_s02.pr7").table->NameCount, kNames / 2 - TSeriesBuilder::kFullAt);
  EXPECT_EQ(files.at("prc_#01.pr7").Names().front().substr(0, 2), "7 ");

  // The merge.
  updates.MergeFiles();
  EXPECT_TRUE(series.merged.Failure.ok());
  EXPECT_EQ(series.merged.LettersMerged, TCompaniesSeries::kLetterCount);
  files = SeriesFiles();
  EXPECT_EQ(NamesIn(files), AllNames());
  EXPECT_EQ(files.size(), 28u) << "a file of each letter, and the second of S";
  EXPECT_EQ(files.at("prc_s01.pr7").table->NameCount, 490);
  EXPECT_EQ(files.at("prc_s02.pr7").table->NameCount, kNames / 2 - 490);
  EXPECT_EQ(files.at("prc_s02.pr7").header.Description, "Names starting:  S");
  for (const auto& entry : fs::directory_iterator(DataPaths[fkCompanies]))
    EXPECT_FALSE(entry.is_directory()) << entry.path() << " left by the merge";

  // Four days, each read into the list and written into every file, told
  // in one summary after which the Portfolio Update window shows.
  env.ui().messages.clear();
  std::size_t messagesBeforeWindow = 0;
  env.services.ShowPortfolioUpdate = [&] { messagesBeforeWindow = env.ui().messages.size(); };
  ASSERT_TRUE(updates.CompleteUpdate()) << env.model.LastFailure;
  EXPECT_EQ(env.downloads.log,
            (Lines{"NamesFile names.csv", "PriceFiles " + DayFileName(0) + " " + DayFileName(1) +
                                              " " + DayFileName(2) + " " + DayFileName(3)}));
  EXPECT_EQ(env.list().GetListDate(), kDays.back());
  ASSERT_EQ(env.Headings(), (Lines{"Update list and files"}));
  EXPECT_EQ(env.ui().messages[0].text,
            "Days read: 4, 12Mar13 to 15Mar13\r"
            "Companies files updated: 28 each day\r"
            "Portfolio files updated: 1 each day");
  EXPECT_EQ(messagesBeforeWindow, 1u);
  files = SeriesFiles();
  EXPECT_EQ(NamesIn(files), AllNames());
  for (const auto& [fileName, file] : files) {
    SCOPED_TRACE(fileName);
    const TDatePrices& table = *file.table;
    ASSERT_EQ(table.DateCount, kDayCount);
    for (int s = 1; s <= kDayCount; ++s) EXPECT_EQ(table.ShiftedDateOfSlot(s, 0), kDays[s - 1]);
    for (int n = 1; n <= table.NameCount; ++n) {
      const int k = NumberOf(table.Names[n].Name);
      for (int s = 1; s <= kDayCount; ++s)
        EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, n, s), PriceOf(k, s - 1))
            << table.Names[n].Name << " on " << kDays[s - 1];
    }
  }

  TPortfolioSecurities held;
  ASSERT_TRUE(TPortfolio::ReadSecuritiesOfFile(portfolio, held).ok());
  ASSERT_EQ(held.Records.size(), 3u);
  EXPECT_DOUBLE_EQ(held.Records[0].Price, PriceOf(1, 3));
  EXPECT_DOUBLE_EQ(held.Records[0].PreviousPrice, PriceOf(1, 2));
  EXPECT_DOUBLE_EQ(held.Records[1].Price, PriceOf(600, 3));
  EXPECT_DOUBLE_EQ(held.Records[2].Price, 90);
}

// The Cancel of the Companies updater's progress box sets the command's
// stop request; the list's run, which handed the updater its context,
// reads no day after it.
TEST_F(ListEngineTest, ACancelInTheCompaniesUpdaterStopsTheDaysAfterIt) {
  env.ui().QueueAnswer(mrOk);
  ASSERT_TRUE(updates.CompleteBuild()) << env.model.LastFailure;
  int filesSeen = 0;
  const int secondDaysSecondFile = 28 + 2;
  compUpdater.Hooks.Progress = [&](const std::string&, const std::string&) {
    if (++filesSeen == secondDaysSecondFile) CancelRequest = true;
  };
  updates.CompleteUpdate();

  EXPECT_EQ(filesSeen, secondDaysSecondFile);
  for (const auto& [fileName, file] : SeriesFiles()) {
    SCOPED_TRACE(fileName);
    EXPECT_LE(file.table->DateCount, 2);
  }
}

// A day file with one line whose close cannot be read (a price run on into
// other characters, "660GRST": two lines run together, say; or no number
// at all, "n/a"): that security has no price for the day, in the list
// too, so that every update from the list afterwards (here "Update
// files", which reads the list as the Portfolio Update window and a
// Portfolio opened do) leaves its Portfolio price and its Companies
// history as they were, and the list's window shows it no price. So does
// an entry the file lacks altogether (a security suspended that day, or a
// file cut short), while a close the file gives as 0 is a price of 0. The
// others take theirs, and the line is named. A later day prices it as
// usual.
TEST_F(ListEngineTest, ALineWithoutACloseOrNoLineInADayFileLeavesTheStoredPricesAsTheyWere) {
  const fs::path portfolio = fs::path(DataPaths[fkPortfolio]) / "mine.ac7";
  const fs::path companies = fs::path(DataPaths[fkCompanies]) / "prc_b01.pr7";
  const std::string day = DayFileName(3);
  const auto readDay = [&](const std::string& name, const std::string& bytes) {
    TNameDialogAnswer file;
    file.Folder = env.folder.string();
    file.FileName = name;
    env.PriceFile(name, bytes);
    env.dialogs.names.push_back({true, file});
    TListLoading(env.model, env.run).UpdateList();
  };
  std::string dayFile;
  const struct {
    const char* how;
    std::function<void()> takeDay;
    const char* heading;  // of the message that names the line
  } runs[] = {
      {"a complete update",
       [&] {
         env.downloads.bodies = {{day, dayFile}};
         env.downloads.log.clear();
         ASSERT_TRUE(updates.CompleteUpdate()) << env.model.LastFailure;
         EXPECT_EQ(env.downloads.log, (Lines{"PriceFiles " + day}));
       },
       "Update list and files"},
      {"Update list", [&] { readDay(day, dayFile); }, "Update Download List"},
  };
  for (const char* brkh :
       {"BRKH,660GRST", "BRKH,n/a", "BRKH,-", "BRKH,", "BRKH,660-16GRST", "BRKH,99-64", "BRKH,nan"})
    for (const auto& c : runs) {
      SCOPED_TRACE(std::string(brkh) + " by " + c.how);
      dayFile = "AAA,101\r\n" + std::string(brkh) + "\r\nNIL,0\r\n";
      const std::string told = "1 line of " + day +
                               " could not be read as a code and prices and has been left out. "
                               "It reads:\r      " +
                               brkh;
      ForgetCurrent(fkCompanies);
      ForgetCurrent(fkPortfolio);
      Companies().Clear();
      Portfolio().Clear();
      env.list().Close();
      fs::remove(env.folder / "prices.ms3");
      env.list().SetSortMode('F');
      env.Entries({{"AAA", 100}, {"BRKH", 659}, {"GONE", 50}, {"NIL", 7}});
      env.list().SetListDate("14Mar13");
      env.list().Close();
      WriteSeries(companies,
                  {{"Name of AAA", "AAA", {100}},
                   {"Name of BRKH", "BRKH", {659}},
                   {"Name of GONE", "GONE", {50}},
                   {"Name of NIL", "NIL", {7}}},
                  {"14Mar13"});
      {
        auto p = std::make_unique<TPortfolio>();
        for (const char* code : {"AAA", "BRKH", "GONE", "NIL"})
          AddSecurity(*p, std::string("Name of ") + code, code, code[0] == 'B' ? 659 : 100);
        for (int n = 1; n <= 4; ++n)
          AddTransaction(*p, {.security = n, .date = "04Jan13", .number = 1000, .total = 900});
        p->PriceDate = "14Mar13";
        WriteBytes(portfolio, PortfolioFileBytes(*p, {}).Bytes);
      }
      env.ui().messages.clear();

      c.takeDay();
      EXPECT_EQ(env.list().GetListDate(), "15Mar13");
      ASSERT_EQ(env.Headings(), (Lines{c.heading}));
      EXPECT_NE(env.ui().messages[0].text.find(told), std::string::npos)
          << env.ui().messages[0].text;
      TNameDialogAnswer both;
      both.FileKind = ufBoth;
      env.dialogs.names.push_back({true, both});
      updates.UpdateFiles();

      TPortfolioSecurities held;
      ASSERT_TRUE(TPortfolio::ReadSecuritiesOfFile(portfolio, held).ok());
      ASSERT_EQ(held.Records.size(), 4u);
      EXPECT_DOUBLE_EQ(held.Records[0].Price, 101);
      EXPECT_DOUBLE_EQ(held.Records[1].Price, 659) << "BRKH keeps its price";
      EXPECT_DOUBLE_EQ(held.Records[2].Price, 100) << "so does GONE, which the file lacks";
      EXPECT_DOUBLE_EQ(held.Records[3].Price, 0) << "a close of 0 is a price";

      const SeriesFile file = ReadSeries(companies);
      ASSERT_TRUE(file.status.ok()) << file.status.Text();
      const TDatePrices& table = *file.table;
      ASSERT_EQ(table.DateCount, 2);
      const std::vector<std::pair<std::string, std::vector<double>>> expected = {
          {"Name of AAA", {100, 101}},
          {"Name of BRKH", {659, 0}},
          {"Name of GONE", {50, 0}},
          {"Name of NIL", {7, 0}}};
      for (int n = 1; n <= table.NameCount; ++n) {
        const auto& [name, prices] = expected[n - 1];
        ASSERT_EQ(table.Names[n].Name, name);
        for (int s = 1; s <= 2; ++s)
          EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, n, s), prices[s - 1]) << name << " " << s;
      }

      const Lines shown = {env.model.RowCells(1).at(2), env.model.RowCells(2).at(2),
                           env.model.RowCells(3).at(2), env.model.RowCells(4).at(2)};
      EXPECT_EQ(shown, (Lines{"101", "", "", "0"})) << "BRKH and GONE show no price";
      EXPECT_EQ(TListUpdates::NamesWithoutPrices(env.model), 3);

      readDay(DayFileName(4), "AAA,102\r\nBRKH,661\r\n");
      EXPECT_EQ(env.Prices(), (std::vector<double>{102, 661, kNoListValue, kNoListValue}));
    }
}

}  // namespace
}  // namespace tw::test
