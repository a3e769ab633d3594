/*
 * Checks the geometry, texts, painting and mouse callbacks of the status bar's panels. Most tests
 * set the widths directly with SetStatusWidths, then change a text or show the chart buttons and
 * compare the resulting rectangles; the last one lets a TStatusBarPresenter drive the same widget.
 * Panel 0 is the reserve: room another panel gains is taken from it, so the sums of widths stay
 * the same.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "shell/StatusBarPresenter.h"
#include "shell/ui/StatusPanels.h"
#include "tests/support/ui/PaintCounter.h"

namespace tw {
namespace {

TEST(StatusPanels, PanelsSitSideBySideAndCarryTheirWidgets) {
  TStatusPanels panels;
  panels.resize(800, 22);
  // Declared after the bar and so destroyed before it: a bar that had become its parent would
  // otherwise try to delete an object on the stack.
  QWidget chartButtons;
  panels.SetPanelWidget(3, &chartButtons);
  panels.SetStatusWidths({454, 90, 90, 40, 25, 91, 0});
  EXPECT_EQ(panels.PanelRect(0), QRect(0, 0, 454, 22));
  // Panel 3 starts at 454 + 90 + 90 = 634.
  EXPECT_EQ(panels.PanelRect(3), QRect(634, 0, 40, 22));
  // The last panel takes what is left of the bar.
  EXPECT_EQ(panels.PanelRect(6), QRect(790, 0, 10, 22));
  // The widget sits one pixel inside its panel on each side, so 40 by 22 leaves 38 by 20.
  EXPECT_EQ(chartButtons.geometry(), QRect(635, 1, 38, 20));
  // A child widget does not count as visible until its window is shown, so this comes before the
  // visibility checks.
  panels.show();
  panels.ShowChartNavBar(false);
  EXPECT_FALSE(chartButtons.isVisible());
  panels.ShowChartNavBar(true);
  EXPECT_TRUE(chartButtons.isVisible());
}

// The layout leaves the chart buttons' panel empty; showing them makes room
// for them out of panel 0, and hiding them gives it back.
TEST(StatusPanels, TheChartButtonsTakeTheirRoomFromPanelZeroWhileShown) {
  TStatusPanels panels;
  panels.resize(800, 22);
  QWidget chartButtons;
  chartButtons.setMinimumSize(120, 18);
  panels.SetPanelWidget(3, &chartButtons);
  panels.SetStatusWidths({494, 90, 90, 0, 25, 91, 0});
  panels.show();
  panels.ShowChartNavBar(true);
  // The 120 pixels of the buttons' minimum width come off panel 0: 494 - 120 = 374, and panel 3
  // then starts at 374 + 90 + 90 = 554.
  EXPECT_EQ(panels.PanelRect(0).width(), 374);
  EXPECT_EQ(panels.PanelRect(3), QRect(554, 0, 120, 22));
  EXPECT_EQ(chartButtons.pos(), QPoint(555, 1));
  EXPECT_TRUE(chartButtons.isVisible());
  panels.ShowChartNavBar(false);
  EXPECT_EQ(panels.PanelRect(0).width(), 494);
  EXPECT_EQ(panels.PanelRect(3).width(), 0);
  EXPECT_FALSE(chartButtons.isVisible());
}

TEST(StatusPanels, APositionTooLongForItsPanelTakesRoomFromPanelZero) {
  TStatusPanels panels;
  panels.resize(800, 22);
  panels.SetStatusWidths({454, 40, 40, 40, 25, 91, 0});
  panels.SetStatusText(1, "6000:6000[5000]");
  const int needed = panels.fontMetrics().horizontalAdvance("6000:6000[5000]");
  EXPECT_GT(panels.PanelRect(1).width(), needed);
  EXPECT_EQ(panels.PanelRect(0).width() + panels.PanelRect(1).width(), 454 + 40);
  // QRect::right() is the last pixel inside the rectangle, hence the 1 added to reach the
  // neighbour's left edge.
  EXPECT_EQ(panels.PanelRect(2).left(), panels.PanelRect(1).right() + 1);
  panels.SetStatusText(1, "3:12[500]");
  EXPECT_EQ(panels.PanelRect(0).width() + panels.PanelRect(1).width(), 454 + 40)
      << "a shorter text keeps the room";
}

// The program may be busy and not return to the event loop, so a text is
// drawn as it is set, one that widens its panel as much as one that fits.
TEST(StatusPanels, EveryTextIsDrawnAtOnce) {
  TStatusPanels panels;
  panels.resize(800, 22);
  panels.SetStatusWidths({454, 40, 40, 40, 25, 91, 0});
  panels.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panels));
  // Works off the paints caused by showing the window, so that the counter sees just those caused
  // by the texts. The loop below leaves out processEvents, as a paint that waits for the event
  // loop must fail the test.
  QApplication::processEvents();
  test::TPaintCounter counter(&panels);
  for (const char* text : {"3:12", "6000:6000[5000]", "4:12"}) {
    const int before = counter.Paints;
    panels.SetStatusText(1, text);
    EXPECT_GT(counter.Paints, before) << text;
  }
}

TEST(StatusPanels, ShowWhatThePresenterDecides) {
  TStatusPanels panels;
  panels.resize(800, 22);
  TStatusBarPresenter status(panels);
  status.LayoutStatusBar();
  // The width of 90 is meant for 96 dots per inch and scales with the screen: at 120 it is 10800 /
  // 96 = 112, rounded down.
  EXPECT_EQ(panels.PanelRect(1).width(), panels.logicalDpiX() * 90 / 96);
  status.ShowRowPosition(3, 12, 500);
  // The pound sign is given as one byte and must come out as the proper character. The literal is
  // split because a hex escape takes in all hex digits that follow, here the 1 of the amount.
  status.ShowBalance(
      "\xA3"
      "1,204.50");
  EXPECT_EQ(panels.PanelText(1), "3:12[500]");
  EXPECT_EQ(panels.PanelHint(1), "Current row is 3; No. of entries is 12; Max entries is 500");
  EXPECT_EQ(panels.PanelText(5), QString::fromUtf8("£1,204.50"));

  std::vector<int> moves;
  int leaves = 0;
  panels.OnMouseMove = [&](int x) { moves.push_back(x); };
  panels.OnMouseLeave = [&] { ++leaves; };
  panels.show();
  QTest::mouseMove(&panels, QPoint(120, 5));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&panels, &leave);
  ASSERT_FALSE(moves.empty());
  // A move may be reported more than once, so the last position counts.
  EXPECT_EQ(moves.back(), 120);
  EXPECT_EQ(leaves, 1);
}

}  // namespace
}  // namespace tw
