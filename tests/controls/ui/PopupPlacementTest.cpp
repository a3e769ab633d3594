/*
 * Checks where a popup goes in an 800 by 600 work area: below its anchor, else above, else cut to
 * the roomier side, and shifted sideways to stay inside.
 */
#include <gtest/gtest.h>

#include "controls/ui/PopupPlacement.h"

namespace tw {
namespace {

TEST(PopupPlacement, BelowAboveOrCutToTheWorkArea) {
  const QRect work(0, 0, 800, 600);
  // An anchor from y 250 to 270 leaves 330 below and 250 above, so a height of 500 becomes 330.
  const struct {
    const char* what;
    QRect anchor;
    QSize size;
    QRect placed;
  } cases[] = {
      {"room below", {100, 100, 150, 20}, {150, 200}, {100, 120, 150, 200}},
      {"exactly to the bottom", {100, 380, 150, 20}, {150, 200}, {100, 400, 150, 200}},
      {"no room below", {100, 500, 150, 20}, {150, 200}, {100, 300, 150, 200}},
      {"past the right edge", {700, 100, 150, 20}, {150, 200}, {650, 120, 150, 200}},
      {"left of the screen", {-30, 100, 150, 20}, {150, 200}, {0, 120, 150, 200}},
      {"room on neither side", {100, 250, 150, 20}, {150, 500}, {100, 270, 150, 330}},
      {"more room above", {100, 350, 150, 20}, {150, 500}, {100, 0, 150, 350}},
  };
  for (const auto& c : cases) EXPECT_EQ(PopupPlacement(c.anchor, c.size, work), c.placed) << c.what;
}

}  // namespace
}  // namespace tw
