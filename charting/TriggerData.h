#pragma once
// One pair of trigger levels on a chart. The line fields describe either
// the high or the low trigger (Select); the colours in force are the
// indicator's own trigger-line colours where the chart defaults say to use
// them, else the defaults' trigger colours. Not kept in screen files.
#include <cstdint>
#include <string>

#include "charting/LineData.h"

namespace tw {

inline constexpr std::size_t kTriggerNameChars = 60;

struct TTriggerData : TLineData {
  TTriggerData() { ApplyDefaults(); }

  // Store the indicator's trigger-line colour and apply the defaults again.
  void SetOwnHighColour(int32_t colour);
  void SetOwnLowColour(int32_t colour);
  // Flags, colours, styles and texts from the chart defaults, then
  // Select(IsHigh).
  void ApplyDefaults();
  // Makes the line fields describe the high (or low) trigger; Name becomes
  // its text, trimmed and cut to 60 characters.
  void Select(bool high);

  int32_t OwnHighColour = 0, OwnLowColour = 0;
  int32_t HighColour = 0, LowColour = 0;
  TPenStyle HighStyle = psSolid, LowStyle = psSolid;
  bool UseHighTrigger = false, UseLowTrigger = false;
  std::string HighText, LowText;
  std::string Name;
  bool IsHigh = false;

  bool operator==(const TTriggerData&) const = default;
};

}  // namespace tw
