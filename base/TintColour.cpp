/*
 * Lightens a colour by scaling the distance of its three channels from white.
 */
#include "base/TintColour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tw {

int TintColour(int colour, int percent) {
  percent = std::clamp(percent, 0, 100);
  long long c = std::llabs(static_cast<long long>(colour));
  if (c > 16777216) c >>= 8;
  int result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int channel = static_cast<int>((c >> shift) & 0xFF);
    // At 40 percent a channel of 55 keeps 80 of its 200 below white, giving 175.
    const int tinted = 255 - static_cast<int>(std::nearbyint(percent * (255 - channel) / 100.0));
    result |= tinted << shift;
  }
  return result;
}

}  // namespace tw
