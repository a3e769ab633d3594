/*
 * Builds pictures with a known number of colours and checks that IndexColours accepts up to 256 of
 * them, and that looking each index up in the palette gives back the exact pixel.
 */
#include <gtest/gtest.h>

#include "charting/pictures/Palette.h"

namespace tw {
namespace {

// count different colours, each pixel's own, in rows of 16.
TPicture OfColours(int count) {
  // The height rounds up to whole rows: 257 colours take 17 rows, and the 15 pixels left over
  // repeat colour 0, so they add no colour to the count.
  TPicture picture(16, (count + 15) / 16, {0, 0, 7});  // colour 0 fills the rest
  for (int i = 0; i < count; ++i)
    picture.SetPixel(i % 16, i / 16,
                     {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7});
  return picture;
}

TEST(Palette, UpTo256ColoursAreIndexedExactlyAndMoreAreNot) {
  struct Case {
    int colours;
    bool indexed;
  };
  for (const Case c : {Case{1, true}, Case{16, true}, Case{255, true}, Case{256, true},
                       Case{257, false}, Case{1000, false}}) {
    SCOPED_TRACE(c.colours);
    const TPicture picture = OfColours(c.colours);
    TIndexedPicture out;
    ASSERT_EQ(IndexColours(picture, out), c.indexed);
    if (!c.indexed) continue;
    ASSERT_EQ(out.Pixels.size(), static_cast<std::size_t>(16 * picture.Height()));
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < 16; ++x) {
        const std::uint8_t index = out.Pixels[y * 16 + x];
        // Stops the test before an index past the palette's end is used to read from it.
        ASSERT_LT(index, out.Palette.size());
        EXPECT_EQ(out.Palette[index], picture.Pixel(x, y)) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace tw
