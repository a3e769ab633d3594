// The screen names dialog's model: adding through the chart-name dialog,
// deleting, moving names and the comparison slot.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/ScriptedUiPort.h"
#include "chartwin/ScreenNamesModel.h"
#include "companies/ChartPorts.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

// Hands out the queued names, one per showing; Cancel when none is left.
class QueuedNameDialog : public TChartNameDialog {
 public:
  // Names still to be handed out, taken from the front; a test fills it before the call that shows
  // the dialog.
  std::deque<std::string> queue;
  std::vector<std::string> captions;
  std::string chosen;

  bool Execute() override {
    // With nothing queued the showing counts as cancelled, and chosen keeps the name of the
    // showing before.
    if (queue.empty()) return false;
    chosen = queue.front();
    queue.pop_front();
    return true;
  }
  void SetCaptionOverride(const std::string& caption) override {
    // An empty caption is not recorded, so a test can compare the whole list with just the
    // captions that were really asked for.
    if (!caption.empty()) captions.push_back(caption);
  }
  std::string ChosenName() const override { return chosen; }
  TNameRecord NameData() const override {
    TNameRecord record;
    record.Name = chosen;
    return record;
  }
  void UsePortfolioSource(const std::string&) override {}
  void UseCompaniesSource(const std::string&) override {}
  void SelectCompaniesName(const std::string&, const std::string& name,
                           const std::string&) override {
    chosen = name;
  }
  void SetNameAndCode(const std::string&, const std::string&) override {}
  void SelectPrevFile() override {}
  void SelectPrevName() override {}
  void SelectNextName() override {}
  void SelectNextFile() override {}
};

class ScreenNamesModelTest : public ::testing::Test {
 protected:
  // Puts the names into the slots from 1 up and the comparator into the slot after the five names.
  // All slots are cleared first, so a second Fill in one test leaves nothing of the former names
  // behind.
  void Fill(std::initializer_list<const char*> names, const char* compared = "") {
    for (TNameRecord& record : model.ScreenNames) record.Name.clear();
    int slot = 1;
    for (const char* name : names) model.ScreenNames[slot++].Name = name;
    model.ScreenNames[TScreenNamesModel::kComparison].Name = compared;
  }
  // Joins the slots into one line: commas part the five names and a bar stands before the
  // comparison slot. With A and B as names and X compared it gives "A,B,,,|X", so a gap or a
  // misplaced name shows at once.
  std::string Names() const {
    std::string text;
    for (int n = 1; n <= TScreenNamesModel::kComparison; ++n)
      text += (n == TScreenNamesModel::kComparison ? "|" : "") + model.ScreenNames[n].Name +
              (n < TScreenNamesModel::kNames ? "," : "");
    return text;
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  QueuedNameDialog dialog;
  // Built with a reference to the dialog, which must therefore be declared above it.
  TScreenNamesModel model{dialog};
};

TEST_F(ScreenNamesModelTest, OpeningWithNoNamesAddsAtOnce) {
  dialog.queue = {"Apple"};
  model.Activate();
  EXPECT_EQ(Names(), "Apple,,,,|");
  EXPECT_EQ(model.Row(), 0);
  // The queue was emptied by the first model, so this one's dialog is cancelled and no name
  // becomes active.
  TScreenNamesModel cancelled{dialog};
  cancelled.Activate();
  cancelled.Accept();
  EXPECT_EQ(cancelled.ActiveIndex, 0);
}

TEST_F(ScreenNamesModelTest, FiveNamesAllowNoMoreAndDownOnTheFifthMakesItTheComparator) {
  Fill({"A", "B", "C", "D", "E"});
  // ActiveIndex counts slots from 1 while Row counts list rows from 0, so slot 5 is row 4.
  model.ActiveIndex = 5;
  model.Activate();
  EXPECT_FALSE(model.CanAdd());
  EXPECT_EQ(model.Row(), 4);
  // E leaves the names for the empty comparison slot. Four names are left, so the row falls from 4
  // to 3, the last one filled.
  model.Down();
  EXPECT_EQ(Names(), "A,B,C,D,|E");
  EXPECT_TRUE(model.ComparisonActive());
  EXPECT_EQ(model.Row(), 3);
  EXPECT_TRUE(model.CanUp());
  EXPECT_FALSE(model.CanAdd()) << "the comparison slot is taken";
}

TEST_F(ScreenNamesModelTest, UpInTheComparisonListWithFiveNamesSwapsWithTheFifth) {
  Fill({"A", "B", "C", "D", "E"}, "X");
  model.StartWithComparison = true;
  model.Activate();
  model.Up();
  EXPECT_EQ(Names(), "A,B,C,D,X|E");
  EXPECT_FALSE(model.ComparisonActive());
  EXPECT_EQ(model.Row(), 4);
  // The same model goes on with three names' worth of room, so Up moves X to slot 3 and empties
  // the comparison slot instead of swapping.
  Fill({"A", "B"}, "X");
  model.EnterList(true);
  model.Up();
  EXPECT_EQ(Names(), "A,B,X,,|") << "with room it joins the names";
}

TEST_F(ScreenNamesModelTest, MovesAndDeletesKeepTheNamesWithoutGaps) {
  struct Case {
    int row;
    void (TScreenNamesModel::*action)();
    const char* names;
    int rowAfter;
  };
  // Each case starts from A, B, C and the comparator X. Down on row 2, the last name, swaps C with
  // X; deleting row 2 moves the row to 1, the new last name, while deleting row 0 closes the gap
  // and stays at 0.
  const Case cases[] = {
      {1, &TScreenNamesModel::Up, "B,A,C,,|X", 0},
      {0, &TScreenNamesModel::Down, "B,A,C,,|X", 1},
      {2, &TScreenNamesModel::Down, "A,B,X,,|C", 2},
      {2, &TScreenNamesModel::Delete, "A,B,,,|X", 1},
      {0, &TScreenNamesModel::Delete, "B,C,,,|X", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    // A model of its own for each case, so that no case starts from the names another has moved.
    TScreenNamesModel names{dialog};
    for (int n = 1; n <= 6; ++n) names.ScreenNames[n].Name.clear();
    names.ScreenNames[1].Name = "A";
    names.ScreenNames[2].Name = "B";
    names.ScreenNames[3].Name = "C";
    names.ScreenNames[6].Name = "X";
    names.ActiveIndex = c.row + 1;
    names.Activate();
    (names.*c.action)();
    std::string text;
    for (int n = 1; n <= 6; ++n)
      text += (n == 6 ? "|" : "") + names.ScreenNames[n].Name + (n < 5 ? "," : "");
    EXPECT_EQ(text, c.names);
    EXPECT_EQ(names.Row(), c.rowAfter);
  }
}

TEST_F(ScreenNamesModelTest, TheComparisonListAsksForAComparator) {
  Fill({"A"});
  // A name is already there, so the one queued answer can only be used up by the comparison list's
  // own question.
  dialog.queue = {"Y"};
  model.StartWithComparison = true;
  model.Activate();
  EXPECT_EQ(Names(), "A,,,,|Y");
  EXPECT_EQ(dialog.captions, std::vector<std::string>{"Select Comparator"});
  // Deleting the comparator frees its slot, and CanAdd turns true while that list is the active
  // one.
  model.Delete();
  EXPECT_EQ(Names(), "A,,,,|");
  EXPECT_TRUE(model.CanAdd());
}

}  // namespace
}  // namespace tw
