#include "portfolio/ui/SecurityDlg.h"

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
#include "data/Portfolio.h"
#include "portfolio/ui/NameListPicker.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

QLabel* Label(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

TSecurityDlg::TSecurityDlg(const TSecurities& securities, const TInstruments& types,
                           const TCurrencyRec& currency, TNameCodeLookup& lookup,
                           TNamePicker* picker, QWidget* parent)
    : TItemDialog(parent),
      types_(types),
      currency_(currency),
      form_(securities, types, lookup),
      picker_(picker != nullptr ? picker : SharedNamePicker()) {
  if (picker_ == nullptr) {
    ownPicker_ = std::make_unique<TNameListPicker>(this);
    picker_ = ownPicker_.get();
  }
  BuildFields();
}

TSecurityDlg::~TSecurityDlg() = default;

void TSecurityDlg::BuildFields() {
  security_ = new QGroupBox(QStringLiteral(" Security "));
  name_ = new QLineEdit;
  KeepToFileText(name_);
  name_->setMaxLength(TSecurityRec::kNameChars);
  code_ = new QLineEdit;
  KeepToFileText(code_);
  code_->setMaxLength(TSecurityRec::kCodeChars);
  select_ = new QPushButton(QStringLiteral("&Select..."));
  select_->setToolTip(QStringLiteral("Select name from current download list"));
  select_->setAutoDefault(false);
  auto* securityGrid = new QGridLayout(security_);
  securityGrid->addWidget(Label(QStringLiteral("&Name"), name_), 0, 0);
  securityGrid->addWidget(name_, 0, 1, 1, 2);
  securityGrid->addWidget(Label(QStringLiteral("&Code"), code_), 1, 0);
  securityGrid->addWidget(code_, 1, 1);
  securityGrid->addWidget(select_, 1, 2);
  name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 28);

  details_ = new QGroupBox(QStringLiteral(" Details "));
  type_ = new QComboBox;
  buySell_ = new QComboBox;
  auto* detailsGrid = new QGridLayout(details_);
  detailsGrid->addWidget(Label(QStringLiteral("&Type"), type_), 0, 0);
  detailsGrid->addWidget(type_, 0, 1);
  detailsGrid->addWidget(Label(QStringLiteral("B&uy / sell in"), buySell_), 1, 0);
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

  // Codes are typed in capitals.
  connect(code_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int cursor = code_->cursorPosition();
    code_->setText(UpperWithinCp1252(text));
    code_->setCursorPosition(cursor);
  });
  connect(select_, &QPushButton::clicked, this, [this] { SelectName(); });
  connect(type_, &QComboBox::currentIndexChanged, this, [this] { TypeChanged(); });
  connect(buySell_, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (entry >= 0) form_.BuySellChosen(entry == 0);
  });

  OnLeave(name_, [this] { return NameLeft(); });
  OnEnter(name_, [this] {
    NameLeft();
    if (!form_.Rec.Name.empty()) FocusField(type_);
  });
  OnLeave(code_, [this] { return CodeLeft(); });
  OnEnter(code_, [this] {
    if (CodeLeft() && !form_.Rec.Code.empty()) FocusField(type_);
  });
  OnEnter(type_, [this] {
    if (form_.TypeIsChosen()) FocusField(buySell_);
  });
  OnEnter(buySell_, [this] {
    if (buySell_->currentIndex() >= 0) FocusField(OkButton());
  });
}

void TSecurityDlg::LoadRecord(const TSecurityRec& record, int mode) {
  form_.Load(record, mode);
  const QSignalBlocker typeBlocker(type_);
  const QSignalBlocker buySellBlocker(buySell_);
  type_->clear();
  for (int pos = 1; pos <= types_.Count(); ++pos) {
    const int type = types_.Order().At(pos);
    type_->addItem(FromCp1252(types_.Rec(type).Name), type);
  }
  buySell_->clear();
  buySell_->addItem(FromCp1252(currency_.Symbol));
  buySell_->addItem(FromCp1252(currency_.MinorSymbol));
  ShowRecord();
}

void TSecurityDlg::ShowRecord() {
  name_->setText(FromCp1252(form_.Rec.Name));
  code_->setText(FromCp1252(form_.Rec.Code));
  type_->setCurrentIndex(type_->findData(form_.Rec.SecurityType));
  buySell_->setCurrentIndex(form_.Rec.PriceUnit == 1 ? 0 : 1);
}

void TSecurityDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  const bool deleting = form_.Mode == imDelete;
  security_->setEnabled(!deleting);
  details_->setEnabled(!deleting);
  warning_->setVisible(deleting);
  ShowMode(form_.Mode, QStringLiteral(" security"), {3141, 3142, 3143}, name_);
}

QWidget* TSecurityDlg::FieldWidget(int field) const {
  switch (field) {
    case TSecurityForm::sfName:
      return name_;
    case TSecurityForm::sfCode:
      return code_;
    case TSecurityForm::sfType:
      return type_;
    default:
      return nullptr;
  }
}

bool TSecurityDlg::NameLeft() {
  form_.NameLeft(ToCp1252(name_->text()));
  name_->setText(FromCp1252(form_.Rec.Name));
  code_->setText(FromCp1252(form_.Rec.Code));
  return true;
}

bool TSecurityDlg::CodeLeft() {
  const TItemCheck check = form_.CodeLeft(ToCp1252(code_->text()));
  ShowItemCheck(check);
  code_->setText(FromCp1252(form_.Rec.Code));
  name_->setText(FromCp1252(form_.Rec.Name));
  return check.Passed();
}

void TSecurityDlg::SelectName() {
  int source = MasterFiles.ChosenSource;
  std::string name = ToCp1252(name_->text());
  std::string code = ToCp1252(code_->text());
  if (!picker_->PickName(source, name, code)) return;
  MasterFiles.ChosenSource = source;
  form_.NamePicked(name, code);
  name_->setText(FromCp1252(form_.Rec.Name));
  code_->setText(FromCp1252(form_.Rec.Code));
  FocusField(type_);
}

void TSecurityDlg::TypeChanged() {
  form_.TypeChosen(type_->currentData().toInt());
  const QSignalBlocker blocker(buySell_);
  buySell_->setCurrentIndex(form_.Rec.PriceUnit == 1 ? 0 : 1);
}

std::optional<TSecurityRec> RunSecurityDlg(QWidget* owner, int mode, const TSecurityRec& record,
                                           const TPortfolio& portfolio) {
  TSecurityDlg dialog(portfolio.Securities, portfolio.Instruments, portfolio.Currencies.Base(),
                      CurrentDownloadLookup(), nullptr, owner);
  dialog.LoadRecord(record, mode);
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Record();
}

}  // namespace tw
