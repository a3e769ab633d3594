// The rules every entry window shares, against a list of names whose
// dialogs answer from a queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>

#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "controls/EntryWindowModel.h"
#include "support/FakeEntryRows.h"

namespace tw {
namespace {

using test::FakeEntryRows;
using Texts = std::vector<std::string>;

// Names in records with a display order; 'A' sorts by name.
class NameList : public TEntryWindowModel {
 public:
  // The parameter has been moved from by the time the body runs, so this->names is needed to reach
  // the filled member. The 1 given to the base is the kind that comes back through the
  // FileModified hook.
  NameList(Texts names, int capacity)
      : TEntryWindowModel(1), names(std::move(names)), capacity(capacity) {
    order.resize(this->names.size());
    // order holds indexes into names, one for each shown position. Positions count from 1, so
    // position p is order[p - 1].
    std::iota(order.begin(), order.end(), 0);
  }

  // Counts order and not names, because a deleted record keeps its name in names.
  int Count() const override { return static_cast<int>(order.size()); }
  int Capacity() const override { return capacity; }
  std::vector<TEntryColumn> Columns() const override {
    return {{"Name", 10, 'L', 'A', ""}, {"Length", 4, 'R', 0, ""}};
  }
  TEntryCells RowCells(int pos) const override {
    // Holds for positions 1 to Count(). The blank row has no entry in order.
    const std::string& name = names[order[pos - 1]];
    return {name, std::to_string(name.size())};
  }
  char SortLetter() const override { return letter; }
  void SetSortLetter(char l) override { letter = l; }
  void SortKeeping(int& pos) override {
    // On the blank row there is no record to follow; kept is then -1 and pos stays as it was.
    const int kept = pos <= Count() ? order[pos - 1] : -1;
    // Putting the indexes in record order first makes equal names come out the same way whatever
    // the order before, so sorting twice changes nothing. For d, b, a, b, c the result is 2, 1, 3,
    // 4, 0.
    std::sort(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return names[a] < names[b]; });
    if (kept >= 0)
      pos = static_cast<int>(std::find(order.begin(), order.end(), kept) - order.begin()) + 1;
    resort = false;
  }
  void Exchange(int& pos, int pos2) override {
    std::swap(order[pos - 1], order[pos2 - 1]);
    // The cursor goes along with the record that was moved.
    pos = pos2;
  }
  bool ResortDue() const override { return resort; }
  TEntryWarning FullWarning() const override { return {"Portfolio File Full", "No room."}; }
  bool AddRecordAt(int pos) override {
    // Runs before the answer is taken, so a test can look at the rows as they stand while the
    // dialog is open.
    if (onDialog) onDialog();
    // An empty queue counts as Cancel, like an empty answer. The comma expression uses up the
    // answer and then returns false.
    if (answers.empty() || answers.front().empty()) return Pop(), false;
    names.push_back(answers.front());
    // The name goes to the end of names, and order alone decides where it shows. Adding at
    // position 2 of a, b, c turns 0, 1, 2 into 0, 3, 1, 2.
    order.insert(order.begin() + pos - 1, static_cast<int>(names.size()) - 1);
    resort = true;
    Pop();
    return true;
  }
  bool EditRecordAt(int pos) override {
    if (answers.empty() || answers.front().empty()) return Pop(), false;
    names[order[pos - 1]] = answers.front();
    resort = true;
    Pop();
    return true;
  }
  bool ConfirmDeleteAt(int) override {
    ++confirmations;
    return confirmDelete;
  }
  // Removes the index and leaves names alone, since erasing a name would shift the records that
  // the other indexes point to.
  void DeleteRecordAt(int pos) override { order.erase(order.begin() + pos - 1); }

  Texts Shown() const {
    Texts shown;
    for (int pos = 1; pos <= Count(); ++pos) shown.push_back(names[order[pos - 1]]);
    return shown;
  }
  void Pop() {
    // pop_front on an empty deque is undefined, so an unanswered dialog has to be caught here.
    if (!answers.empty()) answers.pop_front();
  }

  Texts names;
  std::vector<int> order;
  int capacity;
  char letter = 'M';
  bool resort = false;
  // Each dialog's answer: a name for OK, empty for Cancel.
  std::deque<std::string> answers;
  bool confirmDelete = true;
  int confirmations = 0;
  std::function<void()> onDialog;
};

class EntryWindowModelTest : public testing::Test {
 protected:
  // The default of six rows is one header row and five body rows. The fixture owns both objects
  // and the model gets a plain pointer to the rows. Opening calls neither hook, and it does not
  // reset the two counters, so a test that opens several times must do that itself.
  void Open(Texts names, int capacity = 10, int rowCount = 6) {
    list = std::make_unique<NameList>(std::move(names), capacity);
    rows = std::make_unique<FakeEntryRows>(rowCount);
    list->SetRows(rows.get());
    list->Hooks.RefreshKind = [this] { ++refreshes; };
    list->Hooks.FileModified = [this](int kind) { modified.push_back(kind); };
    list->RefreshFromDocument(true);
  }

  ScriptedUiPort port;
  std::unique_ptr<NameList> list;
  std::unique_ptr<FakeEntryRows> rows;
  int refreshes = 0;
  std::vector<int> modified;
};

TEST_F(EntryWindowModelTest, TheBlankRowFollowsTheLastRecordAlsoAtCapacity) {
  // A count of 5 fills the capacity of 5 and still gets a sixth row for the blank one.
  for (int count : {0, 3, 5}) {
    Texts names(count, "x");
    Open(names, 5);
    EXPECT_EQ(rows->RecordCount(), count + 1) << count;
    EXPECT_EQ(list->CurrentPos(), count + 1) << "the cursor starts on the blank row";
    EXPECT_TRUE(list->OnBlankRow());
  }
}

TEST_F(EntryWindowModelTest, RowsPastTheRecordsAreCleared) {
  Open({"b", "a", "c"}, 10, 6);
  // Row 0 is the header, so the stale texts start at row 1.
  for (int row = 1; row < 6; ++row) rows->SetCellText(0, row, "stale");
  list->FillVisibleRows();
  EXPECT_EQ(rows->Column(0), (Texts{"b", "a", "c", "", ""}));
  EXPECT_EQ(rows->Column(1), (Texts{"1", "1", "1", "", ""}));
}

TEST_F(EntryWindowModelTest, RefreshLaysOutAgainOnlyForABulkChangeOrANewCount) {
  struct Case {
    const char* what;
    bool reloadAll;
    bool grow;
    int expectPos;
    bool expectConfirm;
  };
  const Case cases[] = {
      {"same count keeps the cursor and the switch", false, false, 2, false},
      {"a record added elsewhere keeps the current record", false, true, 2, false},
      {"a bulk change goes to the blank row and confirms again", true, false, 5, true},
  };
  for (const Case& c : cases) {
    Open({"a", "b", "c", "d"});
    rows->GoToRecord(2);
    list->ConfirmDelete = false;
    if (c.grow) {
      // Changes the data behind the model's back, as another window would. The count goes from 4
      // to 5, which makes the refresh lay the rows out again while the cursor stays at 2.
      list->names.push_back("e");
      list->order.push_back(4);
    }
    list->RefreshFromDocument(c.reloadAll);
    EXPECT_EQ(rows->RecordCount(), list->Count() + 1) << c.what;
    EXPECT_EQ(list->CurrentPos(), c.expectPos) << c.what;
    EXPECT_EQ(list->ConfirmDelete, c.expectConfirm) << c.what;
    EXPECT_EQ(rows->Column(0)[list->Count() - 1], list->Shown().back()) << c.what;
  }
}

TEST_F(EntryWindowModelTest, AChangeRefreshesAndMarksTheFileUnlessABulkChangeRuns) {
  Open({"a", "b"});
  list->MarkChanged();
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(modified, std::vector<int>{1});
  // ReloadAll is a global. It is set back at once so that the change does not reach later tests.
  ReloadAll = true;
  list->MarkChanged();
  ReloadAll = false;
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(modified.size(), 1u);
}

TEST_F(EntryWindowModelTest, DeactivationSortsOnlyAnOrderLeftUnsorted) {
  Open({"c", "a", "b"});
  // Choosing the letter directly does not mark the order as due for sorting, so deactivation
  // leaves it alone.
  list->letter = 'A';
  list->Deactivate();
  EXPECT_EQ(list->Shown(), (Texts{"c", "a", "b"})) << "nothing changed, nothing sorted";
  EXPECT_EQ(refreshes, 0);

  list->answers = {"aa"};
  // The cursor is still on the blank row, position 4, so the new name is appended and the blank
  // row moves to 5.
  list->Add();
  EXPECT_EQ(list->Shown(), (Texts{"c", "a", "b", "aa"})) << "added last until deactivation";
  EXPECT_TRUE(list->OnBlankRow());
  list->Deactivate();
  EXPECT_EQ(list->Shown(), (Texts{"a", "aa", "b", "c"}));
  EXPECT_TRUE(list->OnBlankRow()) << "the cursor stays on the blank row";
  EXPECT_FALSE(list->ResortDue());

  list->letter = 'M';
  list->resort = true;
  list->Deactivate();
  EXPECT_EQ(list->Shown(), (Texts{"a", "aa", "b", "c"})) << "manual order never sorts";
}

TEST_F(EntryWindowModelTest, SortingTwiceGivesTheSameOrderAndKeepsTheRecord) {
  Open({"d", "b", "a", "b", "c"});
  rows->GoToRecord(1);  // "d"
  list->SortBy('A');
  const Texts once = list->Shown();
  EXPECT_EQ(once, (Texts{"a", "b", "b", "c", "d"}));
  EXPECT_EQ(list->CurrentPos(), 5) << "the cursor follows its record";
  // The two records named "b" look alike in Shown(), so the indexes are compared to prove that
  // they did not change places.
  const std::vector<int> order = list->order;
  list->SortBy('A');
  EXPECT_EQ(list->order, order);
  EXPECT_EQ(rows->sortColumn, 0);
  EXPECT_EQ(rows->Column(0), (Texts{"a", "b", "b", "c", "d"}));
  // Each sort by name counts as a change, even the second, which moved nothing.
  EXPECT_EQ(refreshes, 2);

  list->SortBy('M');
  EXPECT_EQ(rows->sortColumn, -1);
  EXPECT_EQ(list->order, order) << "manual order moves nothing";
  EXPECT_EQ(refreshes, 2) << "and changes nothing";
}

TEST_F(EntryWindowModelTest, RaiseAndLowerSetManualOrderAndStopAtTheEnds) {
  struct Case {
    const char* what;
    int pos;
    bool raise;
    Texts expect;
    int expectPos;
    int expectRefreshes;
  };
  const Case cases[] = {
      {"raise the first", 1, true, {"a", "b", "c"}, 1, 0},
      {"lower the last", 3, false, {"a", "b", "c"}, 3, 0},
      {"lower on the blank row", 4, false, {"a", "b", "c"}, 4, 0},
      {"raise the second", 2, true, {"b", "a", "c"}, 1, 1},
      {"lower the second", 2, false, {"a", "c", "b"}, 3, 1},
  };
  for (const Case& c : cases) {
    Open({"a", "b", "c"});
    // Cleared because the count would otherwise carry over from the case before.
    refreshes = 0;
    // Starts in sorted mode, so that the switch to manual order shows even where no record can
    // move. That switch alone causes no refresh.
    list->letter = 'A';
    list->SetSortMode(true);
    rows->GoToRecord(c.pos);
    c.raise ? list->Raise() : list->Lower();
    EXPECT_EQ(list->letter, 'M') << c.what;
    EXPECT_FALSE(rows->sortButtons) << c.what;
    EXPECT_EQ(rows->sortColumn, -1) << c.what;
    EXPECT_EQ(list->Shown(), c.expect) << c.what;
    EXPECT_EQ(rows->Column(0)[0], c.expect[0]) << c.what;
    EXPECT_EQ(list->CurrentPos(), c.expectPos) << c.what;
    EXPECT_EQ(refreshes, c.expectRefreshes) << c.what;
  }
}

TEST_F(EntryWindowModelTest, CommandsAreEnabledByTheHighlightedRow) {
  struct Case {
    int count, pos;
    bool edit, sort, up, down;
  };
  // Editing needs a record under the cursor and sorting at least two records. Moving up is off on
  // the first record, moving down on the last, and both are off on the blank row.
  const Case cases[] = {
      {0, 1, false, false, false, false},  // only the blank row
      {1, 1, true, false, false, false},  {3, 1, true, true, false, true},
      {3, 2, true, true, true, true},     {3, 3, true, true, true, false},
      {3, 4, false, true, false, false},  // the blank row
  };
  for (const Case& c : cases) {
    Open(Texts(c.count, "n"));
    rows->GoToRecord(c.pos);
    const TEntryStates s = list->States();
    const std::string what = std::to_string(c.count) + "/" + std::to_string(c.pos);
    EXPECT_TRUE(s.Add) << what;
    EXPECT_EQ(s.Edit, c.edit) << what;
    EXPECT_EQ(s.Sort, c.sort) << what;
    EXPECT_EQ(s.Up, c.up) << what;
    EXPECT_EQ(s.Down, c.down) << what;
  }
}

TEST_F(EntryWindowModelTest, AddInsertsAtTheHighlightedRowInManualOrderAndNeverPastCapacity) {
  Open({"a", "b", "c"}, 4);
  rows->GoToRecord(2);
  Texts duringDialog;
  list->onDialog = [&] { duringDialog = rows->Column(0); };
  // One empty answer is a Cancel, which is not the same as an empty queue for the check on
  // leftover answers below.
  list->answers = {""};
  list->Add();
  EXPECT_EQ(duringDialog, (Texts{"a", "", "b", "c", ""})) << "a blank row opens at the cursor";
  EXPECT_EQ(list->Shown(), (Texts{"a", "b", "c"})) << "cancelled";
  EXPECT_EQ(rows->Column(0), (Texts{"a", "b", "c", "", ""})) << "the opened row closes again";

  list->answers = {"x"};
  list->Add();
  EXPECT_EQ(list->Shown(), (Texts{"a", "x", "b", "c"}));
  EXPECT_EQ(list->CurrentPos(), 2);
  EXPECT_EQ(rows->RecordCount(), 5) << "the blank row stays at capacity";
  EXPECT_EQ(modified.size(), 1u);

  // The list now holds 4 of 4 records. The full warning comes before the dialog, so this answer
  // must stay in the queue.
  list->answers = {"y"};
  list->Add();
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].heading, "Portfolio File Full");
  EXPECT_EQ(list->answers.size(), 1u) << "no dialog was shown";
  EXPECT_EQ(list->Shown().size(), 4u);
}

TEST_F(EntryWindowModelTest, DeleteAsksFirstOnlyWhileConfirmationIsOn) {
  Open({"a", "b", "c"});
  rows->GoToRecord(4);
  list->Delete();
  EXPECT_EQ(list->confirmations, 0) << "nothing to delete on the blank row";
  rows->GoToRecord(2);
  // Two switches differ by their first letter: confirmDelete is the answer the dialog gives,
  // ConfirmDelete decides whether the model asks at all.
  list->confirmDelete = false;
  list->Delete();
  EXPECT_EQ(list->Shown().size(), 3u) << "the dialog was cancelled";
  list->ConfirmDelete = false;
  list->Delete();
  // Still 1, from the cancelled attempt; the deletion that went through did not ask.
  EXPECT_EQ(list->confirmations, 1);
  EXPECT_EQ(list->Shown(), (Texts{"a", "c"}));
  EXPECT_EQ(list->CurrentPos(), 2) << "the cursor stays and shows the next record";
  EXPECT_EQ(rows->Column(0), (Texts{"a", "c", "", "", ""}));
}

// The result includes the header rows. At height 10 the 3 is one header and two body rows; with
// capacity 20 the 22 is one header, twenty records and the blank row.
TEST(EntryWindowRows, TheRowsThatFitAHeightStayWithinTheRecords) {
  // height, row height, header height, line width, header rows, capacity
  EXPECT_EQ(TEntryWindowModel::GridRowsFor(400, 20, 22, 1, 1, 500), 18);
  EXPECT_EQ(TEntryWindowModel::GridRowsFor(10, 20, 22, 1, 1, 500), 3) << "at least two body rows";
  EXPECT_EQ(TEntryWindowModel::GridRowsFor(4000, 20, 22, 1, 1, 20), 22) << "capacity and blank row";
  EXPECT_EQ(TEntryWindowModel::GridRowsFor(400, 20, 22, 1, 2, 500), 18);
}

}  // namespace
}  // namespace tw
