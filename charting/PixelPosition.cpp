#include "charting/PixelPosition.h"

#include <algorithm>
#include <cmath>

namespace tw {

TPixel PixelOf(double position) {
  if (!std::isfinite(position)) return std::nullopt;
  const double clamped = std::clamp(position, -double(kPixelLimit), double(kPixelLimit));
  // nearbyint follows the rounding mode, which the program never changes
  // from its round-to-nearest-even start.
  return static_cast<int>(std::nearbyint(clamped));
}

}  // namespace tw
