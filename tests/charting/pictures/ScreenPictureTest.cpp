#include <gtest/gtest.h>

#include <algorithm>

#include "charting/pictures/ScreenPicture.h"

namespace tw {
namespace {

constexpr TRgb kBack{255, 255, 230};
constexpr TRgb kBlack{0, 0, 0};
constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kRed{255, 0, 0};

// A 5 × 3 screen whose pixels differ, one of them in the background
// colour.
TPicture Screen() {
  TPicture screen(5, 3, kRed);
  for (int x = 0; x < 5; ++x) screen.SetPixel(x, 1, TRgb{0, static_cast<uint8_t>(x * 40), 200});
  screen.SetPixel(4, 2, kBack);
  return screen;
}

// The screen sits at (10, 10) in a margin of 10 pixels left, right and
// top and 20 below; thin lines give one frame along the edge, thick lines
// a second just inside it. Every other pixel is the background.
TEST(ScreenPicture, TheScreenIsFramedInItsMargin) {
  const TPicture screen = Screen();
  for (const int thickness : {1, 2}) {
    SCOPED_TRACE(thickness);
    const TScreenPicture framed = FramedScreenPicture(screen, kBack, thickness);
    const TPicture& p = framed.Picture;
    ASSERT_EQ(p.Width(), 25);
    ASSERT_EQ(p.Height(), 33);
    EXPECT_EQ(framed.Background, kBack);
    for (int y = 0; y < p.Height(); ++y) {
      for (int x = 0; x < p.Width(); ++x) {
        const int edge = std::min({x, y, p.Width() - 1 - x, p.Height() - 1 - y});
        const bool inScreen = x >= 10 && x < 15 && y >= 10 && y < 13;
        const TRgb expected = edge < thickness ? kBlack
                              : inScreen       ? screen.Pixel(x - 10, y - 10)
                                               : kBack;
        ASSERT_EQ(p.Pixel(x, y), expected) << x << ", " << y;
      }
    }
  }
}

// A 1 × 1 screen and an empty one still get their margins and frame.
TEST(ScreenPicture, TinyScreensGetTheirMarginsToo) {
  EXPECT_EQ(FramedScreenPicture(TPicture(1, 1), kBack, 1).Picture.Width(), 21);
  const TScreenPicture empty = FramedScreenPicture(TPicture(), kBack, 2);
  EXPECT_EQ(empty.Picture.Width(), 20);
  EXPECT_EQ(empty.Picture.Height(), 30);
  EXPECT_EQ(empty.Picture.Pixel(1, 1), kBlack);
  EXPECT_EQ(empty.Picture.Pixel(2, 2), kBack);
}

// Monochrome: the background colour becomes white wherever it is (in the
// margin and inside the screen), every other colour black.
TEST(ScreenPicture, MonochromeWhitensTheBackgroundAndBlackensTheRest) {
  TScreenPicture framed = FramedScreenPicture(Screen(), kBack, 1);
  MakeMonochrome(framed);
  const TPicture& p = framed.Picture;
  EXPECT_EQ(p.Pixel(0, 0), kBlack);    // frame
  EXPECT_EQ(p.Pixel(5, 5), kWhite);    // margin
  EXPECT_EQ(p.Pixel(10, 10), kBlack);  // red
  EXPECT_EQ(p.Pixel(11, 11), kBlack);  // blue-green
  EXPECT_EQ(p.Pixel(14, 12), kWhite);  // the screen's own background pixel
  EXPECT_EQ(p.Pixel(12, 25), kWhite);  // bottom margin
}

TEST(ScreenPicture, OnlyPrintsAreMonochrome) {
  struct Case {
    bool saving;
    int color;
    int colours;
    bool monochrome;
  };
  for (const Case c :
       {Case{false, 1, 256, false}, Case{false, 0, 256, true}, Case{false, 1, 2, true},
        Case{false, 1, 3, false}, Case{true, 0, 256, false}, Case{true, 1, 2, false}}) {
    EXPECT_EQ(PrintsMonochrome(c.saving, c.color, c.colours), c.monochrome)
        << c.saving << " " << c.color << " " << c.colours;
  }
}

}  // namespace
}  // namespace tw
