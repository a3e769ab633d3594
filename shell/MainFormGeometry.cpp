/*
 * Computes the main window's place and heights purely from the values passed in.
 */
#include "shell/MainFormGeometry.h"

#include <algorithm>

#include "base/DpiScale.h"

namespace tw {

TMainFormPlace ArrangeMainWindow(int mode, const TRect& availableArea) {
  if (mode == 2) return {true, availableArea};
  const int width = availableArea.Width / 2;
  const int left = availableArea.Left + (mode == 1 ? width : 0);
  return {false, {left, availableArea.Top, width, availableArea.Height}};
}

// Only the 32 is scaled: at 120 it becomes 40, and 40 - 16 gives 24.
int SpeedBarTabHeight(int dotsPerInch) { return ScaleToDpi(32, dotsPerInch) - 16; }

int SnapClientHeight(int height) { return std::max(height, kMinClientHeight); }

}  // namespace tw
