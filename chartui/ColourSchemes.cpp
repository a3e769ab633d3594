/*
 * Holds three fixed tables of colour schemes and converts between a scheme and its list item.
 * SchemeItem finds the item for a page's present colours, and SchemeOfItem gives the colours to
 * set for a chosen item. Item 0 stands for no scheme in both directions, so table positions are
 * shifted by one.
 */
#include "chartui/ColourSchemes.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int kBlack = 0, kGreen = 2, kRed = 9, kYellow = 11, kBlue = 12, kWhite = 15;

// Names put the down colour first but the array starts with up: "Red / Green" is green up, red
// down. The two unused places are zero.
constexpr TColourScheme kBars[] = {{"Red / Green", {kGreen, kRed}},
                                   {"Red / Blue", {kBlue, kRed}},
                                   {"Black / White", {kBlack, kBlack}}};
constexpr TColourScheme kCandles[] = {{"Red / Green", {kBlack, kBlack, kGreen, kRed}},
                                      {"Red / Blue", {kBlack, kBlack, kBlue, kRed}},
                                      {"Red / Yellow", {kBlack, kBlack, kYellow, kRed}},
                                      {"Black / White", {kBlack, kBlack, kWhite, kBlack}}};
constexpr TColourScheme kDiagrams[] = {{"Red / Green", {kGreen, kRed}},
                                       {"Red / Blue", {kBlue, kRed}},
                                       {"Black / Black", {kBlack, kBlack}}};

}  // namespace

std::span<const TColourScheme> BarSchemes() { return kBars; }
std::span<const TColourScheme> CandleSchemes() { return kCandles; }
std::span<const TColourScheme> DiagramSchemes() { return kDiagrams; }

int SchemeItem(std::span<const TColourScheme> schemes, std::span<const int> colours) {
  // Limited to the four colours a scheme holds, so a longer span cannot read past the array. For
  // bars, {12, 9} matches the second scheme and gives item 2.
  const std::size_t count = std::min(colours.size(), std::size_t{4});
  for (std::size_t i = 0; i < schemes.size(); ++i)
    if (std::equal(colours.begin(), colours.begin() + static_cast<std::ptrdiff_t>(count),
                   schemes[i].Colours.begin()))
      return static_cast<int>(i) + 1;
  return 0;
}

const TColourScheme* SchemeOfItem(std::span<const TColourScheme> schemes, int item) {
  if (item < 1 || item > static_cast<int>(schemes.size())) return nullptr;
  return &schemes[static_cast<std::size_t>(item - 1)];
}

}  // namespace tw
