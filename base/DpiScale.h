#pragma once
// Lengths of the windows are designed in pixels at 96 dots per inch.

namespace tw {

constexpr int kDesignDpi = 96;

// The design length at the screen's dots per inch, to the nearest whole
// pixel (halves to even).
int ScaleToDpi(double designPixels, int dpi);

}  // namespace tw
