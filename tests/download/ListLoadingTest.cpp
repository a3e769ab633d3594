#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "download/ConnectionItems.h"
#include "download/ListLoading.h"
#include "download/ListProgress.h"
#include "download/ListPurge.h"
#include "download/ListTestEnv.h"
#include "settings/OptDownload.h"

namespace tw {
namespace {

using test::ListEnv;

std::string PathIn(const ListEnv& env, const std::string& name) {
  return (env.folder / name).string();
}

TEST(ListLoading, AnEarlierFileAsksWhetherTheListMovesBack) {
  struct Case {
    int answer;
    std::string date;
    double price;
  };
  const Case cases[] = {
      {mrCancel, "15Mar13", 5},  // nothing changes
      {mrNo, "15Mar13", 7},      // the prices come in under the list's date
      {mrYes, "14Mar13", 7},     // the list moves back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ListEnv env;
    env.Entries({{"AAA", 5}});
    env.list().SetListDate("15Mar13");
    env.PriceFile("14032013.csv", "AAA,7\r\n");
    env.ui().QueueAnswer(c.answer);
    TListLoading(env.model, env.run).ReadPriceFile(PathIn(env, "14032013.csv"), TEarlierFile::Ask);
    ASSERT_EQ(env.Headings(), (std::vector<std::string>{"Earlier Date"}));
    EXPECT_EQ(env.list().GetListDate(), c.date);
    EXPECT_EQ(env.list().GetPrice(1), c.price);
  }
}

TEST(ListLoading, TheFirstLaterFileClearsPricesAndASecondOnlyMovesTheDate) {
  ListEnv env;
  env.Entries({{"AAA", 5}, {"BBB", 6}, {"CCC", 7}});
  env.list().SetListDate("14Mar13");
  env.PriceFile("15032013.csv", "AAA,1\r\nBBB,2\r\nZZZ,9\r\n");
  env.PriceFile("18032013.csv", "BBB,3\r\nCCC,x\r\n");
  TListLoading loading(env.model, env.run);
  env.model.ClearOnNewDate = true;
  EXPECT_TRUE(loading.ReadPriceFile(PathIn(env, "15032013.csv"), TEarlierFile::Ask).Ok());
  EXPECT_EQ(env.Prices(), (std::vector<double>{1, 2, kNoListValue}))
      << "an entry the file lacks has no price that day";
  EXPECT_EQ(env.list().GetListDate(), "15Mar13");
  EXPECT_TRUE(loading.ReadPriceFile(PathIn(env, "18032013.csv"), TEarlierFile::Ask).Ok());
  EXPECT_EQ(env.Prices(), (std::vector<double>{1, 3, kNoListValue}))
      << "a close that is no number is no price that day";
  EXPECT_EQ(env.list().GetListDate(), "18Mar13");
  EXPECT_EQ(env.Codes().size(), 3u) << "a code the list lacks is ignored";
  EXPECT_TRUE(env.ui().messages.empty());
}

// 250 entries C001 to C250, each at 1000 under 14Mar13, and the file of
// 15Mar13 that prices entry k at k.
void EntriesAndTheirNextDay(ListEnv& env) {
  std::vector<std::pair<std::string, double>> entries;
  std::string lines;
  for (int k = 1; k <= 250; ++k) {
    const std::string code = "C" + ZeroPad(k, 3);
    entries.push_back({code, 1000});
    lines += code + "," + std::to_string(k) + "\r\n";
  }
  env.Entries(entries);
  env.list().SetListDate("14Mar13");
  env.PriceFile("15032013.csv", lines);
}

// The progress display of a read, which does firstStep at the first step
// it shows.
struct FirstStepDialog : TFloatingDialog {
  std::function<void()> firstStep;
  void ShowAndRepaint() override {}
  void Hide() override {}
  bool IsActive() const override { return false; }
  void SetNameLine(const std::string& count) override {
    if (!count.empty() && firstStep) std::exchange(firstStep, nullptr)();
  }
};

// The file of 15Mar13 read into the list as "Update list" reads it, its
// progress shown in dialog.
TPriceRead ReadTheNextDay(ListEnv& env, FirstStepDialog& dialog) {
  GenSwitch().EnterNamesDlg = &dialog;
  env.model.ClearOnNewDate = true;
  TPriceRead read;
  {
    TListProgress progress(env.view, "Update prices");
    read = TListLoading(env.model, env.run)
               .ReadPriceFile(PathIn(env, "15032013.csv"), TEarlierFile::Ask, &progress);
  }
  GenSwitch().EnterNamesDlg = nullptr;
  return read;
}

// At each step of its progress a read has written the prices so far into
// the list file, so the grid shows them and a Cancel keeps them.
TEST(ListLoading, EachProgressStepFindsThePricesSoFarOnDiscAndCancelKeepsThem) {
  ListEnv env;
  EntriesAndTheirNextDay(env);
  TDownloadList reader;  // another instance on the file, as the grid's
  reader.SelectSource(1);
  std::vector<double> seen;  // entries 1, 10 and 11 at the first step
  FirstStepDialog dialog;
  dialog.firstStep = [&] {
    seen = {reader.GetPrice(1), reader.GetPrice(10), reader.GetPrice(11)};
    CancelRequest = true;
  };
  ReadTheNextDay(env, dialog);
  CancelRequest = false;
  reader.Close();
  EXPECT_EQ(seen, (std::vector<double>{1, 10, kNoListValue}));
  const std::vector<double> prices = env.Prices();
  EXPECT_EQ(std::vector<double>(prices.begin(), prices.begin() + 11),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kNoListValue}));
  EXPECT_EQ(std::count(prices.begin(), prices.end(), kNoListValue), 240);
}

// Another writer (the list's window, another run) renames an entry and
// puts a new one first while "Update list" reads a file into the list:
// each price the read writes goes onto the entry with its code as the list
// then holds it, and the name and the new entry stay.
TEST(ListLoading, APriceFileReadIntoTheListKeepsWhatAnotherWriterChangedMeanwhile) {
  ListEnv env;
  EntriesAndTheirNextDay(env);
  TDownloadList other;
  other.SelectSource(1);
  bool wrote = false;
  FirstStepDialog dialog;
  dialog.firstStep = [&] {
    other.SetName(200, "Renamed");
    wrote = other.InsertRecord(1, {.Code = "A00", .Name = "First", .Price = 5}).ok();
  };
  EXPECT_TRUE(ReadTheNextDay(env, dialog).Ok());
  other.Close();
  ASSERT_TRUE(wrote) << "the other writer wrote while the file was read";
  ASSERT_EQ(env.list().Count(), 251);
  EXPECT_EQ(env.list().CodeAt(1), "A00");
  EXPECT_EQ(env.list().GetPrice(1), 5);
  EXPECT_EQ(env.list().NameAt(201), "Renamed");
  for (int k = 1; k <= 250; ++k) EXPECT_EQ(env.list().GetPrice(k + 1), k) << k;
}

// Another run (an unattended update) gives the list the next day while
// "Update list" reads a file into it: the read writes nothing more over
// that day, stops, and says so; the list keeps the other run's date and
// prices.
TEST(ListLoading, AFileReadIntoTheListStopsWhenAnotherRunGivesTheListANewerDay) {
  ListEnv env;
  EntriesAndTheirNextDay(env);
  FirstStepDialog dialog;
  dialog.firstStep = [&] {
    TDownloadList other;
    other.SelectSource(1);
    std::vector<TDownloadRec> day = other.GetRecords(1, other.Count());
    for (TDownloadRec& entry : day) entry.Price = 500;
    TDayTaken taken;
    EXPECT_TRUE(other.TakeDay("16Mar13", day, "14Mar13", taken).ok());
  };
  const TPriceRead read = ReadTheNextDay(env, dialog);
  EXPECT_EQ(read.Outcome, TPriceRead::Result::Overtaken);
  EXPECT_NE(read.Why.find("15032013.csv"), std::string::npos) << read.Why;
  EXPECT_NE(read.Why.find("16Mar13"), std::string::npos) << read.Why;
  EXPECT_EQ(env.list().GetListDate(), "16Mar13");
  const std::vector<double> prices = env.Prices();
  EXPECT_EQ(std::count(prices.begin(), prices.end(), 500), 250);
}

// A line whose close cannot be read, running on into other characters or
// no number at all, leaves its entry without values (shown blank) for a
// day new to the list, and for the list's own day unless a file read
// before priced it.
TEST(ListLoading, ALineWithoutACloseGivesItsEntryNoValuesUnlessItHoldsTheDaysPriceAlready) {
  using Values = std::array<double, 5>;  // open, close, high, low, volume
  using Cells = std::vector<std::string>;
  constexpr double none = kNoListValue;
  const Values priced = {650, 659, 665, 640, 900};
  const struct {
    const char* what;
    const char* listDate;
    Values held;
    Values after;
    Cells shown;
  } cases[] = {
      {"a new day", "14Mar13", priced, {none, none, none, none, none}, {"", "", "", "", ""}},
      {"the list's day, priced before",
       "15Mar13",
       priced,
       priced,
       {"650", "659", "665", "640", "900"}},
      {"the list's day, not priced",
       "15Mar13",
       {},
       {none, none, none, none, none},
       {"", "", "", "", ""}},
  };
  for (const char* line : {"BRKH,650,660GRST,665,640,900", "BRKH,650,n/a,665,640,900"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(line) + ", " + c.what);
      ListEnv env(dfOCHLV);
      env.Entries({{"AAA", 5}, {"BRKH", 0}});
      const Values& v = c.held;
      env.list().PutRecord(2, {.Code = "BRKH",
                               .Name = "Name of BRKH",
                               .Price = v[1],
                               .Open = v[0],
                               .High = v[2],
                               .Low = v[3],
                               .Volume = v[4]});
      env.list().SetListDate(c.listDate);
      env.model.ClearOnNewDate = true;
      env.PriceFile("15032013.csv", "AAA,1,2,3,0.5,100\r\n" + std::string(line) + "\r\n");
      const TPriceRead read = TListLoading(env.model, env.run)
                                  .ReadPriceFile(PathIn(env, "15032013.csv"), TEarlierFile::Ask);
      EXPECT_NE(read.LeftOut.find(std::string("1 line of 15032013.csv could not be read as a "
                                              "code and prices and has been left out. It "
                                              "reads:\r      ") +
                                  line),
                std::string::npos)
          << read.LeftOut;
      TDownloadRec brkh;
      env.list().GetRecord(2, brkh);
      EXPECT_EQ((Values{brkh.Open, brkh.Price, brkh.High, brkh.Low, brkh.Volume}), c.after);
      const Cells row = env.model.RowCells(2);
      EXPECT_EQ(Cells(row.begin() + 2, row.end()), c.shown);
    }
  }
}

// An open, high or low that is no number is no value that day, shown
// blank, while the close and the rest of the line are taken and nothing
// is told; a volume that is none is 0.
TEST(ListLoading, AnOpenHighOrLowThatIsNoNumberIsNoValueThatDayAndTheCloseIsTaken) {
  using Values = std::array<double, 5>;  // open, close, high, low, volume
  using Cells = std::vector<std::string>;
  constexpr double none = kNoListValue;
  ListEnv env(dfOCHLV);
  env.Entries({{"AAA", 5}, {"BBB", 6}});
  env.list().SetListDate("14Mar13");
  env.model.ClearOnNewDate = true;
  env.PriceFile("15032013.csv", "AAA,n/a,2,,-,n/a\r\nBBB,0,7,8,6.5,100\r\n");
  const TPriceRead read = TListLoading(env.model, env.run)
                              .ReadPriceFile(PathIn(env, "15032013.csv"), TEarlierFile::Ask);
  EXPECT_TRUE(read.Ok());
  EXPECT_EQ(read.LeftOut, "");
  const Values expected[] = {{none, 2, none, none, 0}, {0, 7, 8, 6.5, 100}};
  const Cells shown[] = {{"", "2", "", "", "0"}, {"0", "7", "8", "6.5", "100"}};
  for (int n = 1; n <= 2; ++n) {
    TDownloadRec entry;
    env.list().GetRecord(n, entry);
    EXPECT_EQ((Values{entry.Open, entry.Price, entry.High, entry.Low, entry.Volume}),
              expected[n - 1])
        << entry.Code;
    const Cells row = env.model.RowCells(n);
    EXPECT_EQ(Cells(row.begin() + 2, row.end()), shown[n - 1]) << entry.Code;
  }
}

TEST(ListLoading, AFileWithoutPriceLinesChangesNothingAndSaysWhy) {
  for (const std::string& bytes : {std::string(), std::string("<html><body>Not found</body>")}) {
    ListEnv env;
    env.Entries({{"AAA", 5}});
    env.list().SetListDate("14Mar13");
    env.model.ClearOnNewDate = true;
    env.PriceFile("15032013.csv", bytes);
    const TPriceRead read = TListLoading(env.model, env.run)
                                .ReadPriceFile(PathIn(env, "15032013.csv"), TEarlierFile::Ask);
    EXPECT_EQ(read.Outcome, TPriceRead::Result::Empty);
    EXPECT_NE(read.Why.find("15032013.csv"), std::string::npos) << read.Why;
    EXPECT_EQ(env.list().GetListDate(), "14Mar13");
    EXPECT_EQ(env.Prices(), (std::vector<double>{5}));
    EXPECT_TRUE(env.model.ClearOnNewDate) << "kept for the file that brings prices";
  }
}

TEST(ListLoading, UpdateListReadsAllFilesOldestFirstAndSkipsOlderOnes) {
  ListEnv env;
  env.Entries({{"AAA", 5}, {"BBB", 6}});
  env.list().SetListDate("14Mar13");
  env.PriceFile("13032013.csv", "AAA,1\r\nBBB,1\r\n");
  env.PriceFile("12032013.csv", "AAA,1\r\nBBB,1\r\n");
  env.PriceFile("18032013.csv", "AAA,3\r\n");
  env.PriceFile("15032013.csv", "AAA,2\r\nBBB,2\r\n");
  env.list().SetSortMode('M');
  TNameDialogAnswer all;
  all.AllFiles = true;
  all.Folder = env.folder.string();
  env.dialogs.names.push_back({true, all});
  env.ui().QueueAnswer(mrNo);  // the sort question
  TListLoading(env.model, env.run).UpdateList();
  EXPECT_EQ(env.dialogs.asked.at(0).ReferenceName, "14032013");
  EXPECT_EQ(env.list().GetListDate(), "18Mar13");
  EXPECT_EQ(env.Prices(), (std::vector<double>{3, 2}));
  ASSERT_EQ(env.Headings(),
            (std::vector<std::string>{"Sort Download List", "Update Download List"}));
  EXPECT_NE(env.ui().messages[1].text.find("2 files were skipped"), std::string::npos)
      << env.ui().messages[1].text;
}

TNameDialogAnswer FileIn(const ListEnv& env, const std::string& name, bool names = true) {
  TNameDialogAnswer file;
  file.Folder = env.folder.string();
  file.FileName = name;
  file.NameFileMode = names;
  return file;
}

// A purge of a few entries asks first, saying how many, before its
// progress display opens; the list as it was becomes its backup, and the
// message after says how many went, where the backup is and how to put it
// back. Putting it back that way gives the list as it was.
TEST(ListLoading, APurgeOfAFewAsksWithTheCountUncoveredAndNamesTheBackupAfter) {
  ListEnv env;
  env.Entries({{"AAA", 1}, {"BBB", 2}, {"CCC", 3}, {"DDD", 4}, {"EEE", 5}});
  env.list().Close();
  const std::filesystem::path listFile = env.folder / "prices.ms3";
  const std::filesystem::path backup = env.folder / "prices.msx";
  const std::string before = test::ReadBytes(listFile);
  env.PriceFile("names.csv", "aaa,Able\r\nCCC,Charlie\r\nEEE,Echo\r\nZZZ,Zulu\r\n");
  for (int answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer);
    test::CoverWatch ui(env.view);
    ui.QueueAnswer(answer);
    env.dialogs.names.push_back({true, FileIn(env, "names.csv")});
    env.model.GoToRecord(1);
    const int before = env.list().Count();
    TListLoading(env.model, env.run).PurgeList();
    const int purged = before - env.list().Count();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0].heading, "Purge Download List");
    EXPECT_EQ(ui.messages[0].text,
              "The purge would delete 2 of the 5 names in the download list, with their prices: "
              "the file " +
                  (env.folder / "names.csv").string() +
                  " does not hold them.\r\rA copy of the list as it is now will be kept as " +
                  backup.string() + ".\r\rDo you want to delete them?");
    EXPECT_FALSE(ui.covered[0]) << "the progress display covers the question";
    if (answer == mrNo) {
      EXPECT_EQ(purged, 0);
      EXPECT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(env.Codes().size(), 5u);
      EXPECT_FALSE(std::filesystem::exists(backup));
      continue;
    }
    EXPECT_EQ(purged, 2);
    EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "CCC", "EEE"}));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].heading, "Purge Download List");
    EXPECT_EQ(ui.messages[1].text,
              "2 entries were deleted from the download list of Prices, with their prices: the "
              "file " +
                  (env.folder / "names.csv").string() +
                  " does not hold them.\r\rThe list as it was before is kept as " +
                  backup.string() +
                  ".\r\rTo put it back, close the download list's window and copy prices.msx "
                  "over prices.ms3 in that folder. The next purge replaces the copy.");
    EXPECT_FALSE(ui.covered[1]);
    EXPECT_NE(std::count(env.view.log.begin(), env.view.log.end(), "Disable"), 0)
        << "the purge shows its progress";
  }
  env.list().Close();
  EXPECT_EQ(test::ReadBytes(backup), before);
  std::filesystem::copy_file(backup, listFile, std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "BBB", "CCC", "DDD", "EEE"}));
}

// With "All files" every file's lacking entries go in one purge: one
// question with the count of them all, and one backup, the list as it was
// before the command.
TEST(ListLoading, APurgeOverAllFilesAsksOnceAndKeepsTheListBeforeItAsTheBackup) {
  ListEnv env;
  env.Entries({{"AAA", 1}, {"BBB", 2}, {"CCC", 3}, {"DDD", 4}, {"EEE", 5}});
  env.list().Close();
  const std::string before = test::ReadBytes(env.folder / "prices.ms3");
  env.PriceFile("one.csv", "AAA,Able\r\nBBB,Baker\r\nCCC,Charlie\r\nDDD,Dog\r\n");
  env.PriceFile("two.csv", "AAA,Able\r\nBBB,Baker\r\nCCC,Charlie\r\nEEE,Echo\r\n");
  TNameDialogAnswer all = FileIn(env, "");
  all.AllFiles = true;
  env.ui().QueueAnswer(mrYes);
  env.dialogs.names.push_back({true, all});
  env.model.GoToRecord(1);
  TListLoading(env.model, env.run).PurgeList();
  ASSERT_EQ(env.Headings(),
            (std::vector<std::string>{"Purge Download List", "Purge Download List"}));
  EXPECT_NE(env.ui().messages[0].text.find("delete 2 of the 5 names"), std::string::npos)
      << env.ui().messages[0].text;
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "BBB", "CCC"}));
  env.list().Close();
  EXPECT_EQ(test::ReadBytes(env.folder / "prices.msx"), before);
}

// A file that gives no entry, has a line that could not be read or was cut
// short inside its last line purges nothing; a purge of every entry or
// most of them asks first, saying how many, even after a question that
// told the count, and keeps the list as it was as its backup; with nobody
// to ask it is not done, while a few go without a word.
TEST(ListLoading, APurgeOfMostEntriesAsksWithTheirCountAndKeepsTheOldListAsItsBackup) {
  using Lines = std::vector<std::string>;
  const Lines all = {"AAA", "BBB", "CCC"};
  const struct {
    const char* what;
    const char* bytes;
    bool names;
    int answer;  // 0: nothing asked
    bool unattended;
    Lines left;
    std::string told;  // the first message, or the failure noted without one
    int toldCount = TListPurge::kNotTold;
  } cases[] = {
      {"a page of text", "Service temporarily unavailable. Please try again later.\r\n", true, 0,
       false, all, "holds no line of a code and a name in the layout of Prices"},
      {"a price line that could not be read", "CCC,3\r\nAAA,658GRST\r\n", false, 0, false, all,
       "1 line of "},
      {"a names file cut short", "AAA,Able\r\nBBB,Baker\r\nCC", true, 0, false, all,
       "file.csv ends inside its last line (\"CC\"), which gives a code and no name: the file was "
       "cut short.\r\rSo it cannot show which entries are old: no entry was deleted."},
      {"every entry, declined", "ZZZ,Zed\r\n", true, mrNo, false, all,
       "The purge would delete all 3 of the 3 names in the download list, with their prices: "
       "the file "},
      {"most, confirmed",
       "CCC,Charlie\r\n",
       true,
       mrYes,
       false,
       {"CCC"},
       "The purge would delete 2 of the 3 names in the download list",
       2},
      {"most, with nobody there", "CCC,Charlie\r\n", true, 0, true, all,
       "With nobody there to confirm it, no entry was deleted."},
      {"a few, with nobody there",
       "AAA,Able\r\nCCC,Charlie\r\n",
       true,
       0,
       true,
       {"AAA", "CCC"},
       ""},
      {"a few, the count told",
       "AAA,Able\r\nCCC,Charlie\r\n",
       true,
       0,
       false,
       {"AAA", "CCC"},
       "1 entry was deleted from the download list of Prices",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ListEnv env;
    env.Entries({{"AAA", 1}, {"BBB", 2}, {"CCC", 3}});
    env.list().Close();
    const std::filesystem::path listFile = env.folder / "prices.ms3";
    const std::filesystem::path backup = env.folder / "prices.msx";
    const std::string before = test::ReadBytes(listFile);
    env.PriceFile("file.csv", c.bytes);
    env.model.Unattended = c.unattended;
    if (c.answer != 0) env.ui().QueueAnswer(c.answer);
    const int purged = TListPurge(env.model, env.run)
                           .Purge(FileIn(env, "file.csv", c.names), "Purge names", c.toldCount);
    env.model.Unattended = false;
    EXPECT_EQ(env.Codes(), c.left);
    EXPECT_EQ(purged, static_cast<int>(all.size() - c.left.size()));
    const std::string told =
        env.ui().messages.empty() ? env.model.LastFailure : env.ui().messages.front().text;
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    if (c.answer != 0) {
      ASSERT_EQ(env.Headings().front(), "Purge Download List");
      EXPECT_NE(told.find("A copy of the list as it is now will be kept as " + backup.string()),
                std::string::npos)
          << told;
    }
    EXPECT_EQ(std::filesystem::exists(backup), purged > 0);
    if (purged > 0) EXPECT_EQ(test::ReadBytes(backup), before);
  }
}

TEST(ListLoading, LoadPricesFetchesOneFileTheChosenDaysOrAsksForTheConnection) {
  {
    ListEnv env;
    env.connection.missing = true;
    env.connection.complete = true;
    MiscDown.UseSecondConnection = true;
    TListLoading(env.model, env.run).LoadPrices();
    EXPECT_EQ(env.connection.log,
              (std::vector<std::string>{"AskConnectionSettings", "ShowDownloadOptions 2"}));
    EXPECT_TRUE(env.downloads.log.empty());
  }
  {
    ListEnv env;
    MasterFiles.Sources[1].DaysAvailable = 1;
    MasterFiles.Sources[1].PriceFile.FileName = "today";
    TListLoading(env.model, env.run).LoadPrices();
    EXPECT_EQ(env.downloads.log, (std::vector<std::string>{"PriceFile today.csv"}));
    EXPECT_TRUE(env.run.Cancel.Requested()) << "a file that did not arrive cancels what follows";
  }
  {
    ListEnv env;
    env.dialogs.days = {"15032013.csv", "14032013.csv"};
    env.downloads.bodies = {{"15032013.csv", "A,1"}, {"14032013.csv", "A,1"}};
    TListLoading(env.model, env.run).LoadPrices();
    EXPECT_EQ(env.downloads.log,
              (std::vector<std::string>{"PriceFiles 15032013.csv 14032013.csv"}));
    EXPECT_FALSE(env.run.Cancel.Requested());
  }
  {
    ListEnv env;
    MasterFiles.Sources[1].Method = dmZedeRada;
    TListLoading(env.model, env.run).LoadPrices();
    TListLoading(env.model, env.run).LoadNames();
    EXPECT_TRUE(env.downloads.log.empty());
  }
}

TEST(ListLoading, TheSortQuestionIsAskedOnlyOutOfCodeOrderAndWithSomeoneThere) {
  ListEnv env;
  env.Entries({{"BBB", 0}, {"AAA", 0}});
  env.list().SetSortMode('A');
  TListLoading loading(env.model, env.run);
  env.model.Unattended = true;
  loading.OfferSortByCode();
  EXPECT_TRUE(env.ui().messages.empty());
  env.model.Unattended = false;
  env.ui().QueueAnswer(mrYes);
  loading.OfferSortByCode();
  EXPECT_EQ(env.list().GetSortMode(), 'F');
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "BBB"}));
  loading.OfferSortByCode();
  EXPECT_EQ(env.ui().messages.size(), 1u);
}

TEST(ListLoading, AMissingLogIsNamed) {
  ListEnv env;
  TListLoading(env.model, env.run).ViewDownloadLog();
  ASSERT_EQ(env.Headings(), (std::vector<std::string>{"Cannot Find Log File"}));
  EXPECT_EQ(env.ui().messages[0].text, "Cannot find file " + PathIn(env, "download.log"));
}

TEST(ConnectionItems, CaptionsNameEachConnectionAndShowOnlyWhenBothAreSetUp) {
  test::SettingsEnv env;
  Connection1 = TOptInternet{};
  Connection1.NeverDial = false;
  Connection1.Server = "Home";
  Connection2 = TOptInternet{};
  Connection2.NeverDial = false;
  TConnectionItems items = ConnectionItems();
  EXPECT_EQ(items.Caption1, "1: Home");
  EXPECT_FALSE(items.Shown) << "connection 2 names no entry, never dials nor uses a proxy";
  Connection2.UseProxy = true;
  items = ConnectionItems();
  EXPECT_TRUE(items.Shown);
  EXPECT_EQ(items.Caption2, "2: Proxy server");
  EXPECT_EQ(items.Checked, 1);
  ChooseConnection(2);
  EXPECT_EQ(ConnectionItems().Checked, 2);
  EXPECT_TRUE(ActiveConnection.UseProxy);
  EXPECT_TRUE(SetupFile().DownChanged);
  SetupFile().DownChanged = false;
}

}  // namespace
}  // namespace tw
