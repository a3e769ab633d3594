/*
 * Checks the colour box, the line label and the hint window directly, without a main window around
 * them. Colours are set in the stored form, with red in the lowest byte, and read back as a
 * number, a caption or a screen colour. The line label is judged by its pixels, the hint window by
 * its visibility, place and flags.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "controls/ColorComboBoxColours.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/HintWindow.h"
#include "controls/ui/LineLabel.h"

namespace tw {
namespace {

TEST(ColorComboBox, SelectsByColourAndFallsBackToBlack) {
  TColorComboBox combo;
  EXPECT_EQ(combo.count(), 17);
  combo.SetCurrentColor(Bgr(255, 0, 0));
  EXPECT_EQ(combo.currentText(), QStringLiteral("Red"));
  EXPECT_EQ(combo.CurrentColor(), 0x0000FF);
  // A colour outside the list selects no entry, yet the box then reports black as both its number
  // and its text.
  combo.SetCurrentColor(Bgr(1, 2, 3));
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(combo.CurrentColor(), 0);
  EXPECT_EQ(combo.currentText(), QStringLiteral("Black"));

  TColorComboBox chart(nullptr, kChartColourCount);
  EXPECT_EQ(chart.count(), 16);
  chart.SetCurrentColor(Bgr(255, 255, 239));  // Cream is not offered to charts
  EXPECT_EQ(chart.currentIndex(), -1);
}

TEST(ColorComboBox, ColoursConvertBetweenStoredAndScreenForms) {
  // Read from the top, EF is blue (239) and the two FF bytes are green and red.
  EXPECT_EQ(ColorOfBgr(0x00EFFFFF), QColor(255, 255, 239));
  EXPECT_EQ(BgrOfColor(QColor(0, 0, 128)), 0x00800000);
}

// The middle three pixel rows of a line label, as drawn.
std::vector<bool> DrawnPixels(int style) {
  TLineLabel label;
  label.resize(48, 12);
  label.SetLineColor(Bgr(0, 0, 255));
  label.SetLineStyle(style);
  // Grabbing renders the label into an image without showing it.
  const QImage image = label.grab().toImage();
  std::vector<bool> row;
  for (int x = 0; x < 48; ++x) row.push_back(image.pixelColor(x, 7) == QColor(0, 0, 255));
  return row;
}

TEST(LineLabel, DrawsSegmentsOfItsStyle) {
  const std::vector<bool> dotted = DrawnPixels(2);
  EXPECT_FALSE(dotted[0]);
  // Dots are three pixels drawn and three blank, starting at column 1.
  EXPECT_TRUE(dotted[1] && dotted[2] && dotted[3]);
  EXPECT_FALSE(dotted[4] || dotted[5] || dotted[6]);
  EXPECT_TRUE(dotted[7]);
  const std::vector<bool> dashed = DrawnPixels(1);
  EXPECT_TRUE(dashed[10]);
  // Columns 11 and 20 are the ends of the gap between two dashes.
  EXPECT_FALSE(dashed[11] || dashed[20]);
  EXPECT_TRUE(dashed[21]);
  const std::vector<bool> solid = DrawnPixels(0);
  // One of the 48 columns stays blank even in a solid line.
  EXPECT_EQ(std::count(solid.begin(), solid.end(), true), 47);
  const std::vector<bool> none = DrawnPixels(5);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
}

TEST(ShadowedHintWindow, ShowsItsTextWhereAsked) {
  TShadowedHintWindow hint;
  hint.ActivateHint(QPoint(40, 50), QStringLiteral("Sort entries by price"));
  EXPECT_TRUE(hint.isVisible());
  EXPECT_EQ(hint.pos(), QPoint(40, 50));
  EXPECT_TRUE(hint.windowFlags() & Qt::ToolTip);
  hint.ReleaseHint();
  EXPECT_FALSE(hint.isVisible());
}

}  // namespace
}  // namespace tw
