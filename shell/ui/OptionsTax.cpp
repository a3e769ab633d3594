/*
 * Builds a form of number edits, one for each tax field, and carries their values to and from the
 * tax rates. Rate makes each edit and enters it in edits_, through which the rest of the code
 * finds it by field. When an edit is left, RateLeft hands its amount to rules_, which may refuse
 * it; Fill shows the stored values again. ShowEnabling turns both groups on or off together.
 */
#include "shell/ui/OptionsTax.h"

#include <QHBoxLayout>

#include "base/CurrentFile.h"
#include "base/MenuPaths.h"
#include "base/ui/Cp1252.h"

namespace tw {

TOptionsTax::TOptionsTax(TCostOptionsHost& host)
    : TOptionsPage("Options Tax", "Tax Rates:"), rules_(host) {
  transactions_ = AddGroup(" Transactions ");
  auto* trans = new QFormLayout(transactions_);
  Rate(trans, tfVAT, "&VAT rate", "[%]", "VAT rate applicable to commission payments", 3);
  Rate(trans, tfStampBuy, "Stamp duty (B&uy)", "[%]", "Stamp duty payable on purchases", 3);
  Rate(trans, tfStampSell, "Stamp duty (Se&ll)", "[%]", "Stamp duty payable on sales", 3);
  Rate(trans, tfStampStep, "Stamp duty s&tep", "[p]",
       "If stamp duty rises in steps, not continuously, enter the step", 2);

  dividends_ = AddGroup(" Dividends ");
  auto* divs = new QFormLayout(dividends_);
  const QString letters = "ABCDE";
  // The field is computed from tfRateA, so the five rate fields must have consecutive values in
  // the order of the letters: i = 2 gives tfRateA + 2 and the caption letter C.
  for (int i = 0; i < 5; ++i)
    Rate(divs, TTaxField(tfRateA + i), QString("Tax rate  &") + letters[i], "[%]",
         "Tax rates applicable to different Types of Security", 3);
  note_ = new QLabel(FromCp1252("See  " + MenuPath(TMenuPlace::TypesOfSecurity) +
                                "  for which tax rate applies to which security type."));
  note_->setWordWrap(true);
  note_->setFrameStyle(QFrame::Box);
  note_->setStyleSheet("QLabel { border: 1px solid teal; padding: 4px; }");
  divs->addRow(note_);

  // Enter in the step goes on to the first dividend rate.
  Edit(tfStampStep)->SetFocusNext(Edit(tfRateA));

  allPortfolios_ = new QCheckBox("Apply to all Portfolio &files");
  allPortfolios_->setObjectName("TaxAllPortfoliosBox");
  allPortfolios_->setToolTip("Use this data for just current file / all files");
  // Placed in the page body and not in a group, so ShowEnabling doesn't turn it off with the
  // rates.
  Body()->addWidget(allPortfolios_);
  connect(allPortfolios_, &QCheckBox::clicked, this, [this](bool on) {
    if (Filling()) return;
    rules_.SetAllPortfolios(on);
    // Run after the new setting is stored, since whether the rates can be edited is asked afresh
    // from the rules.
    ShowEnabling();
    Changed();
  });
  reset_ = AddResetBox([this] {
    rules_.Reset();
    FillPage();
  });
}

// Must have run for a field before Edit is called with it, as the lookup throws for a field not
// yet in the map. The buddy lets the letter after & in the caption move the keyboard to the edit.
TNumberEdit* TOptionsTax::Rate(QFormLayout* form, TTaxField field, const QString& label,
                               const QString& unit, const QString& hint, int decimals) {
  auto* edit = new TNumberEdit;
  edit->SetDecimals(decimals);
  edit->SetDigits(4);
  edit->SetMinusOK(false);
  edit->SetShowZeroValue(true);
  edit->setToolTip(hint);
  auto* row = new QHBoxLayout;
  row->addWidget(edit);
  row->addWidget(new QLabel(unit));
  row->addStretch(1);
  auto* caption = new QLabel(label);
  caption->setBuddy(edit);
  caption->setToolTip(hint);
  form->addRow(caption, row);
  edits_[field] = edit;
  // The field is captured by value, because the parameter is gone by the time the edit is left.
  edit->OnExit = [this, field] { RateLeft(field); };
  return edit;
}

// Takes the amount of the edit just left. Leaving an edit while the page is being filled stores
// nothing.
void TOptionsTax::RateLeft(TTaxField field) {
  if (Filling()) return;
  TNumberEdit* edit = Edit(field);
  TItemCheck refused;
  const bool changed = rules_.Set(field, edit->Amount(), refused);
  if (!refused.Passed()) {
    // The stored value goes back into the edit before the message appears, so the refused amount
    // isn't left on the page.
    edit->SetAmount(TOptionsTaxRules::Value(field));
    ShowItemCheck(refused);
  }
  if (changed) Changed();
}

void TOptionsTax::Fill() {
  for (const auto& [field, edit] : edits_) edit->SetAmount(TOptionsTaxRules::Value(field));
  allPortfolios_->setChecked(TaxRates.TaxRatesSame);
  ShowEnabling();
}

// The rules decide from whether a portfolio is loaded. The note lies inside the dividends group
// and so follows it without a call of its own.
void TOptionsTax::ShowEnabling() {
  const bool on = TOptionsTaxRules::Enabled(Current(fkPortfolio).Loaded);
  for (QWidget* widget : {static_cast<QWidget*>(transactions_), static_cast<QWidget*>(dividends_)})
    widget->setEnabled(on);
}

}  // namespace tw
