/*
 * Scales by dpi / 96: 5 pixels at 144 give 7.5, rounded to 8.
 */
#include "base/DpiScale.h"

#include <cmath>

namespace tw {

int ScaleToDpi(double designPixels, int dpi) {
  return static_cast<int>(std::nearbyint(designPixels * dpi / kDesignDpi));
}

}  // namespace tw
