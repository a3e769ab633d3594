/*
 * Keeps the radio buttons, the tax year box and the limit edits in line with a period that lives
 * outside the group. Signals of the buttons and the box go through Apply, and the edits go through
 * LeaveLimit from the event filter; both reload all controls with ShowPeriod. Since that reloading
 * sets off the same signals again, showing_ marks it and the handlers then do nothing.
 */
#include "controls/ui/DateRangeGroup.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "base/ReportChoices.h"
#include "base/ui/Cp1252.h"

namespace tw {

TDateRangeGroup::TDateRangeGroup(const std::vector<std::string>& taxYears, TDateRangeSteps steps,
                                 QWidget* parent)
    : QGroupBox(QStringLiteral("Date range"), parent), steps_(std::move(steps)) {
  allDates_ = new QRadioButton(QStringLiteral("&All dates"));
  allDates_->setToolTip(QStringLiteral("Include entries for all dates"));
  taxYear_ = new QRadioButton(QStringLiteral("Ta&x year"));
  taxYear_->setToolTip(QStringLiteral("Only include entries made in one tax year"));
  range_ = new QRadioButton(QStringLiteral("&Choose date range"));
  range_->setToolTip(QStringLiteral("Only include entries made between specified dates"));
  taxYearBox_ = new QComboBox;
  taxYearBox_->setToolTip(taxYear_->toolTip());
  for (const std::string& year : taxYears) taxYearBox_->addItem(FromCp1252(year));
  fromLabel_ = new QLabel(QStringLiteral("Fr&om"));
  toLabel_ = new QLabel(QStringLiteral("&To"));
  dateFrom_ = new QLineEdit;
  dateTo_ = new QLineEdit;
  fromLabel_->setBuddy(dateFrom_);
  toLabel_->setBuddy(dateTo_);
  fromText_ = new QLabel;
  toText_ = new QLabel;
  auto* grid = new QGridLayout(this);
  grid->addWidget(allDates_, 0, 0);
  grid->addWidget(taxYear_, 1, 0);
  grid->addWidget(taxYearBox_, 1, 1, 1, 2);
  grid->addWidget(range_, 2, 0);
  grid->addWidget(fromLabel_, 3, 0);
  grid->addWidget(dateFrom_, 3, 1);
  grid->addWidget(fromText_, 3, 2);
  grid->addWidget(toLabel_, 4, 0);
  grid->addWidget(dateTo_, 4, 1);
  grid->addWidget(toText_, 4, 2);

  // Choosing one radio button also switches another off, and both send toggled; only the one going
  // on runs its step.
  auto chosen = [this](std::function<void()> step) {
    return [this, step](bool on) {
      if (on && !showing_) Apply(step);
    };
  };
  // The steps are copied into the handlers here and ShowPeriod calls Period below, so they must be
  // bound before the group is made.
  connect(allDates_, &QRadioButton::toggled, this, chosen(steps_.AllDates));
  connect(taxYear_, &QRadioButton::toggled, this,
          chosen([this] { steps_.TaxYear(taxYearBox_->currentIndex()); }));
  connect(range_, &QRadioButton::toggled, this, chosen(steps_.Range));
  // The index is -1 when the box has no current item, and then there is no year to pass on.
  connect(taxYearBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!showing_ && index >= 0) Apply([this, index] { steps_.TaxYear(index); });
  });
  dateFrom_->installEventFilter(this);
  dateTo_->installEventFilter(this);
  ShowPeriod();
}

void TDateRangeGroup::ShowPeriod() {
  showing_ = true;
  const TReportPeriod& period = steps_.Period();
  allDates_->setChecked(period.DateMode == PeriodAll);
  taxYear_->setChecked(period.DateMode == PeriodTaxYear);
  range_->setChecked(period.DateMode == PeriodRange);
  taxYearBox_->setCurrentIndex(period.TaxYearIndex);
  taxYearBox_->setVisible(period.DateMode == PeriodTaxYear);
  const bool range = period.DateMode == PeriodRange;
  const struct {
    QLineEdit* edit;
    QLabel* text;
    QLabel* label;
    const std::string& date;
    bool from;
  } limits[] = {{dateFrom_, fromText_, fromLabel_, period.DateFromText, true},
                {dateTo_, toText_, toLabel_, period.DateToText, false}};
  for (const auto& l : limits) {
    l.edit->setText(FromCp1252(LimitBoxText(l.date)));
    l.edit->setToolTip(FromCp1252(LimitHint(l.date, l.from)));
    l.text->setText(l.edit->text());
    l.text->setToolTip(l.edit->toolTip());
    l.edit->setVisible(range);
    l.text->setVisible(!range);
    l.label->setEnabled(range);
  }
  showing_ = false;
}

// The form changes first, ShowPeriod reads the result, and Changed comes last, when form and
// controls agree.
void TDateRangeGroup::Apply(const std::function<void()>& step) {
  step();
  ShowPeriod();
  steps_.Changed();
}

// The period is shown again for a refused date too, which puts the form's own limit back in the
// edit.
bool TDateRangeGroup::LeaveLimit(bool from) {
  const bool taken = steps_.Leave(from, ToCp1252((from ? dateFrom_ : dateTo_)->text()));
  ShowPeriod();
  if (taken) steps_.Changed();
  return taken;
}

void TDateRangeGroup::LeaveFocusedLimit() {
  if (dateFrom_->hasFocus()) LeaveLimit(true);
  if (dateTo_->hasFocus()) LeaveLimit(false);
}

// The filter is installed on the two limit edits only, so whatever is not dateFrom_ is dateTo_.
bool TDateRangeGroup::eventFilter(QObject* watched, QEvent* event) {
  const bool from = watched == dateFrom_;
  if (event->type() == QEvent::FocusOut) LeaveLimit(from);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Moving on to the To edit sends the From edit a FocusOut, so LeaveLimit runs once more for
      // it, on the text ShowPeriod has just written.
      if (LeaveLimit(from)) {
        if (from)
          dateTo_->setFocus();
        else if (OnEnterAtEnd)
          OnEnterAtEnd();
      }
      // Enter is used up even when the date is refused, so it does not go on to the dialog and
      // press its default button.
      return true;
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace tw
