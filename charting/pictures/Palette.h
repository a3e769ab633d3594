#pragma once
// A picture as one palette index a pixel, for the formats that store a
// picture of at most 256 colours that way (a chart drawn without
// antialiasing always is one).
#include <cstdint>
#include <vector>

#include "charting/pictures/Picture.h"

namespace tw {

struct TIndexedPicture {
  std::vector<TRgb> Palette;         // in the order the colours are first met
  std::vector<std::uint8_t> Pixels;  // rows from the top, Width bytes each
};

// The picture's exact colours and each pixel's index among them; false
// (and out unspecified) when it has more than 256 colours.
bool IndexColours(const TPicture& picture, TIndexedPicture& out);

}  // namespace tw
