/*
 * Edits one type of security through a form object that holds the record and the rules. LoadRecord
 * has to run before exec(), since showing the dialog reads the form's mode. The name goes to the
 * form when its field is left and the tax rate as soon as it is chosen, but the check boxes are
 * read only in Check. RunInstrumentDlg wraps the whole sequence for a single use.
 */
#include "portfolio/ui/InstrumentDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "settings/OptTaxCosts.h"

namespace tw {

TInstrumentDlg::TInstrumentDlg(const TInstruments& types, const std::array<double, 5>& taxRates,
                               QWidget* parent)
    : TItemDialog(parent), form_(types) {
  typeBox_ = new QGroupBox(QStringLiteral("Security Type"));
  name_ = new QLineEdit;
  KeepToFileText(name_);
  name_->setMaxLength(TInstrumentRec::kNameChars);
  auto* nameLabel = new QLabel(QStringLiteral("&Name"));
  nameLabel->setBuddy(name_);
  auto* typeGrid = new QGridLayout(typeBox_);
  typeGrid->addWidget(nameLabel, 0, 0);
  typeGrid->addWidget(name_, 0, 1);

  transactions_ = new QGroupBox(QStringLiteral("Transactions"));
  includeCosts_ = new QCheckBox(QStringLiteral("&Include dealing costs"));
  showNumber_ = new QCheckBox(QStringLiteral("&Show number bought"));
  buyInPence_ = new QCheckBox(QStringLiteral("&Buy/sell in pence"));
  auto* switches = new QVBoxLayout(transactions_);
  switches->addWidget(includeCosts_);
  switches->addWidget(showNumber_);
  switches->addWidget(buyInPence_);

  dividends_ = new QGroupBox(QStringLiteral("Dividends"));
  taxRate_ = new QComboBox;
  // Filled before the change signal is connected below, so the selection Qt makes on the first
  // item does not reach the form.
  for (const std::string& entry : TaxRateEntries(taxRates)) taxRate_->addItem(FromCp1252(entry));
  auto* rateLabel = new QLabel(QStringLiteral("Tax &rate [%]"));
  rateLabel->setBuddy(taxRate_);
  auto* dividendGrid = new QGridLayout(dividends_);
  dividendGrid->addWidget(rateLabel, 0, 0);
  dividendGrid->addWidget(taxRate_, 0, 1);

  Body()->addWidget(typeBox_);
  Body()->addWidget(transactions_);
  Body()->addWidget(dividends_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  OnLeave(name_, [this] { return NameLeft(); });
  // Enter moves on to OK only when the name is accepted and not empty; otherwise the focus is not
  // moved from here.
  OnEnter(name_, [this] {
    if (NameLeft() && !form_.Rec.Name.empty()) FocusField(OkButton());
  });
  // List entries count from 0 and the record's rates from 1, so choosing the third entry (index 2)
  // stores rate 3.
  connect(taxRate_, &QComboBox::currentIndexChanged, this,
          [this](int entry) { form_.TaxRateChosen(entry + 1); });
  OnEnter(taxRate_, [this] { FocusField(OkButton()); });
}

void TInstrumentDlg::LoadRecord(const TInstrumentRec& record, int mode) {
  form_.Load(record, mode);
  name_->setText(FromCp1252(record.Name));
  // Exactly 1 counts as on; any other value shows an unchecked box.
  includeCosts_->setChecked(record.IncludeCosts == 1);
  showNumber_->setChecked(record.ShowNumber == 1);
  buyInPence_->setChecked(record.BuyInPence == 1);
  // The form already holds the rate from Load, so selecting it must not be reported as a user's
  // choice. Rate 1 selects index 0.
  const QSignalBlocker blocker(taxRate_);
  taxRate_->setCurrentIndex(record.DividendTaxRate - 1);
}

void TInstrumentDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  // A deletion only shows the record, so its fields are disabled as whole groups.
  const bool deleting = form_.Mode == imDelete;
  for (QGroupBox* group : {typeBox_, transactions_, dividends_}) group->setEnabled(!deleting);
  ShowMode(form_.Mode, QStringLiteral(" type of security"), {3151, 3152, 3153}, name_);
}

TItemCheck TInstrumentDlg::Check() {
  // The switches have no handlers of their own; without this call the form would validate and
  // return their old values.
  form_.SwitchesSet(includeCosts_->isChecked(), showNumber_->isChecked(), buyInPence_->isChecked());
  return form_.Validate();
}

QWidget* TInstrumentDlg::FieldWidget(int field) const {
  return field == TInstrumentForm::ifName ? name_ : nullptr;
}

// Offers the typed name to the form and shows the outcome. A refused text is cleared first, so the
// empty-field test below puts the form's own name back; a name left blank is restored the same
// way.
bool TInstrumentDlg::NameLeft() {
  const TItemCheck check = form_.NameLeft(ToCp1252(name_->text()));
  if (!check.Passed()) name_->clear();
  ShowItemCheck(check);
  if (name_->text().isEmpty()) name_->setText(FromCp1252(form_.Rec.Name));
  return check.Passed();
}

std::optional<TInstrumentRec> RunInstrumentDlg(QWidget* owner, int mode,
                                               const TInstrumentRec& record,
                                               const TInstruments& types) {
  TInstrumentDlg dialog(types, TaxRates.TaxRate, owner);
  dialog.LoadRecord(record, mode);
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Record();
}

}  // namespace tw
