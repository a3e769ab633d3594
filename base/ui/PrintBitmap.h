#pragma once
#include <QImage>
#include <QPainter>
#include <QRect>

namespace tw {

// Draws the picture stretched into the rectangle of the page the painter is
// on (a printer, or a picture in tests). The rectangle's right and bottom
// edges are inside it, as QRect's are.
void PrintBitmap(QPainter& painter, const QRect& rect, const QImage& bitmap);

}  // namespace tw
