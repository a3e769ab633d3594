#include <gtest/gtest.h>

#include "shell/MainFormGeometry.h"
#include "shell/PopupPlacement.h"
#include "shell/Screen1Items.h"
#include "shell/WindowTiling.h"

namespace tw {
namespace {

TEST(MainFormGeometry, ScreenPositionsTakeHalvesOfTheWindowsOwnScreen) {
  const TRect first{0, 0, 1280, 984};
  const TRect second{1280, 24, 1921, 1056};  // right of the first, a panel at its top
  const struct {
    int mode;
    TRect screen;
    TMainFormPlace place;
  } cases[] = {
      {0, first, {false, {0, 0, 640, 984}}},
      {1, first, {false, {640, 0, 640, 984}}},
      {2, first, {true, first}},
      {0, second, {false, {1280, 24, 960, 1056}}},
      {1, second, {false, {2240, 24, 960, 1056}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ArrangeMainWindow(c.mode, c.screen), c.place) << c.mode << " " << c.screen.Left;
}

TEST(MainFormGeometry, SpeedBarTabsGrowWithTheScreensDotsPerInch) {
  EXPECT_EQ(SpeedBarTabHeight(96), 16);
  EXPECT_EQ(SpeedBarTabHeight(120), 24);
  EXPECT_EQ(SpeedBarTabHeight(144), 32);
}

TEST(MainFormGeometry, ClientHeightBelowTheLeastSnapsBack) {
  EXPECT_EQ(SnapClientHeight(0), 82);
  EXPECT_EQ(SnapClientHeight(81), 82);
  EXPECT_EQ(SnapClientHeight(82), 82);
  EXPECT_EQ(SnapClientHeight(400), 400);
}

TEST(MainFormGeometry, PopupsOpenAtTheBottomOfTheirButton) {
  const TRect button{300, 60, 50, 40};
  EXPECT_EQ(AskPopupPlace(TPopupAnchor::SingleBarFile, button), (TScreenPoint{300, 100}));
  EXPECT_EQ(AskPopupPlace(TPopupAnchor::SingleBarReports, button), (TScreenPoint{222, 100}));
  EXPECT_EQ(AskPopupPlace(TPopupAnchor::SingleBarCharts, button), (TScreenPoint{228, 100}));
  EXPECT_EQ(AskPopupPlace(TPopupAnchor::LeftToolbarNew, button), (TScreenPoint{306, 100}));
}

TEST(MainFormGeometry, FirstSavedScreenShowsItsEntryOrEmpty) {
  EXPECT_EQ(UpdateScreen1MenuItems({}), (TScreen1Items{"1: <Empty>", false, "<1>", "", false}));
  EXPECT_EQ(UpdateScreen1MenuItems({"1: Oils and banks", ""}),
            (TScreen1Items{"1: Oils and banks", true, "<1>", "1: Oils and banks", true}));
  EXPECT_EQ(UpdateScreen1MenuItems({"1: Oils and banks", "Oils"}),
            (TScreen1Items{"1: Oils and banks", true, "Oils", "1: Oils and banks", true}));
}

TEST(MainFormGeometry, TiledWindowsFillTheAreaInRowsOrColumns) {
  const TRect area{0, 0, 1000, 601};
  const std::vector<TRect> anySize(3);
  EXPECT_EQ(TileWindows(anySize, area, TTiling::Horizontal),
            (std::vector<TRect>{{0, 0, 1000, 200}, {0, 200, 1000, 200}, {0, 400, 1000, 201}}));
  EXPECT_EQ(TileWindows({{}, {}}, {10, 20, 1001, 500}, TTiling::Vertical),
            (std::vector<TRect>{{10, 20, 500, 500}, {510, 20, 501, 500}}));
  EXPECT_TRUE(TileWindows({}, area, TTiling::Vertical).empty());
}

// Each tiled window keeps its fewest size: in one band while they all fit
// there, else in as few bands as let them.
TEST(MainFormGeometry, TiledWindowsKeepTheirFewestSize) {
  // A grid window's fewest: its title bar, tool bar, headings, two body
  // rows and the bar under them; Portfolio Update's its total line too.
  const TRect entry{0, 0, 30, 181};
  const TRect update{0, 0, 60, 245};
  const TRect prices{0, 0, 234, 175};
  const TRect screen{0, 0, 1024, 694};  // a 1024x768 main window's
  const struct {
    const char* what;
    std::vector<TRect> fewest;
    TRect area;
    TTiling tiling;
    std::vector<TRect> places;
  } cases[] = {
      {"a row taller than an equal share takes what it needs",
       {{}, {0, 0, 0, 250}, {}},
       {0, 0, 1000, 600},
       TTiling::Horizontal,
       {{0, 0, 1000, 175}, {0, 175, 1000, 250}, {0, 425, 1000, 175}}},
      {"five grid windows too tall for one column stand in two, the second taking three",
       {entry, entry, prices, entry, update},
       screen,
       TTiling::Horizontal,
       {{0, 0, 512, 347},
        {0, 347, 512, 347},
        {512, 0, 512, 224},
        {512, 224, 512, 225},
        {512, 449, 512, 245}}},
      {"a column wider than an equal share takes what it needs",
       {entry, entry, prices, entry, update},
       screen,
       TTiling::Vertical,
       {{0, 0, 197, 694},
        {197, 0, 198, 694},
        {395, 0, 234, 694},
        {629, 0, 197, 694},
        {826, 0, 198, 694}}},
      {"windows that no banding can hold share the area equally",
       std::vector<TRect>(3, {0, 0, 300, 400}),
       {0, 0, 500, 600},
       TTiling::Horizontal,
       {{0, 0, 500, 200}, {0, 200, 500, 200}, {0, 400, 500, 200}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TileWindows(c.fewest, c.area, c.tiling), c.places) << c.what;
}

// Cascaded windows step down by a title bar at two thirds of the area or
// the size they want, whichever is larger, and stay inside the area.
TEST(MainFormGeometry, CascadedWindowsStepDownAtASizeToWorkIn) {
  const TRect area{0, 0, 900, 600};
  EXPECT_EQ(CascadeWindows({{0, 0, 0, 0}, {0, 0, 700, 100}, {0, 0, 2000, 2000}}, area, 25),
            (std::vector<TRect>{{0, 0, 600, 400}, {25, 25, 700, 400}, {0, 0, 900, 600}}))
      << "a window as large as the area starts again at the top";
  // The staircase starts again once a window would reach past the foot.
  const std::vector<TRect> places = CascadeWindows(std::vector<TRect>(10, TRect{}), area, 25);
  EXPECT_EQ(places[8], (TRect{200, 200, 600, 400}));
  EXPECT_EQ(places[9], (TRect{0, 0, 600, 400}));
  EXPECT_TRUE(CascadeWindows({}, area, 25).empty());
}

}  // namespace
}  // namespace tw
