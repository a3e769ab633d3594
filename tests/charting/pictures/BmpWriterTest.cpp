#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "charting/pictures/BmpWriter.h"
#include "support/ChartPicture.h"

namespace tw {
namespace {

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// A reader of uncompressed 24-bit bitmaps as any viewer reads them: the
// headers' sizes and offsets are checked against the bytes, rows are taken
// from the bottom and every padding byte must be 0.
std::optional<TPicture> ReadBmp(const std::string& bytes) {
  if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) return std::nullopt;
  if (Little(bytes, 2, 4) != bytes.size() || Little(bytes, 14, 4) != 40) return std::nullopt;
  if (Little(bytes, 26, 2) != 1 || Little(bytes, 28, 2) != 24 || Little(bytes, 30, 4) != 0)
    return std::nullopt;
  const int width = static_cast<int>(Little(bytes, 18, 4));
  const int height = static_cast<int>(Little(bytes, 22, 4));
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t offset = Little(bytes, 10, 4);
  if (width <= 0 || height <= 0 || offset + stride * height != bytes.size()) return std::nullopt;
  TPicture picture(width, height);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = offset + (height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const auto b = [&](int i) { return static_cast<std::uint8_t>(bytes[row + x * 3 + i]); };
      picture.SetPixel(x, y, {b(2), b(1), b(0)});
    }
    for (std::size_t pad = width * 3; pad < stride; ++pad)
      if (bytes[row + pad] != 0) return std::nullopt;
  }
  return picture;
}

// Every pixel a different colour, so that a swapped channel, a row in the
// wrong place or a pixel shifted by the padding shows.
TPicture Distinct(int width, int height) {
  TPicture picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.SetPixel(
          x, y,
          {static_cast<std::uint8_t>(10 + x * 7), static_cast<std::uint8_t>(200 - y * 5),
           static_cast<std::uint8_t>(x * 13 + y * 3)});
  return picture;
}

void ExpectSamePixels(const TPicture& read, const TPicture& source) {
  ASSERT_EQ(read.Width(), source.Width());
  ASSERT_EQ(read.Height(), source.Height());
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x)
      ASSERT_EQ(read.Pixel(x, y), source.Pixel(x, y)) << x << "," << y;
}

TEST(BmpWriter, ReadsBackAsTheSamePixelsWhateverTheRowPadding) {
  // Widths 1, 2, 3 and 4 need 1, 2, 3 and no padding bytes a row.
  const TPicture pictures[] = {Distinct(1, 1), Distinct(2, 3), Distinct(3, 2),
                               Distinct(4, 2), Distinct(7, 5), test::ChartPicture(1000, 700)};
  for (const TPicture& picture : pictures) {
    SCOPED_TRACE(std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()));
    std::string bytes;
    ASSERT_TRUE(EncodeBmp(picture, bytes).ok());
    const std::optional<TPicture> read = ReadBmp(bytes);
    ASSERT_TRUE(read);
    ExpectSamePixels(*read, picture);
  }
}

}  // namespace
}  // namespace tw
