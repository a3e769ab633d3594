#include "portfolio/ui/BankReportDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ReportChoices.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/EnterKey.h"

namespace tw {

namespace {
constexpr int kSpecifyHelp = 4621;
}

TBankReportDlg::TBankReportDlg(TBankTransactionsChoices& choices, const TBankCategories& categories,
                               QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, categories) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Bank Transactions Report"));
  HelpContext = kSpecifyHelp;

  dates_ = new TDateRangeGroup(form_.TaxYearList(),
                               {[this]() -> const TReportPeriod& { return form_.Period(); },
                                [this] { form_.SelectAllDates(); }, [this] { form_.SelectRange(); },
                                [this](int index) { form_.SelectTaxYear(index); },
                                [this](bool from, std::string_view typed) {
                                  return from ? form_.LeaveFrom(typed) : form_.LeaveTo(typed);
                                },
                                [this] { ShowForm(); }});
  dates_->OnEnterAtEnd = [this] { OkButton()->setFocus(); };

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

  Body()->addWidget(dates_);
  Body()->addWidget(scope);
  Body()->addWidget(include);
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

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
  EnterFocuses(categoryBox_, OkButton());
  ShowForm();
}

void TBankReportDlg::ShowForm() {
  showing_ = true;
  categoryBox_->setCurrentIndex(form_.CategoryIndex);
  totals_->setChecked(form_.ColumnTotals);
  reference_->setChecked(form_.Reference);
  reset_->setChecked(form_.Reset);
  dates_->ShowPeriod();
  showing_ = false;
}

void TBankReportDlg::OkClicked() {
  // A limit still being typed counts as left.
  dates_->LeaveFocusedLimit();
  form_.Ok();
  done(mrOk);
}

bool TBankSpecifyDialogQt::Execute() {
  TBankReportDlg dialog(BankTransactionsChoices(), categories_, owner_);
  return dialog.exec() == mrOk;
}

}  // namespace tw
