#pragma once
// TCalendar: the small borderless month calendar that pops up beside a date
// field. The caller sets Date (empty for today), shows it without waiting,
// and when it closes reads ModalResult and, after OK, Date.
//
// Keys: arrows move by days (Left/Right one, Up/Down a week), Page Up/Down
// by months, Enter is OK and Escape Cancel. The toolbar's day and month
// buttons step once when pressed and repeat while held.
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls/CalendarPage.h"
#include "controls/CalendarRepeat.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace tw {

class TCalendarDayBox;

class TCalendar : public QWidget {
  Q_OBJECT

 public:
  explicit TCalendar(QWidget* parent = nullptr);

  // The date to start from before showing; the chosen date after OK.
  std::string Date;
  // 0 none, then mrOk or mrCancel once closed.
  int ModalResult = 0;
  // The pause before a held button repeats; from the platform's style.
  int KeyboardDelayMs = 500;
  // Fired when OK or Cancel closed the calendar.
  std::function<void()> OnClosed;

  // Shows the calendar on Date (today when empty) without waiting.
  void Popup();
  const TCalendarPage& Page() const { return page_; }

  // Toolbar steps, as the buttons make them.
  void PrevMonth() { MoveMonths(-1); }
  void NextMonth() { MoveMonths(1); }
  void PrevDay() { MoveDays(-1); }
  void NextDay() { MoveDays(1); }
  void PressOk();
  void PressCancel();

  QToolButton* PrevMonthItem() const { return prevMonth_; }
  QToolButton* PrevDayItem() const { return prevDay_; }
  QToolButton* NextDayItem() const { return nextDay_; }
  QToolButton* NextMonthItem() const { return nextMonth_; }
  QLabel* MonthYear() const { return monthYear_; }
  QWidget* DateBox() const;
  const QTimer& MoveTimer() const { return moveTimer_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class TCalendarDayBox;

  QToolButton* MakeStepButton(Qt::ArrowType arrow, bool twice, const QString& hint);
  void MoveDays(int days);
  void MoveMonths(int months);
  void Refresh();
  void RunMarkedSteps();
  void StopRepeat();
  void ClickDay(int column, int row, bool doubleClick);
  void Close(int result);

  TCalendarPage page_;
  TCalendarRepeat repeat_;
  QTimer moveTimer_;
  std::vector<QToolButton*> marked_;
  QToolButton* prevMonth_;
  QToolButton* prevDay_;
  QToolButton* nextDay_;
  QToolButton* nextMonth_;
  QLabel* monthYear_;
  TCalendarDayBox* dayBox_;
};

}  // namespace tw
