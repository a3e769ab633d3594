/*
 * Checks where the chart window's toolbars stand: after each of the four default layouts, in a new
 * window, and when a bar is docked at the side. The layouts are compared with a table of full
 * places, hidden bars included. Title visibility depends on two things together, the Titles switch
 * and the direction of the bar's dock.
 */
#include <gtest/gtest.h>

#include "chartwin/ChartToolbars.h"

namespace tw {
namespace {

TEST(ChartToolbars, DefaultLayoutsPlaceTheSixBarsAsTheirTableSays) {
  using B = TToolbar;
  using D = TDock;
  struct Case {
    int layout;
    // Layout, Names, Scales, Plot, Basic lines, Lines.
    std::array<TToolbarPlace, 6> places;
  };
  const Case cases[] = {
      {1,
       {{{D::Top, true, 0, 0},
         {D::Top, true, 1, 0},
         {D::Top, true, 2, 0},
         {D::Top, false, 9, 0},
         {D::Top, true, 3, 0},
         {D::Top, true, 4, 0}}}},
      {2,
       {{{D::Left, true, 0, 0},
         {D::Top, true, 0, 0},
         {D::Left, true, 1, 0},
         {D::Top, false, 9, 0},
         {D::Top, true, 1, 0},
         {D::Top, true, 4, 0}}}},
      {3,
       {{{D::Left, true, 0, 0},
         {D::Top, true, 0, 0},
         {D::Left, true, 1, 0},
         {D::Top, false, 9, 0},
         {D::Top, true, 1, 0},
         {D::Right, true, 0, 0}}}},
      {4,
       {{{D::Left, false, 9, 0},
         {D::Top, true, 0, 0},
         {D::Left, false, 9, 0},
         {D::Top, true, 1, 0},
         {D::Top, false, 9, 0},
         {D::Top, true, 2, 0}}}},
  };
  // The same order as the places in each row; the two are matched by index.
  const B bars[] = {B::Layout, B::Names, B::Scales, B::Plot, B::Basic, B::Lines};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    TChartToolbars toolbars;
    // Both switches start opposite to what a layout must leave, so the checks below prove that
    // applying it sets them.
    toolbars.Locked = false;
    toolbars.Titles = true;
    toolbars.ApplyDefaultLayout(c.layout);
    for (int n = 0; n < 6; ++n) EXPECT_EQ(toolbars.Place(bars[n]), c.places[n]) << n;
    EXPECT_TRUE(toolbars.Locked);
    EXPECT_FALSE(toolbars.Titles);
  }
}

TEST(ChartToolbars, ANewWindowShowsFiveBarsInOneTopRowLockedWithoutTitles) {
  TChartToolbars toolbars;
  int shownAtTop = 0;
  for (int n = 0; n < kToolbarCount; ++n) {
    const TToolbarPlace& place = toolbars.Place(static_cast<TToolbar>(n));
    if (place.Shown) {
      EXPECT_EQ(place.Dock, TDock::Top);
      EXPECT_EQ(place.Row, 0);
      ++shownAtTop;
    }
  }
  EXPECT_EQ(shownAtTop, 5);
  EXPECT_EQ(toolbars.Place(TToolbar::Period).Dock, TDock::Bottom);
  EXPECT_TRUE(toolbars.Locked);
  EXPECT_FALSE(toolbars.Titles);
  // Titles are now on for the window as a whole, yet Lines, docked left, shows none while Names,
  // still at the top, does.
  toolbars.Titles = true;
  toolbars.Dock(TToolbar::Lines, TDock::Left);
  EXPECT_FALSE(toolbars.TitleShown(TToolbar::Lines)) << "titles only in a horizontal dock";
  EXPECT_TRUE(toolbars.Vertical(TToolbar::Lines));
  EXPECT_TRUE(toolbars.TitleShown(TToolbar::Names));
}

}  // namespace
}  // namespace tw
