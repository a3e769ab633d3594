#pragma once
// The colour schemes of the price-bar, candle and diagram pages: each
// sets a group of colours at once, and a page shows the scheme its colours
// match, or "-" (item 0) when they match none. Colours are chart colour
// indexes (0 Black .. 15 White).
#include <array>
#include <span>
#include <string_view>

namespace tw {

struct TColourScheme {
  std::string_view Name;
  // Bars and diagrams: up, down. Candles: outline up, outline down,
  // filler up, filler down.
  std::array<int, 4> Colours;
};

// "Red / Green", "Red / Blue", "Black / White".
std::span<const TColourScheme> BarSchemes();
// "Red / Green", "Red / Blue", "Red / Yellow", "Black / White".
std::span<const TColourScheme> CandleSchemes();
// "Red / Green", "Red / Blue", "Black / Black".
std::span<const TColourScheme> DiagramSchemes();

// The list item of the scheme the colours match (scheme i is item i + 1);
// 0, "-", for none. Only as many colours as given are compared.
int SchemeItem(std::span<const TColourScheme> schemes, std::span<const int> colours);
// The colours of list item `item`; nullptr for "-" and items past the
// list, which change nothing.
const TColourScheme* SchemeOfItem(std::span<const TColourScheme> schemes, int item);

}  // namespace tw
