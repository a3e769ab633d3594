#pragma once
// TDateButtons: the buttons that dialogs put beside a date field. The
// up-down pair moves the date one day (to today when the field holds none);
// the "Calendar" tool button pops up the shared month calendar 40 pixels
// right of and 62 pixels above itself, kept on the screen. A step, or OK in
// the calendar, puts the date in the field and hands it to OnDateChosen, as
// leaving the field would; the field then has the focus again. The
// calendar goes with the dialog when it closes.
#include <QWidget>
#include <functional>
#include <string>

class QToolButton;

namespace tw {

class TCalendar;
class TDateEdit;

class TDateButtons : public QWidget {
  Q_OBJECT

 public:
  explicit TDateButtons(TDateEdit* date, QWidget* parent = nullptr);

  std::function<void(const std::string&)> OnDateChosen;

  QToolButton* Up() const { return up_; }
  QToolButton* Down() const { return down_; }
  QToolButton* CalendarButton() const { return calendarBtn_; }
  // The pop-up calendar once the calendar button opened it.
  TCalendar* Calendar() const { return calendar_; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Step(bool up);
  void ShowCalendar();
  void CalendarClosed();
  void Choose(const std::string& date);

  TDateEdit* date_;
  QToolButton* up_;
  QToolButton* down_;
  QToolButton* calendarBtn_;
  TCalendar* calendar_ = nullptr;
};

}  // namespace tw
