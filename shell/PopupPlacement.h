#pragma once
// Where the tool bars' drop-down popups open: at the bottom of the button
// that opened them, shifted left for the wider Reports and Charts popups so
// that they lie under the middle of the bar. Rectangles are in screen
// coordinates.
#include "base/Placement.h"

namespace tw {

struct TScreenPoint {
  int X = 0;
  int Y = 0;

  bool operator==(const TScreenPoint&) const = default;
};

// The button a popup drops from.
enum class TPopupAnchor {
  SingleBarFile,     // New, Open and Save of the single bar
  SingleBarReports,  // Reports of the single bar
  SingleBarCharts,   // Charts of the single bar
  LeftToolbarNew,    // New of the speed bar's left tool bar
};

// The top-left corner of the popup for the button's rectangle.
TScreenPoint AskPopupPlace(TPopupAnchor anchor, const TRect& buttonOnScreen);

}  // namespace tw
