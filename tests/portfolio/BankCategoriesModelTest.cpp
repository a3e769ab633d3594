// The bank categories window's rules and the Category dialog's rules on a
// Bank account in memory, the dialog answering from a queue.
#include <gmock/gmock.h>

#include <deque>

#include "base/ScriptedUiPort.h"
#include "data/BankAccount.h"
#include "portfolio/BankCategoriesModel.h"
#include "portfolio/BankCategoryForm.h"
#include "support/FakeEntryRows.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

// Checks the category window's model and the Category form against one in-memory account. The
// constructor resets the categories and adds three of its own, so numbers 1 to 10 are reserved and
// 11 to 13 are the user's. Model calls act on the current record of the fake grid; when they open
// the dialog, the callback records the mode and takes the next queued answer. Deletions come back
// through CategoryDeleted, and refusals appear as messages in ui.
class BankCategoriesModelTest : public ::testing::Test {
 protected:
  BankCategoriesModelTest() {
    account.Categories.Reset();
    account.Categories.AppendCategory("Food", "Groceries");  // 11
    account.Categories.AppendCategory("Car", "Motoring");    // 12
    account.Categories.AppendCategory("Hol", "Holidays");    // 13
    model.SetRows(&rows);
    model.Dialog = [this](TItemMode mode, const TBankCategoryRec&) {
      modes.push_back(mode);
      std::optional<TBankCategoryRec> answer;
      // With nothing queued the answer is empty, which stands for Cancel.
      if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
      }
      return answer;
    };
    model.CategoryDeleted = [this](int n) { deleted.push_back(n); };
    model.RefreshFromDocument(true);
  }
  void AddEntry(int category) {
    TBankTransactions& t = account.Transactions;
    t.InsertTransaction(t.Count() + 1);
    t.Rec(t.Count()).Category = category;
  }
  Texts ShownCodes() const {
    Texts codes;
    for (int pos = 1; pos <= model.Count(); ++pos) codes.push_back(model.RowCells(pos)[0]);
    return codes;
  }

  // Declared first, so it is destroyed last, after the model and account that may still use
  // program state.
  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  TBankAccount account;
  test::FakeEntryRows rows{8};
  TBankCategoriesModel model{account};
  std::deque<std::optional<TBankCategoryRec>> answers;
  std::vector<TItemMode> modes;
  std::vector<int> deleted;
};

TEST_F(BankCategoriesModelTest, TheTenReservedCategoriesCanNeitherBeEditedNorDeleted) {
  // Moved away from their own positions first, so that the rule goes by
  // code and not by place.
  model.SortBy('A');
  for (int pos = 1; pos <= model.Count(); ++pos) {
    // After sorting, a position no longer equals a category number, so RecordAt translates it.
    const int number = model.RecordAt(pos);
    if (number > 10) continue;
    rows.GoToRecord(pos);
    const std::size_t before = ui.messages.size();
    model.Edit();
    model.Delete();
    // One message from Edit and one from Delete for each reserved category.
    ASSERT_EQ(ui.messages.size(), before + 2) << number;
    EXPECT_EQ(ui.messages.back().heading, "Reserved Name");
  }
  EXPECT_TRUE(modes.empty());
  EXPECT_EQ(model.Count(), 13);
  // Number 0 counts as reserved even with an ordinary code such as Food.
  EXPECT_TRUE(IsReservedCategory(0, "Food"));
  EXPECT_FALSE(IsReservedCategory(11, "buy")) << "case counts";
}

TEST_F(BankCategoriesModelTest, DeletingAnUnusedCategoryKeepsEveryEntrysCategory) {
  AddEntry(12);
  AddEntry(13);
  AddEntry(8);
  const Texts before = {"Car", "Hol", "Dep"};
  rows.GoToRecord(11);
  // A blank record is enough to stand for OK; it is the presence of an answer that differs from
  // Cancel.
  answers.push_back(TBankCategoryRec{});
  model.Delete();
  EXPECT_EQ(deleted, (std::vector<int>{11}));
  Texts shown;
  // Looks up each code through the entry's stored number, so a number not moved down would show.
  // With 11 gone, the entries' 12, 13 and 8 must become 11, 12 and 8; a stale 12 would read Hol
  // instead of Car.
  for (int n = 1; n <= 3; ++n)
    shown.push_back(account.Categories.Rec(account.Transactions.Rec(n).Category).Code);
  EXPECT_EQ(shown, before);
  EXPECT_EQ(model.Count(), 12);

  rows.GoToRecord(11);  // "Car", now number 11, is in use
  model.Delete();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Transactions Entered");
  EXPECT_EQ(model.Count(), 12);
}

TEST_F(BankCategoriesModelTest, AnAlphabeticalAddMovesToItsPlaceOnDeactivation) {
  model.SortBy('A');
  answers.push_back(TBankCategoryRec{"Aaa", "First of all"});
  model.Add();
  // The new row stays last while the window is active, although the list is alphabetical;
  // Deactivate does the sorting.
  EXPECT_EQ(ShownCodes().back(), "Aaa");
  model.ConfirmDelete = false;
  model.Deactivate();
  EXPECT_EQ(ShownCodes().front(), "Aaa");
  // Deactivate also turns the delete question back on, which is why it was switched off just
  // before.
  EXPECT_TRUE(model.ConfirmDelete);

  model.SortBy('M');
  rows.GoToRecord(2);
  answers.push_back(TBankCategoryRec{"Zed", "Last name"});
  model.Add();
  // In manual order the new category goes in at the current record: position 2 is index 1 here.
  EXPECT_EQ(ShownCodes()[1], "Zed");
}

TEST_F(BankCategoriesModelTest, TheDialogRefusesAnotherCategorysCodeOrDescription) {
  TBankCategoryForm form(account.Categories);
  form.Load({}, imAdd);
  struct Case {
    const char* code;
    bool refused;
  };
  // Case and a trailing space do not make a code different, but BUYX is a different code. The
  // cases run on one form, so Pets must stay last for the check of Rec.Code below.
  for (const Case& c : {Case{"buy", true}, Case{"Buy ", true}, Case{"BUYX", false},
                        Case{"FOOD", true}, Case{"Pets", false}}) {
    const TItemCheck check = form.CodeLeft(c.code);
    EXPECT_EQ(!check.Passed(), c.refused) << c.code;
  }
  EXPECT_EQ(form.Rec.Code, "Pets");
  EXPECT_FALSE(form.DescriptionLeft("groceries").Passed());
  // Validate names the field that stops the form; the code Pets has already passed.
  EXPECT_EQ(form.Validate().Field, TBankCategoryForm::cfDescription);
  EXPECT_TRUE(form.DescriptionLeft("Pet food").Passed());
  EXPECT_TRUE(form.Validate().Passed());

  // Editing keeps the category's own code and description.
  form.Load(account.Categories.Rec(11), imEdit);
  // Passes here although FOOD was refused when adding, because the category being edited is not
  // compared with itself.
  EXPECT_TRUE(form.CodeLeft("food").Passed());
  EXPECT_TRUE(form.DescriptionLeft("Groceries").Passed());
}

}  // namespace
}  // namespace tw
