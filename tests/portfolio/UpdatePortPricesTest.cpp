#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "base/Folders.h"
#include "controls/RunContext.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/DownloadList.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitchFakes.h"
#include "portfolio/UpdatePortPrices.h"
#include "services/GenSwitch.h"
#include "shell/DataDocuments.h"
#include "support/FaultyFileOps.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A Portfolio priced on 05Jan07 (previous prices of 29Dec06):
//   Acme  held 1000 at 100, listed at 110
//   Bolt  held 500 at 200, listed at 0
//   Cray  held nothing at 300, listed at 330 (not shown, so not copied)
//   Dull  held 500 at 40, not listed
TPortfolio Priced() {
  TPortfolio p;
  p.Clear();
  const double prices[] = {100, 200, 300, 40};
  const double holdings[] = {1000, 500, 0, 500};
  const char* names[] = {"Acme", "Bolt", "Cray", "Dull"};
  for (int k = 0; k < 4; ++k) {
    const int n = AddSecurity(p, names[k], "", prices[k]);
    // Holdings follow from the purchases when the file is read.
    if (holdings[k] > 0)
      AddTransaction(p, {n, 'B', "02Jan07", holdings[k], prices[k], holdings[k] * prices[k] / 100});
    p.Securities.Rec(n).PreviousPrice = prices[k] - 1;
    p.Securities.Rec(n).PERatio = 10;
  }
  p.PriceDate = "05Jan07";
  p.PreviousPriceDate = "29Dec06";
  return p;
}

// The loaded Companies file as the Companies controller looks prices up
// in it: Acme at 120 and Dull at 45 on 10Jan07, no other date.
class FakeCompPrices : public TCompController {
 public:
  void CompaniesFileOpened() override {}
  void BuildNameIndex() override {}
  void BuildNameIndexAt(std::optional<std::string>) override {}
  double GetPriceAtDate(const std::string& name, const std::string&,
                        const std::string& date) override {
    const std::map<std::string, double> prices = {{"Acme", 120}, {"Dull", 45}};
    const auto found = prices.find(name);
    if (found == prices.end()) return -1;
    return date == "10Jan07" ? found->second : 0;
  }
  void AddNameToIndex(const std::string&, const std::string&, const std::string&,
                      const std::string&, double) override {}
  void ResortNameIndex() override {}
  void RefreshWindows() override {}
  void OpenCompPricesWindow() override {}
  void OpenCompNamesWindow() override {}
};

// Five Portfolio files in the Portfolio folder, a totals Companies file and
// data source 1 whose download list is dated 12Jan07; the program's own
// documents behind the current-file services.
class UpdatePortPricesTest : public PortfolioTestBase {
 protected:
  UpdatePortPricesTest() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (root / std::to_string(kind)).string();
      fs::create_directories(DataPaths[kind]);
    }
    SetProgPath(root / "program");
    GenSwitch().Documents = &documents;
    GenSwitch().CompSwitch = &comp;
    ForgetCurrent(fkCompanies);
    Companies().Clear();
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.Sources[1].Name = "Prices";
    MasterFiles.Sources[1].Path = (root / "source").string();
    MasterFiles.Sources[1].ListFile = "prices";
    MiscDown.UpdateByCode = false;
    MiscPres.AllSecurities = false;

    Write("a-growth", Priced(), false);
    Write("b-income", Priced(), false);
    Write("c-locked", Priced(), true);
    WriteBytes(PathOf("d-old"), ReadBytes(FixturePath("portfolio/convert-v4/input.ac4")));
    WriteBytes(PathOf("e-damaged"), "this is no Portfolio file\r\n");
    TDatePrices totals;
    FillTable(totals, {"02Jan07"}, NumberedNames(1, 1));
    WriteBytes(fs::path(DataPaths[fkCompanies]) / "totals.pr7",
               CompaniesTextBytes({}, false, totals).Bytes);
    before = Snapshot();
    updater.Hooks.Refresh = [this] {
      ++refreshes;
      ReloadAll = false;
    };
  }
  ~UpdatePortPricesTest() override {
    lists.Close();
    GenSwitch().Documents = nullptr;
    GenSwitch().CompSwitch = nullptr;
    ForgetCurrent(fkPortfolio);
    ForgetCurrent(fkCompanies);
    Companies().Clear();
    SetProgPath();
  }

  fs::path PathOf(const std::string& name) const {
    return fs::path(DataPaths[fkPortfolio]) / (name + ".ac7");
  }
  void Write(const std::string& name, TPortfolio p, bool locked) {
    TDataFileHeader header;
    header.Description = name;
    header.Locked = locked;
    const TFileBytes file = PortfolioFileBytes(p, header);
    ASSERT_TRUE(file.Status.ok());
    WriteBytes(PathOf(name), file.Bytes);
  }
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(DataPaths[fkPortfolio]))
      files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
  }
  // The download list of source 1 (Acme at 110), with entries unless
  // empty.
  // A second source, "Other", set up as the first.
  void AddOtherSource() {
    MasterFiles.Count = 2;
    MasterFiles.Sources[2] = MasterFiles.Sources[1];
    MasterFiles.Sources[2].Name = "Other";
    MasterFiles.Sources[2].ListFile = "other";
  }
  void MakeList(bool withEntries = true, const std::string& date = "12Jan07") {
    MakeListOf(1, 110, withEntries, date);
  }
  void MakeListOf(int source, double acme, bool withEntries = true,
                  const std::string& date = "12Jan07") {
    TDownloadList& list = lists.Select(source);
    list.SetFileName(source);
    auto append = [&list](const std::string& name, double price) {
      TDownloadRec record;
      record.Name = name;
      record.Price = price;
      list.AppendRecord();
      list.PutRecord(list.LastRecord(), record);
    };
    if (withEntries) {
      append("Acme", acme);
      append("Bolt", 0);
      append("Cray", 330);
    }
    list.SetListDate(date);
    lists.Reload(source);
  }
  // Prices and previous prices of a file on disc, in record order.
  std::vector<std::pair<double, double>> PricesIn(const std::string& name, std::string* date) {
    TPortfolio p;
    EXPECT_TRUE(ReadPortfolioFile(p, PathOf(name)).Status.ok());
    if (date) *date = p.PriceDate + "/" + p.PreviousPriceDate;
    std::vector<std::pair<double, double>> prices;
    for (int n = 1; n <= p.Securities.Count(); ++n)
      prices.emplace_back(p.Securities.Rec(n).Price, p.Securities.Rec(n).PreviousPrice);
    return prices;
  }
  // The totals kept at 12Jan07, by entry name.
  std::map<std::string, double> StoredTotals(const std::string& file = "totals") {
    TCompanies reread;
    EXPECT_TRUE(reread.Load(fs::path(DataPaths[fkCompanies]) / (file + ".pr7"), lists).Status.ok());
    std::map<std::string, double> totals;
    const int slot = reread.Prices->SlotOfDate("12Jan07");
    for (int n = 1; n <= reread.Prices->NameCount; ++n) {
      const double value = reread.Prices->ValueAt(kSeriesClose, n, slot);
      if (slot > 0 && value > 0) totals[reread.Prices->Names[n].Name] = value;
    }
    return totals;
  }

  TempDir root;
  TSelectedList lists;
  TDataDocuments documents{lists};
  FakeCompPrices comp;
  // A run over the Portfolio folder from the list of source 1, as a
  // command starts it.
  TUpdateFilesResult Update(bool allFiles, const std::string& fileName, bool batch = false) {
    TRunContext context;
    context.Source = 1;
    context.Batch = batch;
    return updater.UpdatePortfolioFiles(context, Day(1), allFiles, fileName,
                                        DataPaths[fkPortfolio]);
  }
  // The day of source's list, selected as a command selects it.
  TListDay Day(int source) {
    lists.Select(source);
    return lists.Day();
  }
  // The window's "Update these prices" from source.
  void UpdateWindow(TPortPrices& window, int source, const std::string& date) {
    TRunContext context;
    context.Source = source;
    if (IsListSource(source))
      updater.UpdateFromWindow(window, context, Day(source));
    else
      updater.UpdateFromWindowAtDate(window, context, date);
  }

  TUpdatePortPrices updater{GenSwitch(), Portfolio()};
  std::map<std::string, std::string> before;
  int refreshes = 0;
};

const std::vector<std::pair<double, double>> kUpdated = {
    {110, 100}, {0, 200}, {300, 300}, {40, 40}};

TEST_F(UpdatePortPricesTest, AFolderRunUpdatesEveryFileItMayAndKeepsTheirTotals) {
  MakeList();
  const TUpdateFilesResult result = Update(true, "");

  std::string dates;
  for (const char* name : {"a-growth", "b-income"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PricesIn(name, &dates), kUpdated);
    EXPECT_EQ(dates, "12Jan07/05Jan07");
  }
  for (const char* name : {"c-locked.ac7", "d-old.ac7", "e-damaged.ac7"})
    EXPECT_TRUE(ReadBytes(fs::path(DataPaths[fkPortfolio]) / name) == before.at(name)) << name;
  // 1000 x 110p + 500 x 0p + 500 x 40p.
  EXPECT_THAT(StoredTotals(), (std::map<std::string, double>{{"Total:  a-growth", 1300},
                                                             {"Total:  b-income", 1300}}));
  EXPECT_THAT(updater.Files(), ElementsAre("a-growth.ac7", "b-income.ac7", "c-locked.ac7",
                                           "d-old.ac7", "e-damaged.ac7"));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            "Portfolio files updated: 2\rLocked, left unchanged: c-locked.ac7\r"
            "Not loaded: e-damaged.ac7 (this is not a Portfolio file)\rSkipped: d-old.ac7");
  EXPECT_EQ(result.Updated, 2);
  EXPECT_EQ(Current(fkPortfolio).Name, "c-locked") << "the last file that loaded stays loaded";
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(ReloadAll);
  EXPECT_FALSE(BatchMode);
}

// A disc with no room left for any new file.
class FullDisc : public FaultyFileOps {
 public:
  int CreateExclusive(const fs::path&, unsigned, int&) override { return ENOSPC; }
};

TEST_F(UpdatePortPricesTest, TheTotalsFileTakesEveryTotalOfARunAndIsSavedOnce) {
  MiscOper.Backup = true;
  const fs::path totals = fs::path(DataPaths[fkCompanies]) / "totals.pr7";
  const std::string original = ReadBytes(totals);
  MakeList();
  Update(true, "");
  EXPECT_EQ(StoredTotals().size(), 2u);
  EXPECT_TRUE(Current(fkCompanies).Saved);
  // One save rotated the backup once: it is the file as the run found it.
  EXPECT_EQ(ReadBytes(fs::path(totals).replace_extension(".prx")), original);
}

// Nobody watches the files of a run, nor the totals file loaded and saved
// on the way, by the run or by a file's own load: the recent lists stay as
// the user left them.
TEST_F(UpdatePortPricesTest, NeitherTheFilesOfARunNorTheirTotalsFileJoinTheRecentLists) {
  MakeList();
  const TOptLastFiles recent = LastFiles;
  for (const bool autoUpdate : {false, true}) {
    SCOPED_TRACE(autoUpdate ? "also updated as each file loads" : "updated by the run");
    MiscOper.AutoUpdate = autoUpdate;
    for (const bool allFiles : {false, true}) {
      ForgetCurrent(fkCompanies);
      Update(allFiles, "b-income.ac7");
      EXPECT_EQ(LastFiles, recent);
    }
  }
  EXPECT_EQ(StoredTotals().size(), 2u);
}

TEST_F(UpdatePortPricesTest, AnotherTotalsFileTakesItsPlaceOnlyOnceTheFirstIsSaved) {
  MiscOper.Backup = true;
  TPortfolio other = Priced();
  other.TotalsFile = "others";
  Write("b-income", other, false);
  const fs::path totals = fs::path(DataPaths[fkCompanies]) / "totals.pr7";
  const fs::path others = fs::path(DataPaths[fkCompanies]) / "others.pr7";
  fs::copy_file(totals, others);
  MakeList();
  Update(true, "");
  EXPECT_THAT(StoredTotals(), (std::map<std::string, double>{{"Total:  a-growth", 1300}}));
  EXPECT_THAT(StoredTotals("others"), (std::map<std::string, double>{{"Total:  b-income", 1300}}));
  EXPECT_TRUE(Current(fkCompanies).Saved);
}

// A file keeps its prices to fewer places than a list gives them: the
// total a run stores for a file is the one the file gives as saved, or,
// with the option to update prices on opening, as it loads.
TEST_F(UpdatePortPricesTest, TheTotalStoredIsTheOneTheFileGivesAsSavedOrAsItLoads) {
  // 10,000,000 Acme listed at 0.1234p and kept at 0.123p: 40 less than the
  // listed price gives, which the entry (kept in tens) shows.
  TPortfolio large = Priced();
  AddTransaction(large, {1, 'B', "03Jan07", 9999000, 0.1, 9999});
  MasterFiles.CurrentSource = 1;
  const struct {
    bool autoUpdate;
    double total;
  } cases[] = {{false, 12500}, {true, 12540}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.autoUpdate);
    MiscOper.AutoUpdate = c.autoUpdate;
    Write("b-income", large, false);
    MakeListOf(1, 0.1234);
    Update(true, "");
    TPortfolio saved;
    ASSERT_TRUE(ReadPortfolioFile(saved, PathOf("b-income")).Status.ok());
    saved.ComputeTotals();
    EXPECT_DOUBLE_EQ(saved.TotalValue, 10'000'000 * 0.123 / 100 + 500 * 40 / 100);
    EXPECT_DOUBLE_EQ(StoredTotals()["Total:  b-income"], c.total);
  }
}

TEST_F(UpdatePortPricesTest, TheSummaryNamesTheFilesNotSavedAndWhy) {
  struct Case {
    const char* what;
    bool readOnly;
    const char* why;
  };
  const Case cases[] = {
      {"read-only files", true, "The file is read only."},
      {"a full disc", false, "Creating a new file in the folder: the disc is full."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeList();
    ui_.messages.clear();
    const fs::perm_options readOnly = c.readOnly ? fs::perm_options::remove : fs::perm_options::add;
    for (const char* name : {"a-growth", "b-income"})
      fs::permissions(PathOf(name), fs::perms::owner_write, readOnly);
    FullDisc full;
    std::optional<ScopedFileOps> installed;
    if (!c.readOnly) installed.emplace(full);
    Update(true, "");
    installed.reset();

    ASSERT_EQ(ui_.messages.size(), 1u) << "the summary alone, no message per file";
    EXPECT_EQ(ui_.messages.back().text,
              "Portfolio files updated: 0\rCould not be saved: 2 (a-growth.ac7, b-income.ac7). " +
                  std::string(c.why) +
                  "\rLocked, left unchanged: c-locked.ac7\rNot loaded: e-damaged.ac7 (this is "
                  "not a Portfolio file)\rSkipped: d-old.ac7");
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_TRUE(StoredTotals().empty()) << "no total for a file not saved";
  }
}

// The totals file takes the day's totals of the Portfolio files saved: one
// that cannot be saved is named with them, so the run is not taken as
// done.
TEST_F(UpdatePortPricesTest, ATotalsFileNotSavedIsNamedWithTheFilesNotSaved) {
  const fs::path totals = fs::path(DataPaths[fkCompanies]) / "totals.pr7";
  const std::string original = ReadBytes(totals);
  MakeList();
  ui_.messages.clear();
  fs::permissions(totals, fs::perms::owner_write, fs::perm_options::remove);
  const TUpdateFilesResult result = Update(true, "");
  fs::permissions(totals, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(result.Updated, 2);
  EXPECT_EQ(result.NotSaved.Line(), "Could not be saved: 1 (totals.pr7). The file is read only.");
  EXPECT_EQ(ReadBytes(totals), original);
}

// The source is the command's: the dialogs' chosen source is left as
// it was, while the list read stays the one the download list shows.
TEST_F(UpdatePortPricesTest, TheRunTakesItsSourceFromItsContextAndLeavesTheChosenSource) {
  MakeList();
  MasterFiles.ChosenSource = 2;
  Update(false, "b-income.ac7");
  EXPECT_EQ(PricesIn("b-income", nullptr), kUpdated);
  EXPECT_EQ(MasterFiles.ChosenSource, 2);
  EXPECT_EQ(lists.Source(), 1);
}

// Each file of the run is loaded as the user opens it, which with
// "update prices on opening" selects the chosen source's list: the run
// still writes the prices of the list it was started from into every file.
TEST_F(UpdatePortPricesTest, AFileLoadedOnTheWayDoesNotChangeThePricesTheRunWrites) {
  AddOtherSource();
  MasterFiles.CurrentSource = 1;
  MiscOper.AutoUpdate = true;
  MakeList();
  MakeListOf(2, 150);
  TRunContext context;
  context.Source = 2;
  updater.UpdatePortfolioFiles(context, Day(2), true, "", DataPaths[fkPortfolio]);
  for (const char* name : {"a-growth", "b-income"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PricesIn(name, nullptr).front().first, 150) << "Acme's price in the list of source 2";
  }
}

// Two sources at different days update the same files with nobody to
// ask: the second's older day leaves each file at its later day, named in
// the summary, whether a run over the folder or over the loaded file
// alone; a day as late as the files' is still copied.
TEST_F(UpdatePortPricesTest, AnOlderDayOfAnotherSourceLeavesEachFileAtItsLaterDay) {
  AddOtherSource();
  const std::string left =
      "a-growth.ac7 (left at its later date 12Jan07), b-income.ac7 (left at "
      "its later date 12Jan07)";
  const std::string others =
      "\rNot loaded: e-damaged.ac7 (this is not a Portfolio file)\rSkipped: d-old.ac7";
  struct Case {
    const char* date;
    double acme;
    std::string summary;
  };
  const Case cases[] = {
      {"10Jan07", 110,
       "Portfolio files updated: 0\rLocked, left unchanged: c-locked.ac7\rNot updated: " + left +
           others},
      {"12Jan07", 150, "Portfolio files updated: 2\rLocked, left unchanged: c-locked.ac7" + others},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    for (const auto& [name, bytes] : before)
      WriteBytes(fs::path(DataPaths[fkPortfolio]) / name, bytes);
    lists.Close();
    fs::remove_all(root / "source");
    MakeList();
    Update(true, "");
    const std::map<std::string, std::string> first = Snapshot();
    MakeListOf(2, 150, true, c.date);
    ui_.messages.clear();
    TRunContext context;
    context.Source = 2;
    updater.UpdatePortfolioFiles(context, Day(2), true, "", DataPaths[fkPortfolio]);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.summary);
    for (const char* name : {"a-growth", "b-income"}) {
      SCOPED_TRACE(name);
      std::string dates;
      EXPECT_EQ(PricesIn(name, &dates).front(), std::make_pair(c.acme, 100.0));
      EXPECT_EQ(dates, "12Jan07/05Jan07");
    }
    EXPECT_EQ(Snapshot() == first, c.acme == 110) << "a file left is not written";
  }

  ASSERT_TRUE(GenSwitch().Files.LoadFileOfKind(fkPortfolio, PathOf("a-growth").string(), false));
  lists.Close();
  fs::remove_all(root / "source");
  MakeListOf(2, 170, true, "11Jan07");
  ui_.messages.clear();
  TRunContext context;
  context.Source = 2;
  updater.UpdatePortfolioFiles(context, Day(2), false, "a-growth.ac7", DataPaths[fkPortfolio]);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            "Portfolio files updated: 0\rNot updated: a-growth.ac7 (left at its later date "
            "12Jan07)");
  EXPECT_TRUE(Current(fkPortfolio).Saved);
  EXPECT_EQ(Portfolio().PriceDate, "12Jan07");
  EXPECT_DOUBLE_EQ(Portfolio().Securities.Rec(1).Price, 150);
}

// The file a run leaves loaded is loaded again as the user opens it, which
// with "update prices on opening" takes the chosen source's later prices:
// a run that cannot ask stops there, saying whose changes they are.
TEST_F(UpdatePortPricesTest, ARunStoppedByChangesOpeningMadeSaysSo) {
  AddOtherSource();
  MasterFiles.CurrentSource = 1;
  MiscOper.AutoUpdate = true;
  MakeList();
  MakeListOf(2, 150, true, "10Jan07");
  TRunContext context;
  context.Source = 2;
  context.Batch = true;
  for (int run = 1; run <= 2; ++run) {
    const TUpdateFilesResult result =
        updater.UpdatePortfolioFiles(context, Day(2), true, "", DataPaths[fkPortfolio]);
    EXPECT_EQ(result.Stopped, run == 1
                                  ? ""
                                  : "The loaded Portfolio file c-locked has changes not saved, "
                                    "which opening it made when an update loaded it last.");
  }
}

// A Cancel in the progress box, seen while the second file is due.
class CancellingUi : public ScriptedUiPort {
 public:
  explicit CancellingUi(TCancelToken& cancel) : cancel_(cancel) {}
  void ProcessEvents() override {
    if (++calls_ == 5) cancel_.Request();
  }

 private:
  TCancelToken& cancel_;
  int calls_ = 0;
};

TEST_F(UpdatePortPricesTest, ACancelInTheFirstPassSkipsTheSecondAndStillRefreshes) {
  MakeList();
  TRunContext context;
  context.Source = 1;
  CancellingUi ui(context.Cancel);
  updater.UpdatePortfolioFiles(context, Day(1), true, "", DataPaths[fkPortfolio]);

  EXPECT_EQ(PricesIn("a-growth", nullptr), kUpdated);
  EXPECT_TRUE(ReadBytes(PathOf("b-income")) == before.at("b-income.ac7"));
  EXPECT_TRUE(StoredTotals().empty()) << "no totals pass";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_THAT(ui.messages[0].text, ::testing::EndsWith("The update was cancelled."));
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(ReloadAll);
}

// The progress boxes of a run, written into one log; Cancel is pressed
// before the check with the given number (0: never).
class LoggedProgress : public TCheckProgress {
 public:
  LoggedProgress(std::vector<std::string>& log, int& checks, int cancelAt)
      : log_(log), checks_(checks), cancelAt_(cancelAt) {}
  void SetMaximum(int steps) override { log_.push_back("of " + std::to_string(steps)); }
  void SetFileName(const std::string& text) override { log_.push_back(text); }
  void SetItemText(const std::string& text) override { log_.push_back("  " + text); }
  void StepProgress() override {}
  void SetProgress(int) override {}
  bool Cancelled() override { return ++checks_ == cancelAt_; }

 private:
  std::vector<std::string>& log_;
  int& checks_;
  int cancelAt_;
};

TEST_F(UpdatePortPricesTest, EachPassCountsItsFilesAndSecuritiesAndItsCancelStopsTheRun) {
  struct Case {
    int cancelAt;
    std::vector<std::string> log;
    std::vector<std::pair<double, double>> firstFile;
  };
  // A check before each file and before each shown security of an updated
  // file (three each): the third is the one before Bolt of the first file,
  // the fifth the one before the second file.
  const std::vector<std::string> firstFile = {
      "Update Portfolio files", "of 5", "1 of 5: a-growth.ac7", "  1 of 3", "  2 of 3", "  3 of 3"};
  const Case cases[] = {
      {3,
       {"Update Portfolio files", "of 5", "1 of 5: a-growth.ac7", "  1 of 3"},
       {{110, 100}, {200, 200}, {300, 300}, {40, 40}}},
      {5, firstFile, kUpdated},
      {0,
       {"Update Portfolio files", "of 5", "1 of 5: a-growth.ac7", "  1 of 3", "  2 of 3",
        "  3 of 3", "2 of 5: b-income.ac7", "  1 of 3", "  2 of 3", "  3 of 3",
        "3 of 5: c-locked.ac7", "4 of 5: d-old.ac7", "5 of 5: e-damaged.ac7",
        "Copy Portfolio Totals", "of 5", "1 of 5: a-growth.ac7", "2 of 5: b-income.ac7"},
       kUpdated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancelAt);
    for (const auto& [name, bytes] : before)
      WriteBytes(fs::path(DataPaths[fkPortfolio]) / name, bytes);
    MakeList();
    std::vector<std::string> log;
    int checks = 0;
    updater.Hooks.MakeProgress = [&](const std::string& caption) {
      log.push_back(caption);
      return std::make_unique<LoggedProgress>(log, checks, c.cancelAt);
    };
    const TUpdateFilesResult result = Update(true, "");
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(result.Cancelled, c.cancelAt > 0);
    // The file cancelled part way is saved as far as it went, still rolled.
    EXPECT_EQ(PricesIn("a-growth", nullptr), c.firstFile);
    EXPECT_EQ(ReadBytes(PathOf("b-income")) == before.at("b-income.ac7"), c.cancelAt > 0);
    EXPECT_EQ(StoredTotals().empty(), c.cancelAt > 0) << "no totals pass after a cancel";
  }
}

TEST_F(UpdatePortPricesTest, AModifiedLoadedPortfolioIsOfferedForSavingFirst) {
  MakeList();
  ASSERT_TRUE(GenSwitch().Files.LoadFileOfKind(fkPortfolio, PathOf("b-income").string(), false));
  GenSwitch().FileModified(fkPortfolio);

  ui_.QueueAnswer(mrCancel);
  Update(true, "");
  EXPECT_TRUE(Snapshot() == before);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Save Current Portfolio File");
  EXPECT_EQ(Current(fkPortfolio).Name, "b-income");

  const TUpdateFilesResult result = Update(true, "", true);
  EXPECT_TRUE(Snapshot() == before) << "a batch run never discards the changes";
  EXPECT_EQ(ui_.messages.size(), 1u) << "and asks nothing";
  EXPECT_FALSE(result.Stopped.empty());
}

TEST_F(UpdatePortPricesTest, TheLoadedFileIsMarkedModifiedInsteadOfSaved) {
  MakeList();
  ASSERT_TRUE(GenSwitch().Files.LoadFileOfKind(fkPortfolio, PathOf("a-growth").string(), false));
  Update(false, "a-growth.ac7");
  EXPECT_TRUE(ReadBytes(PathOf("a-growth")) == before.at("a-growth.ac7"));
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  EXPECT_DOUBLE_EQ(Portfolio().Securities.Rec(1).Price, 110);
  EXPECT_EQ(Portfolio().PriceDate, "12Jan07");
}

TEST_F(UpdatePortPricesTest, AOneFileRunLoadsUpdatesAndSavesOnlyAFileItMay) {
  // The file saved comes last, while the others are as they were.
  struct Case {
    const char* file;
    const char* summary;
    bool saved;
  };
  const Case cases[] = {
      {"c-locked.ac7", "Portfolio files updated: 0\rLocked, left unchanged: c-locked.ac7", false},
      {"d-old.ac7", "Portfolio files updated: 0\rSkipped: d-old.ac7", false},
      {"b-income.ac7", "Portfolio files updated: 1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    MakeList();
    ui_.messages.clear();
    Update(false, c.file);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.summary);
    EXPECT_EQ(Snapshot() == before, !c.saved);
    EXPECT_EQ(StoredTotals().size(), c.saved ? 1u : 0u) << "a total only for the file saved";
  }
  EXPECT_EQ(PricesIn("b-income", nullptr), kUpdated);
  EXPECT_EQ(StoredTotals().at("Total:  b-income"), 1300);
  EXPECT_FALSE(ReloadAll);
}

// The window's "Update these prices" on the loaded Portfolio.
class UpdateFromWindowTest : public UpdatePortPricesTest {
 protected:
  UpdateFromWindowTest() {
    EXPECT_TRUE(GenSwitch().Files.LoadFileOfKind(fkPortfolio, PathOf("a-growth").string(), false));
    ReloadAll = false;  // the controller's refresh after the load
    window.BuildDisplayList();
  }
  std::vector<std::pair<double, double>> Loaded() const {
    std::vector<std::pair<double, double>> prices;
    for (int n = 1; n <= Portfolio().Securities.Count(); ++n)
      prices.emplace_back(Portfolio().Securities.Rec(n).Price,
                          Portfolio().Securities.Rec(n).PreviousPrice);
    return prices;
  }

  TPortPrices window{Portfolio()};
};

TEST_F(UpdateFromWindowTest, ASourceWithoutPricesChangesNothing) {
  const std::vector<std::pair<double, double>> start = Loaded();
  struct Case {
    const char* what;
    bool entries;
    std::string date;
    int answer;
    const char* heading;
  };
  const Case cases[] = {
      {"an empty list", false, "12Jan07", mrNone, "Download List Empty"},
      {"an undated list", true, "???????", mrNone, "No Download List Date"},
      {"an earlier list declined", true, "01Jan07", mrNo, "Earlier Date"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lists.Close();
    fs::remove_all(root / "source");
    MakeList(c.entries, c.date);
    ui_.messages.clear();
    if (c.answer != mrNone) ui_.QueueAnswer(c.answer);
    UpdateWindow(window, 1, "");
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].heading, c.heading);
    EXPECT_EQ(Loaded(), start);
    EXPECT_EQ(Portfolio().PriceDate + "/" + Portfolio().PreviousPriceDate, "05Jan07/29Dec06");
  }
  ui_.messages.clear();
  UpdateWindow(window, -1, "12Jan07");
  EXPECT_EQ(Loaded(), start) << "the Companies file does not hold that date";
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "No Prices Found");
}

// With no Companies file holding prices, the latest date of the Companies
// files is none: no question compares it with the Portfolio's date, and the
// user is told at once why there is nothing to copy, by the window and by
// a run over Portfolio files alike.
TEST_F(UpdateFromWindowTest, NoCompaniesFileWithPricesIsToldAtOnceWithoutADateQuestion) {
  const std::vector<std::pair<double, double>> start = Loaded();
  // An index never built at a date: a name, but no date to price it at.
  NamesIndex().Clear();
  NamesIndex().AddRecord({"acme", "Acme", "", 150, "", 1, 0, ""});
  ui_.messages.clear();
  UpdateWindow(window, 0, "");
  EXPECT_EQ(Loaded(), start);
  EXPECT_EQ(Portfolio().PriceDate, "05Jan07");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "No Prices Found");
  EXPECT_EQ(ui_.messages[0].text.rfind("No Companies file in the Companies folder holds prices", 0),
            0u)
      << ui_.messages[0].text;

  // A typed text that is no date is not compared either.
  ui_.messages.clear();
  UpdateWindow(window, 0, "abc");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "No Prices Found");
  EXPECT_EQ(Loaded(), start);

  ui_.messages.clear();
  TRunContext context;
  const TUpdateFilesResult result =
      updater.UpdatePortfolioFilesAtDate(context, "", true, "", DataPaths[fkPortfolio]);
  EXPECT_EQ(result.Updated, 0);
  EXPECT_EQ(result.Stopped.rfind("No Companies file in the Companies folder holds prices", 0), 0u)
      << result.Stopped;
  NamesIndex().Clear();
}

// Nobody is there to ask in an unattended run: a source older than the
// Portfolio's prices is declined without a question, and nothing changes.
TEST_F(UpdateFromWindowTest, AnUnattendedRunDeclinesPricesOlderThanThePortfolios) {
  const std::vector<std::pair<double, double>> start = Loaded();
  window.Interactive = false;
  MakeList(true, "01Jan07");
  TRunContext fromList;
  fromList.Source = 1;
  updater.UpdateFromDownloadList(fromList, &window, Day(1));
  EXPECT_EQ(Loaded(), start);
  EXPECT_EQ(Portfolio().PriceDate, "05Jan07");
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(fromList.Cancel.Requested()) << "the run stops";

  TRunContext fromCompanies;
  fromCompanies.Source = -1;
  updater.UpdateFromCompanies(fromCompanies, &window, "03Jan07");
  EXPECT_EQ(Loaded(), start);
  EXPECT_EQ(Portfolio().PriceDate, "05Jan07");
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(UpdateFromWindowTest, TheLoadedCompaniesFileGivesItsPricesAtTheDate) {
  UpdateWindow(window, -1, "10Jan07");
  EXPECT_EQ(Loaded(),
            (std::vector<std::pair<double, double>>{{120, 100}, {200, 200}, {300, 300}, {45, 40}}))
      << "a security the file lacks keeps its price, rolled";
  EXPECT_EQ(Portfolio().PriceDate, "10Jan07");
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(UpdateFromWindowTest, AListRollsAndCopiesItsPrices) {
  MakeList();
  int modified = 0;
  window.Hooks.FileModified = [&](int) { ++modified; };
  UpdateWindow(window, 1, "");
  EXPECT_EQ(Loaded(), kUpdated);
  EXPECT_EQ(Portfolio().PriceDate + "/" + Portfolio().PreviousPriceDate, "12Jan07/05Jan07");
  EXPECT_DOUBLE_EQ(Portfolio().Securities.Rec(2).PERatio, 0) << "a listed 0 is copied";
  EXPECT_EQ(modified, 1);
  EXPECT_TRUE(ui_.messages.empty());

  SetCurrentLocked(fkPortfolio, true);
  UpdateWindow(window, 1, "");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Portfolio File Locked");
}

}  // namespace
}  // namespace tw::test
