#include "shell/PopupPlacement.h"

namespace tw {

namespace {

// Horizontal shift of the popup's left edge from the button's. The button
// is placed on the screen as it is drawn, so no allowance is made for the
// frame's border or title bar: the popup touches the button's bottom edge.
int ShiftOf(TPopupAnchor anchor) {
  switch (anchor) {
    case TPopupAnchor::SingleBarFile:
      return 0;
    case TPopupAnchor::SingleBarReports:
      return -78;
    case TPopupAnchor::SingleBarCharts:
      return -72;
    case TPopupAnchor::LeftToolbarNew:
      return 6;
  }
  return 0;
}

}  // namespace

TScreenPoint AskPopupPlace(TPopupAnchor anchor, const TRect& buttonOnScreen) {
  return {buttonOnScreen.Left + ShiftOf(anchor), buttonOnScreen.Top + buttonOnScreen.Height};
}

}  // namespace tw
