#include <gtest/gtest.h>

#include "base/ScriptedUiPort.h"
#include "data/PriceDataList.h"
#include "download/ListTestEnv.h"

namespace tw {
namespace {

using test::ListEnv;

TNameDialogAnswer EntryAnswer(const std::string& code, const std::string& name) {
  TNameDialogAnswer answer;
  answer.Entry.Code = code;
  answer.Entry.Name = name;
  return answer;
}

TNameDialogAnswer FileAnswer(const ListEnv& env, const std::string& file, bool nameFile) {
  TNameDialogAnswer answer;
  answer.Folder = env.folder.string();
  answer.FileName = file;
  answer.NameFileMode = nameFile;
  answer.AllNames = true;
  return answer;
}

// A port whose event loop sets the program-wide Cancel after so many runs.
class CancellingPort : public ScriptedUiPort {
 public:
  explicit CancellingPort(int runs) : runs_(runs) {}
  void ProcessEvents() override {
    if (--runs_ == 0) CancelRequest = true;
  }

 private:
  int runs_;
};

TEST(EnterMasterModel, ColumnsFollowTheDataFeedAndThePriceTitleCarriesTheDate) {
  struct Case {
    int feed;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {dfClose, {"Code", "Name", "Price"}},
      {dfCloseVolume, {"Code", "Name", "Price", "Volume"}},
      {dfOCHLV, {"Code", "Name", "Open", "Close", "High", "Low", "Volume"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feed);
    ListEnv env(c.feed);
    env.list().SetListDate("15Mar13");
    std::vector<std::string> titles;
    for (const TEntryColumn& column : env.model.Columns()) titles.push_back(column.Title2);
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(env.model.PriceColumn().Title, "[15Mar13]");
    env.list().SetListDate("");
    EXPECT_EQ(env.model.PriceColumn().Title, "") << "no first line without a date";
  }
}

TEST(EnterMasterModel, CellsHideTrailingDecimalZerosAndShowEachFeedsFields) {
  ListEnv env(dfOCHLV);
  TDownloadRec entry;
  entry.Code = "VOXA";
  entry.Name = "Voxa plc";
  entry.Open = 12.5;
  entry.Price = 100;
  entry.High = 101.125;
  entry.Low = 0.25;
  entry.Volume = 25000;
  env.list().AppendRecord();
  env.list().PutRecord(1, entry);
  EXPECT_EQ(env.model.RowCells(1),
            (TEntryCells{"VOXA", "Voxa plc", "12.5", "100", "101.125", "0.25", "25000"}));
}

TEST(EnterMasterModel, AddingPutsANewCodeInItsPlaceAndOnlyMovesToOneHeldInAnyCase) {
  ListEnv env;
  env.list().SetSortMode('F');
  env.Entries({{"AAA", 1}, {"CCC", 3}});
  env.dialogs.names.push_back({true, EntryAnswer("BBB", "Bee")});
  env.model.GoToRecord(3);
  env.model.Add(env.run);
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "BBB", "CCC"}));
  EXPECT_EQ(env.model.CurrentRecord(), 2);
  EXPECT_TRUE(env.model.PricesChanged);

  env.dialogs.names.push_back({true, EntryAnswer("ccc", "Another name")});
  env.model.GoToRecord(1);
  env.model.Add(env.run);
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "BBB", "CCC"}));
  EXPECT_EQ(env.list().NameAt(3), "Name of CCC") << "the entry held is not changed";
  EXPECT_EQ(env.model.CurrentRecord(), 3);
}

TEST(EnterMasterModel, AtTheWindowsLimitAddIsRefusedAndTheBlankRowGoes) {
  ListEnv env;
  std::vector<std::pair<std::string, double>> entries;
  for (int n = 0; n < TEnterMasterModel::kWindowLimit; ++n)
    entries.emplace_back("C" + std::to_string(n), 0);
  env.Entries(entries);
  EXPECT_FALSE(env.model.HasBlankRow());
  EXPECT_EQ(env.model.GridRecordCount(), TEnterMasterModel::kWindowLimit);
  EXPECT_FALSE(env.model.CommandStates().Add);
  env.model.Add(env.run);
  EXPECT_TRUE(env.dialogs.asked.empty());
  EXPECT_EQ(env.list().Count(), TEnterMasterModel::kWindowLimit);
}

TEST(EnterMasterModel, AllNamesOfAFileAreAddedOnceShortenedAndSortedAtTheEnd) {
  ListEnv env;
  env.list().SetSortMode('F');
  env.Entries({{"C050", 9}});
  std::string names;
  for (int n = 150; n >= 1; --n)
    names += "C" + std::string(n < 100 ? "0" : "") + std::string(n < 10 ? "0" : "") +
             std::to_string(n) + ",The Very Long Named Company Holdings Number " +
             std::to_string(n) + " plc\r\n";
  names += "c007,Twice\r\n";
  env.PriceFile("names.csv", names);
  env.dialogs.names.push_back({true, FileAnswer(env, "names.csv", true)});
  env.model.Add(env.run);

  const std::vector<std::string> codes = env.Codes();
  ASSERT_EQ(codes.size(), 150u);
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_EQ(env.list().GetPrice(50), 9) << "the entry held keeps its price";
  EXPECT_EQ(env.list().NameAt(1), "TheVryLngNmdCmpNmbr1plc");
  EXPECT_EQ(env.list().GetSortMode(), 'F');
  EXPECT_TRUE(env.list().IsSorted());
}

TEST(EnterMasterModel, ACancelledDeferredAddLeavesTheOrderManualWithWhatWasAdded) {
  ListEnv env;
  env.list().SetSortMode('A');
  std::string names;
  for (int n = 500; n >= 1; --n)
    names += "C" + std::to_string(n) + ",Name " + std::to_string(n) + "\r\n";
  env.PriceFile("names.csv", names);
  env.dialogs.names.push_back({true, FileAnswer(env, "names.csv", true)});
  CancellingPort cancelling(2);
  env.model.Add(env.run);
  EXPECT_EQ(env.list().GetSortMode(), 'M');
  EXPECT_GT(env.list().Count(), 0);
  EXPECT_LT(env.list().Count(), 500);
}

// Each command starts with its own stop request: a Cancel an earlier
// command left unread does not stop the next one part way.
TEST(EnterMasterModel, AStopLeftByAnEarlierCommandDoesNotCutTheNextAddShort) {
  ListEnv env;
  std::string names;
  for (int n = 1; n <= 150; ++n) names += "C" + std::to_string(n) + ",Name\r\n";
  env.PriceFile("names.csv", names);
  env.dialogs.names.push_back({true, FileAnswer(env, "names.csv", true)});
  CancelRequest = true;
  TCommandStart next(1);
  env.model.Add(next.Run());
  EXPECT_EQ(env.list().Count(), 150);
}

// The floating progress dialog, logging what it is told.
class LoggingDialog : public TFloatingDialog {
 public:
  std::vector<std::string> log;
  void ShowAndRepaint() override { log.push_back("Show"); }
  void Hide() override { log.push_back("Hide"); }
  bool IsActive() const override { return false; }
  void SetCaption(const std::string& caption) override { log.push_back("Caption " + caption); }
  void SetFileLine(const std::string& count, const std::string& file) override {
    if (!count.empty()) log.push_back("File " + count + " " + file);
  }
  void SetNameLine(const std::string& count) override {
    if (!count.empty()) log.push_back("Name " + count);
  }
};

TEST(EnterMasterModel, ALongCommandShowsItsProgressWithTheOtherWindowsOffUnlessNobodyWatches) {
  ListEnv env;
  std::string names;
  for (int n = 1; n <= 120; ++n) names += "C" + std::to_string(1000 + n) + ",Name\r\n";
  env.PriceFile("names.csv", names);
  LoggingDialog dialog;
  GenSwitch().EnterNamesDlg = &dialog;
  env.dialogs.names.push_back({true, FileAnswer(env, "names.csv", true)});
  env.model.Add(env.run);
  EXPECT_EQ(dialog.log,
            (std::vector<std::string>{"Caption Enter names", "Show", "File 1 of 1 names.csv",
                                      "Name 100 of 120", "Hide"}));
  EXPECT_EQ(env.view.log.front(), "Disable");
  EXPECT_EQ(std::count(env.view.log.begin(), env.view.log.end(), "Enable"), 1);

  dialog.log.clear();
  env.model.Unattended = true;
  env.model.GoToRecord(1);
  TNameDialogAnswer all;
  all.AllFiles = true;
  env.dialogs.names.push_back({true, all});
  env.model.Delete(env.run);
  EXPECT_TRUE(dialog.log.empty());
  EXPECT_EQ(env.list().Count(), 0);
  GenSwitch().EnterNamesDlg = nullptr;
}

TEST(EnterMasterModel, EditingWritesTheEntryBackAndMarksTheListUnsorted) {
  ListEnv env;
  env.Entries({{"AAA", 1}});
  env.list().SetSorted(true);
  TNameDialogAnswer answer = EntryAnswer("AAA", "Renamed");
  answer.Entry.Price = 7;
  env.dialogs.names.push_back({true, answer});
  env.model.GoToRecord(1);
  env.model.Edit();
  EXPECT_EQ(env.dialogs.asked.at(0).Mode, TNameDialogMode::Edit);
  EXPECT_EQ(env.dialogs.asked.at(0).Entry.Name, "Name of AAA");
  EXPECT_EQ(env.list().NameAt(1), "Renamed");
  EXPECT_EQ(env.list().GetPrice(1), 7);
  EXPECT_FALSE(env.list().IsSorted());
  EXPECT_EQ(env.refreshes, (std::vector<std::string>{"Portfolio"}));
}

// Another run of the program (an unattended update, say) writing the
// list.
struct OtherRun {
  OtherRun() { list.SelectSource(1); }
  ~OtherRun() { list.Close(); }
  // The list takes the day: an entry of each given with its price.
  void TakeDay(const std::string& date, const std::vector<std::pair<std::string, double>>& day) {
    std::vector<TDownloadRec> entries;
    for (const auto& [code, price] : day)
      entries.push_back({.Code = code, .Name = "Name of " + code, .Price = price});
    TDayTaken taken;
    ASSERT_TRUE(list.TakeDay(date, entries, list.GetListDate(), taken).ok());
  }
  // A new entry "A00" goes first: every other entry moves down one.
  void PutFirst() { ASSERT_TRUE(list.InsertRecord(1, {.Code = "A00", .Name = "First"}).ok()); }
  TDownloadList list;
};

// Another run takes two days while the entry dialog is open on ONE, shown
// at 9166 under 14Dec26: OK stores the new name onto the entry as that run
// left it, with its price of the new day, and the program's prices have it.
TEST(EnterMasterModel, TheEntryDialogWritesOnlyWhatTheUserChangedOntoAnotherRunsDay) {
  ListEnv env;
  env.list().SetListDate("14Dec26");
  env.Entries({{"ONE", 9166}});
  OtherRun other;
  env.dialogs.whileOpen = [&other] { other.TakeDay("16Dec26", {{"ONE", 10166}}); };
  TNameDialogAnswer answer = EntryAnswer("ONE", "Onlyone Mills Ltd");
  answer.Entry.Price = 9166;  // shown, and left as it was
  env.dialogs.names.push_back({true, answer});
  env.model.GoToRecord(1);
  env.model.Edit();
  EXPECT_EQ(env.list().NameAt(1), "Onlyone Mills Ltd");
  EXPECT_EQ(env.list().GetPrice(1), 10166);
  EXPECT_EQ(env.list().GetListDate(), "16Dec26");
  EXPECT_TRUE(env.ui().messages.empty());
  env.model.Deactivate();
  EXPECT_EQ(env.selected.Prices().PriceOfCode("ONE"), 10166);

  // An entry that run took out while the dialog was open is not written
  // back, and the user is told.
  env.dialogs.whileOpen = [&other] { ASSERT_TRUE(other.list.DeleteRecord(1, "ONE").ok()); };
  env.dialogs.names.push_back({true, answer});
  env.model.GoToRecord(1);
  env.model.Edit();
  EXPECT_EQ(env.list().Count(), 0);
  EXPECT_EQ(env.Headings(), (std::vector<std::string>{"Entry Not Stored"}));
}

// A value typed over what the window showed for 14Dec26, in the entry
// dialog or in the grid, once another run has taken 16Dec26: the user is
// asked, Yes storing what was typed and No keeping the list's value; the
// entry is found where that run moved it, and no other entry changes.
TEST(EnterMasterModel, AValueTypedForTheDayShownIsAskedAboutOnceAnotherRunTookANewDay) {
  const struct {
    bool dialog;
    int answer;
    double price;
  } cases[] = {
      {true, mrYes, 9200}, {true, mrNo, 10166}, {false, mrYes, 9200}, {false, mrNo, 10166}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dialog ? "dialog" : "grid") + (c.answer == mrYes ? " Yes" : " No"));
    ListEnv env;
    env.list().SetListDate("14Dec26");
    env.Entries({{"AAA", 1}, {"ONE", 9166}});
    OtherRun other;
    const auto takeDay = [&other] {
      other.TakeDay("16Dec26", {{"AAA", 2}, {"ONE", 10166}});
      other.PutFirst();
    };
    env.ui().QueueAnswer(c.answer);
    if (c.dialog) {
      env.dialogs.whileOpen = takeDay;
      TNameDialogAnswer answer = EntryAnswer("ONE", "Onlyone Mills Ltd");
      answer.Entry.Price = 9200;
      env.dialogs.names.push_back({true, answer});
      env.model.GoToRecord(2);
      env.model.Edit();
    } else {
      env.model.TogglePriceEditing();
      takeDay();
      env.model.StorePrice(2, 2, 9200);
    }
    ASSERT_EQ(env.Headings(), (std::vector<std::string>{"Entry Changed"}));
    const std::string& text = env.ui().messages[0].text;
    EXPECT_NE(text.find("Price: 10166 in the list, 9200 typed"), std::string::npos) << text;
    EXPECT_NE(text.find("now 16Dec26; it was 14Dec26"), std::string::npos) << text;
    EXPECT_EQ(env.Codes(), (std::vector<std::string>{"A00", "AAA", "ONE"}));
    EXPECT_EQ(env.Prices(), (std::vector<double>{0, 2, c.price}));
    EXPECT_EQ(env.list().NameAt(3), c.dialog ? "Onlyone Mills Ltd" : "Name of ONE");
    EXPECT_EQ(env.list().NameAt(2), "Name of AAA");
  }
}

// Delete takes out the entry the row shows, wherever another run has
// moved it since the rows were read; one that run took out is told of, and
// nothing goes in its place.
TEST(EnterMasterModel, DeleteTakesOutTheEntryTheRowShows) {
  ListEnv env;
  env.Entries({{"AAA", 1}, {"BBB", 2}, {"CCC", 3}});
  env.model.ReloadRows();
  OtherRun other;
  other.PutFirst();
  env.model.ToggleConfirmDelete();
  env.model.GoToRecord(2);
  env.model.Delete(env.run);
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"A00", "AAA", "CCC"}));
  EXPECT_TRUE(env.ui().messages.empty());

  ASSERT_TRUE(other.list.DeleteRecord(2, "AAA").ok());
  env.model.GoToRecord(2);
  env.model.Delete(env.run);
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"A00", "CCC"}));
  ASSERT_EQ(env.Headings(), (std::vector<std::string>{"Cannot Delete Entry"}));
  EXPECT_NE(env.ui().messages[0].text.find("no entry AAA"), std::string::npos);
}

TEST(EnterMasterModel, DeletingAsksUnlessConfirmationIsOffWhichLosingTheFocusTurnsOnAgain) {
  ListEnv env;
  env.Entries({{"AAA", 1}, {"BBB", 2}, {"CCC", 3}});
  env.model.GoToRecord(2);
  env.model.Delete(env.run);  // the dialog answers Cancel
  EXPECT_EQ(env.list().Count(), 3);
  ASSERT_EQ(env.dialogs.asked.size(), 1u);
  EXPECT_EQ(env.dialogs.asked[0].Mode, TNameDialogMode::Delete);

  env.model.ToggleConfirmDelete();
  EXPECT_EQ(env.model.CommandStates().DeleteItem, "&Delete");
  env.model.Delete(env.run);
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "CCC"}));
  EXPECT_EQ(env.dialogs.asked.size(), 1u);
  env.model.Deactivate();
  EXPECT_TRUE(env.model.ConfirmDelete);

  TNameDialogAnswer all;
  all.AllFiles = true;  // "All names in list"
  env.dialogs.names.push_back({true, all});
  env.model.GoToRecord(1);
  env.model.Delete(env.run);
  EXPECT_EQ(env.list().Count(), 0);
  EXPECT_TRUE(env.model.HasBlankRow());
}

TEST(EnterMasterModel, RaisingTheFirstEntryMovesNothingButTheOrderBecomesManual) {
  ListEnv env;
  env.list().SetSortMode('F');
  env.Entries({{"AAA", 1}, {"BBB", 2}});
  env.model.GoToRecord(1);
  env.model.Raise();
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "BBB"}));
  EXPECT_EQ(env.list().GetSortMode(), 'M');
  EXPECT_EQ(env.view.rows.sortColumn, -1);
  env.model.Lower();
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"BBB", "AAA"}));
  EXPECT_EQ(env.model.CurrentRecord(), 2);
  env.model.Lower();
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"BBB", "AAA"})) << "the last stays last";
}

TEST(EnterMasterModel, TitleClicksSortByCodeOrNameOnlyInSortMode) {
  ListEnv env;
  env.list().SetSortMode('M');
  env.Entries({{"BBB", 1}, {"AAA", 2}});
  env.list().SetName(1, "Able");
  env.model.HeaderSort(0);
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"BBB", "AAA"})) << "not in sort mode";
  env.model.ToggleHeaderSort();
  EXPECT_TRUE(env.view.rows.sortButtons);
  env.model.HeaderSort(2);
  EXPECT_EQ(env.list().GetSortMode(), 'M') << "a price title sorts nothing";
  env.model.HeaderSort(0);
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "BBB"}));
  EXPECT_EQ(env.view.rows.sortColumn, 0);
  EXPECT_FALSE(env.view.rows.sortButtons) << "every command ends sort mode";
  env.model.SortBy('A');
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"BBB", "AAA"}));
  EXPECT_EQ(env.view.rows.sortColumn, 1);
}

TEST(EnterMasterModel, ATypedPriceGoesToTheFieldItsColumnShows) {
  struct Case {
    int feed;
    int col;
    double TDownloadRec::*field;
  };
  const Case cases[] = {
      {dfClose, 2, &TDownloadRec::Price},  {dfCloseVolume, 3, &TDownloadRec::Volume},
      {dfOCHLV, 2, &TDownloadRec::Open},   {dfOCHLV, 3, &TDownloadRec::Price},
      {dfOCHLV, 4, &TDownloadRec::High},   {dfOCHLV, 5, &TDownloadRec::Low},
      {dfOCHLV, 6, &TDownloadRec::Volume},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.feed) + "/" + std::to_string(c.col));
    ListEnv env(c.feed);
    env.Entries({{"AAA", 0}});
    env.model.TogglePriceEditing();
    EXPECT_FALSE(env.model.HasBlankRow());
    EXPECT_TRUE(env.view.cellEditing);
    EXPECT_TRUE(env.model.StorePrice(1, c.col, 12.75));
    EXPECT_FALSE(env.model.StorePrice(1, c.col, 12.75)) << "the same value changes nothing";
    TDownloadRec entry;
    env.list().GetRecord(1, entry);
    EXPECT_EQ(entry.*c.field, 12.75);
    EXPECT_TRUE(env.model.PricesChanged);
  }
  ListEnv env;
  env.Entries({{"AAA", 0}});
  EXPECT_FALSE(env.model.StorePrice(1, 3, 5)) << "a close file has no volume column";
}

TEST(EnterMasterModel, FindCodeGoesToTheFirstCodeStartingWithTheTextFromTheCurrentEntry) {
  ListEnv env;
  env.Entries({{"ABC", 0}, {"ABD", 0}, {"XYZ", 0}, {"ABE", 0}});
  env.model.GoToRecord(3);
  env.model.FindCode("AB");
  EXPECT_EQ(env.model.CurrentRecord(), 4);
  env.model.FindCode("abd");
  EXPECT_EQ(env.model.CurrentRecord(), 2) << "an exact code first, in any case";
  env.model.FindCode("Q");
  EXPECT_EQ(env.model.CurrentRecord(), 2);
}

TEST(EnterMasterModel, TheDateBoxTakesOnlyADate) {
  ListEnv env;
  env.list().SetListDate("14Mar13");
  EXPECT_FALSE(env.model.EnterDate("  31/02/2013 "));
  EXPECT_EQ(env.ui().beeps, 1);
  EXPECT_EQ(env.list().GetListDate(), "14Mar13");
  EXPECT_FALSE(env.model.EnterDate("   "));
  EXPECT_TRUE(env.model.EnterDate(" 15/3/2013 "));
  EXPECT_EQ(env.list().GetListDate(), "15Mar13");
  EXPECT_EQ(env.model.DateBoxText(), "  15Mar13");
}

TEST(EnterMasterModel, CommandStatesFollowTheEntriesAndTheSourcesMethod) {
  ListEnv env;
  TListCommandStates states = env.model.CommandStates();
  EXPECT_TRUE(states.Add);
  EXPECT_FALSE(states.Edit || states.Prices || states.Sort || states.ListCommands);
  EXPECT_EQ(states.CreateItem, "Cr&eate list and files...");
  EXPECT_EQ(states.BuildButton, "Complete build");
  EXPECT_TRUE(states.CompleteUpdateShown && states.DownloadLogShown);

  env.Entries({{"AAA", 0}, {"BBB", 0}});
  env.model.GoToRecord(2);
  states = env.model.CommandStates();
  EXPECT_TRUE(states.Edit && states.Prices && states.Sort && states.Up && states.ListCommands);
  EXPECT_FALSE(states.Down);
  EXPECT_EQ(states.CreateItem, "R&efresh list and files...");
  EXPECT_EQ(states.BuildItem, "&Complete rebuild");

  MasterFiles.Sources[1].Method = dmIndependent;
  states = env.model.CommandStates();
  EXPECT_FALSE(states.LoadPrices || states.LoadNames || states.CompleteUpdateShown ||
               states.CompleteBuildShown || states.DownloadLogShown);
}

TEST(EnterMasterModel, LosingTheFocusSortsAnUnsortedListAndReloadsThePriceDataList) {
  ListEnv env;
  env.list().SetSortMode('F');
  env.Entries({{"BBB", 2}, {"AAA", 1}});
  env.list().SetSorted(false);
  env.model.PricesChanged = true;
  env.model.Deactivate();
  EXPECT_FALSE(env.list().IsOpen());
  EXPECT_EQ(env.Codes(), (std::vector<std::string>{"AAA", "BBB"}));
  EXPECT_FALSE(env.model.PricesChanged);
  EXPECT_EQ(env.selected.Prices().Count(), 2);
}

}  // namespace
}  // namespace tw
