/*
 * Changes a date field by mouse, through a day step or a pop-up calendar. Both ways start from the
 * field's DateNow and meet in Choose, which sets the field, reports the date and returns the
 * focus. The calendar is made at its first use, so calendar_ is null until then.
 */
#include "controls/ui/DateButtons.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/MessageBox.h"
#include "base/ui/DialogPlacement.h"
#include "controls/DateStep.h"
#include "controls/ui/Calendar.h"
#include "controls/ui/DateEdit.h"

namespace tw {

TDateButtons::TDateButtons(TDateEdit* date, QWidget* parent) : QWidget(parent), date_(date) {
  up_ = new QToolButton;
  up_->setArrowType(Qt::UpArrow);
  down_ = new QToolButton;
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setToolTip(
        QStringLiteral("Click to enter today's date (if blank) or change date day by day"));
    b->setFixedSize(16, 11);
    // Taking the focus makes the date field read what was typed first.
    b->setFocusPolicy(Qt::ClickFocus);
    connect(b, &QToolButton::clicked, this, [this, up = b == up_] { Step(up); });
  }
  calendarBtn_ = new QToolButton;
  calendarBtn_->setText(QStringLiteral("Calendar"));
  calendarBtn_->setToolTip(QStringLiteral("Click to display calendar and select date"));
  connect(calendarBtn_, &QToolButton::clicked, this, [this] { ShowCalendar(); });

  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(up_);
  spin->addWidget(down_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addLayout(spin);
  row->addWidget(calendarBtn_);
}

void TDateButtons::Step(bool up) {
  Choose(DateOneDayOn(date_->DateNow(), up));
  for (QToolButton* b : {up_, down_})
    b->setToolTip(QStringLiteral("Click to change date by one day"));
}

void TDateButtons::ShowCalendar() {
  // One calendar, owned by this widget, serves every opening, so its Date is set from the field
  // each time before it pops up.
  if (calendar_ == nullptr) {
    calendar_ = new TCalendar(this);
    calendar_->OnClosed = [this] { CalendarClosed(); };
  }
  calendar_->Date = date_->DateNow();
  calendar_->move(calendarBtn_->mapToGlobal(QPoint(40, -62)));
  calendar_->Popup();
  KeepOnScreen(calendar_);
}

void TDateButtons::CalendarClosed() {
  // The window is activated first, as a focus set in an inactive window waits for its activation.
  window()->activateWindow();
  if (calendar_->ModalResult == mrOk)
    Choose(calendar_->Date);
  else
    date_->setFocus();
}

void TDateButtons::hideEvent(QHideEvent* event) {
  if (calendar_) calendar_->hide();
  QWidget::hideEvent(event);
}

void TDateButtons::Choose(const std::string& date) {
  date_->SetDateNow(date);
  // The date is read back from the field, which keeps its old one when the given text does not
  // read.
  if (OnDateChosen) OnDateChosen(date_->DateNow());
  date_->setFocus();
}

}  // namespace tw
