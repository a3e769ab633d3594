#pragma once
// The chart's drawn lines and the Fibonacci, Gann and speed-line sets built
// on two end points. Colour presets come from the chart defaults in force
// when an object is made. The line fields are what screen files store;
// GetRecord and SetRecord move them without a set's own fields.
#include <cstdint>

#include "charting/ChartColours.h"
#include "charting/OneBased.h"
#include "charting/OptionConversions.h"
#include "settings/ChartDefaults.h"

namespace tw {

struct TLineData {
  double Date1 = 0, Date2 = 0;
  double Value1 = 0, Value2 = 0;
  int32_t Param1 = 0, Param2 = 0;
  int32_t Colour = ChartColours(ChartDefaults.LineColor);
  TPenStyle Style = psSolid;
  bool Shown = false;

  TLineData GetRecord() const { return *this; }
  void SetRecord(const TLineData& record) { static_cast<TLineData&>(*this) = record; }

  bool operator==(const TLineData&) const = default;
};

// Param2 is the Fibonacci kind.
struct TFibData : TLineData {
  TFibData() { Colour = ChartColours(ChartDefaults.FibColor); }
  bool operator==(const TFibData&) const = default;
};

struct TGannData : TLineData {
  static constexpr int kAngles = 18;

  TGannData() {
    Colour = ChartColours(ChartDefaults.GannColor);
    Angles.Fill(true);
  }
  // Angles 1..18; any other number reads as off and sets nothing.
  bool GetAngle(int n) const { return Angles.Holds(n) && Angles[n]; }
  void SetAngle(int n, bool on) {
    if (Angles.Holds(n)) Angles[n] = on;
  }

  TOneBased<bool, kAngles> Angles;  // not stored in screen files

  bool operator==(const TGannData&) const = default;
};

struct TSpeedData : TLineData {
  TSpeedData() { Colour = ChartColours(ChartDefaults.SpeedColor); }
  bool operator==(const TSpeedData&) const = default;
};

}  // namespace tw
