#pragma once
// The model of the colour and line dialog every chart dialog opens from
// its line buttons: one of the 16 standard colours and one line style of
// the set the caller chooses. The caller sets the fields, shows the
// dialog and, after OK, takes PickedColour and PickedStyle; Cancel leaves
// the caller's values alone.
#include <cstdint>
#include <string>
#include <vector>

#include "charting/OptionConversions.h"

namespace tw {

// The style sets a caller can offer.
inline constexpr int kStylesChevron = 1;      // "Chevron", "O + X"
inline constexpr int kStylesGrid = 3;         // "Dotted", "Dashed"
inline constexpr int kStylesClear = 4;        // "Solid", "Clear"
inline constexpr int kStylesSolidDotted = 5;  // "Solid", "Dotted": every other line
inline constexpr int kStylesBuySell = 6;      // "Solid", "Dotted", "Dashed"

// The style of a line without a style of its own (the volume bars): the
// dialog then offers the colour alone.
inline constexpr TPenStyle kNoLineStyle = 5;

struct TStyleItem {
  std::string Caption;
  TPenStyle Value;
};

class TSetColours {
 public:
  int32_t PickedColour = 0;  // a colour value
  TPenStyle PickedStyle = psSolid;
  int StyleSet = kStylesSolidDotted;
  bool ShowColour = true;
  bool ShowStyle = true;

  // The items of a style set; any set but 1, 3, 4 and 6 offers "Solid"
  // and "Dotted".
  static std::vector<TStyleItem> StyleItems(int set);
  // "Select style: " and what the set offers.
  static std::string StyleHint(int set);

  // The standard colour's item (0..15) of PickedColour; -1 for a value
  // that is none of them.
  int ColourItem() const;
  // The item of PickedStyle in the style set; -1 when the set does not
  // offer it, and the style then stays as it is unless one is picked.
  int StyleItem() const;
  void PickColour(int item);
  void PickStyle(int item);
};

}  // namespace tw
