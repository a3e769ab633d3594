#pragma once
// One trend line of a name. Its colour preset comes from the chart defaults
// in force when it is made.
#include <cstdint>

#include "charting/ChartColours.h"
#include "settings/ChartDefaults.h"

namespace tw {

struct TTrendData {
  int32_t Colour = ChartColours(ChartDefaults.TrendColor);
  uint8_t Mode = 1;  // 0..2: how the line is fitted
  int32_t Period = 5;
  double Date1 = 0, Date2 = 0;
  double Value1 = 0, Value2 = 0;
  int32_t ChannelOffset = 0;
  bool Option = false;
  bool Shown = false;

  bool operator==(const TTrendData&) const = default;
};

}  // namespace tw
