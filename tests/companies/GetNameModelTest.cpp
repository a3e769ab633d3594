// What the "Select Name" dialog lists, filters, finds and selects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Folders.h"
#include "base/ScriptedUiPort.h"
#include "companies/CurrentSourceList.h"
#include "companies/GetNameModel.h"
#include "data/DownloadList.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The records go in unsorted and in mixed letter case, so the order the tests expect has to come
// from the model.
void Add(TPriceDataList& list, const std::string& file, const std::string& name,
         const std::string& code) {
  TPriceDataRec record;
  record.File = file;
  record.Name = name;
  record.Code = code;
  list.AddRecord(record);
}

// Eight entries go into the shared names index, and seven are listed: the one without a name is
// left out, while "_Under", which has no code, is kept. The index outlives a test, so it is
// cleared both before filling and in the destructor.
class GetNameModelTest : public ::testing::Test {
 protected:
  GetNameModelTest() {
    MiscDown.UpdateByCode = false;
    NamesIndex().Clear();
    Add(NamesIndex(), "ftse", "Quarry Ltd", "QL");
    Add(NamesIndex(), "ftse", "quaker", "QK");
    Add(NamesIndex(), "ftse", "3i Group", "III");
    Add(NamesIndex(), "aim", "Barratt", "BDEV");
    Add(NamesIndex(), "aim", "Babcock", "BA");
    Add(NamesIndex(), "aim", "Bank of Ba", "BAB");
    Add(NamesIndex(), "aim", "", "EMPTY");
    Add(NamesIndex(), "aim", "_Under", "");
  }
  ~GetNameModelTest() override { NamesIndex().Clear(); }

  // FirstField is the name or the code, depending on the order the model is in, so the same helper
  // checks both.
  std::vector<std::string> Firsts() const {
    std::vector<std::string> fields;
    for (int row = 0; row < model.Count(); ++row) fields.push_back(model.FirstField(row));
    return fields;
  }
  // A selection below 0 means that no row is selected, shown here as "-".
  std::string SelectedName() const {
    return model.Selected() < 0 ? "-" : model.Item(model.Selected()).Name;
  }

  // Declared first, so it is constructed before the constructor body changes the settings and
  // destroyed after the other members.
  ProgramStateGuard state;
  ScriptedUiPort ui;
  TSelectedList lists;
  TGetNameModel model{lists};
};

TEST_F(GetNameModelTest, ListsNamedEntriesInEitherOrderWithTheLetterFilterOnTheFirstField) {
  model.Start(0, "", "");
  // The order ignores letter case, which puts "quaker" before "Quarry Ltd". The underscore sorts
  // after the digits and before the letters.
  EXPECT_THAT(Firsts(), ElementsAre("3i Group", "_Under", "Babcock", "Bank of Ba", "Barratt",
                                    "quaker", "Quarry Ltd"));
  EXPECT_EQ(model.ItemText(2), "Babcock\tBA\taim");
  struct Case {
    bool codeFirst;
    const char* letter;
    std::vector<std::string> firsts;
  };
  // "0-9" takes in whatever does not begin with a letter: "_Under" by name, and the empty code of
  // the same entry by code.
  const std::vector<Case> cases = {
      {false, "Q", {"quaker", "Quarry Ltd"}},
      {false, "0-9", {"3i Group", "_Under"}},
      {false, "Z", {}},
      {true, "All", {"", "BA", "BAB", "BDEV", "III", "QK", "QL"}},
      {true, "I", {"III"}},
      {true, "0-9", {""}},
  };
  for (const Case& c : cases) {
    // SwapOrder is a toggle, so it is called only where the order wanted differs from the present
    // one; here that happens once, at the fourth case.
    if (model.CodeFirst() != c.codeFirst) model.SwapOrder();
    model.SetLetter(c.letter);
    EXPECT_THAT(Firsts(), ElementsAreArray(c.firsts)) << c.codeFirst << c.letter;
  }
  EXPECT_EQ(model.ItemText(0), "\t_Under\taim");
}

TEST_F(GetNameModelTest, TheWantedEntryIsSelectedByExactNameOrCode) {
  struct Case {
    bool byCode;
    const char *name, *code, *selected;
  };
  const Case cases[] = {
      {true, "Barratt", "QK", "quaker"},    // the code wins
      {false, "Barratt", "QK", "Barratt"},  // the name is searched first
      {false, "Nobody", "QK", "quaker"},    // then the code
      {false, "barratt", "", "-"},          // letter case counts
      {false, "Nobody", "qk", "-"},
  };
  for (const Case& c : cases) {
    // Start reads this setting to decide whether the code or the name is searched first, so it
    // must be set before the call.
    MiscDown.UpdateByCode = c.byCode;
    model.Start(0, c.name, c.code);
    EXPECT_EQ(SelectedName(), c.selected) << c.name << "/" << c.code;
  }
}

// Codes are searched whichever field comes first, and letter case is ignored. "BAB" is an exact
// code, while "BD" is none and finds BDEV. The model is kept from case to case, so "X" also shows
// that a miss clears the selection left by "BD".
TEST_F(GetNameModelTest, TypedCodesFindTheExactCodeElseTheFirstThatBeginsWithThem) {
  model.Start(0, "", "");
  struct Case {
    bool codeFirst;
    const char *typed, *selected;
  };
  const Case cases[] = {
      {false, "ba", "Babcock"}, {false, "BAB", "Bank of Ba"}, {false, "BD", "Barratt"},
      {false, "X", "-"},        {true, "Ba", "Babcock"},      {true, "q", "quaker"},
  };
  for (const Case& c : cases) {
    if (model.CodeFirst() != c.codeFirst) model.SwapOrder();
    model.SearchCode(c.typed);
    EXPECT_EQ(SelectedName(), c.selected) << c.typed;
    if (model.Selected() >= 0) EXPECT_EQ(model.Name(), c.selected);
  }
}

TEST_F(GetNameModelTest, PanelsShowThePositionAndTheCompaniesFileOfTheSelection) {
  model.Start(0, "Barratt", "");
  // Rows count from 0 in the model but from 1 on the panel: Barratt is row 4 of seven entries,
  // shown as "5:7".
  EXPECT_EQ(model.PositionText(), "5:7");
  EXPECT_EQ(model.PositionHint(), "Current row is 5; no. of entries is 7");
  EXPECT_EQ(model.CompFileText(), "aim.pr7");
  model.Select(-1);
  EXPECT_EQ(model.CompFileText(), "-");

  // Another source's list: the file comes from the index, "-" for a name no
  // Companies file holds. A remembered source that no longer exists shows
  // the current source's list.
  TempDir temp;
  WriteCurrentSource(temp.path(), {{"Barratt", "BDEV"}, {"Elsewhere", "ELS"}});
  // One source exists, so 7 is out of range and the model falls back to -1, the current source.
  model.Start(7, "Elsewhere", "");
  EXPECT_EQ(model.Source(), -1);
  EXPECT_EQ(model.Count(), 2);
  EXPECT_EQ(model.CompFileText(), "-");
  model.Select(0);
  EXPECT_EQ(model.CompFileText(), "aim.pr7");

  // The index is emptied before source 0 is chosen, so the list is built with no entries: the
  // position is "0:0" and there is nothing to take.
  NamesIndex().Clear();
  model.ChooseSource(0);
  EXPECT_EQ(model.PositionText(), "0:0");
  EXPECT_FALSE(model.TakeSelection());
  // The fixture's lists outlives the local temp, so the source is deselected while the folder is
  // still in scope.
  lists.Deselect();
}

TEST_F(GetNameModelTest, CancelSelectsAgainTheDownloadListCurrentAtTheStart) {
  TempDir temp;
  SetProgPath(temp.path() / "program");
  MasterFiles.Clear();
  for (int n : {1, 2}) {
    MasterFiles.Sources[n].Name = "Source " + std::to_string(n);
    // Both sources use the same list file name, so each gets a folder of its own.
    MasterFiles.Sources[n].Path = (temp.path() / std::to_string(n)).string();
    MasterFiles.Sources[n].ListFile = "list";
    MasterFiles.Sources[n].Prefix = "s" + std::to_string(n);
  }
  MasterFiles.Count = 2;
  for (int n : {1, 2}) {
    TDownloadList list;
    list.SelectSource(n);
    TDownloadRec record;
    record.Code = "C" + std::to_string(n);
    record.Name = "Only in " + std::to_string(n);
    list.AppendRecord();
    list.PutRecord(list.LastRecord(), record);
    list.Close();
  }
  // The position in this list is the number ChooseSource takes: 0 for the Companies files, 2 for
  // "Source 2".
  EXPECT_THAT(TGetNameModel::SourceNames(), ElementsAre("Companies files", "Source 1", "Source 2"));
  // Source 1 has to be selected before Start, which notes it as the one to go back to. Choosing
  // source 2 then changes the selection that the model shares with lists.
  lists.Select(1);
  model.Start(0, "", "");
  model.ChooseSource(2);
  EXPECT_THAT(Firsts(), ElementsAre("Only in 2"));
  model.Cancel();
  EXPECT_EQ(lists.Source(), 1);
  // The entry is checked as well as the number, because the list of source 1 itself must be loaded
  // again.
  EXPECT_EQ(lists.Prices().NameAt(0), "Only in 1");
  lists.Close();
  SetProgPath();
}

}  // namespace
}  // namespace tw::test
