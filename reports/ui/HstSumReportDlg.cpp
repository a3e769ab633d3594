#include "reports/ui/HstSumReportDlg.h"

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

constexpr int kSpecifyHelp = 4602;

}  // namespace

THstSumReportDlg::THstSumReportDlg(THistoricSummaryChoices& choices, const TPortfolio& portfolio,
                                   QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, portfolio) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Historic Summary"));
  HelpContext = kSpecifyHelp;

  auto* scope = new QGroupBox(QStringLiteral("Scope"));
  type_ = ListBox(form_.TypeList(), "Include All Entries or just one type of security");
  auto* scopeForm = new QFormLayout(scope);
  scopeForm->addRow(QStringLiteral("Type of s&ecurity"), type_);

  auto* layoutGroup = new QGroupBox(QStringLiteral("Layout"));
  style_ = ListBox(form_.StyleList(), "Choose the columns of the report");
  subdivide_ =
      ListBox(form_.SubdivideList(), "Report may be undivided or subdivided by type of security");
  auto* layoutForm = new QFormLayout(layoutGroup);
  layoutForm->addRow(QStringLiteral("St&yle"), style_);
  layoutForm->addRow(QStringLiteral("Subdi&vide by"), subdivide_);
  layoutForm->labelForField(subdivide_)->setToolTip(subdivide_->toolTip());

  dates_ = new TDateRangeGroup(form_.Dates().TaxYearList(),
                               FormDateSteps(form_, [this] { ShowForm(); }));
  dates_->OnEnterAtEnd = [this] { OkButton()->setFocus(); };

  reset_ = new QCheckBox(QStringLiteral("&Reset"));
  reset_->setToolTip(QStringLiteral("Set all answers to preset values (usually <All Entries> )"));

  Body()->addWidget(scope);
  Body()->addWidget(layoutGroup);
  Body()->addWidget(dates_);
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto changed = [this](void (THstSumReportForm::*select)(int)) {
    return [this, select](int index) {
      if (showing_ || index < 0) return;
      (form_.*select)(index);
      ShowForm();
    };
  };
  connect(type_, &QComboBox::currentIndexChanged, this, changed(&THstSumReportForm::SelectType));
  connect(style_, &QComboBox::currentIndexChanged, this, changed(&THstSumReportForm::SelectStyle));
  connect(subdivide_, &QComboBox::currentIndexChanged, this,
          changed(&THstSumReportForm::SelectSubdivision));
  connect(reset_, &QCheckBox::clicked, this, [this] {
    form_.ResetClicked();
    ShowForm();
    OkButton()->setFocus();
  });
  EnterFocuses(type_, style_);
  EnterFocuses(style_, type_);
  EnterFocuses(subdivide_, OkButton());
  ShowForm();
}

void THstSumReportDlg::ShowForm() {
  showing_ = true;
  type_->setCurrentIndex(form_.TypeIndex);
  style_->setCurrentIndex(form_.StyleIndex);
  subdivide_->setCurrentIndex(form_.SubdivideIndex);
  reset_->setChecked(form_.Reset);
  dates_->ShowPeriod();
  showing_ = false;
}

void THstSumReportDlg::OkClicked() {
  dates_->LeaveFocusedLimit();
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
