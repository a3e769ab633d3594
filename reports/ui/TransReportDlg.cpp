#include "reports/ui/TransReportDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/EnterKey.h"
#include "controls/ui/DateRangeGroup.h"
#include "reports/ui/ListBox.h"
#include "reports/ui/SpecifyDates.h"

namespace tw {
namespace {

constexpr int kSpecifyHelp = 4604;

}  // namespace

TTransReportDlg::TTransReportDlg(TTransactionsChoices& choices, const TPortfolio& portfolio,
                                 QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, portfolio) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Transactions Report"));
  HelpContext = kSpecifyHelp;

  auto* scope = new QGroupBox(QStringLiteral("Scope"));
  transType_ = ListBox(form_.TransTypeList(), "Include All Entries or just one transaction type");
  type_ = ListBox(form_.TypeList(), "Include All Entries or just one type of security");
  security_ = ListBox(form_.SecurityList(), "Include All Entries or just one security");
  auto* scopeForm = new QFormLayout(scope);
  scopeForm->addRow(QStringLiteral("Transaction t&ype"), transType_);
  scopeForm->addRow(QStringLiteral("Type of s&ecurity"), type_);
  scopeForm->addRow(QStringLiteral("Security &name"), security_);

  auto* layoutGroup = new QGroupBox(QStringLiteral("Layout"));
  subdivide_ =
      ListBox(form_.SubdivideList(), "Report may be undivided or subdivided by type of security");
  auto* layoutForm = new QFormLayout(layoutGroup);
  layoutForm->addRow(QStringLiteral("Subdi&vide by"), subdivide_);

  dates_ = new TDateRangeGroup(form_.Dates().TaxYearList(),
                               FormDateSteps(form_, [this] { ShowForm(); }));
  dates_->OnEnterAtEnd = [this] { OkButton()->setFocus(); };

  auto* include = new QGroupBox(QStringLiteral("Include"));
  dealCosts_ = new QCheckBox(QStringLiteral("&Dealing costs"));
  dealCosts_->setToolTip(QStringLiteral("Include column showing dealing costs"));
  reference_ = new QCheckBox(QStringLiteral("Re&ference"));
  reference_->setToolTip(QStringLiteral("Include column showing reference (if entered)"));
  auto* includeBox = new QVBoxLayout(include);
  includeBox->addWidget(dealCosts_);
  includeBox->addWidget(reference_);

  reset_ = new QCheckBox(QStringLiteral("&Reset"));
  reset_->setToolTip(QStringLiteral("Set all answers to preset values (usually <All Entries> )"));

  Body()->addWidget(scope);
  Body()->addWidget(layoutGroup);
  Body()->addWidget(dates_);
  Body()->addWidget(include);
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto changed = [this](void (TTransReportForm::*select)(int)) {
    return [this, select](int index) {
      if (showing_ || index < 0) return;
      (form_.*select)(index);
      ShowForm();
    };
  };
  connect(transType_, &QComboBox::currentIndexChanged, this,
          changed(&TTransReportForm::SelectTransType));
  connect(type_, &QComboBox::currentIndexChanged, this, changed(&TTransReportForm::SelectType));
  connect(security_, &QComboBox::currentIndexChanged, this,
          changed(&TTransReportForm::SelectSecurity));
  connect(subdivide_, &QComboBox::currentIndexChanged, this,
          changed(&TTransReportForm::SelectSubdivision));
  connect(dealCosts_, &QCheckBox::clicked, this, [this](bool on) {
    form_.SetDealCosts(on);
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
  EnterOrder({transType_, type_, security_, subdivide_}, OkButton());
  ShowForm();
}

void TTransReportDlg::ShowForm() {
  showing_ = true;
  transType_->setCurrentIndex(form_.TransTypeIndex);
  type_->setCurrentIndex(form_.TypeIndex);
  security_->setCurrentIndex(form_.SecurityIndex);
  subdivide_->setCurrentIndex(form_.SubdivideIndex);
  dealCosts_->setChecked(form_.DealCosts);
  reference_->setChecked(form_.Reference);
  reset_->setChecked(form_.Reset);
  dates_->ShowPeriod();
  showing_ = false;
}

void TTransReportDlg::OkClicked() {
  dates_->LeaveFocusedLimit();
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
