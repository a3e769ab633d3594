/*
 * Translates between list positions, which the dialog's boxes use, and the colour and pen style
 * values the caller takes. Both directions of the style go through StyleItems, so captions and
 * values have one table to agree on. A pick outside the list leaves the picked value alone.
 */
#include "chartui/SetColours.h"

#include "charting/ChartColours.h"
#include "controls/ColorComboBoxColours.h"

namespace tw {

std::vector<TStyleItem> TSetColours::StyleItems(int set) {
  switch (set) {
    case kStylesChevron:
      return {{"Chevron", psSolid}, {"O + X", psDot}};
    case kStylesGrid:
      return {{"Dotted", psDot}, {"Dashed", psDash}};
    case kStylesClear:
      // The captions differ from set to set but the values are plain pen styles: "Clear" and "O +
      // X" are both stored as psDot.
      return {{"Solid", psSolid}, {"Clear", psDot}};
    case kStylesBuySell:
      return {{"Solid", psSolid}, {"Dotted", psDot}, {"Dashed", psDash}};
    default:
      return {{"Solid", psSolid}, {"Dotted", psDot}};
  }
}

std::string TSetColours::StyleHint(int set) {
  switch (set) {
    case kStylesChevron:
      return "Select style: Chevron or O + X";
    case kStylesGrid:
      return "Select style: Dotted or dashed";
    case kStylesClear:
      return "Select style: Solid or clear";
    case kStylesBuySell:
      return "Select style: Solid, dotted or dashed";
    default:
      return "Select style: Solid or dotted";
  }
}

int TSetColours::ColourItem() const {
  for (int i = 0; i < kChartColourCount; ++i)
    if (ChartColours(i) == PickedColour) return i;
  return -1;
}

int TSetColours::StyleItem() const {
  // An item number means something only within its set: psDot is item 0 of the grid set but item 1
  // of the others.
  const std::vector<TStyleItem> items = StyleItems(StyleSet);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Value == PickedStyle) return static_cast<int>(i);
  return -1;
}

void TSetColours::PickColour(int item) {
  if (item >= 0 && item < kChartColourCount) PickedColour = ChartColours(item);
}

void TSetColours::PickStyle(int item) {
  const std::vector<TStyleItem> items = StyleItems(StyleSet);
  if (item >= 0 && static_cast<std::size_t>(item) < items.size())
    PickedStyle = items[static_cast<std::size_t>(item)].Value;
}

}  // namespace tw
