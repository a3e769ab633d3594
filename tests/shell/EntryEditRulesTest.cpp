// When the items of the entry windows' own Edit menus can run, against a
// small list whose only sortable column is its names.
#include <gtest/gtest.h>

#include "controls/EntryWindowModel.h"
#include "shell/CommandTable.h"
#include "shell/EntryEditRules.h"
#include "support/FakeEntryRows.h"

namespace tw {
namespace {

using Id = TCommandId;

class Names : public TEntryWindowModel {
 public:
  explicit Names(int count) : TEntryWindowModel(1), count(count) {}

  int Count() const override { return count; }
  int Capacity() const override { return 500; }
  std::vector<TEntryColumn> Columns() const override { return {{"Name", 10, 'L', 'A', ""}}; }
  TEntryCells RowCells(int) const override { return {"name"}; }
  char SortLetter() const override { return letter; }
  void SetSortLetter(char l) override { letter = l; }
  void SortKeeping(int&) override {}
  void Exchange(int&, int) override {}
  bool ResortDue() const override { return false; }
  TEntryWarning FullWarning() const override { return {}; }
  bool AddRecordAt(int) override { return false; }
  bool EditRecordAt(int) override { return false; }
  bool ConfirmDeleteAt(int) override { return false; }
  void DeleteRecordAt(int) override {}

  int count;
  char letter = 'M';
};

class EntryEditRulesTest : public testing::Test {
 protected:
  // The list with the cursor on the record at pos (count + 1: the blank row).
  TEntryEditFacts Facts(TEditMenu menu, int count, int pos) {
    names_ = std::make_unique<Names>(count);
    names_->SetRows(&rows_);
    names_->LayOut(false);
    rows_.GoToRecord(pos);
    return EntryEditFacts(*names_, menu);
  }

  test::FakeEntryRows rows_{10};
  std::unique_ptr<Names> names_;
};

TEST_F(EntryEditRulesTest, EachMenusItemsFollowTheirWindowsRules) {
  struct Row {
    TEditMenu menu;
    Id id;
    bool onFirst, onBlank;
  };
  const Row rows[] = {
      {TEditMenu::Standard, Id::EditAdd, true, true},
      {TEditMenu::Standard, Id::EditEdit, true, false},
      {TEditMenu::Standard, Id::EditDelete, true, false},
      {TEditMenu::Standard, Id::EditConfirmDelete, true, true},
      {TEditMenu::Standard, Id::WinEditCopy, false, false},  // no copy bound
      {TEditMenu::Standard, Id::EditSort, true, true},
      {TEditMenu::Standard, Id::EditSortName, true, true},
      {TEditMenu::Standard, Id::EditSortDate, false, false},  // no date column
      {TEditMenu::Standard, Id::EditSortManual, true, true},
      {TEditMenu::Standard, Id::EditRaise, false, false},
      {TEditMenu::Standard, Id::EditLower, true, false},
      {TEditMenu::BankTransactions, Id::EditBalances, false, false},  // the window adds it
      // The transactions window sorts by reference also while its column
      // is not shown, and its costs are always there.
      {TEditMenu::Transactions, Id::TransSortSecurity, true, true},
      {TEditMenu::Transactions, Id::EditSortDate, true, true},
      {TEditMenu::Transactions, Id::TransSortReference, true, true},
      {TEditMenu::Transactions, Id::TransTotalCosts, true, true},
      {TEditMenu::CompNames, Id::EditSort, true, true},
      {TEditMenu::CompNames, Id::NamesSortCode, true, true},
      {TEditMenu::CompNames, Id::NamesSortDate, false, false},
      {TEditMenu::CompNames, Id::NamesAddCodes, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(CommandRow(row.id).Caption);
    EXPECT_EQ(EditRowEnabled(row.id, Facts(row.menu, 2, 1)), row.onFirst);
    EXPECT_EQ(EditRowEnabled(row.id, Facts(row.menu, 2, 3)), row.onBlank);
  }
  // The names window's sorts wait for a second name; the others' do not.
  EXPECT_FALSE(EditRowEnabled(Id::EditSort, Facts(TEditMenu::CompNames, 1, 1)));
  EXPECT_TRUE(EditRowEnabled(Id::EditSort, Facts(TEditMenu::Transactions, 1, 1)));
  // The menu itself is always there.
  EXPECT_TRUE(EditRowEnabled(Id::MenuEdit, Facts(TEditMenu::CompNames, 0, 1)));
}

TEST_F(EntryEditRulesTest, TheOrderAndTheConfirmationAreTicked) {
  TEntryEditFacts facts = Facts(TEditMenu::Transactions, 2, 1);
  EXPECT_TRUE(EditRowTicked(Id::EditConfirmDelete, facts));
  EXPECT_TRUE(EditRowTicked(Id::EditSortManual, facts));
  EXPECT_FALSE(EditRowTicked(Id::TransSortReference, facts));
  names_->SetSortLetter('R');
  names_->ConfirmDelete = false;
  facts = EntryEditFacts(*names_, TEditMenu::Transactions);
  EXPECT_FALSE(EditRowTicked(Id::EditConfirmDelete, facts));
  EXPECT_TRUE(EditRowTicked(Id::TransSortReference, facts));
  EXPECT_FALSE(EditRowTicked(Id::EditSortManual, facts));
  EXPECT_FALSE(EditRowTicked(Id::TransTotalCosts, facts)) << "not a switch";
  EXPECT_STREQ(DeleteCaption(false), "&Delete");
  EXPECT_STREQ(DeleteCaption(true), "&Delete...");
}

}  // namespace
}  // namespace tw
