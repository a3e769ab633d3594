#pragma once
// The month grid of the pop-up calendar: day names, six weeks of day
// numbers and the frame round the shown date.
#include <QWidget>

namespace tw {

class TCalendar;

class TCalendarDayBox : public QWidget {
  Q_OBJECT

 public:
  explicit TCalendarDayBox(TCalendar* calendar);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void DrawDay(QPainter& painter, int column, int row);
  void DrawFrames(QPainter& painter);

  TCalendar* calendar_;
};

}  // namespace tw
