// The Tax Rates options as a user meets them: the Dealing Costs grid with
// its blank row, count panel and buttons, the rates dialog's fields and
// refusals, and the Tax Rates page's enabling and reset reaching the
// loaded Portfolio.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "base/CurrentFile.h"
#include "base/Folders.h"
#include "controls/ui/DataGrid.h"
#include "data/Portfolio.h"
#include "settings/SettingsTestEnv.h"
#include "settings/SetupFile.h"
#include "shell/OptionsFakes.h"
#include "shell/ui/DealCostRatesDlg.h"
#include "shell/ui/OptCostDlg.h"
#include "shell/ui/OptionsDeal.h"
#include "shell/ui/OptionsTax.h"
#include "shell/ui/ProgramOptions.h"

namespace tw {
namespace {

// A broker with two of the five rates in use and one changeover between them, at 10000. Basis P
// means rates in percent and F a fixed scale in money.
TDealCostRec Broker(const std::string& name, char basis = 'P') {
  TDealCostRec broker;
  broker.Name = name;
  broker.Basis = basis;
  broker.Rate = {1.5, 0.75, 0, 0, 0};
  broker.Limit[0] = 10000;
  broker.MinComm = 12.5;
  broker.FlatFee = 1;
  return broker;
}

// Starts each test with no current Portfolio and with the given number of brokers. DealCosts is
// global, so it is cleared at both ends to keep brokers from passing between tests. Odd brokers
// get basis P and even ones F, which makes Broker 2 the fixed scale the grid test looks at.
struct CostDialogEnv {
  test::SettingsEnv env;
  test::FakeOptionsServices services;

  explicit CostDialogEnv(int brokers = 0) {
    SetupFile().SetFolder(IniFilePath());
    ForgetCurrent(fkPortfolio);
    DealCosts.Clear();
    for (int n = 1; n <= brokers; ++n)
      DealCosts.AddBroker(Broker("Broker " + std::to_string(n), n % 2 ? 'P' : 'F'));
  }
  ~CostDialogEnv() { DealCosts.Clear(); }
};

// Gives null unless the Dealing Costs page is the current one, so tab 1 has to be selected first.
TOptionsDeal* DealPage(TOptCostDlg& dialog) {
  return dynamic_cast<TOptionsDeal*>(dialog.CurrentPage());
}

TEST(CostOptionsDialog, TheDealingCostsGridShowsEachBrokerAndOneBlankRow) {
  CostDialogEnv e(3);
  TOptCostDlg dialog(e.services, nullptr);
  dialog.SelectTab(1);
  dialog.show();
  TOptionsDeal* page = DealPage(dialog);
  ASSERT_NE(page, nullptr);
  TDataGrid* grid = page->MainGrid();
  // Three brokers and the blank row make 4. Cells are addressed by column, then row, with the
  // brokers starting at row 1.
  EXPECT_EQ(grid->RecordCount(), 4);
  EXPECT_EQ(grid->GetStringCell(0, 1), "Broker 1");
  EXPECT_EQ(grid->Cell(1, 1), "  %");
  EXPECT_EQ(grid->Cell(1, 2), "  \xA3") << "no Portfolio: the pound";
  // The dash may have blanks before it, so its position is compared with that of the first other
  // character.
  EXPECT_EQ(grid->Cell(3, 2).find_first_not_of(' '), grid->Cell(3, 2).find('-'))
      << "a fixed scale's minimum is a dash: " << grid->Cell(3, 2);
  EXPECT_EQ(grid->Cell(0, 4), "") << "the blank row";
  // The panel reads as current row 1, 3 brokers, room for 20.
  EXPECT_EQ(page->CountPanel()->text(), "1:3[20]");
  EXPECT_FALSE(page->Button("UpBtn")->isEnabled());
  EXPECT_TRUE(page->Button("DownBtn")->isEnabled());
  EXPECT_FALSE(page->Button("CompareBtn")->isEnabled()) << "no comparison bound";
  dialog.reject();

  // A second dialog is opened once the services offer a comparison; its button is expected to call
  // through to them.
  e.services.offersCompare = true;
  TOptCostDlg bound(e.services, nullptr);
  bound.SelectTab(1);
  bound.show();
  DealPage(bound)->Button("CompareBtn")->click();
  EXPECT_EQ(e.services.calls, (std::vector<std::string>{"CompareDealingCosts"}));
  bound.reject();
}

TEST(CostOptionsDialog, AddEditAndDeleteGoThroughTheRatesDialog) {
  CostDialogEnv e(2);
  TOptCostDlg dialog(e.services, nullptr);
  dialog.SelectTab(1);
  dialog.show();
  TOptionsDeal* page = DealPage(dialog);
  std::vector<int> modes;
  // Stands in for the rates dialog: it notes the mode it was opened in and answers OK. Only the
  // add changes the name, so that the new broker can be recognised in the list.
  page->RunDialog = [&modes](TDealCostRatesDlg& rates) {
    modes.push_back(rates.Rates.Mode);
    if (rates.Rates.Mode == imAdd) rates.Rates.Broker.Name = "Added";
    return int(mrOk);
  };
  // With row 2 current, the new broker becomes number 2 and the old Broker 2 moves down to 3.
  page->Rules().SetCurrent(2);
  page->AddBtnClick();
  EXPECT_EQ(DealCosts.Broker(2).Name, "Added") << "in at the current row in manual order";
  QApplication::setActiveWindow(&dialog);
  page->MainGrid()->setFocus();
  // The keys lead to the same dialog as the buttons, F3 to edit and Ctrl+Delete to delete. Two
  // brokers, one added and one deleted, leave 2.
  QTest::keyClick(page->MainGrid(), Qt::Key_F3);
  QTest::keyClick(page->MainGrid(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(modes, (std::vector<int>{imAdd, imEdit, imDelete}));
  EXPECT_EQ(DealCosts.Count(), 2);

  // Unticking this item turns the confirmation off, so the next delete opens no dialog: modes
  // stays at 3 entries while the count drops from 2 to 1.
  page->PopupConfirmDeleteClick();
  EXPECT_FALSE(page->Popup()->actions()[3]->isChecked());
  page->DeleteBtnClick();
  EXPECT_EQ(modes.size(), 3u) << "deleted without the dialog";
  EXPECT_EQ(DealCosts.Count(), 1);
  EXPECT_TRUE(dialog.Host().Flags.Brokers);

  // Leaving the tab and returning counts as a new showing, which turns the confirmation on again.
  dialog.findChild<QTabWidget*>("OptPages")->setCurrentIndex(0);
  dialog.findChild<QTabWidget*>("OptPages")->setCurrentIndex(1);
  EXPECT_TRUE(DealPage(dialog)->Rules().ConfirmDelete) << "on again at the next showing";
  dialog.reject();
  EXPECT_EQ(DealCosts.Count(), 2) << "Cancel puts the brokers back";
  EXPECT_EQ(DealCosts.Broker(2).Name, "Broker 2");
}

TEST(CostOptionsDialog, TwentyBrokersLeaveNothingToAdd) {
  CostDialogEnv e(20);
  TOptCostDlg dialog(e.services, nullptr);
  dialog.SelectTab(1);
  dialog.show();
  TOptionsDeal* page = DealPage(dialog);
  bool shown = false;
  page->RunDialog = [&shown](TDealCostRatesDlg&) {
    shown = true;
    return int(mrOk);
  };
  EXPECT_FALSE(page->Button("AddBtn")->isEnabled());
  EXPECT_EQ(page->MainGrid()->RecordCount(), 21);
  // Row 21 is the blank row below the twenty brokers. A double click there must neither open the
  // dialog nor add a broker, as the list is full.
  page->Rules().SetCurrent(21);
  page->MainGrid()->OnDblClick();
  EXPECT_FALSE(shown);
  EXPECT_EQ(DealCosts.Count(), 20);
  dialog.reject();
}

TEST(CostOptionsDialog, TheRatesDialogFollowsTheBasisAndRefusesAFallingScale) {
  CostDialogEnv e;
  TDealCostRatesDlg dialog(nullptr);
  dialog.Rates.Mode = imEdit;
  dialog.Rates.Broker = Broker("Sharp");
  // The first changeover, 1000, lies above the second, 500, so the scale falls and OK has to
  // refuse it.
  dialog.Rates.Broker.Limit = {1000, 500, 0, 0, 0};
  dialog.Fill("");
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  EXPECT_EQ(dialog.windowTitle(), "Edit dealing cost rates");
  EXPECT_EQ(dialog.RateUnit(1)->text(), "[%]");
  EXPECT_TRUE(dialog.MinCommEdit()->isEnabled());

  // Index 1 is the fixed scale: the units change from percent to pounds and the minimum commission
  // is disabled.
  dialog.CostBasisBox()->setCurrentIndex(1);
  EXPECT_EQ(dialog.RateUnit(5)->text(), QString::fromUtf8("[£]"));
  EXPECT_FALSE(dialog.MinCommEdit()->isEnabled());
  dialog.OkButton()->click();
  ASSERT_EQ(e.env.port.messages.size(), 1u);
  EXPECT_EQ(e.env.port.messages[0].heading, "Changeover Point Too High");
  EXPECT_EQ(e.env.port.messages[0].text, "Changeover [1-2] is bigger than Changeover [2-3]");
  // A refusal leaves the dialog open and puts the focus on the second changeover, the one to be
  // corrected.
  EXPECT_TRUE(dialog.isVisible());
  // The focus may sit on a widget inside the edit, hence the second half of the test.
  EXPECT_TRUE(dialog.ChangeEdit(2)->hasFocus() ||
              dialog.ChangeEdit(2)->isAncestorOf(QApplication::focusWidget()));

  // The figure as the edit shows it counts, however the edit was left.
  dialog.ChangeEdit(2)->SetAmount(2000);
  dialog.OkButton()->setFocus(Qt::ActiveWindowFocusReason);
  dialog.OkButton()->click();
  // With 2000 in the second field the changeovers rise from 1000 to 2000, and OK is accepted.
  EXPECT_EQ(dialog.result(), int(mrOk));
  EXPECT_EQ(dialog.Rates.Broker.Basis, 'F');
  EXPECT_EQ(dialog.Rates.Broker.MinComm, 0) << "a fixed scale keeps no minimum";
}

TEST(CostOptionsDialog, TheTaxPageFollowsTheLoadedPortfolioAndItsResetReachesIt) {
  CostDialogEnv e;
  // The real TProgramOptions is used here instead of the fake services, because the reset has to
  // get as far as the Portfolio.
  test::FakeOptionsTargets targets;
  TProgramOptions program(nullptr, targets);
  // With TaxRatesSame off the rates belong to each file, so without a Portfolio there is nothing
  // to edit and the group is disabled.
  TaxRates.TaxRatesSame = false;
  TaxRates.VAT = 17.5;
  {
    TOptCostDlg dialog(program, nullptr);
    dialog.show();
    auto* page = dynamic_cast<TOptionsTax*>(dialog.CurrentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->TransactionsGroup()->isEnabled()) << "no Portfolio, rates per file";
    dialog.reject();
  }
  TCurrentFile file;
  file.Name = "Smith";
  // The file starts as saved, so that the check at the end can tell that OK marked it modified.
  file.Loaded = file.Saved = true;
  MakeCurrent(fkPortfolio, file);
  TOptCostDlg dialog(program, nullptr);
  dialog.show();
  auto* page = dynamic_cast<TOptionsTax*>(dialog.CurrentPage());
  EXPECT_TRUE(page->TransactionsGroup()->isEnabled());
  EXPECT_EQ(page->Edit(tfVAT)->Amount(), 17.5);
  // 100 is just outside the range, which includes 0 but not 100. OnExit is called directly to do
  // what leaving the field would do.
  page->Edit(tfRateE)->SetAmount(100);
  page->Edit(tfRateE)->OnExit();
  EXPECT_EQ(page->Edit(tfRateE)->Amount(), 0) << "the stored rate comes back";
  ASSERT_EQ(e.env.port.messages.size(), 1u);
  EXPECT_EQ(e.env.port.messages[0].text,
            "A dividend tax rate must be at least 0 % and below 100 %.");
  page->ResetBox()->click();
  EXPECT_TRUE(page->ResetBox()->isChecked());
  EXPECT_EQ(page->Edit(tfVAT)->Amount(), 0);
  // OK takes the reset rates into TaxRates and on into the base currency of the loaded Portfolio.
  dialog.findChild<QPushButton*>("OKBtn")->click();
  EXPECT_EQ(TaxRates, TOptTaxRates{});
  const TCurrencyRec& base = Portfolio().Currencies.Base();
  EXPECT_EQ(base.VAT, 0);
  EXPECT_EQ(base.StampDutyBuy, 0.5);
  EXPECT_EQ(base.TaxRate, TOptTaxRates{}.TaxRate);
  EXPECT_FALSE(Current(fkPortfolio).Saved) << "the Portfolio shows its modified mark";
  // The Portfolio and the current file are global too, and CostDialogEnv does not clear them when
  // it ends.
  Portfolio().Clear();
  ForgetCurrent(fkPortfolio);
}

}  // namespace
}  // namespace tw
