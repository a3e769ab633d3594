#include "charting/pictures/BmpWriter.h"

#include <cstdint>

namespace tw {

namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;
// 72 dots an inch, the size a viewer assumes for a screen picture.
constexpr std::uint32_t kPixelsPerMetre = 2835;

void PutLittleEndian(std::string& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i));
}

}  // namespace

TStatus EncodeBmp(const TPicture& picture, std::string& bytes) {
  bytes.clear();
  if (picture.Empty()) return TStatus::Of(StatusCode::Refused, "the picture is empty");
  const std::uint64_t rowBytes = (static_cast<std::uint64_t>(picture.Width()) * 3 + 3) / 4 * 4;
  const std::uint64_t imageSize = rowBytes * picture.Height();
  if (imageSize + kHeadersSize > UINT32_MAX)
    return TStatus::Of(StatusCode::Refused, "the picture is too large for a bitmap file");

  bytes.reserve(kHeadersSize + imageSize);
  bytes += "BM";
  PutLittleEndian(bytes, static_cast<std::uint32_t>(kHeadersSize + imageSize), 4);
  PutLittleEndian(bytes, 0, 4);  // reserved
  PutLittleEndian(bytes, kHeadersSize, 4);
  PutLittleEndian(bytes, 40, 4);  // the information header's own size
  PutLittleEndian(bytes, static_cast<std::uint32_t>(picture.Width()), 4);
  // A positive height: the rows are stored from the bottom.
  PutLittleEndian(bytes, static_cast<std::uint32_t>(picture.Height()), 4);
  PutLittleEndian(bytes, 1, 2);   // planes
  PutLittleEndian(bytes, 24, 2);  // bits a pixel
  PutLittleEndian(bytes, 0, 4);   // no compression
  PutLittleEndian(bytes, static_cast<std::uint32_t>(imageSize), 4);
  PutLittleEndian(bytes, kPixelsPerMetre, 4);
  PutLittleEndian(bytes, kPixelsPerMetre, 4);
  PutLittleEndian(bytes, 0, 4);  // colours used: none, no palette
  PutLittleEndian(bytes, 0, 4);  // important colours: all

  const std::size_t padding = rowBytes - static_cast<std::size_t>(picture.Width()) * 3;
  for (int y = picture.Height() - 1; y >= 0; --y) {
    const std::uint8_t* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, p += 3) {
      bytes += static_cast<char>(p[2]);
      bytes += static_cast<char>(p[1]);
      bytes += static_cast<char>(p[0]);
    }
    bytes.append(padding, '\0');
  }
  return TStatus::Ok();
}

}  // namespace tw
