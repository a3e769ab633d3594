// The itemised costs, the broker comparison and the Total dialog as a user
// meets them: typed overrides reach the transaction they belong to, the
// comparison chooses a broker only on OK, the Total dialog gives back its
// amount only on OK. Each dialog is also drawn to a PNG file for a look by
// eye (TW_CONTROLS_PICTURES names the folder).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "base/TextHelpers.h"
#include "base/UiPort.h"
#include "controls/DataGridCell.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/NumberEdit.h"
#include "portfolio/ui/CompareCostsDlg.h"
#include "portfolio/ui/ShowDealCostsDlg.h"
#include "portfolio/ui/TotalDlg.h"
#include "tests/controls/ui/PictureFolder.h"

namespace tw {
namespace {

// The transaction the itemised costs belong to.
class FakeTransaction : public TDealCostsOwner {
 public:
  double net = 12000;
  double costs = 218.63;
  std::vector<double> taken;

  double NetAmount() const override { return net; }
  double DealingCosts() const override { return costs; }
  int TransactionSign() const override { return 1; }
  void TakeDealingCosts(double c) override {
    costs = c;
    taken.push_back(c);
  }
};

// Makes a broker charging a percentage in bands, where only the first band's rate varies. The
// limits are running totals: at 1.5 % a deal of 12,000 pays 75 on the first 5,000, 50 on the next
// 5,000 and 10 on the last 2,000, so 135.
TDealCostRec Broker(const std::string& name, double rate) {
  TDealCostRec broker;
  broker.Name = name;
  broker.Basis = 'P';
  broker.Rate = {rate, 1.0, 0.5, 0, 0};
  broker.Limit = {5000, 10000, 0, 0, 0};
  broker.MinComm = 10;
  return broker;
}

TCurrencyRec Sterling() {
  TCurrencyRec rates;
  rates.Symbol = "\xA3";  // the pound sign in cp1252
  rates.MinorSymbol = "p";
  rates.VAT = 17.5;
  rates.StampDutyBuy = 0.5;
  return rates;
}

class DealCostDialogsTest : public testing::Test {
 protected:
  // Replaces an edit's text as the user would and leaves it.
  void TypeAndLeave(TNumberEdit* edit, const char* text, QWidget* next) {
    // Keystrokes and focus changes need an active window, and a test may have more than one dialog
    // open. The edit takes its value when the focus leaves it, so next must be a widget that can
    // take the focus.
    edit->window()->activateWindow();
    QApplication::processEvents();
    edit->setFocus();
    // Selecting the old text first makes the typed characters replace it instead of joining it.
    edit->InnerEdit()->selectAll();
    QTest::keyClicks(edit->InnerEdit(), text);
    next->setFocus();
    QApplication::processEvents();
  }
  static QString Shown(const TNumberEdit* edit) { return edit->InnerEdit()->text().trimmed(); }

  void Save(QWidget& dialog, const char* name) {
    QApplication::processEvents();
    pictures.Save(dialog.grab().toImage(), name);
  }

  void ShowItemised(TShowDealCostsDlg& dialog) {
    // Basis, rates and owner go in before show(), so the dialog opens with its amounts worked out.
    // The owner is a pointer to the fixture's transaction, which outlives a dialog local to the
    // test.
    dialog.Costs.CostBasis = Broker("Sharp Dealing", 1.5);
    dialog.Costs.Rates = Sterling();
    dialog.Costs.Owner = &transaction;
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
  }

  // Each broker's first rate differs by a tenth, so Broker 3 charges 1.3 % and a row can be
  // recognised by its cost.
  TDealCosts Brokers(int count) {
    TDealCosts brokers;
    for (int i = 1; i <= count; ++i)
      brokers.AddBroker(Broker("Broker " + std::to_string(i), 1.0 + i / 10.0));
    return brokers;
  }

  // Runs a modal dialog, letting `act` press its buttons once it shows.
  int Run(QDialog& dialog, std::function<void()> act) {
    // The timer is set before exec() because exec() blocks; act then runs inside the dialog's
    // event loop. It has to press a button that closes the dialog, or exec() does not return.
    QTimer::singleShot(0, &dialog, act);
    return dialog.exec();
  }

  FakeTransaction transaction;
  test::PictureFolder pictures;
};

TEST_F(DealCostDialogsTest, ItemisedOverridesGoBackToTheTransaction) {
  TShowDealCostsDlg dialog;
  ShowItemised(dialog);
  // Commission 135 brings VAT of 17.5 %, 23.625 shown as 23.63, and duty of 0.5 % on 12,000 is 60,
  // so the total is 218.63.
  EXPECT_EQ(Shown(dialog.CommissionEdit()), "135.00");
  EXPECT_EQ(Shown(dialog.VATEdit()), "23.63");
  EXPECT_EQ(Shown(dialog.StampEdit()), "60.00");
  EXPECT_EQ(Shown(dialog.FlatEdit()), "0.00");
  EXPECT_EQ(Shown(dialog.TotalEdit()), "218.63");
  EXPECT_EQ(Shown(dialog.ActualEdit()), "218.63");
  EXPECT_FALSE(dialog.TotalEdit()->isEnabled()) << "the total is only shown";
  EXPECT_EQ(dialog.CostDetailsBox()->title(), " Sharp Dealing ");
  // Every label without an edit of its own is a currency label.
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) continue;
    EXPECT_EQ(label->text(), QStringLiteral("\u00A3"));
  }
  Save(dialog, "itemised-costs.png");

  // Only the VAT is overridden, so the total becomes 135 + 20 + 60 = 215.
  TypeAndLeave(dialog.VATEdit(), "20", dialog.CloseBtn());
  EXPECT_EQ(transaction.costs, 215.00);
  EXPECT_EQ(Shown(dialog.TotalEdit()), "215.00");

  TypeAndLeave(dialog.CommissionEdit(), "100", dialog.CloseBtn());
  // The 20 typed before is dropped: 17.5 % of 100 is 17.50, and with the duty of 60 the total is
  // 177.50.
  EXPECT_EQ(Shown(dialog.VATEdit()), "17.50") << "a new commission brings its own VAT";
  EXPECT_EQ(Shown(dialog.ActualEdit()), "177.50");
  EXPECT_EQ(transaction.costs, 177.50);

  // The actual amount goes to the transaction alone; the worked-out total keeps its 177.50.
  TypeAndLeave(dialog.ActualEdit(), "150", dialog.CloseBtn());
  EXPECT_EQ(transaction.costs, 150);
  EXPECT_EQ(Shown(dialog.TotalEdit()), "177.50");

  // Counting the calls shows that leaving an edit with the value it already had does not reach the
  // owner, which comparing costs could not show.
  const std::size_t handedBack = transaction.taken.size();
  TypeAndLeave(dialog.FlatEdit(), "0", dialog.CloseBtn());
  EXPECT_EQ(transaction.taken.size(), handedBack) << "an unchanged item hands nothing back";
}

TEST_F(DealCostDialogsTest, ComparisonStartsOnTheTransactionsBrokerAndChoosesOnlyOnOk) {
  const TDealCosts brokers = Brokers(4);
  TShowDealCostsDlg itemised;
  ShowItemised(itemised);

  TCompareCostsDlg compare;
  compare.Compare.Brokers = &brokers;
  compare.Compare.Rates = Sterling();
  compare.Compare.NetValue = 12000;
  // Brokers count from 1, in step with the grid, whose row 0 holds the headings.
  compare.Compare.ChosenBroker = 3;
  EXPECT_EQ(Run(compare,
                [&] {
                  EXPECT_EQ(compare.MainGrid()->CurrentRecord(), 3);
                  EXPECT_EQ(compare.MainGrid()->GetStringCell(0, 1), "Broker 1");
                  // Broker 3 on 12,000: 65 + 50 + 10 is 125 commission, VAT 21.875 and duty 60
                  // make 206.875, rounded to 206.88.
                  EXPECT_EQ(compare.MainGrid()->GetRealCell(1, 3), 206.88);
                  EXPECT_FALSE(compare.VertScrollBar()->isVisible());
                  EXPECT_TRUE(compare.CancelBtn()->isVisible());
                  Save(compare, "compare-four-brokers.png");
                  compare.OKBtn()->click();
                }),
            mrOk);
  EXPECT_EQ(compare.Compare.ChosenBroker, 3);

  TCompareCostsDlg cancelled;
  cancelled.Compare.Brokers = &brokers;
  cancelled.Compare.ChosenBroker = 3;
  EXPECT_EQ(Run(cancelled,
                [&] {
                  // Moving to another row before Cancel matters, as otherwise an unchanged 3 would
                  // prove nothing.
                  cancelled.MainGrid()->GoToRecord(1);
                  cancelled.CancelBtn()->click();
                }),
            mrCancel);
  EXPECT_EQ(cancelled.Compare.ChosenBroker, 3);

  // The itemised costs still belong to their own transaction.
  TypeAndLeave(itemised.ActualEdit(), "99", itemised.CloseBtn());
  // The itemised dialog stayed open while two comparisons ran, so this checks that neither
  // replaced its owner or its cost basis.
  EXPECT_EQ(transaction.costs, 99);
  EXPECT_EQ(itemised.Costs.CostBasis.Name, "Sharp Dealing");
}

TEST_F(DealCostDialogsTest, ComparisonRows) {
  const TDealCosts none;
  TCompareCostsDlg empty;
  empty.Compare.Brokers = &none;
  // An empty broker list must still open and close on OK, with blank rows below the headings.
  Run(empty, [&] {
    for (int row = 1; row < empty.MainGrid()->RowCount(); ++row)
      EXPECT_EQ(empty.MainGrid()->GetStringCell(0, row), "") << row;
    empty.OKBtn()->click();
  });
  // With nothing to choose, the result is a number beyond the last broker, so callers compare it
  // with Count() and do not look for zero.
  EXPECT_GT(empty.Compare.ChosenBroker, none.Count()) << "no broker chosen";

  const TDealCosts many = Brokers(14);
  TCompareCostsDlg options;
  options.Compare.Brokers = &many;
  options.Compare.Rates = Sterling();
  // In this mode the dialog only shows figures: one button reads Close and Cancel is hidden. No
  // net value is set here, and the figures below are for 5,000.
  options.CloseMode = true;
  Run(options, [&] {
    EXPECT_EQ(options.OKBtn()->text(), "Close");
    EXPECT_FALSE(options.CancelBtn()->isVisible());
    ASSERT_TRUE(options.VertScrollBar()->isVisible());
    TDataGrid* grid = options.MainGrid();
    // Broker 1 on 5,000: commission 55, VAT 9.625 and duty 25 make 89.625, rounded to 89.63.
    EXPECT_EQ(grid->GetRealCell(1, 1), 89.63) << "5,000 at 1.1 %, VAT and duty";
    options.VertScrollBar()->setValue(options.VertScrollBar()->maximum());
    EXPECT_EQ(grid->GetStringCell(0, grid->RowCount() - 1), "Broker 14");
    // A zero deal must show 0.00 even though each broker has a minimum commission of 10.
    options.NetCostEdit()->SetAmount(0);
    options.CalculateBtn()->click();
    const int last = grid->RowCount() - 1;
    EXPECT_EQ(TrimSpaces(VisibleCellText(grid->Cell(1, last))), "0.00")
        << "nothing dealt costs nothing";
    Save(options, "compare-close-mode-scrolled.png");
    options.OKBtn()->click();
  });
}

TEST_F(DealCostDialogsTest, TotalDialogs) {
  struct Case {
    int kind;
    const char* caption;
  };
  for (const Case& c : {Case{TTotalDlg::kDealingCosts, "Total Dealing Costs"},
                        Case{TTotalDlg::kDividends, "Total Dividends"}}) {
    TTotalDlg dialog;
    dialog.Kind = c.kind;
    dialog.CurrencySymbol = "\xA3";
    dialog.Amount = 1234.5;
    EXPECT_EQ(Run(dialog,
                  [&] {
                    EXPECT_EQ(dialog.windowTitle(), c.caption);
                    EXPECT_EQ(dialog.CurrencyLabel()->text(), QStringLiteral("\u00A3"));
                    EXPECT_EQ(Shown(dialog.AmountEdit()), "1234.50");
                    Save(dialog, c.kind == 0 ? "total-dealing-costs.png" : "total-dividends.png");
                    // Leaving the edit first makes sure the zero was taken by the edit, so Cancel
                    // has a real change to throw away.
                    TypeAndLeave(dialog.AmountEdit(), "0", dialog.CancelButton());
                    dialog.CancelButton()->click();
                  }),
              mrCancel);
    EXPECT_EQ(dialog.Amount, 1234.5) << "Cancel leaves the total: " << c.caption;
  }

  TTotalDlg dialog;
  dialog.Amount = 50;
  EXPECT_EQ(Run(dialog,
                [&] {
                  dialog.AmountEdit()->setFocus();
                  dialog.AmountEdit()->InnerEdit()->selectAll();
                  QTest::keyClicks(dialog.AmountEdit()->InnerEdit(), "0");
                  // click() does not move the focus, so the zero is still being typed when OK is
                  // pressed and must be counted all the same.
                  dialog.OkButton()->click();
                }),
            mrOk);
  EXPECT_EQ(dialog.Amount, 0) << "reset to zero";
}

}  // namespace
}  // namespace tw
