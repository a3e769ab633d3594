/*
 * Shows the dealing costs held in Costs and passes typed amounts back to it. Leaving an edit hands
 * its amount to the matching TShowDealCosts method, and the figures are redrawn if that method
 * returns true. The caller sets Costs and OwnerWindow before showing the dialog. Activate then
 * loads the owner's figures, both on showing and when the window becomes active again, while
 * CalcTotal and SetCostsToUse bring in changes in between.
 */
#include "portfolio/ui/ShowDealCostsDlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogPlacement.h"
#include "base/ui/FocusIfPossible.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

TShowDealCostsDlg::TShowDealCostsDlg(QWidget* parent) : TPlacedDialog(parent) {
  setWindowTitle(QStringLiteral("Dealing costs"));
  // The transaction window has to stay usable while this one is open.
  setModal(false);
  SetDialogFont(this);

  details_ = new QGroupBox(QStringLiteral(" Details "));
  auto* grid = new QGridLayout(details_);
  commission_ = AddMoneyField(grid, 0, QStringLiteral("&Commission"),
                              QStringLiteral("Commission payable to broker for transaction"));
  vat_ = AddMoneyField(grid, 1, QStringLiteral("&VAT"),
                       QStringLiteral("VAT payable on broker's commission"));
  stamp_ = AddMoneyField(grid, 2, QStringLiteral("&Stamp duty"),
                         QStringLiteral("Stamp duty payable on transaction"));
  flat_ = AddMoneyField(grid, 3, QStringLiteral("&Flat fee"),
                        QStringLiteral("Flat rate fee payable to broker for transaction"));
  total_ = AddMoneyField(grid, 4, QStringLiteral("Total"),
                         QStringLiteral("Total of itemised dealing costs listed above"));
  // The total follows from the items; it is shown, never typed.
  for (QWidget* w : {static_cast<QWidget*>(total_.Label), static_cast<QWidget*>(total_.Edit),
                     static_cast<QWidget*>(total_.Currency)})
    w->setEnabled(false);

  auto* toUse = new QGroupBox;
  auto* toUseGrid = new QGridLayout(toUse);
  actual_ = AddMoneyField(toUseGrid, 0, QStringLiteral("Costs to &use"),
                          QStringLiteral("Actual value of dealing costs to use in transaction"));
  // The two group boxes have separate grids, so the same minimum width for the label column helps
  // their edits line up.
  for (QGridLayout* g : {grid, toUseGrid}) g->setColumnMinimumWidth(0, 80);

  close_ = new QPushButton(QStringLiteral("Close"));
  close_->setToolTip(QStringLiteral("Close itemised dealing costs window"));
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  auto* closeRow = new QHBoxLayout;
  closeRow->addStretch();
  closeRow->addWidget(close_);
  closeRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(details_);
  layout->addWidget(toUse);
  layout->addLayout(closeRow);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The chain goes from the flat fee straight to the costs to use, because the total between them
  // is disabled and cannot take the focus.
  commission_.Edit->SetFocusNext(vat_.Edit);
  vat_.Edit->SetFocusNext(stamp_.Edit);
  stamp_.Edit->SetFocusNext(flat_.Edit);
  flat_.Edit->SetFocusNext(actual_.Edit);
  actual_.Edit->SetFocusNext(close_);

  // Each handler names both the edit and the method that takes its amount, so a new item needs its
  // pair here as well as a line in ShowFigures.
  commission_.Edit->OnExit = [this] { Typed(commission_, &TShowDealCosts::CommissionTyped); };
  vat_.Edit->OnExit = [this] { Typed(vat_, &TShowDealCosts::VatTyped); };
  stamp_.Edit->OnExit = [this] { Typed(stamp_, &TShowDealCosts::StampDutyTyped); };
  flat_.Edit->OnExit = [this] { Typed(flat_, &TShowDealCosts::FlatFeeTyped); };
  actual_.Edit->OnExit = [this] { Typed(actual_, &TShowDealCosts::CostsToUseTyped); };
}

double TShowDealCostsDlg::CalcTotal(double value) {
  // The costs are worked out even while the dialog is hidden, since the caller needs the total.
  // The edits can wait, because Activate redraws them on the next showing.
  const double total = Costs.CalcTotal(value);
  if (isVisible()) ShowFigures();
  return total;
}

void TShowDealCostsDlg::SetCostsToUse(double amount) {
  // Only this one edit is touched, and only if Costs reports true. The items stay as they are on
  // screen.
  if (Costs.SetCostsToUse(amount)) actual_.Edit->SetAmount(amount);
}

// Showing the dialog can run this twice, once from showEvent and once from the activation event,
// so it must remain repeatable. Without an owner nothing is loaded, and the figures already in
// Costs are shown.
void TShowDealCostsDlg::Activate() {
  SetDialogFont(this);
  if (Costs.Owner) {
    details_->setTitle(QStringLiteral(" ") + FromCp1252(Costs.CostBasis.Name) +
                       QStringLiteral(" "));
    Costs.LoadFromOwner();
  }
  const QString symbol = SymbolText(Costs.Rates.Symbol);
  for (const TMoneyField* f : {&commission_, &vat_, &stamp_, &flat_, &total_, &actual_})
    f->Currency->setText(symbol);
  ShowFigures();
  FocusIfPossible(close_);
}

void TShowDealCostsDlg::ShowFigures() {
  const TDealCostItems& items = Costs.Items();
  commission_.Edit->SetAmount(items.Commission);
  vat_.Edit->SetAmount(items.VAT);
  stamp_.Edit->SetAmount(items.StampDuty);
  flat_.Edit->SetAmount(items.FlatFee);
  total_.Edit->SetAmount(items.Total);
  actual_.Edit->SetAmount(Costs.CostsToUse());
}

void TShowDealCostsDlg::Typed(const TMoneyField& field, bool (TShowDealCosts::*take)(double)) {
  // All the figures are redrawn and not just the edit left, because one item can change the total
  // and the costs to use.
  if ((Costs.*take)(field.Edit->Amount())) ShowFigures();
}

void TShowDealCostsDlg::showEvent(QShowEvent* event) {
  TPlacedDialog::showEvent(event);
  Activate();
}

void TShowDealCostsDlg::Place() {
  if (!Costs.Owner || !OwnerWindow) {
    TPlacedDialog::Place();
    return;
  }
  // With the owner's window at 300, 200 the dialog goes to 324, 140. An owner at a height of 40
  // would give -20, above the top of the screen, which is why KeepOnScreen follows.
  move(OwnerWindow->x() + 24, OwnerWindow->y() - 60);
  KeepOnScreen(this);
}

bool TShowDealCostsDlg::event(QEvent* event) {
  // Coming back to the dialog takes the owner's figures again: it may have
  // changed its price, number or broker meanwhile.
  if (event->type() == QEvent::WindowActivate && isVisible()) Activate();
  return TPlacedDialog::event(event);
}

}  // namespace tw
