/*
 * Resolves both triggers from the chart defaults and the indicator's own colours, then copies one
 * of them into the line fields. Storing an own colour repeats the whole chain, so it shows at
 * once.
 */
#include "charting/TriggerData.h"

#include "base/TextHelpers.h"

namespace tw {

void TTriggerData::SetOwnHighColour(int32_t colour) {
  OwnHighColour = colour;
  ApplyDefaults();
}

void TTriggerData::SetOwnLowColour(int32_t colour) {
  OwnLowColour = colour;
  ApplyDefaults();
}

void TTriggerData::ApplyDefaults() {
  const TOptChartDefaults& d = ChartDefaults;
  // The flags come first because the colours below depend on them.
  UseHighTrigger = d.UseHighTrigger;
  UseLowTrigger = d.UseLowTrigger;
  HighColour = UseHighTrigger ? OwnHighColour : ChartColours(d.TrigHighColor);
  LowColour = UseLowTrigger ? OwnLowColour : ChartColours(d.TrigLowColor);
  HighStyle = PenStyleOfLineStyle(d.TrigHighStyle);
  LowStyle = PenStyleOfLineStyle(d.TrigLowStyle);
  HighText = d.TrigHighText;
  LowText = d.TrigLowText;
  Select(IsHigh);
}

void TTriggerData::Select(bool high) {
  IsHigh = high;
  Colour = high ? HighColour : LowColour;
  Style = high ? HighStyle : LowStyle;
  // Trimmed before the cut, so leading spaces use up none of the 60 characters.
  Name = TrimSpaces(high ? HighText : LowText).substr(0, kTriggerNameChars);
}

}  // namespace tw
