/*
 * Lets the user set either end of an account's balance while the listed receipts and payments stay
 * fixed. The dialog works on its own copy of the balances: leaving a balance box passes a changed
 * amount to SetOpeningBalance or SetCurrentBalance, and ShowValues then redraws the four boxes
 * from that copy. OK repeats both leave steps before it closes, and the caller gets back just the
 * current balance.
 */
#include "portfolio/ui/BankBalanceDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "base/MessageBox.h"
#include "base/UiPort.h"
#include "controls/ui/NumberEdit.h"
#include "portfolio/BankBalanceForm.h"

namespace tw {

namespace {

constexpr int kBalancesHelp = 3315;
constexpr int kIncompleteWarning = 2;

TNumberEdit* BalanceEdit(const QString& hint) {
  auto* edit = new TNumberEdit;
  edit->SetDecimals(2);
  edit->SetDigits(10);
  edit->SetMinusOK(true);
  edit->SetTrailMinus(true);
  edit->SetShowZeroValue(true);
  edit->setToolTip(hint);
  return edit;
}

}  // namespace

TBalanceDlg::TBalanceDlg(const TAccountBalances& balances, QWidget* parent)
    : TOkCancelDialog(parent), balances_(balances) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Account Balances"));
  HelpContext = kBalancesHelp;
  auto* group = new QGroupBox(QStringLiteral(" Balances "));
  // The sum in the hint, with numbers: current 120.00 plus payments 30.00 less receipts 50.00
  // gives opening 100.00.
  opening_ =
      BalanceEdit(QStringLiteral("Opening balance (Current balance plus payments less receipts)"));
  current_ = BalanceEdit(QStringLiteral("Current balance in account"));
  receipts_ = BalanceEdit(QStringLiteral("Total of receipts listed in account"));
  payments_ = BalanceEdit(QStringLiteral("Total of payments listed in account"));
  auto* listed = new QWidget;
  // Disabling the container disables both totals inside it, so they are shown but can't be edited.
  listed->setEnabled(false);
  auto* listedGrid = new QGridLayout(listed);
  listedGrid->setContentsMargins(0, 0, 0, 0);
  listedGrid->addWidget(new QLabel(QStringLiteral("Add receipts")), 0, 0);
  listedGrid->addWidget(receipts_, 0, 1);
  listedGrid->addWidget(new QLabel(QStringLiteral("Deduct payments")), 1, 0);
  listedGrid->addWidget(payments_, 1, 1);
  auto* openingLabel = new QLabel(QStringLiteral("&Opening balance"));
  openingLabel->setBuddy(opening_);
  auto* currentLabel = new QLabel(QStringLiteral("&Current balance"));
  currentLabel->setBuddy(current_);
  auto* grid = new QGridLayout(group);
  grid->addWidget(openingLabel, 0, 0);
  grid->addWidget(opening_, 0, 1);
  grid->addWidget(listed, 1, 0, 1, 2);
  grid->addWidget(currentLabel, 2, 0);
  grid->addWidget(current_, 2, 1);
  Body()->addWidget(group);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  opening_->OnExit = [this] { OpeningLeft(); };
  current_->OnExit = [this] { CurrentLeft(); };
  ShowValues();
}

void TBalanceDlg::ShowValues() {
  opening_->SetAmount(balances_.Opening);
  receipts_->SetAmount(balances_.Receipts);
  payments_->SetAmount(balances_.Payments);
  current_->SetAmount(balances_.Current);
}

void TBalanceDlg::OpeningLeft() {
  // A blank box is left for OkClicked to report, and an unchanged amount must not recalculate the
  // other balance.
  if (opening_->IsBlank() || opening_->Amount() == balances_.Opening) return;
  SetOpeningBalance(balances_, opening_->Amount());
  ShowValues();
}

void TBalanceDlg::CurrentLeft() {
  if (current_->IsBlank() || current_->Amount() == balances_.Current) return;
  SetCurrentBalance(balances_, current_->Amount());
  ShowValues();
}

void TBalanceDlg::OkClicked() {
  // A box still being typed in counts as left.
  OpeningLeft();
  // This runs second: if the opening balance changed, ShowValues has already refilled the current
  // box, so the new opening balance wins over what stood there.
  CurrentLeft();
  // The leave steps skip blank boxes, so a missing balance is caught here, the opening one first,
  // and the dialog stays open.
  TNumberEdit* empty = opening_->IsBlank() ? opening_ : current_->IsBlank() ? current_ : nullptr;
  if (empty) {
    empty->setFocus();
    ShowStandardWarning(kIncompleteWarning);
    return;
  }
  done(mrOk);
}

std::optional<double> RunBalanceDlg(QWidget* owner, const TAccountBalances& balances) {
  TBalanceDlg dialog(balances, owner);
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Balances().Current;
}

}  // namespace tw
