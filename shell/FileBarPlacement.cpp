#include "shell/FileBarPlacement.h"

#include <cmath>

namespace tw {

namespace {

int Margin(int dpi, int designPixels) {
  return static_cast<int>(std::nearbyint(dpi * designPixels / 96.0));
}

}  // namespace

int FileBarPosition(int setting) { return setting >= 1 && setting <= 3 ? setting : 0; }

TFileBarPlacement PlaceFileBar(int position, int dpi, int boxHeight) {
  TFileBarPlacement placement;
  position = FileBarPosition(position);
  placement.Visible = position != 0;
  placement.Height = Margin(dpi, 3) + boxHeight;
  switch (position) {
    case 1:
      placement.Place = TFileBarPlacement::AboveToolbars;
      placement.Line = TFileBarPlacement::LineAtBottom;
      placement.PanelTop = 0;
      break;
    case 2:
      placement.Place = TFileBarPlacement::BelowToolbars;
      placement.Height = Margin(dpi, 4) + boxHeight;
      placement.Line = TFileBarPlacement::LineAtTop;
      placement.PanelTop = 2;
      break;
    default:
      break;
  }
  return placement;
}

}  // namespace tw
