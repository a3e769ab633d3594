// The rules of the Bank Transaction and Account Balances dialogs.
#include <gtest/gtest.h>

#include "data/BankTestSupport.h"
#include "portfolio/BankBalanceForm.h"
#include "portfolio/BankTransactionForm.h"

namespace tw {
namespace {

using Texts = std::vector<std::string>;

class BankTransactionFormTest : public test::BankTestBase {
 protected:
  // Reset comes first, so the list holds the built-in categories and Groceries is appended after
  // them.
  BankTransactionFormTest() {
    categories.Reset();
    categories.AppendCategory("Food", "Groceries");  // 11, shown last
  }
  // The display position of a category number in the dialog's list.
  int IndexOf(int number) const {
    // OrderAt counts positions from 1 while the dialog's list counts from 0, hence pos - 1. An
    // unlisted number gives -1, the same value CategoryIndex reports for a category it can't show.
    for (int pos = 1; pos <= categories.Count(); ++pos)
      if (categories.OrderAt(pos) == number) return pos - 1;
    return -1;
  }
  TBankTransactionRec Credit(double amount) {
    TBankTransactionRec r;
    r.Amount = amount;
    return r;
  }

  // Must stay above form, whose initialiser uses it: members are built in the order they are
  // declared.
  TBankCategories categories;
  TBankTransactionForm form{categories};
};

TEST_F(BankTransactionFormTest, ChoosingTransferTurnsACreditIntoANilDebitToTheOtherFile) {
  form.Load(Credit(50.00), imAdd, {"Holiday.ba3", "Savings.ba3"});
  EXPECT_EQ(form.CategoryIndex(), -1) << "a new entry's category 0 is not listed";
  EXPECT_EQ(form.CategoryList()[IndexOf(10)], "Transfer");
  EXPECT_FALSE(form.ShowsTransfer());
  form.SelectCategory(IndexOf(10));
  EXPECT_TRUE(form.ShowsTransfer());
  EXPECT_FALSE(form.DescriptionEnabled());
  // A zero amount has no sign to tell its side, so the two box texts are what prove that the entry
  // moved from credit to debit.
  EXPECT_DOUBLE_EQ(form.Rec.Amount, 0);
  EXPECT_EQ(form.DebitText(), "0.00");
  EXPECT_EQ(form.CreditText(), "");
  // Index 1 is the second name given to Load, and TransferFile holds it without its extension.
  form.SelectTransfer(1);
  EXPECT_EQ(form.TransferFile, "Savings");
  EXPECT_EQ(form.Rec.Description, "To: Savings");
  EXPECT_EQ(form.TransferLabel(), "Trans&fer to");
  // No second SelectTransfer is needed: the change of side alone rewrites both the description and
  // the label.
  form.CreditLeft(25.00);  // money coming in from the other file
  EXPECT_EQ(form.Rec.Description, "From: Savings");
  EXPECT_EQ(form.TransferLabel(), "Trans&fer from");

  // Editing a transfer shows no box and lets the description be typed.
  form.Load(form.Rec, imEdit, {"Savings.ba3"});
  EXPECT_FALSE(form.ShowsTransfer());
  EXPECT_TRUE(form.DescriptionEnabled());
  EXPECT_DOUBLE_EQ(form.Rec.Amount, 25.00);
}

TEST_F(BankTransactionFormTest, AMinusTurnsTheAmountToTheBoxItIsTypedIn) {
  form.Load(Credit(-12.34), imEdit, {});
  EXPECT_EQ(form.DebitText(), "12.34");
  form.MinusInCredit();
  EXPECT_DOUBLE_EQ(form.Rec.Amount, 12.34);
  EXPECT_EQ(form.CreditText(), "12.34");
  EXPECT_EQ(form.DebitText(), "");
  form.MinusInDebit();
  EXPECT_DOUBLE_EQ(form.Rec.Amount, -12.34);
  // Were the typed sign obeyed, a debit of -3 would come out as +3.
  form.DebitLeft(-3);  // the boxes take no sign; the side decides it
  EXPECT_DOUBLE_EQ(form.Rec.Amount, -3);
}

TEST_F(BankTransactionFormTest, OkNeedsACategoryATransferFileAndADate) {
  // Validate names one field at a time. Each step below mends the field just named, which uncovers
  // the next: category, then transfer file, then date.
  form.Load({}, imAdd, {"Savings.ba3"});
  EXPECT_EQ(form.Validate().Field, TBankTransactionForm::tfCategory);
  form.SelectCategory(IndexOf(10));
  EXPECT_EQ(form.Validate().Field, TBankTransactionForm::tfTransfer);
  form.SelectTransfer(0);
  EXPECT_EQ(form.Validate().Field, TBankTransactionForm::tfDate);
  form.DateLeft("01Mar13");
  EXPECT_TRUE(form.Validate().Passed());
  // A deletion passes with the same empty record that an addition was refused for.
  form.Load({}, imDelete, {});
  EXPECT_TRUE(form.Validate().Passed());
}

TEST_F(BankTransactionFormTest, TheOpenBankFileIsNeverATransferTargetWhateverItsCase) {
  for (const char* name :
       {"Current account 2013.ba3", "CURRENT ACCOUNT 2013.ba3", "Savings.ba3", "notes.txt"})
    test::WriteBytes(temp_ / name, "");
  test::MakeOpen(fkBank, temp_ / "Current account 2013.ba3");
  EXPECT_EQ(BankTransferFiles(), (Texts{"Savings.ba3"}));

  // Names as the entries keep them: "To: ..." is written into the file.
  test::WriteBytes(temp_ / "Épargne.ba3", "");
  test::WriteBytes(temp_ / "Łódź.ba3", "");
  // É comes back as the single byte C9, as in Windows-1252. Łódź has a letter that code page lacks
  // and is left out of the list.
  EXPECT_EQ(BankTransferFiles(), (Texts{"Savings.ba3", "\xC9pargne.ba3"}));

  // The open file is handed straight to Load, past the filter of BankTransferFiles, to show that
  // Validate refuses it too. The date is filled in so that the transfer file is the one thing left
  // wrong.
  form.Load({}, imAdd, {"current account 2013.ba3"});
  form.SelectCategory(IndexOf(10));
  form.SelectTransfer(0);
  form.DateLeft("01Mar13");
  const TItemCheck check = form.Validate();
  EXPECT_EQ(check.Field, TBankTransactionForm::tfTransfer);
  EXPECT_EQ(check.Heading, "Transfer Not Possible");
}

TEST(BankBalanceForm, EitherEndOfTheBalancesMovesTheOther) {
  // Current is Opening + Receipts - Payments. A current balance of 100 gives an opening one of 100
  // - 30 + 10 = 80, and an opening balance of 0 gives 0 + 30 - 10 = 20.
  TAccountBalances b{0, 30.00, 10.00, 0};
  SetCurrentBalance(b, 100.00);
  EXPECT_DOUBLE_EQ(b.Opening, 80.00);
  SetOpeningBalance(b, 0);
  EXPECT_DOUBLE_EQ(b.Current, 20.00);
  EXPECT_DOUBLE_EQ(b.Receipts, 30.00);
  EXPECT_DOUBLE_EQ(b.Payments, 10.00);
}

}  // namespace
}  // namespace tw
