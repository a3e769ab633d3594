#pragma once
// Report colours are the program's colour values (0x00BBGGRR, as the
// settings files keep them); the file writers and the painter need their
// red, green and blue parts.
#include <cstdint>

namespace tw {

struct TReportColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  static constexpr TReportColor FromColorValue(int value) {
    return {std::uint8_t(value & 0xFF), std::uint8_t((value >> 8) & 0xFF),
            std::uint8_t((value >> 16) & 0xFF)};
  }
  friend bool operator==(const TReportColor&, const TReportColor&) = default;
};

}  // namespace tw
