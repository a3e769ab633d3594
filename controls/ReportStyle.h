#pragma once
// The look of a report that the model needs to know: colours and the normal
// font. Colours are plain red, green and blue parts; the settings store keeps
// them as the one integer of its files, which FromColorValue reads.
#include <cstdint>
#include <string>

namespace tw {

struct TReportColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // A stored colour value: red in the low byte, then green, then blue.
  static constexpr TReportColor FromColorValue(std::uint32_t value) {
    return {std::uint8_t(value & 0xFF), std::uint8_t((value >> 8) & 0xFF),
            std::uint8_t((value >> 16) & 0xFF)};
  }
  friend bool operator==(const TReportColor&, const TReportColor&) = default;
};

namespace report_colors {
constexpr TReportColor kBlack{0, 0, 0};
constexpr TReportColor kWhite{255, 255, 255};
constexpr TReportColor kBlue{0, 0, 255};
constexpr TReportColor kRed{255, 0, 0};
}  // namespace report_colors

// The normal font of a report: every line is drawn in it, plain; bold and
// italic come from the cell codes, never from the font.
struct TReportFontSpec {
  std::string name = "Tahoma";
  int size = 10;  // points
  TReportColor color = report_colors::kBlack;
};

}  // namespace tw
