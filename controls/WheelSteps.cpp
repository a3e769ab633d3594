#include "controls/WheelSteps.h"

#include <algorithm>
#include <cstdint>

namespace tw {

int TWheelSteps::Add(int units) {
  if ((units > 0 && rest_ < 0) || (units < 0 && rest_ > 0)) rest_ = 0;
  // Wide enough that no run of events can overflow before it is divided.
  const std::int64_t total = std::int64_t(rest_) + units;
  const std::int64_t steps = total / kUnitsPerStep;
  rest_ = int(total - steps * kUnitsPerStep);
  return int(steps);
}

int TWheelSteps::AddPixels(int pixels, int pixelsPerStep) {
  const std::int64_t units = std::int64_t(pixels) * kUnitsPerStep / std::max(pixelsPerStep, 1);
  return Add(int(std::clamp<std::int64_t>(units, -kUnitsPerStep * 1000, kUnitsPerStep * 1000)));
}

}  // namespace tw
