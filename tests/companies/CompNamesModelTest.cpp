// The names window's rules on a loaded Companies file in memory, the chart
// entry dialog answering from a queue.
#include <gtest/gtest.h>

#include <deque>

#include "companies/CompNamesModel.h"
#include "data/CompaniesTestTable.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"
#include "support/FakeEntryRows.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

// Writes straight into the names index, past the model, so a test can plant an entry that the
// model should later remove or leave. The record is cleared first because only five of its fields
// are set here.
void IndexEntry(const std::string& file, const std::string& name, const std::string& code,
                const std::string& date, double price) {
  TPriceDataRec record;
  ClearPriceDataRecord(record);
  record.File = file;
  record.Name = name;
  record.Code = code;
  record.Date = date;
  record.Price = price;
  NamesIndex().AddRecord(record);
}

// Records what the names window asks of the index of all names.
class IndexLog : public TCompController {
 public:
  void CompaniesFileOpened() override {}
  void BuildNameIndex() override { ++builds; }
  void BuildNameIndexAt(std::optional<std::string>) override {}
  double GetPriceAtDate(const std::string&, const std::string&, const std::string&) override {
    return 0;
  }
  // Logs the call as one line of text and then carries it out, so a later lookup in the index sees
  // the name as well. std::to_string prints six decimals, which is why a price of 12 is expected
  // as "12.000000" in the log.
  void AddNameToIndex(const std::string& file, const std::string& name, const std::string& code,
                      const std::string& date, double price) override {
    added.push_back(file + "|" + name + "|" + code + "|" + date + "|" + std::to_string(price));
    IndexEntry(file, name, code, date, price);
  }
  void ResortNameIndex() override {}
  void RefreshWindows() override {}
  void OpenCompPricesWindow() override {}
  void OpenCompNamesWindow() override {}

  Texts added;
  int builds = 0;
};

// The table starts in manual order as Delta, Beta, Alpha, with Beta lacking a code, so manual,
// name and code order all differ. The model holds on to the lists and the rows, so both are
// declared before it and outlive it.
class CompNamesModelTest : public test::CompaniesTestBase {
 protected:
  CompNamesModelTest() {
    MiscOper.MatchingFiles = false;
    // The global switch points at a member of this fixture. The destructor sets it back to null so
    // that it does not dangle once the test ends.
    GenSwitch().CompSwitch = &index;
    model.SetRows(&rows);
    // Each call notes its mode and takes one answer off the queue. An empty queue and a queued
    // nullopt both come back as Cancel, so a test that forgets an answer sees a cancelled dialog.
    model.Dialog = [this](TItemMode mode, const TDatePricesName& record, int) {
      modes.push_back(mode);
      std::optional<TDatePricesName> answer;
      if (!answers.empty()) {
        if (answers.front()) answer = *answers.front();
        answers.pop_front();
      }
      // The dialog carries the prices through.
      if (answer) answer->Close = record.Close;
      // An answer without a name takes the name of the record shown. That lets Named("", "") stand
      // for a plain OK, as the delete test uses it.
      if (answer && answer->Name.empty()) answer->Name = record.Name;
      return answer;
    };
    model.Hooks.FileModified = [this](int) { ++modified; };
    test::FillTable(*companies->Prices, {"02Jan20", "03Jan20"},
                    {{"Delta", "D", {1, 2}}, {"Beta", "", {3, 4}}, {"Alpha", "A", {5, 6}}});
  }
  ~CompNamesModelTest() override { GenSwitch().CompSwitch = nullptr; }
  void Open() { model.RefreshFromDocument(true); }
  // Positions count from 1 and follow the displayed order, while columns count from 0: name, code,
  // price range.
  Texts Shown(int col = 0) const {
    Texts texts;
    for (int pos = 1; pos <= model.Count(); ++pos) texts.push_back(model.RowCells(pos)[col]);
    return texts;
  }
  // The scale is worked out from the exponent so that the two agree in the record, as the dialog's
  // answer must.
  static TDatePricesName Named(const std::string& name, const std::string& code, int exponent = 1) {
    TDatePricesName record;
    TDatePrices::ClearName(record);
    record.Name = name;
    record.Code = code;
    record.PriceExponent = exponent;
    record.PriceScale = ScaleOfExponent(exponent);
    return record;
  }
  TDatePrices& table() { return *companies->Prices; }

  IndexLog index;
  test::FakeEntryRows rows{8};
  TSelectedList lists;
  TCompNamesModel model{*companies, lists};
  std::deque<std::optional<TDatePricesName>> answers;
  std::vector<TItemMode> modes;
  int modified = 0;
};

TEST_F(CompNamesModelTest, ARowShowsNameCodeOrDashAndThePriceRange) {
  table().Names[1].PriceExponent = 1;
  table().Names[3].PriceExponent = -4;
  Open();
  // The top of the range is 64,000 divided by ten to the exponent, and the step is one unit of the
  // last decimal. Exponent 1 gives 6,400 in steps of 0.1, and exponent -4 gives 640,000,000 in
  // steps of 10,000. Beta keeps the range the table was filled with, 640 in steps of 0.01.
  EXPECT_EQ(model.RowCells(1), (Texts{"Delta", "D", "___,__6,400   __,__0.1  "}));
  EXPECT_EQ(model.RowCells(2), (Texts{"Beta", "-", "___,___,640   __,__0.01 "}));
  EXPECT_EQ(model.RowCells(3), (Texts{"Alpha", "A", "640,000,000   10,000    "}));
  EXPECT_EQ(rows.RecordCount(), 4) << "the blank row";
  rows.GoToRecord(2);
  // The code comes back as the row shows it, a dash, and not as the empty text held in the table.
  EXPECT_EQ(model.ActiveName(), (std::pair<std::string, std::string>{"Beta", "-"}));
}

TEST_F(CompNamesModelTest, AFullFileRefusesAddButKeepsItsBlankRow) {
  test::FillTable(table(), {}, test::NumberedNames(1, kMaxNames));
  Open();
  EXPECT_EQ(rows.RecordCount(), kMaxNames + 1);
  EXPECT_TRUE(model.OnBlankRow());
  // This answer must stay unused: the refusal comes before the dialog opens, which the empty list
  // of modes proves below.
  answers = {Named("More", "")};
  model.OpenRow();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Companies File Full");
  EXPECT_EQ(ui_.messages[0].text,
            "There is no room to enter more names in this file.\r\rThe maximum number is 500.");
  EXPECT_TRUE(modes.empty());
  EXPECT_EQ(modified, 0);
}

TEST_F(CompNamesModelTest, ANameAddedInCodeOrderIsLastUntilTheWindowIsLeft) {
  model.SortBy('C');
  Open();
  // An empty code sorts before any other, so Beta leads although its row shows a dash.
  EXPECT_EQ(Shown(1), (Texts{"-", "A", "D"}));
  answers = {Named("Gamma", "B")};
  model.Add();
  // By code, B belongs between Alpha's A and Delta's D, but the new row stays at the end and a
  // resort is marked as due. Deactivate carries it out.
  EXPECT_EQ(Shown(), (Texts{"Beta", "Alpha", "Delta", "Gamma"}));
  EXPECT_TRUE(model.OnBlankRow());
  EXPECT_TRUE(model.ResortDue());
  std::vector<std::string> alphabetical;
  for (int pos = 1; pos <= 4; ++pos)
    alphabetical.push_back(table().Names[table().Order[1][pos]].Name);
  EXPECT_EQ(alphabetical, (Texts{"Alpha", "Beta", "Delta", "Gamma"})) << "table 1 at once";
  model.Deactivate();
  EXPECT_EQ(Shown(), (Texts{"Beta", "Alpha", "Gamma", "Delta"}));
  EXPECT_FALSE(model.ResortDue());
  // The entry carries the file's last date and a price of zero, since a name just added has no
  // prices yet.
  EXPECT_EQ(index.added, (Texts{"mine|Gamma|B|03Jan20|0.000000"}));
}

TEST_F(CompNamesModelTest, ANameAddedInManualOrderGoesAtTheHighlightedRow) {
  Open();
  rows.GoToRecord(2);
  answers = {Named("Gamma", "G")};
  model.Add();
  EXPECT_EQ(Shown(), (Texts{"Delta", "Gamma", "Beta", "Alpha"}));
  // The first Add pushed Beta down to make room at row 2. This one is cancelled at row 1, so Delta
  // must be back at the top of the rows and the count must still be 4.
  answers = {std::nullopt};
  rows.GoToRecord(1);
  model.Add();
  EXPECT_EQ(rows.Column(0)[0], "Delta") << "the gap closes on Cancel";
  EXPECT_EQ(model.Count(), 4);
}

TEST_F(CompNamesModelTest, EditingARangeReencodesThePricesAndKeepsTheIndexInStep) {
  // The exponent and scale are set before the price is stored, because a price is encoded in its
  // name's range. The edit below then moves from one decimal to none, and 12 survives because it
  // has no decimals to lose.
  table().Names[3].PriceExponent = 1;
  table().Names[3].PriceScale = 10;
  double x = 12;
  table().SetValue(kSeriesClose, 3, x, 2);
  IndexEntry("mine", "Alpha", "A", "03Jan20", 12);
  Open();
  rows.GoToRecord(3);
  answers = {Named("Alpha plc", "A", 0)};
  model.Edit();
  EXPECT_EQ(modes, (std::vector<TItemMode>{imEdit}));
  EXPECT_DOUBLE_EQ(table().ValueAt(kSeriesClose, 3, 2), 12);
  EXPECT_EQ(model.RowCells(3)[2], "___,_64,000   __,__1    ");
  // A rename takes the old entry out of the index and adds one under the new name with the latest
  // price, so the index does not list both.
  EXPECT_EQ(NamesIndex().IndexOfFileAndName("mine", "Alpha"), -1);
  EXPECT_EQ(index.added, (Texts{"mine|Alpha plc|A|03Jan20|12.000000"}));
  EXPECT_EQ(modified, 1);
}

TEST_F(CompNamesModelTest, ALockedFileChangesButLeavesTheIndexAlone) {
  test::EditCurrent(fkCompanies, [](TCurrentFile& file) { file.Locked = true; });
  IndexEntry("mine", "Beta", "", "03Jan20", 4);
  Open();
  rows.GoToRecord(2);
  model.ConfirmDelete = false;
  model.Delete();
  EXPECT_EQ(Shown(), (Texts{"Delta", "Alpha"}));
  // IndexOfFileAndName gives -1 for a missing entry, so zero or more means that Beta's entry is
  // still there although the name has left the table.
  EXPECT_GE(NamesIndex().IndexOfFileAndName("mine", "Beta"), 0);
  answers = {Named("Gamma", "G")};
  model.Add();
  EXPECT_TRUE(index.added.empty());
}

TEST_F(CompNamesModelTest, DeleteAsksThroughTheDialogUnlessConfirmationIsOff) {
  IndexEntry("mine", "Beta", "", "03Jan20", 4);
  Open();
  rows.GoToRecord(2);
  answers = {std::nullopt};
  model.Delete();
  EXPECT_EQ(model.Count(), 3);
  // OK to the question: the optional holds a record, and the fixture's dialog fills in Beta's
  // name.
  answers = {Named("", "")};
  model.Delete();
  EXPECT_EQ(Shown(), (Texts{"Delta", "Alpha"}));
  EXPECT_DOUBLE_EQ(table().ValueAt(kSeriesClose, 2, 1), 5) << "Alpha's prices moved up with it";
  EXPECT_EQ(NamesIndex().IndexOfFileAndName("mine", "Beta"), -1);
  model.ConfirmDelete = false;
  rows.GoToRecord(1);
  model.Delete();
  EXPECT_EQ(Shown(), (Texts{"Alpha"}));
  // Still two entries after the third delete, so with confirmation off the dialog was not opened.
  EXPECT_EQ(modes, (std::vector<TItemMode>{imDelete, imDelete}));
  rows.GoToRecord(2);
  model.Delete();
  EXPECT_EQ(model.Count(), 1) << "nothing on the blank row";
}

TEST_F(CompNamesModelTest, SortsRaiseAndLowerFollowTheSortLetter) {
  Open();
  model.SortBy('A');
  EXPECT_EQ(Shown(), (Texts{"Alpha", "Beta", "Delta"}));
  // Sorting again by the same letter keeps the order and does not reverse it.
  model.SortBy('A');
  EXPECT_EQ(Shown(), (Texts{"Alpha", "Beta", "Delta"}));
  EXPECT_EQ(rows.sortColumn, 0);
  rows.GoToRecord(1);
  // The first name cannot go higher, yet Raise still turns the sorted order into the manual one,
  // so Lower then starts from the order on screen.
  model.Raise();
  EXPECT_EQ(model.SortLetter(), 'M');
  EXPECT_EQ(Shown(), (Texts{"Alpha", "Beta", "Delta"}));
  model.Lower();
  EXPECT_EQ(Shown(), (Texts{"Beta", "Alpha", "Delta"}));
  // Row 4 is the blank row after three names, so there is nothing to move either way.
  rows.GoToRecord(4);
  const TEntryStates states = model.States();
  EXPECT_FALSE(states.Up);
  EXPECT_FALSE(states.Down);
}

TEST_F(CompNamesModelTest, SelectNameComparesCodesOnlyWhenACodeIsGiven) {
  Open();
  struct Case {
    std::string name, code;
    int pos;
  };
  // Position 1 is also the answer when nothing matches: Alpha stands at 3, but with code X the
  // search gives 1. A code that is given must match too, so Alpha with D does not find Alpha by
  // name alone. "alpha" gives 1 because case counts.
  const Case cases[] = {{"Alpha", "", 3}, {"Alpha", "D", 1}, {"Alpha", "X", 1},
                        {"alpha", "", 1}, {"Beta", "", 2},   {"", "a", 1}};
  for (const Case& c : cases)
    EXPECT_EQ(model.PositionOf(c.name, c.code), c.pos) << c.name << c.code;
}

TEST_F(CompNamesModelTest, AddCodeNamesFillsEmptyCodesAndRebuildsTheIndex) {
  Open();
  // An empty code counts as not found: nothing is filled, the file stays unmodified and the index
  // is not rebuilt.
  model.CodeOfName = [](const std::string&) { return std::string(); };
  EXPECT_EQ(model.AddCodeNames(), 0);
  EXPECT_EQ(modified, 0);
  EXPECT_EQ(index.builds, 0);
  // ZZ is offered for Delta and Alpha, which already have codes. Only Beta may change, so the
  // result is 1 and D and A stay.
  model.CodeOfName = [](const std::string& name) { return name == "Beta" ? "BE" : "ZZ"; };
  EXPECT_EQ(model.AddCodeNames(), 1);
  EXPECT_EQ(Shown(1), (Texts{"D", "BE", "A"}));
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(index.builds, 1);
}

}  // namespace
}  // namespace tw
