/*
 * Scales a picture into a rectangle; a null picture or an invalid rectangle draws nothing.
 */
#include "base/ui/PrintBitmap.h"

namespace tw {

void PrintBitmap(QPainter& painter, const QRect& rect, const QImage& bitmap) {
  if (bitmap.isNull() || !rect.isValid()) return;
  painter.drawImage(rect, bitmap);
}

}  // namespace tw
