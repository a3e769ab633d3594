#pragma once
// The main window's own measures: its place when the user puts it on a
// half of the screen, the height of the speed bar's tabs, and the least
// height of its client area. Rectangles are in screen coordinates.
#include "base/Placement.h"

namespace tw {

struct TMainFormPlace {
  bool Maximised = false;
  TRect Bounds;  // the normal bounds; unused when maximised

  bool operator==(const TMainFormPlace&) const = default;
};

// Mode 0 the left half, 1 the right half of the screen's available area
// (the area beside the task bar of the screen the window is on), 2
// maximised. Halves are truncated: a width of 1279 gives two halves of 639.
TMainFormPlace ArrangeMainWindow(int mode, const TRect& availableArea);

// The speed bar's tab height at the screen's logical dots per inch: 16 at
// 96, 24 at 120.
int SpeedBarTabHeight(int dotsPerInch);

// A client area lower than this is set back to it.
constexpr int kMinClientHeight = 82;
int SnapClientHeight(int height);

}  // namespace tw
