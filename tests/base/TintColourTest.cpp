#include <gtest/gtest.h>

#include "base/TintColour.h"

namespace tw {
namespace {

TEST(TintColour, MixesEachChannelWithWhite) {
  const int grey = 0x808080;
  EXPECT_EQ(TintColour(grey, 100), grey);
  EXPECT_EQ(TintColour(grey, 0), 0xFFFFFF);
  EXPECT_EQ(TintColour(grey, 8), 0xF5F5F5);  // the light grey beside report pages
  EXPECT_EQ(TintColour(grey, 150), grey);    // percent clamped
  EXPECT_EQ(TintColour(grey, -5), 0xFFFFFF);
  // Channels apart at 50 %: red 0xFF stays, green 0x80 and blue 0x00 move
  // half way to white (the halves rounding to even).
  EXPECT_EQ(TintColour(0x0080FF, 50), 0x7FBFFF);
  EXPECT_EQ(TintColour(-0x808080, 100), grey);
  EXPECT_EQ(TintColour(0x7FFFFFFF, 100), 0x7FFFFF);  // shifted down a byte
}

}  // namespace
}  // namespace tw
