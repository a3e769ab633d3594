/*
 * Works out the file bar's place, height, line and panel offset by starting from the struct's
 * defaults and overriding only what positions 1 and 2 need.
 */
#include "shell/FileBarPlacement.h"

#include "base/DpiScale.h"

namespace tw {

int FileBarPosition(int setting) { return setting >= 1 && setting <= 3 ? setting : 0; }

TFileBarPlacement PlaceFileBar(int position, int dpi, int boxHeight) {
  TFileBarPlacement placement;
  position = FileBarPosition(position);
  placement.Visible = position != 0;
  placement.Height = ScaleToDpi(3, dpi) + boxHeight;
  switch (position) {
    case 1:
      placement.Place = TFileBarPlacement::AboveToolbars;
      placement.Line = TFileBarPlacement::LineAtBottom;
      placement.PanelTop = 0;
      break;
    case 2:
      placement.Place = TFileBarPlacement::BelowToolbars;
      placement.Height = ScaleToDpi(4, dpi) + boxHeight;
      placement.Line = TFileBarPlacement::LineAtTop;
      placement.PanelTop = 2;
      break;
    // Positions 0 and 3 keep Bottom, NoLine and PanelTop 1; only Visible tells them apart.
    default:
      break;
  }
  return placement;
}

}  // namespace tw
