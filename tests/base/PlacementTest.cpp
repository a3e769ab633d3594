#include <gtest/gtest.h>

#include "base/Placement.h"

namespace tw {
namespace {

TEST(Placement, KeepOnScreenMovesAControlInsideItsOwnScreensWorkArea) {
  // A second monitor to the right of a 1920-pixel one, with a bar at its top.
  const TRect secondScreen{1920, 30, 1280, 994};
  struct Case {
    const char* what;
    TRect control, placed;
  };
  const Case cases[] = {
      {"inside stays", {2000, 100, 400, 300}, {2000, 100, 400, 300}},
      {"left of the area", {1800, 100, 400, 300}, {1928, 100, 400, 300}},
      {"past the right edge", {3000, 100, 400, 300}, {2792, 100, 400, 300}},
      {"above the area", {2000, 10, 400, 300}, {2000, 38, 400, 300}},
      {"below the bottom", {2000, 900, 400, 300}, {2000, 716, 400, 300}},
      {"taller than the area keeps its top", {2000, 500, 400, 1200}, {2000, 38, 400, 1200}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.control, secondScreen), c.placed) << c.what;
}

TEST(Placement, CentreOnTruncatesHalvesTowardZeroThenKeepsOnScreen) {
  const TRect screen{0, 0, 1280, 1024};
  EXPECT_EQ(CentreOn({100, 50, 801, 601}, {0, 0, 300, 200}, screen), (TRect{350, 250, 300, 200}));
  // A dialog wider than the main window: (200 - 301) / 2 is -50, not -51.
  EXPECT_EQ(CentreOn({500, 300, 200, 100}, {0, 0, 301, 101}, screen), (TRect{450, 300, 301, 101}));
  // Centred over a main window near the left edge it is pushed back in.
  EXPECT_EQ(CentreOn({-100, 0, 200, 400}, {0, 0, 300, 200}, screen), (TRect{8, 100, 300, 200}));
}

}  // namespace
}  // namespace tw
