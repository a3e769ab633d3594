/*
 * Turns a loop position into percent text, halves rounding to even by default: 1 of 8 gives "12%".
 */
#include "controls/CheckProgress.h"

#include <cmath>

namespace tw {

std::string ProgressPercentText(int position, int maximum) {
  if (maximum < 1) return "0%";
  const double percent = std::nearbyint(100.0 * position / maximum);
  return std::to_string(static_cast<long long>(percent)) + "%";
}

}  // namespace tw
