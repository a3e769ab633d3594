#include "reports/ui/DiviReportDlg.h"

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

constexpr int kSpecifyHelp = 4605;

}  // namespace

TDiviReportDlg::TDiviReportDlg(TDividendsChoices& choices, const TPortfolio& portfolio,
                               bool showFid, QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, portfolio, showFid) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Dividends Report"));
  HelpContext = kSpecifyHelp;

  auto* scope = new QGroupBox(QStringLiteral("Scope"));
  dividendType_ =
      ListBox(form_.DividendTypeList(), "Include All Entries or just one dividend type");
  type_ = ListBox(form_.TypeList(), "Include All Entries or just one type of security");
  security_ = ListBox(form_.SecurityList(), "Include All Entries or just one security");
  auto* scopeForm = new QFormLayout(scope);
  scopeForm->addRow(QStringLiteral("&Dividend type"), dividendType_);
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
  held_ = IncludeBox("N&umber held", "Include column showing number of shares held",
                     &TDiviReportForm::SetHeld);
  gross_ = IncludeBox("&Gross dividend", "Include column showing gross dividend",
                      &TDiviReportForm::SetGross);
  reference_ = IncludeBox("Re&ference", "Include column showing reference (if entered)",
                          &TDiviReportForm::SetReference);
  auto* includeBox = new QVBoxLayout(include);
  for (QCheckBox* box : {held_, gross_, reference_}) includeBox->addWidget(box);

  reset_ = new QCheckBox(QStringLiteral("&Reset"));
  reset_->setToolTip(QStringLiteral("Set all answers to preset values (usually <All Entries> )"));

  Body()->addWidget(scope);
  Body()->addWidget(layoutGroup);
  Body()->addWidget(dates_);
  Body()->addWidget(include);
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto changed = [this](void (TDiviReportForm::*select)(int)) {
    return [this, select](int index) {
      if (showing_ || index < 0) return;
      (form_.*select)(index);
      ShowForm();
    };
  };
  connect(dividendType_, &QComboBox::currentIndexChanged, this,
          changed(&TDiviReportForm::SelectDividendType));
  connect(type_, &QComboBox::currentIndexChanged, this, changed(&TDiviReportForm::SelectType));
  connect(security_, &QComboBox::currentIndexChanged, this,
          changed(&TDiviReportForm::SelectSecurity));
  connect(subdivide_, &QComboBox::currentIndexChanged, this,
          changed(&TDiviReportForm::SelectSubdivision));
  connect(reset_, &QCheckBox::clicked, this, [this] {
    form_.ResetClicked();
    ShowForm();
    OkButton()->setFocus();
  });
  EnterOrder({dividendType_, type_, security_, subdivide_}, OkButton());
  ShowForm();
}

QCheckBox* TDiviReportDlg::IncludeBox(const char* caption, const char* hint,
                                      void (TDiviReportForm::*set)(bool)) {
  auto* box = new QCheckBox(QString::fromUtf8(caption));
  box->setToolTip(QString::fromUtf8(hint));
  connect(box, &QCheckBox::clicked, this, [this, set](bool on) {
    (form_.*set)(on);
    ShowForm();
  });
  return box;
}

void TDiviReportDlg::ShowForm() {
  showing_ = true;
  dividendType_->setCurrentIndex(form_.DividendTypeIndex);
  type_->setCurrentIndex(form_.TypeIndex);
  security_->setCurrentIndex(form_.SecurityIndex);
  subdivide_->setCurrentIndex(form_.SubdivideIndex);
  held_->setChecked(form_.Held);
  gross_->setChecked(form_.Gross);
  reference_->setChecked(form_.Reference);
  reset_->setChecked(form_.Reset);
  dates_->ShowPeriod();
  showing_ = false;
}

void TDiviReportDlg::OkClicked() {
  dates_->LeaveFocusedLimit();
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
