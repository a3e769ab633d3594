/*
 * Runs a dialog over one form object: widgets hand their changes to form_, and boxes_.Show()
 * writes the form's state back into the widgets. The lists and ticks come from boxes_, bound to
 * form_'s getters and setters, while the radio buttons and the date are made here and filled by
 * ShowEntries through the ShowRest hook. A typed date reaches the form through LeaveDate, on
 * Enter, on loss of focus or on OK.
 */
#include "reports/ui/CurSumReportDlg.h"

#include <QEvent>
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

namespace tw {
namespace {

constexpr int kSpecifyHelp = 4601;

}  // namespace

TCurSumReportDlg::TCurSumReportDlg(TCurrentSummaryChoices& choices, const TPortfolio& portfolio,
                                   std::string today, QWidget* parent)
    : TOkCancelDialog(parent),
      form_(choices, portfolio, std::move(today)),
      boxes_(form_, this, OkButton()) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Current Summary"));
  HelpContext = kSpecifyHelp;

  using Form = TCurSumReportForm;
  type_ = boxes_.TypeBox();
  style_ = boxes_.StyleBox();
  subdivide_ = boxes_.SubdivideBox();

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

  dividends_ = boxes_.Tick("D&ividends and costs", "Show the totals of dividends and dealing costs",
                           &Form::DividendsAndCosts, &Form::SetDividendsAndCosts);
  bankFiles_ = boxes_.Tick("Bank &files", "Add the balances of the associated Bank files",
                           &Form::BankFilesShown, &Form::SetBankFiles);
  reset_ = boxes_.Reset("&Reset");
  // Must be set before the first Show() below, which is what first fills the radio buttons and the
  // date.
  boxes_.ShowRest = [this] { ShowEntries(); };

  Body()->addWidget(ListGroup("Scope", {{"Type of s&ecurity", type_}}));
  Body()->addWidget(ListGroup("Layout", {{"St&yle", style_}, {"Subdivide by", subdivide_}}));
  Body()->addWidget(dates);
  Body()->addWidget(TickGroup("Include", {dividends_, bankFiles_}));
  Body()->addWidget(reset_);
  // The window keeps to its layout's size hint, so it cannot be resized by hand and follows the
  // swap between date_ and dateText_.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // One click makes both buttons emit toggled, one off and one on, and the one turned on acts.
  // Toggles raised while the form is being shown are skipped through Showing(), or ShowEntries
  // would set off the form and Show() again.
  connect(allEntries_, &QRadioButton::toggled, this, [this](bool on) {
    if (!on || boxes_.Showing()) return;
    form_.SelectAllEntries();
    boxes_.Show();
  });
  connect(upToDate_, &QRadioButton::toggled, this, [this](bool on) {
    if (!on || boxes_.Showing()) return;
    form_.SelectUpToDate();
    boxes_.Show();
  });
  EnterFocuses(type_, style_);
  EnterFocuses(style_, type_);
  EnterFocuses(subdivide_, OkButton());
  // The date goes on to OK only once it is taken.
  OnEnterKey(date_, [this] {
    if (LeaveDate()) OkButton()->setFocus();
  });
  date_->installEventFilter(this);
  boxes_.Show();
}

void TCurSumReportDlg::ShowEntries() {
  allEntries_->setChecked(form_.AllEntries);
  upToDate_->setChecked(!form_.AllEntries);
  // The three leading blanks become part of the edit's text, so LeaveDate hands them back to the
  // form unless the user removes them.
  const QString text = FromCp1252("   " + form_.DateText);
  date_->setText(text);
  dateText_->setText(text);
  date_->setVisible(!form_.AllEntries);
  dateText_->setVisible(form_.AllEntries);
  dateLabel_->setEnabled(!form_.AllEntries);
  bankFiles_->setEnabled(form_.BankFilesEnabled());
}

bool TCurSumReportDlg::LeaveDate() {
  const bool taken = form_.LeaveDate(ToCp1252(date_->text()));
  // Shown whether or not the date was taken, so after a refusal the edit goes back to the form's
  // own DateText.
  boxes_.Show();
  return taken;
}

// The date is taken as it is left.
bool TCurSumReportDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == date_ && event->type() == QEvent::FocusOut) LeaveDate();
  return TOkCancelDialog::eventFilter(watched, event);
}

void TCurSumReportDlg::OkClicked() {
  // OK can be reached by keyboard with the focus still in the date. No FocusOut has come then, so
  // the text must be taken before form_.Ok().
  if (date_->hasFocus()) LeaveDate();
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
