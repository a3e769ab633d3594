/*
 * Checks the arithmetic of the status bar's seven panels and the texts and hints the presenter
 * writes to them. The layout functions are tested on plain numbers, while the presenter works on a
 * fake view whose recorded texts, hints and widths are compared. Panel 0 takes the width the
 * others leave and shows the current hint. Which hint that is depends on the order of calls, as
 * mouse moves and application hints both write there.
 */
#include <gtest/gtest.h>

#include "MainFormFakes.h"
#include "shell/StatusBarPresenter.h"

namespace tw {
namespace {

using test::FakeMainFormView;

struct LayoutCase {
  int dpi;
  int clientWidth;
  int panel5;
  TStatusWidths expected;
};

TEST(StatusBarLayout, ScalesThePanelsByTheDpiHalvesToEven) {
  // Panels 1 and 2 are 90 wide and panel 4 is 25 at 96 dpi, and panel 0 gets the rest. At 120 dpi
  // with 150 for panel 5 that is 800 - 112 - 112 - 31 - 150 = 395.
  const LayoutCase cases[] = {
      {96, 800, 0, {595, 90, 90, 0, 25, 0, 0}},
      // 112.5 rounds down to even, 31.25 to 31.
      {120, 800, 150, {395, 112, 112, 0, 31, 150, 0}},
      // 37.5 rounds up to even.
      {144, 800, 0, {492, 135, 135, 0, 38, 0, 0}},
      // A bar narrower than its fixed panels leaves panel 0 empty.
      {96, 100, 0, {0, 90, 90, 0, 25, 0, 0}},
  };
  for (const LayoutCase& c : cases)
    EXPECT_EQ(LayoutStatusBar(c.dpi, c.clientWidth, c.panel5), c.expected) << c.dpi;
}

TEST(StatusBarLayout, Panel5FollowsTheWindowWidth) {
  const TStatusWidths laidOut = LayoutStatusBar(96, 800, 0);
  // 110 per 640 at 96 dpi: 820 gives 140.94, 96 gives 16.5 (to even).
  EXPECT_EQ(ResizeStatusBar(laidOut, 96, 800, 820)[5], 141);
  // The exact half 16.5 goes to the even 16, where ordinary rounding would give 17.
  EXPECT_EQ(ResizeStatusBar(laidOut, 96, 800, 96)[5], 16);
  // 800 * 110 / 640 is 137.5, and the dpi factor 1.25 makes it 171.875, so 172.
  EXPECT_EQ(ResizeStatusBar(laidOut, 120, 800, 800)[5], 172);
  // What panel 5 gains is taken from panel 0, so the widths still add up to 800.
  EXPECT_EQ(ResizeStatusBar(laidOut, 96, 800, 820)[0], 800 - 90 - 90 - 25 - 141);
}

TEST(StatusBarLayout, FindsThePanelUnderTheMouse) {
  // The right edges lie at 454, 544, 634, 634, 659, 800 and 800. An edge still belongs to the
  // panel on its left, so 454 is panel 0 and 455 is panel 1. Positions outside the bar go to the
  // first or the last panel.
  const TStatusWidths widths = {454, 90, 90, 0, 25, 141, 0};
  const struct {
    int x;
    int panel;
  } cases[] = {{-3, 0},
               {0, 0},
               {454, 0},
               {455, 1},
               {634, 2},
               // Panel 3 has no width: the menu button's panel lies there.
               {635, 4},
               {660, 5},
               {900, 6}};
  for (const auto& c : cases) EXPECT_EQ(PanelAt(widths, c.x), c.panel) << c.x;
}

// The view comes first because the presenter is built on it and writes to it from the start.
class StatusBarPresenterTest : public testing::Test {
 protected:
  FakeMainFormView view;
  TStatusBarPresenter status{view};
};

TEST_F(StatusBarPresenterTest, FirstPositionGoesToPanel1Only) {
  // A negative row is shown as 0, and a maximum of zero or less drops the brackets and the last
  // part of the hint.
  const struct {
    int row, count, maximum;
    const char* text;
    const char* hint;
  } cases[] = {
      {3, 12, 500, "3:12[500]", "Current row is 3; No. of entries is 12; Max entries is 500"},
      {3, 12, 0, "3:12", "Current row is 3; No. of entries is 12"},
      {-5, 7, 0, "0:7", "Current row is 0; No. of entries is 7"},
      {1, 2, -9999, "1:2", "Current row is 1; No. of entries is 2"},
  };
  for (const auto& c : cases) {
    status.ShowRowPosition(c.row, c.count, c.maximum);
    EXPECT_EQ(view.texts[1], c.text);
    EXPECT_EQ(view.hints[1], c.hint);
    // Asks whether panel 2 was written at all, which a comparison with an empty text could not
    // tell.
    EXPECT_FALSE(view.texts.count(2));
  }
}

TEST_F(StatusBarPresenterTest, SecondPositionGoesToPanel2Unclamped) {
  // The constant in place of a maximum selects another wording and adds no brackets. Here a
  // negative first number stays as it is.
  const struct {
    int first, second, maximum;
    const char* text;
    const char* hint;
  } cases[] = {
      {12, 4, TStatusBarPresenter::kTransDiviCounts, "12:4",
       "No. of transactions is 12; No. of dividends is 4"},
      {-5, 7, 0, "-5:7", "Current row is -5; No. of entries is 7"},
      {2, 9, 20, "2:9[20]", "Current row is 2; No. of entries is 9; Max entries is 20"},
  };
  for (const auto& c : cases) {
    status.ShowSecondPosition(c.first, c.second, c.maximum);
    EXPECT_EQ(view.texts[2], c.text);
    EXPECT_EQ(view.hints[2], c.hint);
    EXPECT_FALSE(view.texts.count(1));
  }
}

TEST_F(StatusBarPresenterTest, TextsBalanceAndClearing) {
  status.ShowStatusText("Chart: M&S", "Screen 1");
  // A single ampersand in a caption would be taken as a shortcut mark, so it is doubled.
  EXPECT_EQ(view.texts[1], "Chart: M&&S");
  EXPECT_EQ(view.hints[1], "Screen 1");

  status.ShowBalance("Balance 1,234,567,890.12 GBP in credit");
  // The words after the amount are dropped.
  EXPECT_EQ(view.texts[5], "Balance 1,234,567,890.12");
  EXPECT_EQ(view.hints[5], "Balance after highlighted entry");

  status.ShowSecondPosition(1, 2, 0);
  status.ClearCountPanels();
  for (int panel : {1, 2}) {
    EXPECT_EQ(view.texts[panel], "");
    EXPECT_EQ(view.hints[panel], "");
  }
  // Clearing covers the two count panels and must leave the balance alone.
  EXPECT_EQ(view.texts[5], "Balance 1,234,567,890.12");
}

TEST_F(StatusBarPresenterTest, LaysOutAndResizesFromTheViewsMeasures) {
  view.dpi = 120;
  view.statusWidth = 1000;
  view.windowWidth = 1024;
  status.LayoutStatusBar();
  // 1000 - 112 - 112 - 31 = 745, with panel 5 still at 0 until the first resize. Panel 5 then
  // follows the window's width of 1024, while panel 0 is worked out from the bar's width of 1000.
  EXPECT_EQ(view.widths, (TStatusWidths{745, 112, 112, 0, 31, 0, 0}));
  EXPECT_FALSE(view.chartNavBar);
  status.ResizeStatusBar();
  // 120 * (1024 * 110 / 640) / 96 = 220.
  EXPECT_EQ(view.widths, (TStatusWidths{525, 112, 112, 0, 31, 220, 0}));
  // Laying out again keeps panel 5.
  status.LayoutStatusBar();
  EXPECT_EQ(view.widths[5], 220);
}

TEST_F(StatusBarPresenterTest, HintsGoToPanel0OnlyWithoutTips) {
  // Set before any call is made, so it comes from building the presenter.
  EXPECT_EQ(view.hints[0], "Point at a button or box and a hint will appear here");
  status.ApplicationHint("Research & development", true);
  EXPECT_TRUE(view.hintTips);
  EXPECT_EQ(view.texts[0], "");
  status.ApplicationHint("Research & development", false);
  EXPECT_FALSE(view.hintTips);
  EXPECT_EQ(view.texts[0], "Research && development");

  status.LayoutStatusBar();  // 595, 90, 90, 0, 25, 0
  status.ShowRowPosition(3, 12, 500);
  // With panel 0 ending at 595, position 600 lies in panel 1. While tips are on, the move leaves
  // panel 0 untouched.
  status.MouseMove(600, true);
  EXPECT_EQ(view.texts[0], "Research && development");
  status.MouseMove(600, false);
  EXPECT_EQ(view.texts[0], "Current row is 3; No. of entries is 12; Max entries is 500");
  status.MouseMove(10, false);
  EXPECT_EQ(view.texts[0], "Point at a button or box and a hint will appear here");
  status.MouseLeave();
  EXPECT_EQ(view.texts[0], "");
}

TEST_F(StatusBarPresenterTest, AnItemsHintGivesPanel0BackWhenThePointerLeavesIt) {
  status.LayoutStatusBar();
  status.ShowRowPosition(3, 12, 500);
  status.MouseMove(600, false);
  const std::string panelHint = "Current row is 3; No. of entries is 12; Max entries is 500";
  ASSERT_EQ(view.texts[0], panelHint);
  status.ApplicationHint("Save the current Portfolio, Bank or Companies file", false);
  EXPECT_EQ(view.texts[0], "Save the current Portfolio, Bank or Companies file");
  // An empty hint means the pointer has left the item. The hint of the panel last pointed at
  // returns, provided the mouse has not left the bar since.
  status.ApplicationHint("", false);
  EXPECT_EQ(view.texts[0], panelHint);
  // Once the mouse has left the bar, nothing is given back.
  status.MouseLeave();
  status.ApplicationHint("Show Help", false);
  status.ApplicationHint("", false);
  EXPECT_EQ(view.texts[0], "");
}

}  // namespace
}  // namespace tw
