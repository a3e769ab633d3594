#include "reports/ui/CurSumReportDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/EnterKey.h"
#include "reports/ui/ListBox.h"

namespace tw {
namespace {

constexpr int kSpecifyHelp = 4601;

}  // namespace

TCurSumReportDlg::TCurSumReportDlg(TCurrentSummaryChoices& choices, const TPortfolio& portfolio,
                                   std::string today, QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, portfolio, std::move(today)) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Current Summary"));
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
  layoutForm->addRow(QStringLiteral("Subdivide by"), subdivide_);

  auto* dates = new QGroupBox(QStringLiteral("Entries"));
  allEntries_ = new QRadioButton(QStringLiteral("&All entries"));
  allEntries_->setToolTip(QStringLiteral("Include all transactions"));
  upToDate_ = new QRadioButton(QStringLiteral("&Up to a date"));
  upToDate_->setToolTip(QStringLiteral("Only include transactions up to a date"));
  dateLabel_ = new QLabel(QStringLiteral("&Date"));
  date_ = new QLineEdit;
  dateLabel_->setBuddy(date_);
  dateText_ = new QLabel;
  auto* dateGrid = new QGridLayout(dates);
  dateGrid->addWidget(allEntries_, 0, 0);
  dateGrid->addWidget(upToDate_, 1, 0);
  dateGrid->addWidget(dateLabel_, 2, 0);
  dateGrid->addWidget(date_, 2, 1);
  dateGrid->addWidget(dateText_, 2, 2);

  auto* include = new QGroupBox(QStringLiteral("Include"));
  dividends_ = new QCheckBox(QStringLiteral("D&ividends and costs"));
  dividends_->setToolTip(QStringLiteral("Show the totals of dividends and dealing costs"));
  bankFiles_ = new QCheckBox(QStringLiteral("Bank &files"));
  bankFiles_->setToolTip(QStringLiteral("Add the balances of the associated Bank files"));
  auto* includeBox = new QVBoxLayout(include);
  includeBox->addWidget(dividends_);
  includeBox->addWidget(bankFiles_);

  reset_ = new QCheckBox(QStringLiteral("&Reset"));
  reset_->setToolTip(QStringLiteral("Set all answers to preset values (usually <All Entries> )"));

  Body()->addWidget(scope);
  Body()->addWidget(layoutGroup);
  Body()->addWidget(dates);
  Body()->addWidget(include);
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto changed = [this](void (TCurSumReportForm::*select)(int)) {
    return [this, select](int index) {
      if (showing_ || index < 0) return;
      (form_.*select)(index);
      ShowForm();
    };
  };
  connect(type_, &QComboBox::currentIndexChanged, this, changed(&TCurSumReportForm::SelectType));
  connect(style_, &QComboBox::currentIndexChanged, this, changed(&TCurSumReportForm::SelectStyle));
  connect(subdivide_, &QComboBox::currentIndexChanged, this,
          changed(&TCurSumReportForm::SelectSubdivision));
  connect(allEntries_, &QRadioButton::toggled, this, [this](bool on) {
    if (!on || showing_) return;
    form_.SelectAllEntries();
    ShowForm();
  });
  connect(upToDate_, &QRadioButton::toggled, this, [this](bool on) {
    if (!on || showing_) return;
    form_.SelectUpToDate();
    ShowForm();
  });
  connect(dividends_, &QCheckBox::clicked, this, [this](bool on) {
    form_.SetDividendsAndCosts(on);
    ShowForm();
  });
  connect(bankFiles_, &QCheckBox::clicked, this, [this](bool on) {
    form_.SetBankFiles(on);
    ShowForm();
  });
  connect(reset_, &QCheckBox::clicked, this, [this] {
    form_.ResetClicked();
    ShowForm();
    OkButton()->setFocus();
  });
  EnterFocuses(type_, style_);
  EnterFocuses(style_, type_);
  EnterFocuses(subdivide_, OkButton());
  // The date goes on to OK only once it is taken.
  OnEnterKey(date_, [this] {
    if (LeaveDate()) OkButton()->setFocus();
  });
  date_->installEventFilter(this);
  ShowForm();
}

void TCurSumReportDlg::ShowForm() {
  showing_ = true;
  type_->setCurrentIndex(form_.TypeIndex);
  style_->setCurrentIndex(form_.StyleIndex);
  subdivide_->setCurrentIndex(form_.SubdivideIndex);
  allEntries_->setChecked(form_.AllEntries);
  upToDate_->setChecked(!form_.AllEntries);
  const QString text = FromCp1252("   " + form_.DateText);
  date_->setText(text);
  dateText_->setText(text);
  date_->setVisible(!form_.AllEntries);
  dateText_->setVisible(form_.AllEntries);
  dateLabel_->setEnabled(!form_.AllEntries);
  dividends_->setChecked(form_.DividendsAndCosts);
  bankFiles_->setEnabled(form_.BankFilesEnabled());
  bankFiles_->setChecked(form_.BankFilesShown());
  reset_->setChecked(form_.Reset);
  showing_ = false;
}

bool TCurSumReportDlg::LeaveDate() {
  const bool taken = form_.LeaveDate(ToCp1252(date_->text()));
  ShowForm();
  return taken;
}

// The date is taken as it is left.
bool TCurSumReportDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == date_ && event->type() == QEvent::FocusOut) LeaveDate();
  return TOkCancelDialog::eventFilter(watched, event);
}

void TCurSumReportDlg::OkClicked() {
  if (date_->hasFocus()) LeaveDate();
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
