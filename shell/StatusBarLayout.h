#pragma once
// The status bar's seven panels: their widths at the screen's logical dots
// per inch, and which panel lies under the mouse. Panel 0 takes what the
// others leave of the bar's width; panel 6 holds nothing. A panel draws
// "&&" as "&" (DoubleAmpersands of base/TextHelpers.h).
#include <array>

namespace tw {

constexpr int kStatusPanels = 7;
using TStatusWidths = std::array<int, kStatusPanels>;

// Panels 1 and 2 (the positions) 90 and panel 4 (the active-name menu) 25
// design pixels at 96 dpi, panel 3 (the chart buttons) none, panel 5 kept,
// panel 0 the rest of the client width (never below 0).
TStatusWidths LayoutStatusBar(int dpi, int clientWidth, int panel5Width);

// After the window was resized: panel 5 (the active name or balance) grows
// with the window's width, 110 pixels per 640 at 96 dpi; panel 0 again
// takes the rest.
TStatusWidths ResizeStatusBar(const TStatusWidths& widths, int dpi, int clientWidth,
                              int windowWidth);

// The panel under the mouse at x (from the bar's left): the last panel
// whose left edge lies before x; panel 0 at or left of the bar's start.
int PanelAt(const TStatusWidths& widths, int x);

}  // namespace tw
