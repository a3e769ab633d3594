#pragma once
// A plain picture of 8-bit red, green and blue pixels, the form in which a
// chart is handed to the picture writers. Rows run from the top; each row
// is Width × 3 bytes with no padding.
#include <cstdint>
#include <vector>

namespace tw {

struct TRgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

class TPicture {
 public:
  // An empty picture (0 × 0); the writers refuse it.
  TPicture() = default;
  // A picture of width × height pixels of one colour. Negative sizes are
  // taken as 0.
  TPicture(int width, int height, TRgb fill = {255, 255, 255});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // x and y must lie inside the picture.
  TRgb Pixel(int x, int y) const;
  void SetPixel(int x, int y, TRgb colour);

  // The first byte of row y (0 at the top).
  const std::uint8_t* Row(int y) const { return bytes_.data() + RowOffset(y); }
  std::uint8_t* Row(int y) { return bytes_.data() + RowOffset(y); }

 private:
  std::size_t RowOffset(int y) const { return static_cast<std::size_t>(y) * width_ * 3; }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tw
