/*
 * Lists the brokers with the dealing costs each would charge on one net amount and hands back the
 * one picked. The constructor only builds and connects the controls; columns, sizes and rows wait
 * for showEvent, because they depend on Compare and CloseMode, which the caller sets after
 * construction. From then on a new net cost or a scroll ends in LoadRows, which asks Compare again
 * for the records in view.
 */
#include "portfolio/ui/CompareCostsDlg.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "base/CurrentFile.h"
#include "base/UiPort.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/ScrollBarSetup.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/NumberEdit.h"
#include "data/Portfolio.h"
#include "portfolio/ui/MoneyField.h"
#include "settings/OptTaxCosts.h"

namespace tw {

namespace {

enum Column { kName, kCosts, kColumns };
constexpr int kMargin = 8;
// The grid shows as many rows as fit this height.
constexpr int kRowsHeight = 200;

}  // namespace

TCompareCostsDlg::TCompareCostsDlg(QWidget* parent) : TPlacedDialog(parent) {
  setWindowTitle(QStringLiteral("Comparison of dealing costs"));
  SetDialogFont(this);

  netCostBox_ = new QGroupBox(QStringLiteral(" Costs for "), this);
  auto* boxRow = new QHBoxLayout(netCostBox_);
  auto* netLabel = new QLabel(QStringLiteral("&Net cost of"));
  netCostEdit_ = new TNumberEdit;
  netCostEdit_->SetDecimals(2);
  netCostEdit_->SetShowZeroValue(true);
  netCostEdit_->SetDigits(12);
  const QString netHint = QStringLiteral("Enter net cost for which to calculate dealing costs");
  netCostEdit_->setToolTip(netHint);
  netLabel->setToolTip(netHint);
  netLabel->setBuddy(netCostEdit_);
  netCurrency_ = new QLabel;
  calculate_ = new QPushButton(QStringLiteral("&Calculate..."));
  calculate_->setToolTip(QStringLiteral("Calculate different dealing costs for this net cost"));
  // An auto-default button becomes the dialog's default while it has the focus; switching this off
  // here and on Cancel leaves that role to OK.
  calculate_->setAutoDefault(false);
  boxRow->addWidget(netLabel);
  boxRow->addWidget(netCostEdit_);
  boxRow->addWidget(netCurrency_);
  boxRow->addStretch();
  boxRow->addWidget(calculate_);

  grid_ = new TDataGrid(this);
  grid_->SetColCount(kColumns);
  grid_->SetHeaderRows(1);
  scrollBar_ = new QScrollBar(Qt::Vertical, this);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setAutoDefault(false);

  netCostEdit_->SetFocusNext(calculate_);
  netCostEdit_->OnExit = [this] { NetCostLeft(); };
  // Covers a click that arrives before the edit has reported its exit. If OnExit has already run,
  // the amounts match and the second NetCostLeft does nothing.
  connect(calculate_, &QPushButton::clicked, this, [this] {
    NetCostLeft();
    ok_->setFocus();
  });
  connect(scrollBar_, &QScrollBar::valueChanged, this, &TCompareCostsDlg::Scrolled);
  // Here the grid leads and the scroll bar follows. With its signals on, setValue would run
  // Scrolled, which would set the top record and load the rows a second time.
  grid_->OnLoadCells = [this] {
    LoadRows();
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setValue(grid_->TopOffset());
  };
  grid_->OnDblClick = [this] { OkClicked(); };
  connect(ok_, &QPushButton::clicked, this, &TCompareCostsDlg::OkClicked);
  connect(cancel_, &QPushButton::clicked, this, &TCompareCostsDlg::reject);
}

void TCompareCostsDlg::showEvent(QShowEvent* event) {
  TPlacedDialog::showEvent(event);
  SetDialogFont(this);
  grid_->AddStringColumn(kName, 24, 'L', "Broker's name");
  grid_->AddRealColumn(kCosts, 12, 'R', "Dealing costs", 2);
  LayOut();
  LoadRows();
  netCostEdit_->SetAmount(Compare.NetValue);
}

void TCompareCostsDlg::LayOut() {
  const int brokers = Compare.BrokerCount();
  const int rowHeight = QFontMetrics(grid_->font()).height() + 4;
  const int headerHeight = rowHeight + 2;
  const int lineWidth = grid_->GridLineWidth();
  // Whole rows only, each with its grid line. With a font height of 16 and a line width of 1, a
  // row is 20 and the header 22, so (200 - 22) / 21 gives 8 body rows, and the header makes 9.
  const int bodyRows = (kRowsHeight - headerHeight) / (rowHeight + lineWidth);
  grid_->SetRowCount(bodyRows + 1);
  for (int row = 0; row < grid_->RowCount(); ++row)
    grid_->SetRowHeight(row, row == 0 ? headerHeight : rowHeight);
  grid_->SetRecordCount(brokers);
  const int gridWidth = grid_->sizeHint().width();
  const int gridHeight = grid_->sizeHint().height();

  netCostBox_->adjustSize();
  const int gridTop = kMargin + netCostBox_->sizeHint().height() + kMargin;
  grid_->setGeometry(kMargin, gridTop, gridWidth, gridHeight);
  scrollBar_->setGeometry(kMargin + gridWidth, gridTop + 1, scrollBar_->sizeHint().width(),
                          gridHeight - 1);
  SetupScrollBar(scrollBar_, bodyRows, brokers, true);
  // A ChosenBroker of 0 means no broker to start on. The grid moves first, since the scroll bar
  // takes its value from the grid's new top offset.
  if (Compare.ChosenBroker > 0) {
    grid_->GoToRecord(Compare.ChosenBroker);
    scrollBar_->setValue(grid_->TopOffset());
  }

  // The scroll bar adds to the width only while visible, so this comes after SetupScrollBar has
  // had the row and broker counts.
  const int shownWidth = gridWidth + (scrollBar_->isVisible() ? scrollBar_->width() : 0);
  const int boxWidth = std::max(shownWidth, netCostBox_->sizeHint().width());
  netCostBox_->setGeometry(kMargin, kMargin, boxWidth, netCostBox_->sizeHint().height());
  const int clientWidth = boxWidth + 2 * kMargin;

  const int buttonTop = gridTop + gridHeight + 12;
  const QSize button = ok_->sizeHint().expandedTo(cancel_->sizeHint());
  ok_->setText(CloseMode ? QStringLiteral("Close") : QStringLiteral("OK"));
  cancel_->setVisible(!CloseMode);
  if (CloseMode) {
    ok_->setGeometry((clientWidth - button.width()) / 2, buttonTop, button.width(),
                     button.height());
  } else {
    // Centres the pair with a gap of 4. With a client width of 400 and buttons of 80, left is (400
    // - 160 - 4) / 2 = 118 and Cancel runs from 202 to 282, which leaves 118 on the right too.
    const int left = (clientWidth - 2 * button.width() - 4) / 2;
    ok_->setGeometry(left, buttonTop, button.width(), button.height());
    cancel_->setGeometry(left + button.width() + 4, buttonTop, button.width(), button.height());
  }
  netCurrency_->setText(SymbolText(Compare.Rates.Symbol));
  setFixedSize(clientWidth, buttonTop + button.height() + kMargin);
}

// Fills the visible body rows from Compare, starting at the grid's current top record. Rows past
// the last broker are blanked explicitly, or they would keep the text of a broker shown there
// before. Nothing is cached here, which is how a new net value reaches the costs.
void TCompareCostsDlg::LoadRows() {
  for (int row = grid_->HeaderRows(); row < grid_->RowCount(); ++row) {
    const auto broker = Compare.Row(grid_->RowToRecord(row));
    if (!broker) {
      grid_->SetCell(kName, row, "");
      grid_->SetCell(kCosts, row, "");
      continue;
    }
    grid_->SetTextCell(kName, row, broker->Name);
    grid_->SetRealCell(kCosts, row, broker->Total);
  }
  grid_->update();
}

void TCompareCostsDlg::NetCostLeft() {
  if (netCostEdit_->Amount() == Compare.NetValue) return;
  Compare.NetValue = netCostEdit_->Amount();
  LoadRows();
}

// The position is clamped before the grid takes it. The focus then goes to the grid, so the
// keyboard works on the rows after the bar has been used.
void TCompareCostsDlg::Scrolled(int top) {
  grid_->SetTopRecord(ClampScrollTop(scrollBar_, top));
  LoadRows();
  grid_->setFocus();
}

// Runs for the OK or Close button and for a double-click on the grid.
void TCompareCostsDlg::OkClicked() {
  // A row past the last broker gives a number past the count: no broker.
  Compare.ChosenBroker = grid_->CurrentRecord();
  done(mrOk);
}

// Cancel, Escape and the title bar's close button all end here, so each gives mrCancel and leaves
// ChosenBroker as the caller set it.
void TCompareCostsDlg::reject() { done(mrCancel); }

void ShowCostsComparisonFromOptions(QWidget* owner) {
  TCompareCostsDlg dialog(owner);
  dialog.CloseMode = true;
  dialog.Compare.NetValue = 5000.0;
  dialog.Compare.Sign = 1;
  if (Current(fkPortfolio).Loaded) {
    dialog.Compare.Rates = Portfolio().Currencies.Base();
  } else {
    // With no Portfolio loaded only the symbol, VAT and stamp duty fields are filled; the others
    // keep the values a new TCompareCosts starts with.
    TCurrencyRec& rates = dialog.Compare.Rates;
    rates.Symbol = "\xA3";
    rates.VAT = TaxRates.VAT;
    rates.StampDutyBuy = TaxRates.StampDutyBuy;
    rates.StampDutySell = TaxRates.StampDutySell;
    rates.StampDutyStep = TaxRates.StampDutyStep;
  }
  dialog.exec();
}

}  // namespace tw
