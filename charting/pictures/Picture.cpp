/*
 * Fills and accesses a picture held as one block of bytes, three a pixel in red, green, blue
 * order.
 */
#include "charting/pictures/Picture.h"

#include <algorithm>

namespace tw {

TPicture::TPicture(int width, int height, TRgb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // The cast makes the product a std::size_t: 30000 × 30000 × 3 is 2,700,000,000, too much for a
  // 32-bit int.
  bytes_.resize(static_cast<std::size_t>(width_) * height_ * 3);
  for (std::size_t i = 0; i < bytes_.size(); i += 3) {
    bytes_[i] = fill.Red;
    bytes_[i + 1] = fill.Green;
    bytes_[i + 2] = fill.Blue;
  }
}

TRgb TPicture::Pixel(int x, int y) const {
  const std::uint8_t* p = Row(y) + static_cast<std::size_t>(x) * 3;
  return {p[0], p[1], p[2]};
}

void TPicture::SetPixel(int x, int y, TRgb colour) {
  std::uint8_t* p = Row(y) + static_cast<std::size_t>(x) * 3;
  p[0] = colour.Red;
  p[1] = colour.Green;
  p[2] = colour.Blue;
}

}  // namespace tw
