/*
 * Runs the updater that writes one day's prices into Companies files, over a real folder, and
 * checks what is on disc afterwards. The prices come from data source 1's download list or from
 * the Portfolio. A test sets up one of these, starts the run through Update, and loads a file
 * again with Read or compares Snapshot with the bytes kept in before. The settings, the loaded
 * file and GenSwitch() are shared by the whole program, so the fixture sets them up and clears
 * them again. The last tests drive the same updater through a fake prices window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "base/Folders.h"
#include "base/Globals.h"
#include "companies/CompPricesModel.h"
#include "companies/CompPricesUpdaterPort.h"
#include "companies/UpdateCompPrices.h"
#include "companies/UpdateCompPricesFromPortfolio.h"
#include "controls/RunContext.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/CompaniesTextFile.h"
#include "data/DownloadList.h"
#include "data/PortfolioTestSupport.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/PortSwitchFakes.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"
#include "shell/DataDocuments.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A list dated 12Jan07 adds a third column to these, while one dated 05Jan07 writes into the
// second.
const std::vector<std::string> kUpdateDates = {"02Jan07", "05Jan07"};

// Acme, Bolt and Dull priced on both dates.
std::vector<TTestName> Names() {
  // Dull is not on the list that MakeList makes. A run from that list leaves it at 0 in a new
  // column and keeps its price in an existing one.
  return {{"Acme", "A1", {100, 105}}, {"Bolt", "B1", {200, 210}}, {"Dull", "", {40, 45}}};
}

// A folder of Companies files: two ordinary ones, a name of 14 characters,
// the two index files, a locked one and one that does not load; data
// source 1's download list and a Portfolio behind the Portfolio
// controller.
class UpdateCompPricesTest : public PortfolioTestBase {
 protected:
  UpdateCompPricesTest() {
    // Each kind of file gets a folder of its own, named by its number, so that Folder() holds
    // Companies files only.
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) {
      DataPaths[kind] = (root / std::to_string(kind)).string();
      fs::create_directories(DataPaths[kind]);
    }
    SetProgPath(root / "program");
    GenSwitch().Documents = &documents;
    GenSwitch().PortSwitch = &port;
    // A file left loaded by an earlier test would count as the current one, and a run might ask
    // about saving it.
    ForgetCurrent(fkCompanies);
    Companies().Clear();
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.Sources[1].Name = "Prices";
    MasterFiles.Sources[1].Path = (root / "source").string();
    MasterFiles.Sources[1].ListFile = "prices";
    MiscDown.UpdateByCode = false;

    for (const char* name : {"a-one", "b-two", "abcdefghijklmn", "rpi"}) Write(name, Names());
    Write("c-locked", Names(), true);
    TDatePrices table;
    FillTable(table, kUpdateDates, Names());
    // Written without PathOf, which would add the extension in small letters. Together with rpi
    // this covers index file names in both cases.
    WriteBytes(Folder() / "CPI.PR7", CompaniesTextBytes({}, false, table).Bytes);
    WriteBytes(Folder() / "d-damaged.pr7", "this is no Companies file\r\n");
    // Taken once the last file is written, as the tests compare the untouched files with it byte
    // for byte.
    before = Snapshot();
    // Does the controller's part at the end of a run: it counts the call and takes ReloadAll down
    // again.
    updater.Hooks.FileChanged = [this] {
      ++changes;
      ReloadAll = false;
    };
    updater.Hooks.PriceOfName = [this](const std::string& name) { return port.PriceOfName(name); };
  }
  // The documents and the controller are members of this fixture and are destroyed with it, so the
  // shared GenSwitch() must let go of them first.
  ~UpdateCompPricesTest() override {
    lists.Close();
    GenSwitch().Documents = nullptr;
    GenSwitch().PortSwitch = nullptr;
    ForgetCurrent(fkCompanies);
    Companies().Clear();
    CancelRequest = false;
    SetProgPath();
  }

  // A run over the Companies folder from source, as a command starts it.
  TCompFilesResult Update(int source, bool allFiles, const std::string& fileName = "",
                          bool batch = false) {
    TRunContext context;
    context.Source = source;
    context.Batch = batch;
    // The Portfolio brings its own date and prices, so only the other branch needs a download list
    // to be selected.
    if (source == TUpdateCompPrices::kFromPortfolio)
      return updater.UpdateFilesFromPortfolio(context, nullptr, Folder().string(), allFiles,
                                              fileName);
    return updater.UpdateFiles(context, Day(source), Folder().string(), allFiles, fileName);
  }
  // The day of source's list, selected as a command selects it.
  TListDay Day(int source) {
    lists.Select(source);
    return lists.Day();
  }

  static fs::path Folder() { return DataPaths[fkCompanies]; }
  static fs::path PathOf(const std::string& name) { return Folder() / (name + ".pr7"); }
  static void Write(const std::string& name, const std::vector<TTestName>& names,
                    bool locked = false, const std::vector<std::string>& dates = kUpdateDates) {
    auto table = std::make_unique<TDatePrices>();
    FillTable(*table, dates, names);
    TDataFileHeader header;
    header.Locked = locked;
    WriteBytes(PathOf(name), CompaniesTextBytes(header, false, *table).Bytes);
  }
  // Maps each file name, with its extension as on disc, to the file's bytes. Looking a name up
  // with at() throws if the file has gone, so a deleted file cannot pass as unchanged.
  static std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(Folder()))
      files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
  }
  // Data source 1's list: Acme 110, Bolt listed at 0, Cray not in the files.
  void MakeList(bool withEntries = true, const std::string& date = "12Jan07") {
    TDownloadList& list = lists.Select(1);
    list.SetFileName(1);
    auto append = [&list](const std::string& name, double price) {
      TDownloadRec record;
      record.Name = name;
      record.Price = price;
      // Appending makes the record that PutRecord then fills, addressed as the last one.
      list.AppendRecord();
      list.PutRecord(list.LastRecord(), record);
    };
    if (withEntries) {
      append("Acme", 110);
      append("Bolt", 0);
      append("Cray", 330);
    }
    list.SetListDate(date);
    lists.Reload(1);
  }
  // Every date of a file on disc and each name's closing prices there.
  struct Stored {
    std::vector<std::string> dates;
    std::map<std::string, std::vector<double>> prices;
  };
  // Loads the file into a TCompanies of its own, so that looking at a file on disc does not
  // replace the one the program has loaded. Slots and names count from 1. Prices are added in date
  // order, with 0 where a name has none, so each list is as long as dates.
  Stored Read(const std::string& name) {
    auto reread = std::make_unique<TCompanies>();
    EXPECT_TRUE(reread->Load(PathOf(name), lists).Status.ok()) << name;
    const TDatePrices& t = *reread->Prices;
    Stored stored;
    for (int s = 1; s <= t.DateCount; ++s)
      stored.dates.push_back(SerialToDateText(TDatePrices::DateOfSlotInRow(t.DateRow, s)));
    for (int n = 1; n <= t.NameCount; ++n)
      for (int s = 1; s <= t.DateCount; ++s)
        stored.prices[t.Names[n].Name].push_back(t.ValueAt(kSeriesClose, n, s));
    return stored;
  }

  // The folder is declared first and so is removed last. The documents refer to lists and the
  // controller to windows, which must therefore come before them.
  TempDir root;
  TSelectedList lists;
  TDataDocuments documents{lists};
  FakePortWindows windows;
  TPortSwitch port{GenSwitch(), Portfolio(), windows};
  TUpdateCompPrices updater{GenSwitch(), Companies()};
  std::map<std::string, std::string> before;
  // How often the updater has called FileChanged. It is expected once for a whole run, not once
  // for each file.
  int changes = 0;
};

TEST_F(UpdateCompPricesTest, AFolderRunUpdatesEveryUnlockedFileAndLeavesTheIndexFiles) {
  MakeList();
  const TCompFilesResult result = Update(1, true);

  for (const char* name : {"a-one", "abcdefghijklmn", "b-two"}) {
    SCOPED_TRACE(name);
    Stored stored = Read(name);
    EXPECT_THAT(stored.dates, ElementsAre("02Jan07", "05Jan07", "12Jan07"));
    EXPECT_THAT(stored.prices["Acme"], ElementsAre(100, 105, 110));
    EXPECT_THAT(stored.prices["Bolt"], ElementsAre(200, 210, 0)) << "a listed 0 is no price";
    EXPECT_THAT(stored.prices["Dull"], ElementsAre(40, 45, 0));
  }
  const std::map<std::string, std::string> after = Snapshot();
  // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both files; the name
  // is enough to find it.
  for (const char* name : {"rpi.pr7", "CPI.PR7", "c-locked.pr7", "d-damaged.pr7"})
    EXPECT_TRUE(after.at(name) == before.at(name)) << name;
  EXPECT_EQ(result.Updated, 3);
  EXPECT_THAT(result.Locked, ElementsAre("c-locked.pr7"));
  ASSERT_EQ(result.NotLoaded.size(), 1u);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Update Companies files");
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("Companies files updated: 3\r"));
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("Locked, left unchanged: c-locked.pr7"));
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("Not loaded: d-damaged.pr7 ("));
  // A locked file has to be loaded to learn that it is locked, so it becomes the current one. The
  // damaged file after it fails to load and does not take its place.
  EXPECT_EQ(Current(fkCompanies).Name, "c-locked") << "the last file that loaded stays loaded";
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(ReloadAll);
  EXPECT_FALSE(BatchMode);

  // Again from the same list: the same date's column is written again.
  Update(1, true);
  EXPECT_THAT(Read("a-one").dates, ElementsAre("02Jan07", "05Jan07", "12Jan07"));
}

// The source is the command's: the dialogs' chosen source is left as
// it was, while the list read stays the one the download list shows.
TEST_F(UpdateCompPricesTest, TheRunTakesItsSourceFromItsContextAndLeavesTheChosenSource) {
  MakeList();
  // Only source 1 is set up, so Acme's 110 shows that the run used the source in its context and
  // not this one.
  MasterFiles.ChosenSource = 2;
  Update(1, false, "a-one.pr7");
  EXPECT_THAT(Read("a-one").prices["Acme"], ElementsAre(100, 105, 110));
  EXPECT_EQ(MasterFiles.ChosenSource, 2);
  EXPECT_EQ(lists.Source(), 1);
}

// The files loaded and saved from one to the next are nobody's to watch,
// yet the program-wide batch flag stays as the command found it.
TEST_F(UpdateCompPricesTest, ARunIsQuietForItsFilesWithoutSettingTheBatchFlag) {
  MakeList();
  const TRecentList recent = LastFiles.CompaniesFiles;
  std::vector<bool> batchSeen;
  // The flag is sampled while the run is going on, since a check afterwards would miss one that
  // was set and put back.
  updater.Hooks.Progress = [&](const std::string&, const std::string&) {
    batchSeen.push_back(BatchMode);
  };
  Update(1, true);
  // Each() also holds for an empty list, so this first makes sure that progress was reported at
  // all.
  EXPECT_THAT(batchSeen, Not(::testing::IsEmpty()));
  EXPECT_THAT(batchSeen, ::testing::Each(false));
  EXPECT_EQ(LastFiles.CompaniesFiles, recent) << "the recent list stays as it was";
  EXPECT_FALSE(GenSwitch().Quiet());
}

TEST_F(UpdateCompPricesTest, ReadOnlyFilesAreNamedWithWhyTheyWereNotSaved) {
  MakeList();
  // Reading stays allowed, so both files load and are updated in memory, and fail only when they
  // are saved. The 14 character name is then the one file left to count as updated.
  for (const char* name : {"a-one", "b-two"})
    fs::permissions(PathOf(name), fs::perms::owner_write, fs::perm_options::remove);
  const TCompFilesResult result = Update(1, true);
  EXPECT_EQ(result.Updated, 1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_THAT(ui_.messages[0].text,
              HasSubstr("Companies files updated: 1\rCould not be saved: 2 (a-one.pr7, "
                        "b-two.pr7). The file is read only.\r"));
  const std::map<std::string, std::string> after = Snapshot();
  for (const char* name : {"a-one.pr7", "b-two.pr7"})
    EXPECT_TRUE(after.at(name) == before.at(name)) << name;
}

TEST_F(UpdateCompPricesTest, AnExistingDateIsReusedAndUnmatchedNamesKeepTheirPrices) {
  // The list bears the date of the second column, so Acme's 105 there gives way to 110 and no
  // column is added. Dull is not listed and keeps its 45.
  MakeList(true, "05Jan07");
  Update(1, false, "a-one.pr7");
  Stored stored = Read("a-one");
  EXPECT_THAT(stored.dates, ElementsAre("02Jan07", "05Jan07"));
  EXPECT_THAT(stored.prices["Acme"], ElementsAre(100, 110));
  EXPECT_THAT(stored.prices["Dull"], ElementsAre(40, 45));
  EXPECT_EQ(Current(fkCompanies).Name, "a-one");
  EXPECT_TRUE(Current(fkCompanies).Saved) << "a file loaded for the run is saved";
}

TEST_F(UpdateCompPricesTest, AFullFileDropsItsOldestDateForTheNewOne) {
  std::vector<std::string> dates;
  // Fills every slot the table has with a date. These dates must end before 12Jan07 for the new
  // one to come last.
  for (int d = 0; d < kMaxDates; ++d) dates.push_back(TDatePrices::ShiftDate("01Jan04", d));
  std::vector<TTestName> names = {{"Acme", "", std::vector<double>(kMaxDates, 50)}};
  Write("a-one", names, false, dates);
  MakeList();
  Update(1, false, "a-one.pr7");
  Stored stored = Read("a-one");
  ASSERT_EQ(stored.dates.size(), static_cast<std::size_t>(kMaxDates));
  // The first date has gone and the others have moved up one slot, so the number of dates is
  // unchanged.
  EXPECT_EQ(stored.dates.front(), dates[1]);
  EXPECT_EQ(stored.dates.back(), "12Jan07");
  EXPECT_DOUBLE_EQ(stored.prices["Acme"].back(), 110);
}

TEST_F(UpdateCompPricesTest, PortfolioPricesMatchExactNamesAndNeverStoreThePlaceholder) {
  TPortfolio& p = Portfolio();
  p.Clear();
  AddSecurity(p, "Acme", "", 120);
  AddSecurity(p, "bolt", "", 77);  // another case: no match
  AddSecurity(p, "Dull");          // never priced: 1e-6
  // The Portfolio's price date picks the column. It is one the file already has, so Acme's 105
  // there becomes 120 while the two names without a usable match keep what they had.
  p.PriceDate = "05Jan07";
  Update(TUpdateCompPrices::kFromPortfolio, false, "a-one.pr7");
  Stored stored = Read("a-one");
  EXPECT_THAT(stored.dates, ElementsAre("02Jan07", "05Jan07"));
  EXPECT_THAT(stored.prices["Acme"], ElementsAre(100, 120));
  EXPECT_THAT(stored.prices["Bolt"], ElementsAre(200, 210));
  EXPECT_THAT(stored.prices["Dull"], ElementsAre(40, 45));
  EXPECT_THAT(windows.log, ::testing::Contains(::testing::HasSubstr("101")))
      << "the Portfolio Update window opens afterwards";
}

TEST_F(UpdateCompPricesTest, APriceTooLargeForItsNameIsCountedAndNamedNotStored) {
  TPortfolio& p = Portfolio();
  p.Clear();
  AddSecurity(p, "Acme", "", 1e9);
  AddSecurity(p, "Bolt", "", 220);
  p.PriceDate = "12Jan07";
  const TCompFilesResult result = Update(TUpdateCompPrices::kFromPortfolio, false, "b-two.pr7");
  EXPECT_EQ(result.NotKept.TooLarge, 1);
  EXPECT_THAT(ui_.messages.back().text,
              HasSubstr("Prices too large to store: 1 (Acme in b-two.pr7)"));
  Stored stored = Read("b-two");
  // The new column is there because Bolt's 220 was stored. Acme has 0 in it, as a name without a
  // price does, and its earlier prices are untouched.
  EXPECT_THAT(stored.prices["Acme"], ElementsAre(100, 105, 0));
  EXPECT_THAT(stored.prices["Bolt"], ElementsAre(200, 210, 220));
}

TEST_F(UpdateCompPricesTest, APriceHalfAStepOffItsScaleIsRoundedAndCountedSoNotTooLarge) {
  TPortfolio& p = Portfolio();
  p.Clear();
  // With two decimals a step is 0.01, so both prices lie halfway between two steps and are
  // expected to go up, to 100.01 and 100.04. Such decimals are not held exactly in binary, and the
  // difference must count as rounding, not as a price that does not fit.
  AddSecurity(p, "Acme", "", 100.005);
  AddSecurity(p, "Bolt", "", 100.035);
  p.PriceDate = "12Jan07";
  const TCompFilesResult result = Update(TUpdateCompPrices::kFromPortfolio, false, "b-two.pr7");
  EXPECT_EQ(result.NotKept.TooLarge, 0);
  EXPECT_EQ(result.NotKept.Rounded, 2);
  EXPECT_THAT(ui_.messages.back().text, Not(HasSubstr("too large")));
  EXPECT_THAT(ui_.messages.back().text,
              HasSubstr("Prices rounded to fit the file: 2 (Acme in b-two.pr7 to 2 decimals, "
                        "Bolt in b-two.pr7 to 2 decimals)"));
  Stored stored = Read("b-two");
  EXPECT_DOUBLE_EQ(stored.prices["Acme"].back(), 100.01);
  EXPECT_DOUBLE_EQ(stored.prices["Bolt"].back(), 100.04);
}

TEST_F(UpdateCompPricesTest, APriceRoundedToFitItsNameIsStoredAndCounted) {
  // Acme holds 650.5, which in pence needs more than five figures: the
  // name keeps tenths, and a later price in pence loses one.
  auto table = std::make_unique<TDatePrices>();
  FillTable(*table, kUpdateDates, {{"Acme", "A1", {}}, {"Bolt", "B1", {200, 210}}});
  // The exponent and the scale belong together: 1 decimal means a scale of 10, so 650.5 is held as
  // 6505. Both are set before the price is stored.
  table->Names[1].PriceExponent = 1;
  table->Names[1].PriceScale = 10;
  double held = 650.5;
  // Slot 2 is 05Jan07. Slot 1 gets no price, which is why Acme reads 0 there at the end.
  table->SetValue(kSeriesClose, 1, held, 2);
  WriteBytes(PathOf("a-one"), CompaniesTextBytes({}, false, *table).Bytes);
  TPortfolio& p = Portfolio();
  p.Clear();
  AddSecurity(p, "Acme", "", 630.25);
  AddSecurity(p, "Bolt", "", 220.5);
  p.PriceDate = "12Jan07";
  const TCompFilesResult result = Update(TUpdateCompPrices::kFromPortfolio, false, "a-one.pr7");
  EXPECT_EQ(result.NotKept.Rounded, 1);
  EXPECT_EQ(result.NotKept.TooLarge, 0);
  EXPECT_THAT(ui_.messages.back().text,
              HasSubstr("Prices rounded to fit the file: 1 (Acme in a-one.pr7 to 1 decimal)"));
  Stored stored = Read("a-one");
  // In tenths 630.25 is 6302.5, which goes up to 6303 and reads back as 630.3. The 650.5 already
  // fits and stays, as does Bolt's 220.5, so one price is counted.
  EXPECT_THAT(stored.prices["Acme"], ElementsAre(0, 650.5, 630.3));
  EXPECT_THAT(stored.prices["Bolt"], ElementsAre(200, 210, 220.5));
}

// 700 is above the pence Acme keeps: the name goes to tenths, which
// rounds each of its prices with pence, and each is counted.
TEST_F(UpdateCompPricesTest, APriceThatMakesItsNameCoarserCountsEveryPriceItRounds) {
  const std::vector<std::string> dates = {"02Jan07", "03Jan07", "04Jan07", "05Jan07"};
  Write("a-one", {{"Acme", "A1", {55.13, 55.27, 55.3, 55.31}}}, false, dates);
  TPortfolio& p = Portfolio();
  p.Clear();
  AddSecurity(p, "Acme", "", 700);
  p.PriceDate = "12Jan07";
  const TCompFilesResult result = Update(TUpdateCompPrices::kFromPortfolio, false, "a-one.pr7");
  // 55.13 becomes 55.1, while 55.27 and 55.31 become 55.3, which makes three. 55.3 and 700 are
  // exact in tenths and are not counted.
  EXPECT_EQ(result.NotKept.Rounded, 3);
  EXPECT_THAT(ui_.messages.back().text,
              HasSubstr("Prices rounded to fit the file: 3 (Acme in a-one.pr7 to 1 decimal)"));
  EXPECT_THAT(Read("a-one").prices["Acme"], ElementsAre(55.1, 55.3, 55.3, 55.3, 700));
}

TEST_F(UpdateCompPricesTest, AListWithoutPricesOrDateStopsWithOneMessage) {
  // The first case has a good date and no entries; the other two have entries and a date that
  // cannot be read. The last of these has the right length but no such month.
  const struct {
    bool entries;
    const char* date;
    const char* text;
  } cases[] = {{false, "12Jan07", "No entries in Prices download list"},
               {true, "???????", "No date in Prices download list"},
               {true, "12Abc07", "No date in Prices download list"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The list is closed and its folder removed, so that each case starts without the entries of
    // the one before.
    lists.Close();
    fs::remove_all(root / "source");
    MakeList(c.entries, c.date);
    ui_.messages.clear();
    Update(1, true);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.text);
    EXPECT_TRUE(Snapshot() == before);
    // The list is checked before any file is loaded, so a stopped run leaves no current file
    // behind.
    EXPECT_FALSE(Current(fkCompanies).Loaded);
  }
  EXPECT_EQ(changes, 3) << "a stopped run ends through the controller too";
}

// A Cancel in the progress box, seen as the second file is due (each
// file and each of its three names lets events in).
class CancellingUi : public ScriptedUiPort {
 public:
  // Keeps a reference to the token, which must be the one in the context that the run is given.
  explicit CancellingUi(TCancelToken& cancel) : cancel_(cancel) {}
  void ProcessEvents() override {
    // The first file takes four calls, one for itself and three for its names, so the fifth comes
    // before the second file has been changed.
    if (++calls_ == 5) cancel_.Request();
  }

 private:
  TCancelToken& cancel_;
  int calls_ = 0;
};

TEST_F(UpdateCompPricesTest, ACancelStopsLaterFilesAndKeepsTheLastLoadedFile) {
  MakeList();
  TRunContext context;
  context.Source = 1;
  // Made after the fixture's own port, this one receives the messages, so the summary is looked
  // for in ui and not in ui_.
  CancellingUi ui(context.Cancel);
  // Called directly because Update makes a context of its own, whose token the test could not
  // reach.
  const TCompFilesResult result = updater.UpdateFiles(context, Day(1), Folder().string(), true, "");
  EXPECT_TRUE(result.Cancelled);
  EXPECT_THAT(Read("a-one").dates, ElementsAre("02Jan07", "05Jan07", "12Jan07"));
  const std::map<std::string, std::string> after = Snapshot();
  for (const char* name : {"abcdefghijklmn.pr7", "b-two.pr7"})
    EXPECT_TRUE(after.at(name) == before.at(name)) << name;
  EXPECT_EQ(Current(fkCompanies).Name, "a-one");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_THAT(ui.messages[0].text, ::testing::EndsWith("The update was cancelled."));
  EXPECT_EQ(changes, 1);
}

TEST_F(UpdateCompPricesTest, AModifiedLoadedFileIsOfferedForSavingOnce) {
  MakeList();
  ASSERT_TRUE(GenSwitch().Files.LoadFileOfKind(fkCompanies, PathOf("b-two").string(), false));
  // Marks the loaded file as changed, so that a run that would load other files over it has
  // something to lose.
  GenSwitch().FileModified(fkCompanies);

  ui_.QueueAnswer(mrCancel);
  Update(1, true);
  EXPECT_TRUE(Snapshot() == before);
  ASSERT_EQ(ui_.messages.size(), 1u) << "Cancel ends the run without a summary";
  EXPECT_EQ(ui_.messages[0].heading, "Save Current Companies File");
  EXPECT_EQ(Current(fkCompanies).Name, "b-two");

  // A batch run has nobody to ask, so it gives up and puts the reason in Stopped instead of
  // showing a message.
  const TCompFilesResult result = Update(1, true, "", true);
  EXPECT_TRUE(Snapshot() == before) << "a batch run never discards the changes";
  EXPECT_EQ(ui_.messages.size(), 1u) << "and asks nothing";
  EXPECT_FALSE(result.Stopped.empty());

  // The loaded file itself needs no question: it is only marked modified.
  Update(1, false, "b-two.pr7");
  EXPECT_TRUE(Snapshot() == before);
  // The second message is the run's summary; no question was asked.
  EXPECT_EQ(ui_.messages.size(), 2u);
  // The new date is in the table in memory only. The file already had unsaved changes, so saving
  // it is left to the user and the copy on disc stays as it was.
  EXPECT_EQ(Companies().Prices->DateCount, 3);
  EXPECT_FALSE(Current(fkCompanies).Saved);
}

// The prices window as the updater sees it, over the real grid model.
class FakePricesWindow : public TCompPricesUpdaterPort {
 public:
  explicit FakePricesWindow(TCompanies& companies) : model(companies) {}
  void ShowContents() override { log.push_back("ShowContents"); }
  void ReloadFromFile() override { model.Reload(true); }
  void GoToNewestDates() override { model.GoToNewestDates(); }
  void EnterHeaderDate(const std::string& text) override { model.EnterDate(text); }
  void ShowNameRow(int row) override { log.push_back("Row " + std::to_string(row)); }
  void RefillCells() override {}
  void RenewCommands() override {}
  // The switch is kept in the model, so a test that sets it there and the updater that asks here
  // see the same value.
  bool Interactive() const override { return model.Interactive; }
  void SetInteractive(bool on) override { model.Interactive = on; }

  TCompPricesModel model;
  std::vector<std::string> log;
};

TEST_F(UpdateCompPricesTest, AnUpdateThroughTheWindowEntersItsDateInTheWindowsDateColumn) {
  MakeList();
  ASSERT_TRUE(GenSwitch().Files.LoadFileOfKind(fkCompanies, PathOf("a-one").string(), false));
  FakePricesWindow window(Companies());
  window.model.Interactive = true;
  TRunContext context;
  context.Source = 1;
  EXPECT_EQ(updater.FromDownloadList(context, window, Day(1)).TooLarge, 0);
  EXPECT_THAT(window.log, ElementsAre("Row 3"));
  EXPECT_EQ(window.model.CurrentDate(), "12Jan07");
  // A reference to the loaded table, so the checks further down see later changes without fetching
  // it again.
  const TDatePrices& t = *Companies().Prices;
  EXPECT_DOUBLE_EQ(t.ValueAt(kSeriesClose, 1, t.SlotOfDate("12Jan07")), 110);

  SetCurrentLocked(fkCompanies, true);
  // A new date is needed here: 12Jan07 is already in the table and could not show whether the
  // locked file was changed.
  MakeList(true, "19Jan07");
  updater.FromDownloadList(context, window, Day(1));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Companies File Locked");
  // Slots count from 1, so 0 means that the date was never entered.
  EXPECT_EQ(t.SlotOfDate("19Jan07"), 0);

  window.model.Interactive = false;
  updater.FromDownloadList(context, window, Day(1));
  EXPECT_EQ(ui_.messages.size(), 1u) << "only an interactive window warns";
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

// "Update Companies files" of the Portfolio Update window after its dialog.
TEST_F(UpdateCompPricesTest, ThePortfolioWindowsRunAsksOnceAndCopiesThroughThePricesWindow) {
  TPortfolio& p = Portfolio();
  p.Clear();
  AddSecurity(p, "Acme", "", 120);
  p.PriceDate = "12Jan07";
  p.TotalsFile = "-";
  ASSERT_TRUE(GenSwitch().Files.LoadFileOfKind(fkCompanies, PathOf("b-two").string(), false));
  GenSwitch().FileModified(fkCompanies);
  FakePricesWindow window(Companies());
  int opened = 0;
  // The window is fetched through a function, so opened shows whether the run got as far as
  // needing it. Cancel must leave the count at 0.
  const TPortfolioToCompanies run{GenSwitch(), updater, [&]() -> TCompPricesUpdaterPort* {
                                    ++opened;
                                    return &window;
                                  }};

  TRunContext context;
  context.Source = TUpdateCompPrices::kFromPortfolio;
  ui_.QueueAnswer(mrCancel);
  // The file asked for is not the loaded b-two, which has unsaved changes, so the question comes
  // before anything is copied.
  CopyPortfolioPricesToCompanies(run, {Folder().string(), "a-one.pr7", "", false, false}, context);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Save Current Companies File");
  EXPECT_EQ(opened, 0) << "Cancel copies nothing";
  EXPECT_TRUE(Snapshot() == before);

  // No gives up the unsaved changes and lets the run go on. It then covers the whole folder, with
  // the window fetched once for all files.
  ui_.QueueAnswer(mrNo);
  CopyPortfolioPricesToCompanies(run, {Folder().string(), "", "", true, false}, context);
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(ui_.messages.size(), 3u) << "the question once, then the summary";
  EXPECT_EQ(ui_.messages[1].heading, "Save Current Companies File");
  EXPECT_THAT(ui_.messages[2].text, HasSubstr("Companies files updated: 3"));
  // b-two was loaded with changes, yet its file on disc is updated too, as No released it from its
  // unsaved state.
  EXPECT_THAT(Read("b-two").prices["Acme"], ElementsAre(100, 105, 120));
  // The updater belongs to the fixture and is used again below. If it held on to the window from
  // the run before, this log would grow.
  const std::vector<std::string> shown = window.log;
  MakeList();
  Update(1, true);
  EXPECT_EQ(window.log, shown) << "a later run goes without the window";
}

}  // namespace
}  // namespace tw::test
