/*
 * Drives a panel with mouse and key events in an exposed window and checks what reaches its screen
 * data, its tools and its picture. The fixture lays out and fills the screen before each test, so
 * the tests can aim at fixed pixels, and it collects the kinds passed to OnChartSelected in
 * selected_. The last test builds its own panel instead, because it has to look at one before
 * painting is enabled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <string>
#include <vector>

#include "charting/ScreenFakes.h"
#include "charting/ScreenFixture.h"
#include "charting/ui/ScreenPanel.h"

namespace tw {
namespace {

// A panel of 600 x 400 showing three charts that end at rows 280, 340 and
// 400.
class ScreenPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel_.resize(600, 400);
    panel_.show();
    // A fatal failure in SetUp keeps the test body from running, so no test sends events to a
    // window that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel_));
    TScreenData& screen = panel_.Screen();
    screen.PaintingEnabled = true;
    screen.SetFullHeader(true);
    screen.LayoutCharts();
    test::FillScreen(screen, 3, 120);
    // Installed after the charts are filled, so selected_ holds only what the test itself sets
    // off.
    screen.OnChartSelected = [this](int kind) { selected_.push_back(kind); };
  }

  // A move without a button held, as the pointer passing over the panel.
  void Hover(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, panel_.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the effect of the move can be checked on
    // the next line.
    QApplication::sendEvent(&panel_, &move);
  }

  // Declared before the panel, so the presets are in place when the panel is built and outlive it.
  test::TScopedChartPresets presets_;
  TScreenPanel panel_;
  std::vector<int> selected_;
};

TEST_F(ScreenPanelTest, APanelResizedBelowTheSmallestSizeShowsTheSmallestScreen) {
  // Qt does not shrink a widget below its minimum size, so the minimum is cleared first. The
  // picture then stays at 150 x 80 although the panel is 100 x 50, and the last check finds the
  // minimum still cleared.
  panel_.setMinimumSize(0, 0);
  panel_.resize(100, 50);
  const QImage shown = panel_.ShownPicture();
  EXPECT_EQ(shown.size(), QSize(150, 80));
  EXPECT_EQ(panel_.Screen().LaidOutHeight, 80);
  EXPECT_EQ(panel_.minimumSize(), QSize(0, 0));
}

// The window lays its screen out again as it is resized; the picture of
// the new size is then drawn afresh, not shown as it was made.
TEST_F(ScreenPanelTest, APanelLaidOutAfterAResizeShowsItsChartsAgain) {
  TScreenData& screen = panel_.Screen();
  screen.SetBackStrength(100);
  screen.SetBackColour(4);
  const QRgb back = TImageCanvas::ToRgb(screen.BackgroundColour());
  // Makes a picture at the old 600 x 400 first, so that there is an earlier one for the resize to
  // replace.
  panel_.ShownPicture();
  for (const QSize size : {QSize(500, 330), QSize(701, 451)}) {
    SCOPED_TRACE(size.width());
    panel_.resize(size);
    screen.LayoutCharts();
    const QImage shown = panel_.ShownPicture();
    // Fatal, because the pixels read below are worked out from the expected size and could lie
    // outside a smaller picture.
    ASSERT_EQ(shown.size(), size);
    // The right margin beside the plots and the header strip above them.
    EXPECT_EQ(shown.pixel(size.width() - 2, size.height() / 2), back);
    EXPECT_NE(shown.pixel(size.width() / 2, 2), back);
  }
}

TEST_F(ScreenPanelTest, AClickSelectsTheChartUnderTheMouse) {
  // Row 300 lies between 280 and 340, so this is chart 2. The callback reports the chart's kind,
  // not its number, and must come exactly once.
  Hover(QPoint(300, 300));
  QTest::mouseClick(&panel_, Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_EQ(panel_.Screen().Settings().SelectedChart, 2);
  EXPECT_EQ(selected_, (std::vector<int>{kChartPrice}));
  EXPECT_TRUE(panel_.Screen().Chart(2).Header.Selected);
}

TEST_F(ScreenPanelTest, AHeaderDroppedOnAnotherChartSwapsTheTwo) {
  // Row 8 is in chart 1's header. The first move, to row 200, is still over chart 1; the second,
  // to row 370, is over chart 3. After the drop the contents have changed places, and the
  // selection is on chart 3, where the dragged price chart now stands.
  QTest::mousePress(&panel_, Qt::LeftButton, {}, QPoint(200, 8));
  QTest::mouseMove(&panel_, QPoint(200, 200));
  QTest::mouseMove(&panel_, QPoint(200, 370));
  EXPECT_FALSE(panel_.Tools().Overlay().Empty());
  QTest::mouseRelease(&panel_, Qt::LeftButton, {}, QPoint(200, 370));
  EXPECT_EQ(panel_.Screen().Chart(1).Settings().ChartKind, kChartIndicator);
  EXPECT_TRUE(panel_.Screen().Chart(1).NameItems[1].Items.Macd.Shown);
  EXPECT_TRUE(panel_.Screen().Chart(3).NameItems[1].Averages[1].Shown);
  EXPECT_EQ(panel_.Screen().Settings().SelectedChart, 3);
  EXPECT_EQ(selected_, (std::vector<int>{kChartPrice}));
  EXPECT_TRUE(panel_.Tools().Overlay().Empty());
}

TEST_F(ScreenPanelTest, ATypedChartTextIsAddedWithEnterAndDroppedWithEsc) {
  TChartData& chart = panel_.Screen().Chart(1);
  QLineEdit* edit = panel_.TextEdit();
  const struct {
    Qt::Key key;
    bool added;
  } cases[] = {{Qt::Key_Enter, true}, {Qt::Key_Escape, false}};
  for (const auto& c : cases) {
    const std::string caption = c.added ? "Breakout" : "Dropped";
    // Needed on each pass, because both Enter and Esc switch the text tool off. The different
    // captions keep the text added in the first pass from being found in the second.
    panel_.Tools().SetTextMode(true);
    Hover(QPoint(250, 120));
    EXPECT_EQ(panel_.cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(&panel_, Qt::LeftButton, {}, QPoint(250, 120));
    ASSERT_TRUE(edit->isVisible());
    // The edit opens 2 pixels left of the click and is centred on its row: with a height of 20 it
    // would stand at y = 110.
    EXPECT_EQ(edit->pos(), QPoint(248, 120 - edit->height() / 2));
    QTest::keyClicks(edit, QString::fromStdString(caption));
    QTest::keyClick(edit, c.key);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(panel_.Tools().State().TextTool);
    EXPECT_EQ(chart.FindText(caption) > 0, c.added) << caption;
  }
}

TEST(ScreenPanelShowTest, APanelShowsItsScreenOnceItMayPaint) {
  test::TScopedChartPresets presets;
  TScreenPanel panel;
  panel.resize(300, 200);
  TScreenData& screen = panel.Screen();
  screen.SetBackStrength(100);
  screen.SetBackColour(4);
  const QRgb back = TImageCanvas::ToRgb(screen.BackgroundColour());
  // With a white background the next check could not tell a painted panel from a blank one.
  ASSERT_NE(back, qRgb(255, 255, 255));
  EXPECT_NE(panel.ShownPicture().pixel(150, 150), back);
  screen.PaintingEnabled = true;
  const QImage shown = panel.ShownPicture();
  EXPECT_EQ(shown.size(), QSize(300, 200));
  EXPECT_EQ(shown.pixel(150, 150), back);
}

}  // namespace
}  // namespace tw
