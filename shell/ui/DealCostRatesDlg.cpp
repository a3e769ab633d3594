/*
 * Edits one broker's commission scale directly in Rates. The constructor ties each number edit to
 * a field of Rates.Broker through a store closure, which runs when the edit is left, on Enter, and
 * once more for every edit in Check. A change of basis goes to Rates first and then to ShowBasis,
 * which redraws what differs between percentages and fixed rates. Rates must be set before Fill,
 * which reads the record, and before the dialog is shown, because showEvent reads the mode.
 */
#include "shell/ui/DealCostRatesDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "base/ui/BuddyLabel.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "shell/OptionsDealRules.h"

namespace tw {

namespace {

const char* const kRateHints[] = {"First commission rate (applicable up to changeover [1-2])",
                                  "Second commission rate (applicable up to changeover [2-3])",
                                  "Third commission rate (applicable up to changeover [3-4])",
                                  "Fourth commission rate (applicable up to changeover [4-5])",
                                  "Fifth commission rate (applicable above changeover [4-5])"};
// Each caption marks a different letter (C, g, a, e), so the four shortcuts do not clash with one
// another or with the form's other captions.
const char* const kChangeCaptions[] = {"&Changeover [1-2]", "Chan&geover [2-3]",
                                       "Ch&angeover [3-4]", "Chang&eover [4-5]"};

QLabel* Caption(const QString& text, QWidget* buddy, const QString& hint) {
  QLabel* label = BuddyLabel(text, buddy);
  label->setToolTip(hint);
  buddy->setToolTip(hint);
  return label;
}

}  // namespace

TDealCostRatesDlg::TDealCostRatesDlg(QWidget* parent) : TItemDialog(parent) {
  setObjectName("TDealCostRatesDlg");
  setWindowTitle("Dealing Cost Rates");

  brokerBox_ = new QGroupBox(" Broker ");
  auto* broker = new QGridLayout(brokerBox_);
  name_ = new QLineEdit;
  KeepToFileText(name_);
  name_->setMaxLength(TDealCostRates::kNameTyped);
  basis_ = new QComboBox;
  broker->addWidget(Caption("&Name", name_, "Reference name for costs"), 0, 0);
  broker->addWidget(name_, 0, 1);
  broker->addWidget(Caption("Commission &basis", basis_, "Select percentages or fixed rates"), 1,
                    0);
  broker->addWidget(basis_, 1, 1);

  basicBox_ = new QGroupBox(" Basic rates ");
  auto* basic = new QGridLayout(basicBox_);
  // The edit is given the field's address, not its value, so it writes to whatever record Rates
  // holds by then; Fill puts the figure on show.
  flatFee_ = Number(dfFlatFee, &Rates.Broker.FlatFee, 10);
  minComm_ = Number(dfMinComm, &Rates.Broker.MinComm, 10);
  basic->addWidget(Caption("&Flat rate fee", flatFee_, "Flat rate fee always payable"), 0, 0);
  basic->addWidget(flatFee_, 0, 1);
  minCommLabel_ = Caption("&Min commission", minComm_, "Minimum commission always payable");
  basic->addWidget(minCommLabel_, 1, 0);
  basic->addWidget(minComm_, 1, 1);
  for (int i = 0; i < 2; ++i) {
    moneyUnits_[i] = new QLabel;
    basic->addWidget(moneyUnits_[i], i, 2);
  }

  ratesBox_ = new QGroupBox(" Commission rates ");
  auto* grid = new QGridLayout(ratesBox_);
  // Rates and changeovers alternate down the grid: rate i sits in row 2i and the changeover above
  // it in value in row 2i + 1. For i = 1, "Rate 2" is in row 2 and "Changeover [2-3]" in row 3.
  for (int i = 0; i < 5; ++i) {
    rates_[i] = Number(dfRate1 + i, &Rates.Broker.Rate[i], 10);
    rates_[i]->setObjectName(QString("Rate%1Edit").arg(i + 1));
    units_[i] = new QLabel;
    grid->addWidget(Caption(QString("Rate &%1").arg(i + 1), rates_[i], kRateHints[i]), 2 * i, 0);
    grid->addWidget(rates_[i], 2 * i, 1);
    grid->addWidget(units_[i], 2 * i, 2);
    // Five rates have only four changeovers between them; going on would index past the end of
    // changes_.
    if (i == 4) break;
    changes_[i] = Number(dfChange1 + i, &Rates.Broker.Limit[i], 10);
    changes_[i]->setObjectName(QString("Change%1Edit").arg(i + 1));
    changes_[i]->SetDecimals(2);
    grid->addWidget(
        Caption(kChangeCaptions[i], changes_[i],
                QString("Changeover point from rate %1 to rate %2").arg(i + 1).arg(i + 2)),
        2 * i + 1, 0);
    grid->addWidget(changes_[i], 2 * i + 1, 1);
  }
  flatFee_->SetDecimals(2);
  minComm_->SetDecimals(2);

  Body()->addWidget(brokerBox_);
  Body()->addWidget(basicBox_);
  Body()->addWidget(ratesBox_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // An emptied name is only put back: it never holds OK back.
  OnLeave(name_, [this] {
    NameLeft();
    return true;
  });
  // Enter moves on only from an accepted name; after a refused one the old name is back and the
  // focus stays.
  OnEnter(name_, [this] {
    if (NameLeft()) MoveOnFrom(dfName);
  });
  connect(basis_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // A combo box with nothing selected reports -1, which is no basis.
    if (index < 0) return;
    Rates.SetBasis(index);
    ShowBasis();
  });
  OnEnter(basis_, [this] { MoveOnFrom(dfBasis); });
}

// Makes an edit that takes no minus sign and registers its store closure in stores_, so Check can
// run it without knowing which field it serves.
TNumberEdit* TDealCostRatesDlg::Number(int field, double* value, int digits) {
  auto* edit = new TNumberEdit;
  edit->SetDigits(digits);
  edit->SetMinusOK(false);
  TNumEdit2* inner = edit->InnerEdit();
  // The typed text is committed before Amount is read, so the record gets the figure on show.
  const auto store = [edit, inner, value] {
    inner->CommitText();
    *value = edit->Amount();
  };
  stores_.push_back(store);
  // Leaving is not refused here; the figures are judged together in Check.
  OnLeave(inner, [store] {
    store();
    return true;
  });
  OnEnter(inner, [this, store, field] {
    store();
    MoveOnFrom(field);
  });
  return edit;
}

void TDealCostRatesDlg::Fill(const std::string& symbol) {
  symbol_ = symbol;
  name_->setText(FromCp1252(Rates.Broker.Name));
  {
    // Without the block, adding the first item would select it and run Rates.SetBasis(0), changing
    // the record's basis before BasisIndex is read below.
    const QSignalBlocker quiet(basis_);
    basis_->clear();
    for (const std::string& item : TDealCostRates::BasisItems()) basis_->addItem(FromCp1252(item));
    basis_->setCurrentIndex(Rates.BasisIndex());
  }
  // Called by hand because the signal was blocked; it also fills the minimum commission and the
  // five rates, which is why only the flat fee and changeovers follow.
  ShowBasis();
  flatFee_->SetAmount(Rates.Broker.FlatFee);
  for (int i = 0; i < 4; ++i) changes_[i]->SetAmount(Rates.Broker.Limit[i]);
}

// Under fixed rates the minimum commission is disabled and its edit set to 0. As Check stores
// every edit, disabled or not, that figure reaches the record as well.
void TDealCostRatesDlg::ShowBasis() {
  const bool percent = Rates.Percentages();
  minComm_->setEnabled(percent);
  minCommLabel_->setEnabled(percent);
  minComm_->SetShowZeroValue(percent);
  minComm_->SetAmount(percent ? Rates.Broker.MinComm : 0);
  const QString unit = FromCp1252(Rates.RateUnit(symbol_));
  for (int i = 0; i < 5; ++i) {
    // The format is set before the amount, so the rate is shown with the decimals of the current
    // basis.
    rates_[i]->SetDecimals(Rates.RateDecimals());
    rates_[i]->SetShowDecmlZero(!percent);
    rates_[i]->SetAmount(Rates.Broker.Rate[i]);
    units_[i]->setText(unit);
  }
  const QString money = FromCp1252(FixedRateSymbol(symbol_));
  for (QLabel* label : moneyUnits_) label->setText(money);
}

void TDealCostRatesDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  // When deleting, the groups are disabled so the scale can be read but not changed.
  const bool deleting = Rates.Mode == imDelete;
  for (QGroupBox* group : {brokerBox_, basicBox_, ratesBox_}) group->setEnabled(!deleting);
  ShowMode(Rates.Mode, " dealing cost rates", {7081, 7082, 7083}, name_);
  if (deleting) OkButton()->setText("&Delete");
}

// Every figure as its edit shows it, whether or not the edit was left in
// a way that stored it.
TItemCheck TDealCostRatesDlg::Check() {
  // The result can be ignored: a refused name has already been replaced by the record's own.
  NameLeft();
  for (const auto& store : stores_) store();
  const TItemCheck check = Rates.Check();
  // Accept runs only on a record that passed, so a failed check leaves the dialog's record
  // unaccepted.
  if (check.Passed()) Rates.Accept();
  return check;
}

// Relies on the rate and changeover codes being consecutive, as the constructor does when it
// numbers the edits: dfRate1 + 2 gives rates_[2], the third rate. An unknown code gives nullptr.
QWidget* TDealCostRatesDlg::FieldWidget(int field) const {
  if (field == dfName) return name_;
  if (field == dfBasis) return basis_;
  if (field == dfFlatFee) return flatFee_;
  if (field == dfMinComm) return minComm_;
  if (field >= dfRate1 && field <= dfRate5) return rates_[field - dfRate1];
  if (field >= dfChange1 && field <= dfChange4) return changes_[field - dfChange1];
  if (field == dfOk) return OkButton();
  return nullptr;
}

// Rates decides which field follows, so the order on Enter can depend on the record and not just
// on the layout.
void TDealCostRatesDlg::MoveOnFrom(int field) { FocusField(FieldWidget(Rates.NextOnEnter(field))); }

// Returns false when Rates refuses the text, after showing the record's name again, so edit and
// record agree either way.
bool TDealCostRatesDlg::NameLeft() {
  if (!Rates.SetName(ToCp1252(name_->text()))) {
    name_->setText(FromCp1252(Rates.Broker.Name));
    return false;
  }
  return true;
}

}  // namespace tw
