/*
 * Computes panel widths as plain values; the other panels are set first, as panel 0 is filled from
 * what they leave.
 */
#include "shell/StatusBarLayout.h"

#include <algorithm>

#include "base/DpiScale.h"

namespace tw {

namespace {

void FillPanel0(TStatusWidths& widths, int clientWidth) {
  int others = 0;
  for (int panel = 1; panel <= 5; ++panel) others += widths[panel];
  widths[0] = std::max(0, clientWidth - others);
}

}  // namespace

TStatusWidths LayoutStatusBar(int dpi, int clientWidth, int panel5Width) {
  TStatusWidths widths{};
  widths[1] = widths[2] = ScaleToDpi(90, dpi);
  widths[3] = 0;
  widths[4] = ScaleToDpi(25, dpi);
  widths[5] = panel5Width;
  FillPanel0(widths, clientWidth);
  return widths;
}

TStatusWidths ResizeStatusBar(const TStatusWidths& widths, int dpi, int clientWidth,
                              int windowWidth) {
  TStatusWidths resized = widths;
  // A window 1280 wide gives 1280 * 110.0 / 640 = 220 before scaling.
  resized[5] = ScaleToDpi(windowWidth * 110.0 / 640, dpi);
  FillPanel0(resized, clientWidth);
  return resized;
}

int PanelAt(const TStatusWidths& widths, int x) {
  int panel = 0;
  int left = 0;
  for (int i = 0; i < kStatusPanels; ++i) {
    // With panel 0 at 100 wide, x = 100 stays in panel 0 and 101 gives panel 1.
    if (left < x) panel = i;
    left += widths[i];
  }
  return panel;
}

}  // namespace tw
