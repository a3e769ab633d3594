#pragma once
// The named colours of the colour pickers, in their fixed order. Colours
// are 0x00BBGGRR integers as the settings store them; chart pickers offer
// the first 16 and store the index.
#include <array>

namespace tw {

struct TNamedColour {
  const char* Name;
  int Colour;  // 0x00BBGGRR
};

constexpr int Bgr(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

inline constexpr std::array<TNamedColour, 17> kComboColours = {{
    {"Black", Bgr(0, 0, 0)},
    {"Maroon", Bgr(128, 0, 0)},
    {"Green", Bgr(0, 128, 0)},
    {"Olive", Bgr(128, 128, 0)},
    {"Navy", Bgr(0, 0, 128)},
    {"Purple", Bgr(128, 0, 128)},
    {"Teal", Bgr(0, 128, 128)},
    {"Gray", Bgr(128, 128, 128)},
    {"Silver", Bgr(192, 192, 192)},
    {"Red", Bgr(255, 0, 0)},
    {"Lime", Bgr(0, 255, 0)},
    {"Yellow", Bgr(255, 255, 0)},
    {"Blue", Bgr(0, 0, 255)},
    {"Fuchsia", Bgr(255, 0, 255)},
    {"Aqua", Bgr(0, 255, 255)},
    {"White", Bgr(255, 255, 255)},
    {"Cream", Bgr(255, 255, 239)},
}};

// The entries a chart colour picker offers (Black to White).
inline constexpr int kChartColourCount = 16;

// The chart colour index of a colour value that a colour and line dialog
// gives back: the first of entries 0 to 14 with that value, else 15
// (White), so that no value can become an index past the pickers.
constexpr int ChartColourIndexOfValue(int colour) {
  for (int i = 0; i < kChartColourCount - 1; ++i)
    if (kComboColours[static_cast<std::size_t>(i)].Colour == colour) return i;
  return kChartColourCount - 1;
}

}  // namespace tw
