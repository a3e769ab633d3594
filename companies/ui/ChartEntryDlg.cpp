#include "companies/ui/ChartEntryDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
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

TChartEntryDlg::TChartEntryDlg(const TDatePrices& table, TNameCodeLookup& lookup,
                               TNamePicker* picker, QWidget* parent)
    : TItemDialog(parent),
      form_(table, lookup),
      picker_(picker != nullptr ? picker : SharedNamePicker()) {
  if (picker_ == nullptr) {
    ownPicker_ = std::make_unique<TNameListPicker>(this);
    picker_ = ownPicker_.get();
  }
  BuildFields();
}

TChartEntryDlg::~TChartEntryDlg() = default;

void TChartEntryDlg::BuildFields() {
  const QString hint =
      QStringLiteral("Type in %1 (or click 'Select...' to select from master list");
  company_ = new QGroupBox(QStringLiteral(" Company "));
  name_ = new QLineEdit;
  KeepToFileText(name_);
  name_->setMaxLength(static_cast<int>(kNameChars));
  name_->setToolTip(hint.arg(QStringLiteral("name")));
  code_ = new QLineEdit;
  KeepToFileText(code_);
  code_->setMaxLength(static_cast<int>(kNameCodeChars));
  code_->setToolTip(hint.arg(QStringLiteral("code")));
  select_ = new QPushButton(QStringLiteral("&Select..."));
  select_->setToolTip(QStringLiteral("Select name from master list"));
  select_->setAutoDefault(false);
  auto* companyGrid = new QGridLayout(company_);
  companyGrid->addWidget(Label(QStringLiteral("&Name"), name_), 0, 0);
  companyGrid->addWidget(name_, 0, 1, 1, 2);
  companyGrid->addWidget(Label(QStringLiteral("&Code"), code_), 1, 0);
  companyGrid->addWidget(code_, 1, 1);
  companyGrid->addWidget(select_, 1, 2);
  name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 28);

  details_ = new QGroupBox(QStringLiteral(" Details "));
  range_ = new QComboBox;
  range_->setToolTip(
      QStringLiteral("Expected range of prices (use 6,400 to 0.1 for normal shares)"));
  QFont fixed = range_->font();
  fixed.setFamily(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  range_->setFont(fixed);
  auto* detailsGrid = new QGridLayout(details_);
  detailsGrid->addWidget(Label(QStringLiteral("&Price range"), range_), 0, 0);
  detailsGrid->addWidget(range_, 0, 1);

  warning_ = new QGroupBox(QStringLiteral(" Warning "));
  warning_->setStyleSheet(QStringLiteral("QGroupBox::title { color: maroon; }"));
  auto* memo =
      new QLabel(QStringLiteral("If you delete a name you will also delete all data "
                                "entered for that name, not just the name itself."));
  memo->setWordWrap(true);
  (new QVBoxLayout(warning_))->addWidget(memo);

  Body()->addWidget(company_);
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
  connect(range_, &QComboBox::currentIndexChanged, this,
          [this](int item) { form_.RangeChosen(item); });

  OnLeave(name_, [this] { return NameLeft(); });
  OnEnter(name_, [this] {
    NameLeft();
    if (!form_.Rec.Name.empty()) FocusField(range_);
  });
  OnLeave(code_, [this] { return CodeLeft(); });
  OnEnter(code_, [this] {
    if (CodeLeft() && !form_.Rec.Code.empty()) FocusField(range_);
  });
  OnEnter(range_, [this] {
    if (form_.RangeItem >= 0) FocusField(OkButton());
  });
}

void TChartEntryDlg::LoadRecord(const TDatePricesName& record, int mode, int recordNumber) {
  form_.Load(record, mode, recordNumber);
  const QSignalBlocker blocker(range_);
  range_->clear();
  for (const std::string& item : TChartEntryForm::RangeItems()) range_->addItem(FromCp1252(item));
  ShowRecord();
}

void TChartEntryDlg::ShowRecord() {
  name_->setText(FromCp1252(form_.Rec.Name));
  code_->setText(FromCp1252(form_.Rec.Code));
  const QSignalBlocker blocker(range_);
  range_->setCurrentIndex(form_.RangeItem);
}

void TChartEntryDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  const bool deleting = form_.Mode == imDelete;
  company_->setEnabled(!deleting);
  range_->setEnabled(!deleting);
  warning_->setVisible(deleting);
  ShowMode(form_.Mode, QStringLiteral(" company name"), {3231, 3232, 3233}, name_);
}

TItemCheck TChartEntryDlg::Check() {
  const TItemCheck check = form_.Validate();
  if (!check.Passed() || form_.ConfirmRangeChange()) return check;
  ShowRecord();
  return TItemCheck::Silent(TChartEntryForm::cfRange);
}

QWidget* TChartEntryDlg::FieldWidget(int field) const {
  switch (field) {
    case TChartEntryForm::cfName:
      return name_;
    case TChartEntryForm::cfCode:
      return code_;
    case TChartEntryForm::cfRange:
      return range_;
    default:
      return nullptr;
  }
}

bool TChartEntryDlg::NameLeft() {
  const TItemCheck check = form_.NameLeft(ToCp1252(name_->text()));
  ShowItemCheck(check);
  name_->setText(FromCp1252(form_.Rec.Name));
  code_->setText(FromCp1252(form_.Rec.Code));
  return check.Passed();
}

bool TChartEntryDlg::CodeLeft() {
  const TItemCheck check = form_.CodeLeft(ToCp1252(code_->text()));
  ShowItemCheck(check);
  code_->setText(FromCp1252(form_.Rec.Code));
  name_->setText(FromCp1252(form_.Rec.Name));
  return check.Passed();
}

void TChartEntryDlg::SelectName() {
  int source = MasterFiles.ChosenSource;
  std::string name = ToCp1252(name_->text());
  std::string code = ToCp1252(code_->text());
  if (!picker_->PickName(source, name, code)) return;
  MasterFiles.ChosenSource = source;
  ShowItemCheck(form_.NamePicked(name, code));
  name_->setText(FromCp1252(form_.Rec.Name));
  code_->setText(FromCp1252(form_.Rec.Code));
  FocusField(range_);
}

std::optional<TDatePricesName> RunChartEntryDlg(QWidget* owner, int mode,
                                                const TDatePricesName& record, int recordNumber,
                                                const TDatePrices& table) {
  TChartEntryDlg dialog(table, NamesIndexLookup(), nullptr, owner);
  dialog.LoadRecord(record, mode, recordNumber);
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Record();
}

}  // namespace tw
