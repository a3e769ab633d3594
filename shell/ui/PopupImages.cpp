/*
 * Draws small menu icons with QPainter instead of loading them from image files. Helper functions
 * each draw one motif into a given place, Icon turns a drawing into a QIcon of two sizes, and
 * Report puts a motif on a sheet of paper first. The public functions each build their list once
 * and return a reference to it; the position in a list is the image number, so entries can't be
 * reordered or dropped freely.
 */
#include "shell/ui/PopupImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace tw {

namespace {

using TDrawing = std::function<void(QPainter&)>;

// A QColor needs no running application, so these can be made at program start; the pixmaps can't.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kRule(70, 110, 190);
const QColor kGold(230, 180, 40);
const QColor kGreen(40, 150, 60);

// The drawing in a 16 by 16 space, rendered at 16 and at 32 pixels.
QIcon Icon(const TDrawing& draw) {
  QIcon icon;
  for (int size : {16, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing uses the same coordinates for both sizes: the factor is 1 for 16 pixels and 2
    // for 32.
    painter.scale(size / 16.0, size / 16.0);
    // Called once for each size, so a drawing must give the same picture every time and not use
    // itself up.
    draw(painter);
    // The painter must let go of the pixmap before it is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// A sheet of paper with a folded corner, inside the rectangle.
void Sheet(QPainter& p, const QRectF& r) {
  // The outline leaves out the top right corner by a third of the width. For a sheet 12 wide at
  // (2, 0.5) the fold is 4, so the cut runs from (10, 0.5) to (14, 4.5).
  QPainterPath outline;
  const double fold = r.width() / 3;
  outline.moveTo(r.topLeft());
  outline.lineTo(r.right() - fold, r.top());
  outline.lineTo(r.right(), r.top() + fold);
  outline.lineTo(r.bottomRight());
  outline.lineTo(r.bottomLeft());
  outline.closeSubpath();
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(kPaper);
  p.drawPath(outline);
  // These two lines close the triangle under the cut, which makes it look like a folded corner.
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// The lines are 2 units apart: a top of 5 and a count of 5 put them at 5, 7, 9, 11 and 13, so the
// count has to fit the sheet below.
void Lines(QPainter& p, double left, double right, double top, int count) {
  p.setPen(QPen(kRule, 1));
  for (int i = 0; i < count; ++i)
    p.drawLine(QPointF(left, top + 2 * i), QPointF(right, top + 2 * i));
}

void Coin(QPainter& p, const QPointF& centre, double radius) {
  p.setPen(QPen(kGold.darker(150), 1));
  p.setBrush(kGold);
  p.drawEllipse(centre, radius, radius);
  // The inner ring, at 0.55 of the radius, is filled with the same gold, so only its outline
  // shows.
  p.drawEllipse(centre, radius * 0.55, radius * 0.55);
}

void Bank(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(200, 200, 210));
  QPolygonF roof;
  roof << QPointF(r.left(), r.top() + r.height() * 0.35) << QPointF(r.center().x(), r.top())
       << QPointF(r.right(), r.top() + r.height() * 0.35);
  p.drawPolygon(roof);
  const double columnTop = r.top() + r.height() * 0.4;
  const double columnWidth = r.width() / 7;
  // The width is split into sevenths, with columns in the second, fourth and sixth. For a bank 14
  // wide starting at 1 they stand at 3, 7 and 11, each 2 wide, and end on the base.
  for (int i = 0; i < 3; ++i)
    p.drawRect(QRectF(r.left() + columnWidth * (1 + 2 * i), columnTop, columnWidth,
                      r.bottom() - columnTop - r.height() * 0.12));
  p.drawRect(QRectF(r.left(), r.bottom() - r.height() * 0.12, r.width(), r.height() * 0.12));
}

void Chart(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 0.8));
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.setPen(QPen(kGreen, 1.4));
  QPolygonF line;
  // The y axis points down, so heights are taken off the bottom edge; the line rises, dips and
  // ends near the top right.
  line << QPointF(r.left() + 1, r.bottom() - r.height() * 0.3)
       << QPointF(r.left() + r.width() * 0.35, r.bottom() - r.height() * 0.6)
       << QPointF(r.left() + r.width() * 0.6, r.bottom() - r.height() * 0.45)
       << QPointF(r.right(), r.top() + 1);
  p.drawPolyline(line);
}

void Clock(QPainter& p, const QPointF& centre, double radius) {
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(255, 245, 200));
  p.drawEllipse(centre, radius, radius);
  // The hands point straight up and to the right, three o'clock, with the longer one up.
  p.drawLine(centre, centre + QPointF(0, -radius * 0.7));
  p.drawLine(centre, centre + QPointF(radius * 0.55, 0));
}

void Table(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kRule, 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  // Two rules at a third and two thirds of the height make three rows. The height is a
  // floating-point number, so the division loses nothing.
  for (int i = 1; i < 3; ++i)
    p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 3),
               QPointF(r.right(), r.top() + r.height() * i / 3));
}

void UpArrow(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kGreen.darker(130), 0.8));
  p.setBrush(kGreen);
  QPolygonF arrow;
  const double x = r.center().x();
  // This is the distance from the middle to one side of the shaft, so an arrow 6 wide has a shaft
  // of 2.4.
  const double shaft = r.width() / 5;
  arrow << QPointF(x, r.top()) << QPointF(r.right(), r.top() + r.height() * 0.5)
        << QPointF(x + shaft, r.top() + r.height() * 0.5) << QPointF(x + shaft, r.bottom())
        << QPointF(x - shaft, r.bottom()) << QPointF(x - shaft, r.top() + r.height() * 0.5)
        << QPointF(r.left(), r.top() + r.height() * 0.5);
  p.drawPolygon(arrow);
}

// A report: a sheet with a heading and a picture of what it reports.
QIcon Report(const TDrawing& content) {
  // The content is drawn last and lies over the sheet. It should stay between 2 and 14 across and
  // start below the heading at 2.5; the motifs used here start at 5 or lower.
  return Icon([content](QPainter& p) {
    Sheet(p, QRectF(2, 0.5, 12, 15));
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(3.5, 2.5), QPointF(8.5, 2.5));
    content(p);
  });
}

void Pin(QPainter& p, bool pinned) {
  const QColor head = pinned ? QColor(200, 40, 40) : QColor(170, 170, 170);
  p.save();
  // Qt applies the last transformation to the points first: they move so that (8, 8) is the
  // origin, turn by 60 degrees and move back. The pin thus tilts about the middle of the icon and
  // not about its corner.
  if (!pinned) {
    p.translate(8, 8);
    p.rotate(60);
    p.translate(-8, -8);
  }
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(8, 9), QPointF(8, 15));
  p.setPen(QPen(head.darker(140), 0.8));
  p.setBrush(head);
  p.drawRect(QRectF(5, 6, 6, 3));
  p.drawRect(QRectF(6.5, 1, 3, 5));
  p.drawRect(QRectF(5, 0.5, 6, 1.5));
  // Takes the rotation off again, so anything drawn after the pin stands upright.
  p.restore();
}

}  // namespace

const std::vector<QIcon>& PopupEntriesImageList() {
  // A local static is built at the first call and then kept, so later calls draw nothing and the
  // reference stays valid until the program ends.
  static const std::vector<QIcon> images = {
      Icon([](QPainter& p) {
        Chart(p, QRectF(1, 5, 9, 10));
        UpArrow(p, QRectF(9, 1, 6, 10));
      }),
      Icon([](QPainter& p) {
        Sheet(p, QRectF(2, 0.5, 12, 15));
        Lines(p, 4, 11, 5, 5);
      }),
      Icon([](QPainter& p) {
        Coin(p, QPointF(6, 10), 4.5);
        Coin(p, QPointF(10.5, 6), 4.5);
      }),
      Icon([](QPainter& p) { Bank(p, QRectF(1, 1, 14, 14)); }),
      Icon([](QPainter& p) { Chart(p, QRectF(1.5, 1.5, 13, 13)); }),
  };
  return images;
}

const std::vector<QIcon>& PopupReportsImageList() {
  // The empty icons hold places 4 and 6, so that the chart stays at 5 and the bank at 7.
  static const std::vector<QIcon> images = {
      Report([](QPainter& p) { Table(p, QRectF(4, 5, 8, 8)); }),
      Report([](QPainter& p) { Clock(p, QPointF(8, 9.5), 4); }),
      Report([](QPainter& p) { Lines(p, 4, 11, 5.5, 5); }),
      Report([](QPainter& p) { Coin(p, QPointF(8, 9.5), 3.8); }),
      QIcon(),
      Report([](QPainter& p) { Chart(p, QRectF(4, 5, 8, 8.5)); }),
      QIcon(),
      Report([](QPainter& p) { Bank(p, QRectF(4, 5, 8, 8.5)); }),
  };
  return images;
}

const std::vector<QIcon>& RecentFileImages() {
  // The order matches false and true, so a pinned flag converted to a number picks its own image.
  static const std::vector<QIcon> images = {Icon([](QPainter& p) { Pin(p, false); }),
                                            Icon([](QPainter& p) { Pin(p, true); })};
  return images;
}

}  // namespace tw
