#pragma once
// One moving average of a name, with its optional band lines.
#include <cstdint>

#include "charting/OptionConversions.h"

namespace tw {

struct TAverageData {
  int32_t Period = 5;
  uint8_t Lagging = 1;      // 1 lagging, 0 centred
  uint8_t AverageType = 0;  // 0 simple, 1 exponential, 2 triangular, 3 weighted
  bool ShowBand = false;
  uint8_t BandType = 0;  // 0 Bollinger (standard deviations), 1 percentage
  double BandSD = 2.0;
  double BandPercent = 3.0;
  bool ShowAverage = true;  // the average as well as its band
  int32_t Colour = 0;       // 0x00BBGGRR
  TPenStyle Style = psSolid;
  int32_t BandColour = 0;
  TPenStyle BandStyle = psSolid;
  bool Shown = false;

  bool operator==(const TAverageData&) const = default;
};

}  // namespace tw
