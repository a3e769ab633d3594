// The bank dialogs and windows as a user meets them offscreen: the Bank
// Transaction dialog's transfer box, amounts and date spin, the Account
// Balances dialog, the Specify dialog's date modes and the categories
// window's confirmation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "base/Clock.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "controls/ui/DateButtons.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/MyReport.h"
#include "controls/ui/NumberEdit.h"
#include "data/BankAccount.h"
#include "portfolio/BankSwitch.h"
#include "portfolio/ui/BankBalanceDlg.h"
#include "portfolio/ui/BankReportDlg.h"
#include "portfolio/ui/BankReportWindow.h"
#include "portfolio/ui/BankTransactionDlg.h"
#include "portfolio/ui/BankWindowHost.h"
#include "portfolio/ui/EnterBankCategories.h"
#include "portfolio/ui/EnterBankTransactions.h"
#include "shell/CommandDispatcher.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

class BankDialogsTest : public ::testing::Test {
 protected:
  BankDialogsTest() { categories.Reset(); }
  // Looks the category up by its text, so the tests don't depend on its place in the list.
  int TransferIndex(const TBankTransactionDlg& dialog) const {
    return dialog.CategoryBox()->findText(QStringLiteral("Transfer"));
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  TBankCategories categories;
};

TEST_F(BankDialogsTest, ATransferCreditBecomesANilDebitToTheChosenFile) {
  TBankTransactionDlg dialog(categories);
  TBankTransactionRec entry;
  entry.Amount = 50;
  dialog.LoadEntry(entry, imAdd, {"Holiday.ba3", "Savings.ba3"});
  // A Qt child widget reports isVisible as false until its window is shown, so the visibility
  // checks mean something only after this call.
  dialog.show();
  EXPECT_FALSE(dialog.TransferBox()->isVisible());
  EXPECT_EQ(dialog.CreditEdit()->InnerEdit()->text().trimmed(), "50.00");
  // Choosing the category moves the entry to the debit side: the credit of 50.00 is blanked and
  // the debit starts at 0.00, so the amount has to be entered again.
  dialog.CategoryBox()->setCurrentIndex(TransferIndex(dialog));
  EXPECT_TRUE(dialog.TransferBox()->isVisible());
  EXPECT_FALSE(dialog.DescriptionBox()->isEnabled());
  EXPECT_EQ(dialog.DebitEdit()->InnerEdit()->text().trimmed(), "0.00");
  EXPECT_EQ(dialog.CreditEdit()->InnerEdit()->text().trimmed(), "");
  // Index 1 is Savings.ba3; the description is written from it without the extension.
  dialog.TransferBox()->setCurrentIndex(1);
  EXPECT_EQ(dialog.DescriptionBox()->text(), "To: Savings");
  EXPECT_EQ(dialog.TransferLabel()->text(), "Trans&fer to");

  // Edit mode hides the box, and the description can be typed.
  dialog.hide();
  // Loads the record as the steps above left it, so the hidden box is due to the edit mode and not
  // to a fresh entry.
  dialog.LoadEntry(dialog.Form().Rec, imEdit, {});
  dialog.show();
  EXPECT_FALSE(dialog.TransferBox()->isVisible());
  EXPECT_TRUE(dialog.DescriptionBox()->isEnabled());
}

TEST_F(BankDialogsTest, TheDateSpinStepsFromTheShownDate) {
  TBankTransactionDlg dialog(categories);
  TBankTransactionRec entry;
  // 2013 is not a leap year, so one step up from 28 February must cross into March.
  entry.Date = "28Feb13";
  entry.DateSerial = DateTextToSerial(entry.Date);
  dialog.LoadEntry(entry, imEdit, {});
  dialog.show();
  QTest::mouseClick(dialog.DateButtons()->Up(), Qt::LeftButton);
  EXPECT_EQ(dialog.DateEdit()->DateNow(), "01Mar13");
  // The spin updates the record together with the field, without the field being left first.
  EXPECT_EQ(dialog.Form().Rec.Date, "01Mar13");
}

TEST_F(BankDialogsTest, BalancesFollowWhicheverEndIsSet) {
  // The figures agree at the start: 0 + 30.00 - 10.00 = 20.00. The net movement of 20.00 stays
  // fixed, so a current balance of 100.00 gives an opening one of 80.00, and an opening balance of
  // 0 gives 20.00 again.
  TBalanceDlg dialog({0, 30.00, 10.00, 20.00});
  dialog.show();
  dialog.CurrentBalanceEdit()->SetAmount(100.00);
  // Called directly in place of a focus change, as the other balance is worked out when the field
  // is left.
  dialog.CurrentBalanceEdit()->OnExit();
  EXPECT_DOUBLE_EQ(dialog.OpenBalanceEdit()->Amount(), 80.00);
  dialog.OpenBalanceEdit()->SetAmount(0);
  dialog.OpenBalanceEdit()->OnExit();
  EXPECT_DOUBLE_EQ(dialog.CurrentBalanceEdit()->Amount(), 20.00);
  EXPECT_FALSE(dialog.ReceiptsEdit()->isEnabled());
}

TEST_F(BankDialogsTest, TheSpecifyDialogShowsTheControlsOfEachDateMode) {
  // The clock is fixed before the dialog is made. On 10 February 2014 the UK tax year is still the
  // one that began on 6 April 2013, which gives the 06Apr13 below.
  SetClock([] { return MakeLocalTime(2014, 2, 10, 9, 0); });
  TBankTransactionsChoices choices;
  TBankReportDlg dialog(choices, categories);
  dialog.show();
  EXPECT_TRUE(dialog.ResetBox()->isChecked()) << "the presets";
  struct Case {
    QRadioButton* button;
    bool edits, taxYears;
    const char* from;
  };
  // The order matters: the tax year sits between the other two, so the last row shows that All
  // Dates brings 01Jan50 back. The from date is kept up to date even while its edit is hidden.
  const Case cases[] = {{dialog.Range(), true, false, "   01Jan50"},
                        {dialog.TaxYear(), false, true, "   06Apr13"},
                        {dialog.AllDates(), false, false, "   01Jan50"}};
  for (const Case& c : cases) {
    c.button->click();
    EXPECT_EQ(dialog.TransDateFrom()->isVisible(), c.edits);
    EXPECT_EQ(dialog.DateFromText()->isVisible(), !c.edits);
    EXPECT_EQ(dialog.TaxYearBox()->isVisible(), c.taxYears);
    EXPECT_EQ(dialog.TransDateFrom()->text(), c.from);
  }
  EXPECT_EQ(dialog.TransDateFrom()->toolTip(), "Include entries from this date [01Jan1950]");
  EXPECT_FALSE(dialog.ResetBox()->isChecked()) << "another period was chosen on the way";
  // This click takes the box off its preset, which is ticked, so that the reset has something to
  // restore.
  dialog.ColumnTotals()->click();
  dialog.ResetBox()->click();
  EXPECT_TRUE(dialog.ColumnTotals()->isChecked());
  EXPECT_TRUE(dialog.ResetBox()->isChecked());
  // An empty function removes the fixed clock. The checks above are all EXPECTs, so this line is
  // reached even when one fails.
  SetClock({});
}

TEST_F(BankDialogsTest, LeavingTheCategoriesWindowTicksTheConfirmationAgain) {
  TBankAccount account;
  TEnterBankCategories window(account);
  window.resize(600, 400);
  window.show();
  window.Model().ConfirmDelete = false;
  window.Deactivated();
  EXPECT_TRUE(window.Model().ConfirmDelete);

  QStringList sorts;
  // Disabled items are marked in the text, so one comparison covers wording, order and state.
  for (const QAction* item : window.Popup()->actions())
    if (item->text().startsWith("Sort"))
      sorts << item->text() + (item->isEnabled() ? "" : " (off)");
  EXPECT_EQ(sorts, (QStringList{"Sort by &name", "Sort by &date (off)", "Sort &manually"}));
}

TEST_F(BankDialogsTest, OnlyTheTransactionsWindowsEditMenuSetsTheBalances) {
  TBankAccount account;
  account.Transactions.Balance = 20.00;
  TEnterBankTransactions transactions(account);
  std::optional<TAccountBalances> shown;
  // Stands in for the dialog: it records the balances offered and answers as a user who enters
  // 120.00.
  transactions.Transactions().BalanceDialog = [&shown](const TAccountBalances& balances) {
    shown = balances;
    return std::optional<double>(120.00);
  };
  TEnterBankCategories categories(account);
  // Gives null when the menu has no such item, which is the expected result for the categories
  // window.
  const auto balancesItem = [](const QMenu* edit) -> QAction* {
    for (QAction* item : edit->actions())
      if (item->text() == "Account &balances...") return item;
    return nullptr;
  };

  EXPECT_EQ(balancesItem(categories.EditMenu()), nullptr);
  transactions.ShowContents();
  QAction* balances = balancesItem(transactions.EditMenu());
  ASSERT_NE(balances, nullptr);
  ASSERT_TRUE(balances->isEnabled());
  balances->trigger();
  ASSERT_TRUE(shown);
  EXPECT_DOUBLE_EQ(shown->Current, 20.00);
  // The account has no transactions, so the current balance entered becomes the opening balance
  // unchanged.
  EXPECT_DOUBLE_EQ(account.Transactions.Balance, 120.00);
}

TEST_F(BankDialogsTest, ANewTransactionsReportShowsAllCategoriesWithTheLastPeriod) {
  TBankAccount account;
  account.Categories.AppendCategory("Food", "Groceries");
  // A reference to the shared choices, so these settings play the part of those left by an earlier
  // report. The category must be dropped and the period kept.
  TBankTransactionsChoices& choices = BankTransactionsChoices();
  choices.BankCategoryNo = 11;
  choices.ChoiceNames[0] = "Groceries";
  choices.Period.DateMode = 2;
  choices.Period.DateFromText = "01Mar13";
  choices.Period.DateToText = "31Mar13";
  // The serials are derived from the mode and texts, so this has to follow the assignments above.
  ComputePeriodSerials(choices.Period);
  QMdiArea area;
  TBankWindowHost host(area);
  TGenSwitch gen;
  TBankSwitch bank(gen, account, host);
  TCommandDispatcher dispatcher;
  // Declared last, so the report is destroyed before the switch, dispatcher and host it was made
  // with.
  std::unique_ptr<TBankReportWindow> report(
      MakeBankReport(wtBankTransactionsReport, account, bank, dispatcher));
  const std::vector<std::string>& heading = report->Report().Content().UpperLines();
  ASSERT_EQ(heading.size(), 3u);
  EXPECT_NE(heading[0].find("All Entries"), std::string::npos) << heading[0];
  EXPECT_NE(heading[1].find("01Mar13 - 31Mar13"), std::string::npos) << heading[1];
  EXPECT_EQ(choices.BankCategoryNo, 0);
  // Assigns through the reference, putting the shared choices back to their defaults so that the
  // March period doesn't reach a later test.
  choices = TBankTransactionsChoices();
}

}  // namespace
}  // namespace tw
