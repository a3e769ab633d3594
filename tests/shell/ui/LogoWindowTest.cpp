/*
 * Checks the logo window and the picture in it. The window test compares the places of the named
 * child widgets, drives the progress bar and then samples the colours of a rendered copy; the
 * picture test scans the edges and counts the inked pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QProgressBar>

#include "shell/ui/LogoPicture.h"
#include "shell/ui/LogoWindow.h"

namespace tw {
namespace {

// A missing child gives an empty rectangle, so the comparison fails instead of crashing.
QRect PlaceOf(const TLogoWindow& window, const char* name) {
  const QWidget* child = window.findChild<QWidget*>(QString::fromLatin1(name));
  return child ? child->geometry() : QRect();
}

TEST(LogoWindow, TheLogoTheRedRuleAndTheBarSitWhereTheLayoutPutsThem) {
  TLogoWindow::MinimumShowMs = 0;
  TLogoWindow window;
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.size(), QSize(400, 200));
  EXPECT_EQ(PlaceOf(window, "LogoImage_TW6"), QRect(10, 12, 380, 120));
  EXPECT_EQ(PlaceOf(window, "HorzRedLine"), QRect(8, 144, 380, 2));
  EXPECT_EQ(PlaceOf(window, "ProgressBar").topLeft(), QPoint(8, 180));
  // right() is the last column inside the bar, x + width - 1.
  EXPECT_LE(PlaceOf(window, "ProgressBar").right(), 400 - 8);
  EXPECT_EQ(window.ProgressBar()->maximum(), 50);

  window.SetMax(3);
  window.Step();
  window.Step();
  EXPECT_EQ(window.ProgressBar()->value(), 2);
  EXPECT_EQ(window.ProgressBar()->maximum(), 3);

  const QImage shot = window.grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::blue));       // the border
  EXPECT_EQ(shot.pixelColor(200, 144), QColor(Qt::red));    // the rule
  // With 2 of 3 steps done the fill reaches about two thirds of the way, so x = 390 is still empty
  // and x = 12 is filled.
  EXPECT_EQ(shot.pixelColor(390, 185), QColor(Qt::red));    // the bar's empty part
  EXPECT_EQ(shot.pixelColor(12, 185), QColor(Qt::blue));    // the part done
  EXPECT_EQ(shot.pixelColor(200, 160), QColor(Qt::white));  // the form
}

TEST(LogoPicture, TheLogoFillsItsPictureWithoutTouchingItsEdges) {
  const QImage logo = LogoPicture();
  ASSERT_EQ(logo.size(), QSize(kLogoWidth, kLogoHeight));
  // Nothing is cut off: every edge pixel is the white ground.
  for (int x = 0; x < logo.width(); ++x) {
    EXPECT_EQ(logo.pixelColor(x, 0), QColor(Qt::white)) << x;
    EXPECT_EQ(logo.pixelColor(x, logo.height() - 1), QColor(Qt::white)) << x;
  }
  for (int y = 0; y < logo.height(); ++y) {
    EXPECT_EQ(logo.pixelColor(0, y), QColor(Qt::white)) << y;
    EXPECT_EQ(logo.pixelColor(logo.width() - 1, y), QColor(Qt::white)) << y;
  }
  int inked = 0;
  for (int y = 0; y < logo.height(); ++y)
    for (int x = 0; x < logo.width(); ++x) inked += logo.pixelColor(x, y) != QColor(Qt::white);
  // A blank picture would pass the edge checks, so more than an eighth of the pixels must differ
  // from white.
  EXPECT_GT(inked, logo.width() * logo.height() / 8);
}

}  // namespace
}  // namespace tw
