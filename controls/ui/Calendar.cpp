/*
 * Builds the popup month calendar and routes keys, toolbar presses and day clicks to one page
 * object that holds the date being looked at. Popup loads the page from Date; the moves change the
 * page, and Refresh then updates the label and day box. Here Date is written in PressOk alone, so
 * Cancel leaves the caller's value as it was. Both endings go through Close, which stops the
 * repeat, sets ModalResult, hides the window and then calls OnClosed. The step buttons act through
 * the event filter, on press rather than on click.
 */
#include "controls/ui/Calendar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include "base/Clock.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "controls/ui/CalendarDayBox.h"

namespace tw {
namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 166;

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& hint, QRect where) {
  auto* button = new QPushButton(caption, parent);
  button->setToolTip(hint);
  button->setGeometry(where);
  // Without focus on the buttons, arrow keys, Enter and Escape keep reaching the calendar's
  // keyPressEvent after a click.
  button->setFocusPolicy(Qt::NoFocus);
  QFont font = button->font();
  font.setPointSize(7);
  button->setFont(font);
  return button;
}

}  // namespace

TCalendar::TCalendar(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Calendar"));
  setFixedSize(kWidth, kHeight);
  QFont font = this->font();
  font.setPointSize(8);
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);
  KeyboardDelayMs = style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold);
  if (KeyboardDelayMs <= 0) KeyboardDelayMs = 500;

  prevMonth_ = MakeStepButton(Qt::LeftArrow, true, QStringLiteral("Show previous month"));
  prevDay_ = MakeStepButton(Qt::LeftArrow, false, QStringLiteral("Select previous day"));
  monthYear_ = new QLabel(this);
  monthYear_->setAlignment(Qt::AlignCenter);
  monthYear_->installEventFilter(this);
  nextDay_ = MakeStepButton(Qt::RightArrow, false, QStringLiteral("Select next day"));
  nextMonth_ = MakeStepButton(Qt::RightArrow, true, QStringLiteral("Show next month"));
  // The row starts at 4 and ends at 4 + 19 + 19 + 96 + 19 + 19 = 176, which leaves the same margin
  // of 4 at the right of 180.
  int x = 4;
  for (QWidget* item :
       std::initializer_list<QWidget*>{prevMonth_, prevDay_, monthYear_, nextDay_, nextMonth_}) {
    const int width = item == monthYear_ ? 96 : 19;
    item->setGeometry(x, item == monthYear_ ? 5 : 4, width, item == monthYear_ ? 18 : 20);
    x += width;
  }

  dayBox_ = new TCalendarDayBox(this);
  dayBox_->setGeometry(4, 28, kWidth - 8, 112);

  auto* today =
      MakeButton(this, QStringLiteral("Today"), QStringLiteral("Date today"), {4, 144, 44, 17});
  auto* yesterday =
      MakeButton(this, QStringLiteral("T-1"), QStringLiteral("Date yesterday"), {49, 144, 40, 17});
  auto* ok = MakeButton(this, QStringLiteral("OK"), QString(), {94, 144, 37, 17});
  auto* cancel = MakeButton(this, QStringLiteral("Cancel"), QString(), {131, 144, 37, 17});
  // Moves the page and not Date, so the choice still waits for OK.
  connect(today, &QPushButton::clicked, this, [this] {
    page_.SetShownDate(TodayText());
    Refresh();
  });
  connect(yesterday, &QPushButton::clicked, this, [this] {
    page_.SetShownDate(YesterdayText());
    Refresh();
  });
  connect(ok, &QPushButton::clicked, this, &TCalendar::PressOk);
  connect(cancel, &QPushButton::clicked, this, &TCalendar::PressCancel);

  moveTimer_.setSingleShot(false);
  // Takes the next pause from Tick before stepping, so the first wait, given by Start, can differ
  // from the later ones.
  connect(&moveTimer_, &QTimer::timeout, this, [this] {
    moveTimer_.setInterval(repeat_.Tick());
    RunMarkedSteps();
  });
}

QWidget* TCalendar::DateBox() const { return dayBox_; }

QToolButton* TCalendar::MakeStepButton(Qt::ArrowType arrow, bool twice, const QString& hint) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  if (twice) button->setText(arrow == Qt::LeftArrow ? QStringLiteral("<<") : QStringLiteral(">>"));
  button->setToolButtonStyle(twice ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::NoFocus);
  button->installEventFilter(this);
  return button;
}

void TCalendar::Popup() {
  ModalResult = mrNone;
  // Reloads the page, dropping moves left from an earlier showing that was cancelled.
  page_.SetShownDate(Date);
  Refresh();
  show();
  raise();
  activateWindow();
  setFocus();
}

void TCalendar::Refresh() {
  monthYear_->setText(FromCp1252(page_.MonthLabel()));
  dayBox_->update();
}

void TCalendar::MoveDays(int days) {
  page_.MoveByDays(days);
  Refresh();
}

void TCalendar::MoveMonths(int months) {
  page_.MoveByMonths(months);
  Refresh();
}

void TCalendar::ClickDay(int column, int row, bool doubleClick) {
  if (column == 0 || row == 0) return;
  const bool monthChanged = page_.MoveToCell(column, row);
  Refresh();
  // A double click that changed the month does not accept the date; the calendar stays open on the
  // new month.
  if (doubleClick && !monthChanged) PressOk();
}

void TCalendar::PressOk() {
  Date = page_.ShownDate();
  Close(mrOk);
}

void TCalendar::PressCancel() { Close(mrCancel); }

void TCalendar::Close(int result) {
  // Stops a held button first, or the timer would go on moving the page of a hidden calendar.
  StopRepeat();
  ModalResult = result;
  hide();
  // Runs last, so the handler finds ModalResult set and, after OK, Date chosen.
  if (OnClosed) OnClosed();
}

void TCalendar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      MoveDays(-1);
      break;
    case Qt::Key_Right:
      MoveDays(1);
      break;
    case Qt::Key_Up:
      MoveDays(-7);
      break;
    case Qt::Key_Down:
      MoveDays(7);
      break;
    case Qt::Key_PageUp:
      MoveMonths(-1);
      break;
    case Qt::Key_PageDown:
      MoveMonths(1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      PressOk();
      break;
    case Qt::Key_Escape:
      PressCancel();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TCalendar::RunMarkedSteps() {
  for (QToolButton* button : marked_) {
    if (button == prevMonth_) PrevMonth();
    if (button == prevDay_) PrevDay();
    if (button == nextDay_) NextDay();
    if (button == nextMonth_) NextMonth();
  }
}

void TCalendar::StopRepeat() {
  moveTimer_.stop();
  marked_.clear();
}

// Presses on the toolbar step at once and repeat while held; a press on
// the month label drags the window.
bool TCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == monthYear_) {
      if (QWindow* window = windowHandle()) window->startSystemMove();
      return true;
    }
    marked_.clear();
    // The cast holds because the filter is installed on the label, handled above, and on step
    // buttons.
    marked_.push_back(static_cast<QToolButton*>(watched));
    RunMarkedSteps();
    moveTimer_.start(repeat_.Start(KeyboardDelayMs));
  } else if (event->type() == QEvent::MouseButtonRelease && watched != monthYear_) {
    StopRepeat();
  }
  // Passes the event on, so the button still draws itself pressed.
  return QWidget::eventFilter(watched, event);
}

void TCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // A pen 2 wide straddles its line, so the rectangle is drawn 1 inside: the left line at 1 covers
  // 0 to 2, within the widget.
  painter.setPen(QPen(QColor(128, 128, 128), 2));
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace tw
