#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>

#include "DownloadListTestSupport.h"
#include "base/FileLocks.h"
#include "base/FileOps.h"
#include "base/TextCompare.h"
#include "data/DownloadList.h"
#include "data/PriceDataList.h"
#include "services/GenSwitch.h"
#include "settings/OptDownload.h"
#include "support/AnotherRunSaves.h"
#include "support/FaultyFileOps.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

// One line per record, split at the field boundaries (code, name, the five
// values, flag) so a reader can check a dump against the record layout.
std::string HexDump(const std::string& bytes) {
  static constexpr int fields[] = {17, 25, 8, 8, 8, 8, 8, 1};
  std::string dump;
  for (size_t record = 0; record * DownloadRecordSize < bytes.size(); ++record) {
    char label[16];
    std::snprintf(label, sizeof label, "%04zu", record);
    dump += label;
    size_t at = record * DownloadRecordSize;
    for (int width : fields) {
      dump += ' ';
      for (int i = 0; i < width && at < bytes.size(); ++i, ++at) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes[at]));
        dump += hex;
      }
    }
    dump += '\n';
  }
  return dump;
}

class DownloadListTest : public test::DownloadListTestBase {};

TEST_F(DownloadListTest, SelectingASourceWithoutAListCreatesAnEmptySortedOne) {
  TDownloadList list;
  list.SelectSource(1);
  EXPECT_EQ(list.Source(), 1);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetListDate(), "???????");
  EXPECT_TRUE(list.IsSorted());
  EXPECT_EQ(list.GetSortMode(), 'F');
  EXPECT_EQ(ReadBytes(ListPath()).size(), 83u);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(DownloadListTest, AListInstalledWithTheProgramIsCopiedOnlyWhenTheSourceHasNone) {
  TDownloadList installer;
  installer.SelectSource(1);
  Append(installer, "INST", "Installed");
  installer.Close();
  fs::create_directories(temp_ / "program");
  fs::rename(ListPath(), temp_ / "program" / "prices.ms3");

  TDownloadList list;
  list.SelectSource(1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.CodeAt(1), "INST");

  list.SetCode(1, "MINE");
  list.SetFileName(1);  // the installed copy must not replace the user's list
  EXPECT_EQ(list.CodeAt(1), "MINE");
}

TEST_F(DownloadListTest, CreateInsertDeleteAndSortMatchTheGoldenDump) {
  TDownloadList list;
  list.SelectSource(1);
  list.SetListDate("05Apr13");
  const struct {
    const char* code;
    const char* name;
    double price;
  } entries[] = {
      {"VOD", "Vodafone", 1.875}, {"bp.", "BP", 450.25}, {"AV_", "Aviva", 300},
      {"TSCO", "Tesco", 0.5},     {"av^", "Avon", 2},
  };
  for (const auto& entry : entries) {
    TDownloadRec record;
    record.Code = entry.code;
    record.Name = entry.name;
    record.Price = entry.price;
    ASSERT_TRUE(list.InsertRecord(1, record).ok());
    ASSERT_TRUE(list.MoveToSortedPlace(1).ok());
  }
  list.SetVolume(list.IndexOfCode("tsco"), 12345);
  ASSERT_TRUE(list.DeleteRecord(list.IndexOfCode("BP."), "BP.").ok());
  list.SetSortMode('A');
  int current = list.IndexOfCode("VOD");
  ASSERT_TRUE(list.Sort(current).ok());
  EXPECT_EQ(list.NameAt(current), "Vodafone");
  list.Close();

  EXPECT_EQ(HexDump(ReadBytes(ListPath())),
            ReadBytes(test::FixturePath("download/create-insert-delete-sort.hex")));
}

TEST_F(DownloadListTest, BinaryAndLinearLookupsAgreeOnEveryCode) {
  TDownloadList list;
  list.SelectSource(1);
  // Codes with "_" and "^", which sort between the letters once case is
  // folded, and codes that are prefixes of others.
  const char* stems[] = {"A", "a_", "A^", "AB", "ab_c", "Z", "z^", "M", "m1", "_X", "^Y", "9"};
  for (int round = 0; round < 25; ++round)
    for (const char* stem : stems) Append(list, stem + std::to_string(round * 7 % 25), stem);
  int current = 0;
  ASSERT_TRUE(list.Sort(current).ok());
  ASSERT_TRUE(list.IsSorted());

  std::vector<std::pair<std::string, int>> binary;
  for (int n = 1; n <= list.Count(); ++n) {
    const std::string code = list.CodeAt(n);
    binary.emplace_back(code, list.IndexOfCode(FoldCaseText(code)));
  }
  list.SetSorted(false);
  for (const auto& [code, found] : binary) EXPECT_EQ(list.IndexOfCode(code), found) << code;

  list.SetSorted(true);
  EXPECT_EQ(list.IndexOfCode(list.CodeAt(list.Count())), list.Count());
  EXPECT_EQ(list.IndexOfCode("zzzz"), -1);
  int place = 0;
  EXPECT_FALSE(list.FindByCode("zzzz", place));
  EXPECT_EQ(place, list.Count() + 1);
  for (const char* none : {"", "-"}) EXPECT_EQ(list.IndexOfCode(none), -1);
}

// A list made from a file in fixed columns keeps the blanks that fill its
// code column; a file holds the code alone. Sorted or not, each look-up
// by code finds the entry, and the code it gives is the code alone.
TEST_F(DownloadListTest, CodesFilledOutByAFixedColumnMatchTheCodeAlone) {
  TDownloadList list;
  list.SelectSource(1);
  Append(list, "T3H32  ", "T3H32  ", 110.25);
  Append(list, "BRKH   ", "BRKH   ", 660.5);
  Append(list, "BRK    ", "BRK    ", 12);
  Append(list, "  GRST ", "  GRST ", 81.5);
  for (bool sorted : {false, true}) {
    SCOPED_TRACE(sorted ? "sorted by code" : "in file order");
    int current = 0;
    if (sorted) ASSERT_TRUE(list.Sort(current).ok());
    list.SetSorted(sorted);
    EXPECT_EQ(list.CodeAt(list.IndexOfCode("BRKH")), "BRKH   ") << "kept as read";
    EXPECT_EQ(list.NameOfCode("grst"), "  GRST ");
    EXPECT_EQ(list.CodeOfName("BRKH   "), "BRKH");
    EXPECT_GT(list.FindRecord({.Code = "T3H32"}), 0);
    EXPECT_EQ(list.IndexOfCode("   "), -1);
    TPriceDataList prices;
    MiscDown.UpdateByCode = true;
    list.LoadPriceDataList(prices);
    EXPECT_DOUBLE_EQ(prices.PriceOfCode("BRKH"), 660.5);
    EXPECT_DOUBLE_EQ(prices.PriceOfCodeOrName("Brookfield", " GRST"), 81.5);
    EXPECT_EQ(prices.CodeOfName("BRK    "), "BRK");
    MiscDown.UpdateByCode = false;
  }
}

TEST_F(DownloadListTest, InsertingAtTheFrontMovesEveryEntryAcrossBlockBoundaries) {
  TDownloadList list;
  list.SelectSource(1);
  for (int n = 1; n <= 450; ++n) Append(list, "C" + std::to_string(n), "N");
  ASSERT_TRUE(list.InsertRecord(1).ok());
  TDownloadRec first;
  first.Code = "NEW";
  list.PutRecord(1, first);
  ASSERT_EQ(list.Count(), 451);
  EXPECT_EQ(list.CodeAt(1), "NEW");
  for (int n = 1; n <= 450; ++n) ASSERT_EQ(list.CodeAt(n + 1), "C" + std::to_string(n));
}

TEST_F(DownloadListTest, DeletingLeavesOneRecordPerEntryPlusTheHeader) {
  TDownloadList list;
  list.SelectSource(1);
  for (int n = 1; n <= 10; ++n) Append(list, "C" + std::to_string(n), "N");
  ASSERT_TRUE(list.DeleteRecord(5, "C5").ok());
  EXPECT_EQ(list.Count(), 9);
  EXPECT_EQ(list.CurrentRecord(), -1);
  EXPECT_EQ(ReadBytes(ListPath()).size(), 10u * 83);
  EXPECT_EQ(list.CodeAt(4), "C4");
  EXPECT_EQ(list.CodeAt(5), "C6");
  EXPECT_EQ(list.CodeAt(9), "C10");
  // An entry seen at 5 that has moved since goes from where it is.
  ASSERT_TRUE(list.DeleteRecord(5, "c10").ok());
  EXPECT_EQ(list.CodeAt(5), "C6");
  EXPECT_EQ(list.CodeAt(8), "C9");
  EXPECT_EQ(list.DeleteRecord(0, list.GetListDate()).code(), StatusCode::Refused)
      << "the header stays";
  EXPECT_EQ(list.DeleteRecord(5, "C10").code(), StatusCode::Refused) << "gone already";
  EXPECT_EQ(list.Count(), 8);
}

TEST_F(DownloadListTest, TheListNeverGrowsPastItsCapacity) {
  TDownloadList list;
  list.SelectSource(1);
  list.Close();
  // A full list written directly: header plus 6,000 entries.
  std::string bytes = ReadBytes(ListPath());
  bytes.resize(83u * 6001, '\0');
  WriteBytes(ListPath(), bytes);
  EXPECT_EQ(list.InsertRecord(1).code(), StatusCode::Refused);
  list.AppendRecord();
  EXPECT_EQ(list.Count(), 6000);
  EXPECT_EQ(ReadBytes(ListPath()).size(), 83u * 6001);
}

TEST_F(DownloadListTest, MoveToSortedPlaceKeepsTheListInItsOrder) {
  TDownloadList list;
  list.SelectSource(1);
  list.SetSortMode('A');
  for (const char* name : {"Beta", "Delta", "Gamma"}) Append(list, name, name);
  struct Case {
    const char* name;
    int from;
    int to;
  };
  // Each entry written over entry `from` moves to `to`.
  for (const Case& c : {Case{"Zulu", 1, 3}, Case{"alpha", 3, 1}, Case{"Echo", 1, 2}}) {
    TDownloadRec record;
    record.Name = c.name;
    list.PutRecord(c.from, record);
    ASSERT_TRUE(list.MoveToSortedPlace(c.from).ok());
    EXPECT_EQ(list.NameAt(c.to), c.name);
    for (int n = 1; n < list.Count(); ++n)
      EXPECT_LT(CompareText(list.NameAt(n), list.NameAt(n + 1)), 0) << c.name;
  }
  list.SetSortMode('M');
  TDownloadRec last;
  last.Name = "Zulu";
  list.PutRecord(1, last);
  ASSERT_TRUE(list.MoveToSortedPlace(1).ok());  // manual lists stay as they are
  EXPECT_EQ(list.NameAt(1), "Zulu");
}

TEST_F(DownloadListTest, FindCodePrefixPrefersTheExactCodeThenWrapsRound) {
  TDownloadList list;
  list.SelectSource(1);
  list.SetSortMode('M');
  for (const char* code : {"BAT", "BARC", "XX", "BAB", "YY", "BA"}) Append(list, code, code);
  struct Case {
    const char* text;
    int start;
    int found;
  };
  for (const Case& c : {Case{"ba", 3, 6}, Case{"bar", 3, 2}, Case{"BA", 1, 6}, Case{"b", 5, 6},
                        Case{"b", 3, 4}, Case{"Q", 2, -1}}) {
    int n = c.start;
    EXPECT_EQ(list.FindCodePrefix(c.text, n), c.found > 0) << c.text;
    EXPECT_EQ(n, c.found) << c.text << " from " << c.start;
  }
}

TEST_F(DownloadListTest, FindRecordSearchesRoundFromTheCurrentRecord) {
  TDownloadList list;
  list.SelectSource(1);
  for (const char* code : {"AAA", "BBB", "AAA"}) Append(list, code, code);
  TDownloadRec wanted;
  wanted.Code = "aaa";
  list.ReadRecord(2);
  EXPECT_EQ(list.FindRecord(wanted), 3);
  list.ReadRecord(1);
  EXPECT_EQ(list.FindRecord(wanted), 1);
  wanted.Code = "CCC";
  EXPECT_EQ(list.FindRecord(wanted), -1);
  EXPECT_EQ(list.CurrentRecord(), -1);
}

class RecordingGauge : public TDownloadListSortGauge {
 public:
  void Show() override { shown = true; }
  void Hide() override { hidden = true; }
  void SetFileLabel(std::string_view text) override { file = text; }
  void SetOrderLabel(std::string_view text) override { order = text; }
  void SetPercent(int value) override {
    EXPECT_TRUE(value >= 0 && value <= 100) << value;
    percent = std::max(percent, value);
  }
  bool shown = false;
  bool hidden = false;
  std::string file;
  std::string order;
  int percent = -1;
};

TEST_F(DownloadListTest, SortReportsProgressAndFollowsTheCurrentEntry) {
  TDownloadList list;
  list.SelectSource(1);
  list.SetSortMode('A');
  list.SetSorted(false);
  for (int n = 40; n >= 1; --n)
    Append(list, "C" + std::to_string(n), "Name " + std::to_string(100 + n));
  int current = 3;  // "Name 138"
  RecordingGauge gauge;
  ASSERT_TRUE(list.Sort(current, &gauge).ok());
  EXPECT_EQ(list.NameAt(current), "Name 138");
  EXPECT_EQ(current, 38);
  EXPECT_TRUE(list.IsSorted());
  EXPECT_TRUE(gauge.shown && gauge.hidden);
  EXPECT_EQ(gauge.file, "Prices download list");
  EXPECT_EQ(gauge.order, "Name");
  EXPECT_EQ(gauge.percent, 100);  // set first for the whole list
  // A manual list is never reordered.
  list.SetSortMode('M');
  ASSERT_TRUE(list.ExchangeRecords(current, 1).ok());
  EXPECT_EQ(current, 1);
  ASSERT_TRUE(list.Sort(current).ok());
  EXPECT_EQ(list.NameAt(1), "Name 138");
}

TEST_F(DownloadListTest, MovesAndExchangesKeepTheWholeRecordWithItsFlagByte) {
  TDownloadList list;
  list.SelectSource(1);
  TDownloadRec flagged;
  flagged.Code = "FLAG";
  flagged.Flag = 7;
  flagged.High = 9.5;
  list.AppendRecord();
  list.PutRecord(1, flagged);
  Append(list, "OTHER", "x");
  int n = 1;
  ASSERT_TRUE(list.ExchangeRecords(n, 2).ok());
  ASSERT_TRUE(list.InsertRecord(1).ok());
  TDownloadRec moved;
  list.GetRecord(3, moved);
  EXPECT_EQ(moved.Code, "FLAG");
  EXPECT_EQ(moved.Flag, 7);
  EXPECT_DOUBLE_EQ(moved.High, 9.5);
  list.SetName(3, std::string(30, 'n'));
  list.SetCode(3, std::string(20, 'c'));
  EXPECT_EQ(list.NameAt(3), std::string(24, 'n'));
  EXPECT_EQ(list.CodeAt(3), std::string(16, 'c'));
  list.GetRecord(3, moved);
  EXPECT_EQ(moved.Flag, 7);
}

TEST_F(DownloadListTest, LoadPriceDataListTakesEveryEntryAndSortsByTheMatchingKey) {
  TDownloadList list;
  list.SelectSource(1);
  Append(list, "ZZ", "Alpha", 1.5);
  Append(list, "AA", "Zeta", 2.5);
  for (bool byCode : {false, true}) {
    MiscDown.UpdateByCode = byCode;
    TPriceDataList prices;
    list.LoadPriceDataList(prices);
    EXPECT_FALSE(list.IsOpen());
    ASSERT_EQ(prices.Count(), 2);
    EXPECT_EQ(prices.CodeAt(0), byCode ? "AA" : "ZZ");
    EXPECT_TRUE(prices.IsSortedBy(byCode ? pdsCode : pdsName));
    EXPECT_EQ(prices.FileAt(0), "");
    EXPECT_EQ(prices.KindAt(0), 0);
    EXPECT_DOUBLE_EQ(prices.PriceOfCodeOrName("Alpha", "ZZ"), 1.5);
  }
  MiscDown.UpdateByCode = false;
}

TEST_F(DownloadListTest, RunsOfEntriesAreReadOnlyWithinTheList) {
  TDownloadList list;
  list.SelectSource(1);
  for (const char* code : {"AA", "BB", "CC"}) Append(list, code, std::string("Name ") + code);
  struct Range {
    int first, last;
    std::vector<std::string> codes;
  } ranges[] = {{1, 3, {"AA", "BB", "CC"}}, {2, 2, {"BB"}}, {0, 1, {}}, {2, 1, {}}, {3, 4, {}}};
  for (const Range& r : ranges) {
    std::vector<std::string> codes;
    for (const TDownloadRec& record : list.GetRecords(r.first, r.last))
      codes.push_back(record.Code);
    EXPECT_EQ(codes, r.codes) << r.first << ".." << r.last;
  }
}

TEST_F(DownloadListTest, TwoInstancesOnOneFileSeeEachOthersEntries) {
  TDownloadList window;
  window.SelectSource(1);
  TDownloadList& program = lists_.Select(1);
  Append(window, "NEW", "New entry");
  EXPECT_EQ(program.Count(), 1);
  EXPECT_EQ(program.IndexOfCode("new"), 1);
  ASSERT_TRUE(window.DeleteRecord(1, "NEW").ok());
  EXPECT_EQ(program.IndexOfCode("new"), -1);
  program.Close();
}

// Another run of the program (an unattended update, say) has the list
// take a day after the program's list loaded its prices: an update's day
// holds the prices of the date it carries.
TEST_F(DownloadListTest, TheProgramsDayCarriesThePricesOfItsDateWhoeverWroteThem) {
  TDownloadList other;
  other.SelectSource(1);
  Append(other, "ACM", "Acme", 110);
  other.SetListDate("16Dec26");
  other.Close();
  lists_.Select(1);
  ASSERT_DOUBLE_EQ(lists_.Prices().PriceOfCode("ACM"), 110);

  const TDownloadRec next = {.Code = "ACM", .Name = "Acme", .Price = 120};
  TDayTaken taken;
  ASSERT_TRUE(other.TakeDay("17Dec26", std::span(&next, 1), "16Dec26", taken).ok());
  other.Close();
  lists_.Select(1);
  const TListDay day = lists_.Day();
  EXPECT_EQ(day.Date, "17Dec26");
  EXPECT_DOUBLE_EQ(day.Prices->PriceOfCode("ACM"), 120);
  EXPECT_DOUBLE_EQ(lists_.Prices().PriceOfCode("ACM"), 120) << "and the look-ups with them";
}

// A run takes a day into a list it found at 15Dec26 while another run
// writes the list, just before this one's write goes in place: a list the
// other moved on past the day keeps that run's date and prices; any other
// date gives way to the day.
TEST_F(DownloadListTest, ADayNeverReplacesALaterOneAnotherRunGaveTheList) {
  struct Case {
    const char* what;
    const char* found;   // the list's date as this run found it
    const char* theirs;  // the date the other run writes; empty: none
    const char* kept;
    const char* date;  // the list's date after
    double price;      // ACM's
  };
  const Case cases[] = {
      {"moved on past the day", "15Dec26", "18Dec26", "18Dec26", "18Dec26", 180},
      {"moved on to the day itself", "15Dec26", "16Dec26", "", "16Dec26", 160},
      {"moved to an older day", "15Dec26", "14Dec26", "", "16Dec26", 160},
      {"found later by this run itself", "18Dec26", "", "", "16Dec26", 160},
      {"never dated", "???????", "", "", "16Dec26", 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(ListPath());
    TDownloadList list;
    list.SelectSource(1);
    Append(list, "ACM", "Acme", 150);
    list.SetListDate(c.found);
    const auto takeTheirs = [&c] {
      if (*c.theirs == '\0') return;
      TDownloadList other;
      other.SelectSource(1);
      const TDownloadRec theirs = {.Code = "ACM", .Name = "Acme", .Price = 180};
      TDayTaken ignored;
      EXPECT_TRUE(
          other.TakeDay(c.theirs, std::span(&theirs, 1), other.GetListDate(), ignored).ok());
    };
    test::AnotherRunWrites ops(ListPath(), takeTheirs);
    TDayTaken taken{.Kept = "not told"};
    {
      ScopedFileOps scoped(ops);
      const TDownloadRec day = {.Code = "ACM", .Name = "Acme", .Price = 160};
      EXPECT_TRUE(list.TakeDay("16Dec26", std::span(&day, 1), c.found, taken).ok());
    }
    EXPECT_EQ(taken.Kept, c.kept);
    EXPECT_EQ(list.GetListDate(), c.date);
    EXPECT_DOUBLE_EQ(list.GetPrice(1), c.price);
    list.Close();
  }
}

// A run reading a file into the list entry by entry ("Update list") moves
// the list's date and writes the day's values only while the list is
// still at the date it found, then gave it: once another run has given the
// list another day, that day's date and prices stay.
TEST_F(DownloadListTest, AnUpdateInPlaceWritesNothingOverADayAnotherRunGaveTheList) {
  TDownloadList run;
  run.SelectSource(1);
  Append(run, "ACM", "Acme", 150);
  run.SetListDate("14Dec26");
  TDownloadList other;
  other.SelectSource(1);
  const TDownloadRec theirs = {.Code = "ACM", .Name = "Acme", .Price = 170};
  TDayTaken taken;
  ASSERT_TRUE(other.TakeDay("16Dec26", std::span(&theirs, 1), "14Dec26", taken).ok());
  other.Close();

  EXPECT_EQ(run.MoveListDate("14Dec26", "15Dec26").code(), StatusCode::ChangedOnDisc);
  const TDownloadRec day = {.Code = "ACM", .Name = "Acme", .Price = 160};
  const int first[] = {0};
  EXPECT_EQ(run.PutDayValues("15Dec26", std::span(&day, 1), first).code(),
            StatusCode::ChangedOnDisc);
  EXPECT_EQ(run.GetListDate(), "16Dec26");
  EXPECT_DOUBLE_EQ(run.GetPrice(1), 170);

  ASSERT_TRUE(run.MoveListDate("16Dec26", "17Dec26").ok()) << "the date it holds moves";
  ASSERT_TRUE(run.PutDayValues("17Dec26", std::span(&day, 1), first).ok());
  EXPECT_EQ(run.GetListDate(), "17Dec26");
  EXPECT_DOUBLE_EQ(run.GetPrice(1), 160);
  run.Close();
}

// The window, or another run, changes the list while a run reads a day
// into the entries it found, minutes long: before the day goes in, or just
// as its first write goes in (which then reads the list again). The day
// writes only its values, onto the entries as the list holds them, by
// code: a name, an edit, an entry added, moved or taken out meanwhile all
// stay, and no entry takes another's price. The same when the day goes in
// entry by entry, as "Update list" writes its progress.
TEST_F(DownloadListTest, ADayReadWhileAnotherWriterChangedTheListKeepsTheirChanges) {
  using Texts = std::vector<std::string>;
  const struct {
    const char* what;
    std::function<void(TDownloadList&)> change;
    Texts codes;
    Texts names;
    std::vector<double> prices;  // the day's: AAA 10, BBB 20, CCC 30
  } cases[] = {
      {"nothing", [](TDownloadList&) {}, {"AAA", "BBB", "CCC"}, {"Ay", "Bee", "See"}, {10, 20, 30}},
      {"a name",
       [](TDownloadList& window) { window.SetName(2, "Bee Renamed"); },
       {"AAA", "BBB", "CCC"},
       {"Ay", "Bee Renamed", "See"},
       {10, 20, 30}},
      {"the entry dialog's name",
       [](TDownloadList& window) {
         const TDownloadRec shown = {.Code = "BBB", .Name = "Bee", .Price = 2};
         TDownloadRec typed = shown;
         typed.Name = "Bee plc";
         ASSERT_EQ(window.WriteEdit(2, {shown, "14Dec26", typed}).Outcome,
                   TListEntryWrite::Result::Stored);
       },
       {"AAA", "BBB", "CCC"},
       {"Ay", "Bee plc", "See"},
       {10, 20, 30}},
      {"an entry put first",
       [](TDownloadList& window) {
         ASSERT_TRUE(window.InsertRecord(1, {.Code = "A00", .Name = "First", .Price = 5}).ok());
       },
       {"A00", "AAA", "BBB", "CCC"},
       {"First", "Ay", "Bee", "See"},
       {5, 10, 20, 30}},
      {"an entry taken out",
       [](TDownloadList& window) { ASSERT_TRUE(window.DeleteRecord(2, "BBB").ok()); },
       {"AAA", "CCC"},
       {"Ay", "See"},
       {10, 30}},
      {"two entries swapped",
       [](TDownloadList& window) {
         int n = 1;
         ASSERT_TRUE(window.ExchangeRecords(n, 3).ok());
       },
       {"CCC", "BBB", "AAA"},
       {"See", "Bee", "Ay"},
       {30, 20, 10}},
  };
  enum class When { BeforeTheDay, AsTheDayIsWritten, EntryByEntry };
  const std::pair<When, const char*> whens[] = {{When::BeforeTheDay, "before the day"},
                                                {When::AsTheDayIsWritten, "as it is written"},
                                                {When::EntryByEntry, "entry by entry"}};
  for (const auto& c : cases)
    for (const auto& [when, whenText] : whens) {
      SCOPED_TRACE(std::string(c.what) + ", " + whenText);
      fs::remove(ListPath());
      TDownloadList run;
      run.SelectSource(1);
      Append(run, "AAA", "Ay", 1);
      Append(run, "BBB", "Bee", 2);
      Append(run, "CCC", "See", 3);
      run.SetListDate("14Dec26");
      std::vector<TDownloadRec> day = run.GetRecords(1, run.Count());
      for (std::size_t k = 0; k < day.size(); ++k) day[k].Price = 10.0 * (k + 1);
      TDownloadList window;
      window.SelectSource(1);
      const auto change = [&] { c.change(window); };
      TDayTaken taken;
      if (when == When::EntryByEntry) {
        change();
        const int all[] = {0, 1, 2};
        ASSERT_TRUE(run.PutDayValues("14Dec26", day, all).ok());
      } else if (when == When::BeforeTheDay) {
        change();
        ASSERT_TRUE(run.TakeDay("16Dec26", day, "14Dec26", taken).ok());
      } else {
        test::AnotherRunWrites ops(ListPath(), change);
        ScopedFileOps scoped(ops);
        ASSERT_TRUE(run.TakeDay("16Dec26", day, "14Dec26", taken).ok());
        ASSERT_TRUE(ops.Written());
      }
      window.Close();
      Texts codes, names;
      std::vector<double> prices;
      for (const TDownloadRec& entry : run.GetRecords(1, run.Count())) {
        codes.push_back(entry.Code);
        names.push_back(entry.Name);
        prices.push_back(entry.Price);
      }
      EXPECT_EQ(codes, c.codes);
      EXPECT_EQ(names, c.names);
      EXPECT_EQ(prices, c.prices);
      EXPECT_EQ(run.GetListDate(), when == When::EntryByEntry ? "14Dec26" : "16Dec26");
      EXPECT_EQ(taken.AsRead, when != When::EntryByEntry && std::string(c.what) == "nothing")
          << "the day's entries are the list's";
      run.Close();
    }
}

TEST_F(DownloadListTest, AListThatCannotBeOpenedSaysSoAndDoesNothing) {
  // A folder where the list file should be.
  fs::create_directories(ListPath());
  TDownloadList list;
  list.SelectSource(1);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Cannot Open List");
  EXPECT_EQ(ui_.messages[0].text,
            "Cannot open download list [" + ListPath() + "]: it is a folder, not a file");
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CodeAt(1), "");
  EXPECT_EQ(list.IndexOfCode("X"), -1);
  EXPECT_FALSE(list.InsertRecord(1).ok());
  EXPECT_FALSE(list.IsOpen());
  EXPECT_EQ(ui_.messages.size(), 1u);
  TDownloadList unselected;
  EXPECT_FALSE(unselected.Open());
  EXPECT_EQ(unselected.Count(), 0);
}

TEST_F(DownloadListTest, TheBusyLampFollowsTheOpenFileAndIdleWorkNeverAsks) {
  std::vector<bool> lamp;
  GenSwitch().OnBusy = [&lamp](bool busy) { lamp.push_back(busy); };
  lists_.Select(1);  // opens, loads the price list and closes again
  EXPECT_EQ(lamp, (std::vector<bool>{true, false}));
  lists_.Close();
  EXPECT_EQ(lamp.size(), 2u);

  fs::remove(ListPath());
  fs::create_directories(ListPath());
  GenSwitch().InIdle = true;
  TDownloadList idle;
  idle.SelectSource(1);
  EXPECT_EQ(idle.CodeAt(1), "");
  GenSwitch().InIdle = false;
  GenSwitch().OnBusy = nullptr;
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(lamp.size(), 2u);
}

TEST_F(DownloadListTest, DamagedListsOpenWithoutReadingPastTheirRecords) {
  TDownloadList list;
  list.SelectSource(1);
  for (int n = 1; n <= 4; ++n) Append(list, "C" + std::to_string(n), "Name", n);
  list.Close();
  const std::string whole = ReadBytes(ListPath());

  // Every truncation: a partial last record is ignored.
  for (size_t size = 0; size <= whole.size(); ++size) {
    WriteBytes(ListPath(), whole.substr(0, size));
    list.Close();
    const int expected = size < 83 ? 0 : static_cast<int>(size / 83) - 1;
    ASSERT_EQ(list.Count(), expected) << size;
    int current = 1;
    EXPECT_TRUE(list.Sort(current).ok()) << size;
    list.IndexOfCode("C2");
  }
  // Length bytes beyond their fields and a sort mode that is no mode.
  std::string damaged = whole;
  for (size_t record = 0; record < 5; ++record) {
    damaged[record * 83] = '\xff';
    damaged[record * 83 + 17] = '\xff';
  }
  WriteBytes(ListPath(), damaged);
  list.Close();
  EXPECT_EQ(list.GetListDate().size(), 7u);
  EXPECT_EQ(list.GetSortMode(), 'M');
  EXPECT_EQ(list.CodeAt(1).size(), 16u);
  EXPECT_EQ(list.NameAt(1).size(), 24u);
}

// A list of a dozen entries, C001 to C012 sorted by code (the last one
// renamed when asked), written straight to its file so that a test can
// set it up again quickly for every failing call.
class DownloadListFaultTest : public test::DownloadListTestBase {
 protected:
  static constexpr int kEntries = 12;

  static std::string Code(int n) {
    char code[8];
    std::snprintf(code, sizeof code, "C%03d", n);
    return code;
  }

  void WriteList(const std::string& lastCode) {
    TDownloadRec header;
    header.Code = "01Jan24";
    header.Name = "F";
    header.Price = 1;
    const TDownloadRecordBytes encoded = EncodeDownloadRecord(header);
    std::string bytes(encoded.begin(), encoded.end());
    for (int n = 1; n <= kEntries; ++n) {
      TDownloadRec record;
      record.Code = n == kEntries ? lastCode : Code(n);
      record.Name = "Name " + record.Code;
      record.Flag = static_cast<std::uint8_t>(n);
      const TDownloadRecordBytes entry = EncodeDownloadRecord(record);
      bytes.append(entry.begin(), entry.end());
    }
    fs::create_directories(fs::path(ListPath()).parent_path());
    WriteBytes(ListPath(), bytes);
  }
};

// Every operation that reorders the entries, with each of its calls of the
// file failing in turn, and then with the program stopped at each: a
// failure is returned and leaves the list's bytes as they were (a size
// check that fails truncates nothing); a stop leaves the old list or the
// new one whole, so every entry is there exactly once.
TEST_F(DownloadListFaultTest, AReorderingFailedOrStoppedAtAnyCallKeepsEveryEntryExactlyOnce) {
  struct Operation {
    const char* name;
    std::function<TStatus(TDownloadList&)> run;
    std::string lastCode;
  };
  const std::string last = Code(kEntries);
  const Operation operations[] = {
      {"insert at the front", [](TDownloadList& list) { return list.InsertRecord(1); }, last},
      {"insert after the last", [](TDownloadList& list) { return list.InsertRecord(kEntries + 1); },
       last},
      {"delete the first", [](TDownloadList& list) { return list.DeleteRecord(1, Code(1)); }, last},
      {"delete the last",
       [&last](TDownloadList& list) { return list.DeleteRecord(kEntries, last); }, last},
      {"exchange",
       [](TDownloadList& list) {
         int n = 2;
         return list.ExchangeRecords(n, kEntries - 1);
       },
       last},
      {"move the last to its sorted place",
       [](TDownloadList& list) { return list.MoveToSortedPlace(kEntries); }, "A000"},
      {"sort",
       [](TDownloadList& list) {
         int current = kEntries;
         return list.Sort(current);
       },
       "A000"},
  };
  for (const Operation& op : operations) {
    WriteList(op.lastCode);
    const std::string before = ReadBytes(ListPath());
    std::vector<std::string> calls;
    {
      test::FaultyFileOps probe;
      ScopedFileOps scope(probe);
      TDownloadList list;
      list.SelectSource(1);
      ASSERT_TRUE(op.run(list).ok()) << op.name;
      calls = probe.calls;
    }
    const std::string after = ReadBytes(ListPath());
    ASSERT_NE(after, before) << op.name;
    for (int call = 0; call < static_cast<int>(calls.size()); ++call) {
      for (const bool stopped : {false, true}) {
        WriteList(op.lastCode);
        TStatus status;
        {
          test::FaultyFileOps ops;
          ops.failFrom = call;
          ops.failCount = stopped ? -1 : 1;
          ScopedFileOps scope(ops);
          TDownloadList list;
          list.SelectSource(1);
          status = op.run(list);
        }
        const std::string now = ReadBytes(ListPath());
        const std::string where = std::string(op.name) + (stopped ? ", stopped" : ", failing") +
                                  " at call " + std::to_string(call) + " (" + calls[call] + ")";
        if (stopped) {
          EXPECT_TRUE(now == before || now == after) << where;
        } else if (status.ok()) {
          EXPECT_EQ(now, after) << where;
        } else {
          EXPECT_EQ(now, before) << where;
          EXPECT_FALSE(status.Text().empty()) << where;
        }
      }
    }
  }
}

// A reordering stopped part-way leaves its new list beside the list; the
// next run removes it when it binds the list, and nothing else.
TEST_F(DownloadListFaultTest, BindingTheListRemovesWhatAStoppedReorderingLeft) {
  WriteList(Code(kEntries));
  const fs::path folder = fs::path(ListPath()).parent_path();
  for (const char* name : {".tw6-prices.ms3.k3x9q0ab.tmp", "prices.ms3.k3x9q0ab.tmp",
                           "prices.ms3.tmp", ".tw6-other.ms3.k3x9q0ab.tmp"}) {
    WriteBytes(folder / name, "left");
    fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  TDownloadList list;
  list.SelectSource(1);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"prices.ms3", "prices.ms3.k3x9q0ab.tmp", "prices.ms3.tmp",
                                          ".tw6-other.ms3.k3x9q0ab.tmp"}));
  EXPECT_TRUE(ui_.messages.empty());
}

// Another instance on the same file sees the list the last reordering
// wrote, not the file it replaced.
TEST_F(DownloadListFaultTest, AnInstanceOpenOnTheListFollowsItsReorderings) {
  WriteList("A000");
  TDownloadList window;
  window.SelectSource(1);
  ASSERT_TRUE(window.Open());
  TDownloadList other;
  other.SelectSource(1);
  ASSERT_TRUE(other.Open());
  int current = 1;
  ASSERT_TRUE(window.Sort(current).ok());
  EXPECT_EQ(other.CodeAt(1), "A000");
  other.SetPrice(1, 2.5);
  EXPECT_DOUBLE_EQ(window.GetPrice(1), 2.5);
}

// Lock waits that end at once, whoever holds the lock, and a test's act
// while a write awaits the lock, as another run's.
class LockWait : public FileOps {
 public:
  std::function<void()> whileWaiting;
  int LockWaiting(int fd, int) override {
    if (whileWaiting) std::exchange(whileWaiting, nullptr)();
    return TryLock(fd);
  }
};

// Another run is writing the list and holds its lock: no write of this run
// goes in meanwhile, in place or of a whole new list, and each write that
// answers says why.
TEST_F(DownloadListTest, NoWriteGoesInWhileAnotherRunHoldsTheListsLock) {
  TDownloadList list;
  list.SelectSource(1);
  Append(list, "BBB", "Bee", 2);
  Append(list, "AAA", "Ay", 1);
  list.SetListDate("14Dec26");
  list.SetSorted(false);
  const TDownloadRec entry{.Code = "CCC", .Name = "See", .Price = 3};
  // The record operations, which answer nothing.
  const std::pair<const char*, std::function<void()>> silent[] = {
      {"put", [&] { list.PutRecord(1, entry); }},
      {"set a price", [&] { list.SetPrice(1, 5); }},
      {"set the sort mode", [&] { list.SetSortMode('A'); }},
      {"set the date", [&] { list.SetListDate("16Dec26"); }},
      {"append", [&] { list.AppendRecord(entry); }},
  };
  const std::pair<const char*, std::function<TStatus()>> told[] = {
      {"put a day's values",
       [&] {
         const TDownloadRec day[] = {{.Code = "BBB", .Price = 5}, {.Code = "AAA", .Price = 6}};
         const int both[] = {0, 1};
         return list.PutDayValues(list.GetListDate(), day, both);
       }},
      {"move the date", [&] { return list.MoveListDate("14Dec26", "16Dec26"); }},
      {"insert", [&] { return list.InsertRecord(1, entry); }},
      {"delete", [&] { return list.DeleteRecord(1, "BBB"); }},
      {"delete all",
       [&] { return list.DeleteRecordsIf([](const TDownloadRec&) { return true; }); }},
      {"exchange",
       [&] {
         int n = 1;
         return list.ExchangeRecords(n, 2);
       }},
      {"sort",
       [&] {
         int current = 1;
         return list.Sort(current);
       }},
      {"write an edit",
       [&] {
         const TDownloadRec shown = {.Code = "BBB", .Name = "Bee", .Price = 2};
         return list.WriteEdit(1, {shown, "14Dec26", entry}).Status;
       }},
  };
  const std::string before = ReadBytes(ListPath());
  LockWait ops;
  ScopedFileOps scope(ops);
  TFileLocks otherRun;
  ASSERT_EQ(otherRun.Take(ListPath()), 0);
  for (const auto& [what, write] : silent) {
    write();
    EXPECT_EQ(ReadBytes(ListPath()), before) << what;
  }
  for (const auto& [what, write] : told) {
    EXPECT_EQ(write().Text(),
              "another run of the program is still writing the list; try again once it has "
              "finished")
        << what;
    EXPECT_EQ(ReadBytes(ListPath()), before) << what;
  }
}

// Another run puts a new list in place (it takes a day) while a write of
// this run awaits the lock: the write waits for the new list's lock, then
// goes into the new list, and the day stays.
TEST_F(DownloadListTest, AWriteAwaitingTheLockWaitsForTheListAnotherRunPutInPlace) {
  const struct {
    const char* what;
    bool inPlace;
    bool stillWriting;  // the other run holds the new list's lock still
  } cases[] = {{"in place", true, false},
               {"a new list", false, false},
               {"in place, the other run still writing", true, true},
               {"a new list, the other run still writing", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(ListPath());
    TDownloadList list;
    list.SelectSource(1);
    Append(list, "AAA", "Ay", 1);
    Append(list, "BBB", "Bee", 2);
    list.SetListDate("14Dec26");
    TDownloadList other;
    other.SelectSource(1);
    {
      LockWait ops;
      ScopedFileOps scope(ops);
      TFileLocks otherRun;
      ops.whileWaiting = [&] {
        const TDownloadRec day[] = {{.Code = "AAA", .Name = "Ay", .Price = 10},
                                    {.Code = "BBB", .Name = "Bee", .Price = 20}};
        TDayTaken taken;
        ASSERT_TRUE(other.TakeDay("16Dec26", day, other.GetListDate(), taken).ok());
        if (c.stillWriting) ASSERT_EQ(otherRun.Take(ListPath()), 0);
      };
      if (c.inPlace)
        list.SetVolume(2, 500);
      else
        EXPECT_EQ(list.InsertRecord(3, {.Code = "CCC"}).ok(), !c.stillWriting);
    }
    const bool written = !c.stillWriting;
    EXPECT_EQ(list.GetListDate(), "16Dec26");
    EXPECT_EQ(list.GetPrice(1), 10);
    EXPECT_EQ(list.GetPrice(2), 20);
    EXPECT_EQ(list.GetVolume(2), c.inPlace && written ? 500 : 0);
    EXPECT_EQ(list.CodeAt(3), !c.inPlace && written ? "CCC" : "");
    list.Close();
    other.Close();
  }
}

}  // namespace
}  // namespace tw
