/*
 * Asks for a single total, of dividends or of dealing costs. The caller sets Kind, CurrencySymbol
 * and Amount before showing it, showEvent copies them into the widgets, and OK puts the edited
 * figure back into Amount.
 */
#include "portfolio/ui/TotalDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "controls/ui/NumberEdit.h"
#include "portfolio/ui/MoneyField.h"

namespace tw {

TTotalDlg::TTotalDlg(QWidget* parent) : TOkCancelDialog(parent) {
  CentreWhenShown(OkButton());
  totalBox_ = new QGroupBox(QStringLiteral(" Total "));
  auto* grid = new QGridLayout(totalBox_);
  const TMoneyField field = AddMoneyField(grid, 0, QStringLiteral("&Amount"), QString());
  amountLabel_ = field.Label;
  amountEdit_ = field.Edit;
  currency_ = field.Currency;
  amountEdit_->SetMinusOK(true);
  Body()->addWidget(totalBox_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TTotalDlg::showEvent(QShowEvent* event) {
  TOkCancelDialog::showEvent(event);
  // The wording, help context and currency are set at each showing and not in the constructor, so
  // they follow the Kind and CurrencySymbol in force at that moment.
  const bool dividends = Kind == kDividends;
  setWindowTitle(dividends ? QStringLiteral("Total Dividends")
                           : QStringLiteral("Total Dealing Costs"));
  HelpContext = dividends ? 3134 : 3124;
  const QString hint = dividends
                           ? QStringLiteral("Enter total dividends or reset to zero as required")
                           : QStringLiteral("Enter total costs or reset to zero as required");
  amountEdit_->setToolTip(hint);
  amountLabel_->setToolTip(hint);
  currency_->setText(SymbolText(CurrencySymbol));
  amountEdit_->SetAmount(Amount);
}

void TTotalDlg::OkClicked() {
  // The amount typed counts even when OK is pressed without leaving it.
  amountEdit_->InnerEdit()->CommitText();
  // Stored before done() ends the dialog, so the caller finds the new figure as soon as exec()
  // returns.
  Amount = amountEdit_->Amount();
  done(mrOk);
}

}  // namespace tw
