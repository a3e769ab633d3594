/*
 * Paints small glyph images on transparent backgrounds, clears the white from a bitmap, and draws
 * a sort arrow straight into a cell with the caller's painter, keeping no state between calls.
 */
#include "controls/ui/DataGridGlyphs.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

namespace tw {

QImage DefaultSortGlyph(const QString& text) {
  QImage image(18, 9, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QFont font;
  font.setPixelSize(7);
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 128));
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

// Stops are red triangles pointing down, targets green ones pointing up;
// the second of each pair is hollow.
QImage DefaultMarkGlyph(TMarkGlyph kind) {
  QImage image(7, 7, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const bool stop = kind == TMarkGlyph::Stop1 || kind == TMarkGlyph::Stop2;
  const bool solid = kind == TMarkGlyph::Stop1 || kind == TMarkGlyph::Target1;
  const QColor colour = stop ? QColor(200, 0, 0) : QColor(0, 140, 0);
  const QPolygon shape = stop ? QPolygon({QPoint(0, 1), QPoint(6, 1), QPoint(3, 6)})
                              : QPolygon({QPoint(0, 5), QPoint(6, 5), QPoint(3, 0)});
  painter.setPen(colour);
  painter.setBrush(solid ? QBrush(colour) : Qt::NoBrush);
  painter.drawPolygon(shape);
  return image;
}

QImage WhiteAsTransparent(const QImage& image) {
  // Four-byte pixels let each scan line be read as QRgb, and the caller's image stays unchanged.
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      // The alpha is masked off first, so white of any opacity is cleared; 0xFFFFFE stays.
      if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return result;
}

void PaintSortArrow(QPainter& painter, const QRect& cell, bool descending, int inset,
                    const QColor& color) {
  // QRect's right() is the last pixel inside, hence the added 1.
  const int end = cell.right() + 1 - inset;
  const int top = cell.top() + cell.height() / 2 - (inset > 5 ? 1 : 0);
  painter.setPen(color);
  for (int line = 0; line < 4; ++line) {
    const int width = descending ? 7 - 2 * line : 1 + 2 * line;
    // Centres each row in a 7 pixel box that ends at end: a row 1 wide starts at end - 4, one 7
    // wide at end - 7.
    const int left = end - 7 + (7 - width) / 2;
    painter.drawLine(left, top + line, left + width - 1, top + line);
  }
}

}  // namespace tw
