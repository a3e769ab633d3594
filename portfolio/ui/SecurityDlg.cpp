/*
 * Edits one security through a form object: what the user types or chooses goes to form_, and the
 * widgets are then redrawn from form_.Rec, so the record in the form is the one that counts.
 * LoadRecord has to run before the dialog is shown, because it fills both combo boxes and sets the
 * mode that showEvent reads. Leaving the name or code, pressing Enter there and picking a name all
 * hand their text to the form before the focus moves on. RunSecurityDlg does the whole sequence
 * for a single use.
 */
#include "portfolio/ui/SecurityDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/BuddyLabel.h"
#include "base/ui/Cp1252.h"
#include "data/Portfolio.h"
#include "portfolio/ui/NameCodeGroup.h"

namespace tw {

TSecurityDlg::TSecurityDlg(const TSecurities& securities, const TInstruments& types,
                           const TCurrencyRec& currency, TNameCodeLookup& lookup,
                           TNamePicker* picker, QWidget* parent)
    : TItemDialog(parent), types_(types), currency_(currency), form_(securities, types, lookup) {
  BuildFields(picker);
}

TSecurityDlg::~TSecurityDlg() = default;

void TSecurityDlg::BuildFields(TNamePicker* picker) {
  security_ = new TNameCodeGroup(QStringLiteral(" Security "), TSecurityRec::kNameChars,
                                 TSecurityRec::kCodeChars,
                                 QStringLiteral("Select name from current download list"), picker);

  details_ = new QGroupBox(QStringLiteral(" Details "));
  type_ = new QComboBox;
  buySell_ = new QComboBox;
  auto* detailsGrid = new QGridLayout(details_);
  detailsGrid->addWidget(BuddyLabel(QStringLiteral("&Type"), type_), 0, 0);
  detailsGrid->addWidget(type_, 0, 1);
  detailsGrid->addWidget(BuddyLabel(QStringLiteral("B&uy / sell in"), buySell_), 1, 0);
  detailsGrid->addWidget(buySell_, 1, 1);

  warning_ = new QGroupBox(QStringLiteral(" WARNING "));
  warning_->setStyleSheet(QStringLiteral("QGroupBox::title { color: maroon; }"));
  auto* warningLines = new QVBoxLayout(warning_);
  warningLines->addWidget(
      new QLabel(QStringLiteral("If you delete a security you will also delete")));
  warningLines->addWidget(new QLabel(QStringLiteral("all its transactions and dividends.")));

  Body()->addWidget(security_);
  Body()->addWidget(details_);
  Body()->addWidget(warning_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  security_->SelectButton()->Picked = [this](const std::string& name, const std::string& code) {
    NamePicked(name, code);
  };
  connect(type_, &QComboBox::currentIndexChanged, this, [this] { TypeChanged(); });
  // Entry 0 is the currency and entry 1 its minor unit, in the order LoadRecord adds them. An
  // index of -1 means no entry is selected and must not reach the form as a choice.
  connect(buySell_, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (entry >= 0) form_.BuySellChosen(entry == 0);
  });

  OnLeave(NameEdit(), [this] { return NameLeft(); });
  // The text is handed to the form first, so the test sees the name as the form took it. With an
  // empty name the focus stays where it is.
  OnEnter(NameEdit(), [this] {
    NameLeft();
    if (!form_.Rec.Name.empty()) FocusField(type_);
  });
  OnLeave(CodeEdit(), [this] { return CodeLeft(); });
  // Unlike the name, a code can fail its check, and then Enter does not move on to the type.
  OnEnter(CodeEdit(), [this] {
    if (CodeLeft() && !form_.Rec.Code.empty()) FocusField(type_);
  });
  OnEnter(type_, [this] {
    if (form_.TypeIsChosen()) FocusField(buySell_);
  });
  OnEnter(buySell_, [this] {
    if (buySell_->currentIndex() >= 0) FocusField(OkButton());
  });
}

void TSecurityDlg::LoadRecord(const TSecurityRec& record, int mode, int source) {
  form_.Load(record, mode);
  security_->SelectButton()->SetSource(source);
  // Clearing and filling a combo box changes its current index. Without the blockers the first
  // type added would reach TypeChanged and overwrite the type and price unit of the record just
  // loaded. They last until the function returns, so they cover ShowRecord too.
  const QSignalBlocker typeBlocker(type_);
  const QSignalBlocker buySellBlocker(buySell_);
  type_->clear();
  // Positions in the order count from 1 and yield type numbers. The number travels as the item's
  // data, since a row says nothing about it: if position 1 holds type 7, row 0 shows the name of
  // type 7 and carries 7.
  for (int pos = 1; pos <= types_.Count(); ++pos) {
    const int type = types_.Order().At(pos);
    type_->addItem(FromCp1252(types_.Rec(type).Name), type);
  }
  buySell_->clear();
  buySell_->addItem(FromCp1252(currency_.Symbol));
  buySell_->addItem(FromCp1252(currency_.MinorSymbol));
  ShowRecord();
}

int TSecurityDlg::PickSource() const { return security_->SelectButton()->Source(); }

QLineEdit* TSecurityDlg::NameEdit() const { return security_->NameEdit(); }

QLineEdit* TSecurityDlg::CodeEdit() const { return security_->CodeEdit(); }

QPushButton* TSecurityDlg::SelectButton() const { return security_->SelectButton(); }

void TSecurityDlg::ShowRecord() {
  security_->Show(form_.Rec.Name, form_.Rec.Code);
  // A type that is not in the list gives -1 from findData, which leaves the box with nothing
  // selected.
  type_->setCurrentIndex(type_->findData(form_.Rec.SecurityType));
  // A price unit of 1 selects the currency, and every other value selects the minor unit.
  buySell_->setCurrentIndex(form_.Rec.PriceUnit == 1 ? 0 : 1);
}

void TSecurityDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  // A deletion is only confirmed, so the fields are locked and the warning takes its place below
  // them.
  const bool deleting = form_.Mode == imDelete;
  security_->setEnabled(!deleting);
  details_->setEnabled(!deleting);
  warning_->setVisible(deleting);
  ShowMode(form_.Mode, QStringLiteral(" security"), {3141, 3142, 3143}, NameEdit());
}

QWidget* TSecurityDlg::FieldWidget(int field) const {
  switch (field) {
    case TSecurityForm::sfName:
      return NameEdit();
    case TSecurityForm::sfCode:
      return CodeEdit();
    case TSecurityForm::sfType:
      return type_;
    default:
      return nullptr;
  }
}

bool TSecurityDlg::NameLeft() {
  // The form may change the code along with the name, so both edits are redrawn from the record.
  form_.NameLeft(security_->Name());
  security_->Show(form_.Rec.Name, form_.Rec.Code);
  return true;
}

bool TSecurityDlg::CodeLeft() {
  const TItemCheck check = form_.CodeLeft(security_->Code());
  // The edits are redrawn whether or not the code passed, so they show what the form now holds and
  // not necessarily what was typed.
  ShowItemCheck(check);
  security_->Show(form_.Rec.Name, form_.Rec.Code);
  return check.Passed();
}

void TSecurityDlg::NamePicked(const std::string& name, const std::string& code) {
  form_.NamePicked(name, code);
  security_->Show(form_.Rec.Name, form_.Rec.Code);
  FocusField(type_);
}

void TSecurityDlg::TypeChanged() {
  // With no type selected the data is empty and the form is given 0.
  form_.TypeChosen(type_->currentData().toInt());
  // The form may have changed the price unit with the type. The blocker keeps this redraw from
  // coming back through BuySellChosen as if the user had made the choice.
  const QSignalBlocker blocker(buySell_);
  buySell_->setCurrentIndex(form_.Rec.PriceUnit == 1 ? 0 : 1);
}

TPickedRecord<TSecurityRec> RunSecurityDlg(QWidget* owner, int mode, const TSecurityRec& record,
                                           int source, const TPortfolio& portfolio,
                                           TSelectedList& lists) {
  // Declared before the dialog that refers to it, so it is destroyed after it.
  TCurrentDownloadLookup lookup(lists);
  TSecurityDlg dialog(portfolio.Securities, portfolio.Instruments, portfolio.Currencies.Base(),
                      lookup, nullptr, owner);
  dialog.LoadRecord(record, mode, source);
  return RunPicked(dialog);
}

}  // namespace tw
