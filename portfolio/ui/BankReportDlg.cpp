#include "portfolio/ui/BankReportDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/ReportChoices.h"
#include "core/UiPort.h"
#include "core/ui/Cp1252.h"
#include "core/ui/DialogFonts.h"
#include "core/ui/DialogPlacement.h"

namespace tw {

namespace {
constexpr int kSpecifyHelp = 4621;
}

TBankReportDlg::TBankReportDlg(TBankTransactionsChoices& choices, const TBankCategories& categories,
                               QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, categories) {
  setWindowTitle(QStringLiteral("Specify Bank Transactions Report"));
  HelpContext = kSpecifyHelp;

  auto* dates = new QGroupBox(QStringLiteral("Date range"));
  allDates_ = new QRadioButton(QStringLiteral("&All dates"));
  allDates_->setToolTip(QStringLiteral("Include entries for all dates"));
  taxYear_ = new QRadioButton(QStringLiteral("Ta&x year"));
  taxYear_->setToolTip(QStringLiteral("Only include entries made in one tax year"));
  range_ = new QRadioButton(QStringLiteral("&Choose date range"));
  range_->setToolTip(QStringLiteral("Only include entries made between specified dates"));
  taxYearBox_ = new QComboBox;
  taxYearBox_->setToolTip(QStringLiteral("Select tax year (eg.2010/11, 2011/12)"));
  for (const std::string& year : form_.TaxYearList()) taxYearBox_->addItem(FromCp1252(year));
  fromLabel_ = new QLabel(QStringLiteral("&From"));
  toLabel_ = new QLabel(QStringLiteral("&To"));
  dateFrom_ = new QLineEdit;
  dateTo_ = new QLineEdit;
  fromLabel_->setBuddy(dateFrom_);
  toLabel_->setBuddy(dateTo_);
  fromText_ = new QLabel;
  toText_ = new QLabel;
  auto* dateGrid = new QGridLayout(dates);
  dateGrid->addWidget(allDates_, 0, 0);
  dateGrid->addWidget(taxYear_, 1, 0);
  dateGrid->addWidget(taxYearBox_, 1, 1, 1, 2);
  dateGrid->addWidget(range_, 2, 0);
  dateGrid->addWidget(fromLabel_, 3, 0);
  dateGrid->addWidget(dateFrom_, 3, 1);
  dateGrid->addWidget(fromText_, 3, 2);
  dateGrid->addWidget(toLabel_, 4, 0);
  dateGrid->addWidget(dateTo_, 4, 1);
  dateGrid->addWidget(toText_, 4, 2);

  auto* scope = new QGroupBox(QStringLiteral("Scope"));
  categoryBox_ = new QComboBox;
  categoryBox_->setToolTip(QStringLiteral("Include All Entries or just one category"));
  for (const std::string& name : form_.CategoryList()) categoryBox_->addItem(FromCp1252(name));
  auto* categoryLabel = new QLabel(QStringLiteral("Cat&egory"));
  categoryLabel->setBuddy(categoryBox_);
  auto* scopeGrid = new QGridLayout(scope);
  scopeGrid->addWidget(categoryLabel, 0, 0);
  scopeGrid->addWidget(categoryBox_, 0, 1);

  auto* include = new QGroupBox(QStringLiteral("Include"));
  totals_ = new QCheckBox(QStringLiteral("Co&lumn totals"));
  totals_->setToolTip(
      QStringLiteral("Show totals at the bottom for the debits and credits columns"));
  reference_ = new QCheckBox(QStringLiteral("Re&ference"));
  reference_->setToolTip(QStringLiteral("Include column showing reference (if entered)"));
  auto* includeBox = new QVBoxLayout(include);
  includeBox->addWidget(totals_);
  includeBox->addWidget(reference_);

  reset_ = new QCheckBox(QStringLiteral("Reset"));
  reset_->setToolTip(QStringLiteral("Set all answers to preset values (usually <All Entries> )"));

  Body()->addWidget(dates);
  Body()->addWidget(scope);
  Body()->addWidget(include);
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto chosen = [this](auto step) {
    return [this, step](bool on) {
      if (!on || showing_) return;
      step();
      ShowForm();
    };
  };
  connect(allDates_, &QRadioButton::toggled, this, chosen([this] { form_.SelectAllDates(); }));
  connect(taxYear_, &QRadioButton::toggled, this,
          chosen([this] { form_.SelectTaxYear(taxYearBox_->currentIndex()); }));
  connect(range_, &QRadioButton::toggled, this, chosen([this] { form_.SelectRange(); }));
  connect(taxYearBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (showing_ || index < 0) return;
    form_.SelectTaxYear(index);
    ShowForm();
  });
  connect(categoryBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (showing_) return;
    form_.SelectCategory(index);
    ShowForm();
  });
  connect(totals_, &QCheckBox::clicked, this, [this](bool on) {
    form_.SetColumnTotals(on);
    ShowForm();
  });
  connect(reference_, &QCheckBox::clicked, this, [this](bool on) {
    form_.SetReference(on);
    ShowForm();
  });
  connect(reset_, &QCheckBox::clicked, this, [this] {
    form_.ResetClicked();
    ShowForm();
    OkButton()->setFocus();
  });
  for (QWidget* field : {static_cast<QWidget*>(dateFrom_), static_cast<QWidget*>(dateTo_),
                         static_cast<QWidget*>(categoryBox_)})
    field->installEventFilter(this);
  ShowForm();
}

void TBankReportDlg::ShowForm() {
  showing_ = true;
  const int mode = form_.Period().DateMode;
  allDates_->setChecked(mode == PeriodAll);
  taxYear_->setChecked(mode == PeriodTaxYear);
  range_->setChecked(mode == PeriodRange);
  taxYearBox_->setCurrentIndex(form_.Period().TaxYearIndex);
  categoryBox_->setCurrentIndex(form_.CategoryIndex);
  totals_->setChecked(form_.ColumnTotals);
  reference_->setChecked(form_.Reference);
  reset_->setChecked(form_.Reset);
  ShowLimits();
  showing_ = false;
}

void TBankReportDlg::ShowLimits() {
  const bool range = form_.Period().DateMode == PeriodRange;
  const struct {
    QLineEdit* edit;
    QLabel* text;
    QLabel* label;
    const std::string& date;
    bool from;
  } limits[] = {{dateFrom_, fromText_, fromLabel_, form_.Period().DateFromText, true},
                {dateTo_, toText_, toLabel_, form_.Period().DateToText, false}};
  for (const auto& l : limits) {
    l.edit->setText(FromCp1252(LimitBoxText(l.date)));
    l.edit->setToolTip(FromCp1252(LimitHint(l.date, l.from)));
    l.text->setText(l.edit->text());
    l.text->setToolTip(l.edit->toolTip());
    l.edit->setVisible(range);
    l.text->setVisible(!range);
    l.label->setEnabled(range);
  }
  taxYearBox_->setVisible(form_.Period().DateMode == PeriodTaxYear);
}

bool TBankReportDlg::LeaveLimit(bool from) {
  const std::string typed = ToCp1252((from ? dateFrom_ : dateTo_)->text());
  const bool taken = from ? form_.LeaveFrom(typed) : form_.LeaveTo(typed);
  ShowLimits();
  return taken;
}

bool TBankReportDlg::eventFilter(QObject* watched, QEvent* event) {
  const bool from = watched == dateFrom_;
  if ((watched == dateFrom_ || watched == dateTo_) && event->type() == QEvent::FocusOut)
    LeaveLimit(from);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == categoryBox_) {
        OkButton()->setFocus();
        return true;
      }
      if (watched == dateFrom_ || watched == dateTo_) {
        if (LeaveLimit(from)) (from ? static_cast<QWidget*>(dateTo_) : OkButton())->setFocus();
        return true;
      }
    }
  }
  return TOkCancelDialog::eventFilter(watched, event);
}

void TBankReportDlg::showEvent(QShowEvent* event) {
  TOkCancelDialog::showEvent(event);
  if (parentWidget()) CentreOnMainForm(parentWidget()->window(), this);
  SetDialogFont(this);
  OkButton()->setFocus();
}

void TBankReportDlg::OkClicked() {
  // A limit still being typed counts as left.
  if (dateFrom_->hasFocus()) LeaveLimit(true);
  if (dateTo_->hasFocus()) LeaveLimit(false);
  form_.Ok();
  done(mrOk);
}

bool TBankSpecifyDialogQt::Execute() {
  TBankReportDlg dialog(BankTransactionsChoices(), categories_, owner_);
  return dialog.exec() == mrOk;
}

}  // namespace tw
