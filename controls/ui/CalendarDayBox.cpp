/*
 * Paints the month grid and turns mouse positions into column and row numbers for the owning
 * calendar. It keeps no date state: each paint reads the page from calendar_, and each click goes
 * back through ClickDay. Columns and rows count from 1, so column 1 is Sunday, and painting and
 * frames share CellX and CellY.
 */
#include "controls/ui/CalendarDayBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/CalendarPage.h"
#include "controls/ui/Calendar.h"

namespace tw {
namespace {

const QColor kSkyBlue(166, 202, 240);
const QColor kMaroon(128, 0, 0);
const QColor kGrey(128, 128, 128);
constexpr const char* kDayNames = "SuMoTuWeThFrSa";

// Text origin of a cell: column 1 starts at 11 and column 7 at 149, while row 1 starts at 19 and
// row 6 at 94.
int CellX(int column) { return column * 23 - 12; }
int CellY(int row) { return row * 15 + 4; }

}  // namespace

TCalendarDayBox::TCalendarDayBox(TCalendar* calendar) : QWidget(calendar), calendar_(calendar) {
  // Qt no longer clears the widget before painting, so paintEvent has to fill the whole rectangle
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCalendarDayBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.setPen(Qt::black);
  for (int column = 1; column <= 7; ++column) {
    painter.drawText(QRect(CellX(column), 0, 23, 15), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromLatin1(kDayNames + 2 * (column - 1), 2));
  }
  painter.setPen(Qt::blue);
  for (int y : {16, 110}) painter.drawLine(6, y, calendar_->width() - 12, y);
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) DrawDay(painter, column, row);
  }
  DrawFrames(painter);
}

void TCalendarDayBox::DrawDay(QPainter& painter, int column, int row) {
  const TCalendarPage& page = calendar_->Page();
  const TCalendarDay day = page.DayAt(column, row);
  const bool weekend = column == 1 || column == 7;
  const bool today = page.IsToday(column, row);
  // Grey wins over the weekend red, so a Sunday of a neighbouring month is grey. Only a red number
  // turns maroon on today's blue background.
  QColor ink = !day.InMonth ? kGrey : weekend ? QColor(Qt::red) : QColor(Qt::black);
  if (today && ink == QColor(Qt::red)) ink = kMaroon;
  const QColor background = today ? kSkyBlue : palette().color(QPalette::Window);
  const int x = CellX(column);
  const int y = CellY(row);
  painter.fillRect(QRect(x - 4, y, 20, 13), background);
  painter.setPen(ink);
  const QString number =
      (day.Day < 10 ? QStringLiteral("  ") : QString()) + QString::number(day.Day);
  painter.drawText(QRect(x, y - 1, 20, 15), Qt::AlignLeft | Qt::AlignTop, number);
}

void TCalendarDayBox::DrawFrames(QPainter& painter) {
  const TCalendarPage& page = calendar_->Page();
  painter.setBrush(Qt::NoBrush);
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) {
      const bool shown = column == page.SelectedColumn() && row == page.SelectedRow();
      painter.setPen(shown ? QColor(Qt::blue) : palette().color(QPalette::Window));
      // The frame starts one pixel left of the day's fill: 6 against 7 in column 1. Its top line
      // lies on the fill's first pixel row, so frames have to be drawn after the days.
      painter.drawRect(column * 23 - 17, CellY(row), 21, 13);
    }
  }
}

void TCalendarDayBox::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  calendar_->ClickDay(CalendarColumnAt(pos.x()), CalendarRowAt(pos.y()), false);
}

void TCalendarDayBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt delivers an ordinary press before the double click, so ClickDay gets false for the day
  // first and then true.
  const QPoint pos = event->position().toPoint();
  calendar_->ClickDay(CalendarColumnAt(pos.x()), CalendarRowAt(pos.y()), true);
}

}  // namespace tw
