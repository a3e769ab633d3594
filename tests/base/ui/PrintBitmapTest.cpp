/*
 * Checks that a picture is stretched to cover its target rectangle exactly, up to the last row and
 * column.
 */
#include <gtest/gtest.h>

#include "base/ui/PrintBitmap.h"

namespace tw {
namespace {

TEST(PrintBitmap, FillsTheRectangleIncludingItsRightAndBottomEdges) {
  QImage page(6, 6, QImage::Format_RGB32);
  page.fill(Qt::white);
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  {
    // The inner block ends the painter before the page's pixels are read.
    QPainter painter(&page);
    // A QRect built from two corners includes both, so this one is 4 by 4 pixels.
    PrintBitmap(painter, QRect(QPoint(1, 1), QPoint(4, 4)), picture);
  }
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 1 && x <= 4 && y >= 1 && y <= 4;
      EXPECT_EQ(page.pixelColor(x, y), inside ? QColor(Qt::red) : QColor(Qt::white))
          << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace tw
