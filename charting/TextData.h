#pragma once
// One chart text. Its colour and background take the chart defaults in
// force when it is made.
#include <cstdint>
#include <string>
#include <string_view>

#include "charting/ChartColours.h"
#include "charting/ItemRecord.h"
#include "settings/ChartDefaults.h"

namespace tw {

struct TTextData {
  std::string Caption;
  int32_t Colour = ChartColours(ChartDefaults.TextColor);
  bool Opaque = ChartDefaults.TextStyle == 0;
  double AnchorDate = 0;  // 0: not placed
  double AnchorValue = 0;
  int32_t FontSize = 0;
  bool Shown = false;
  bool Fixed = false;  // keeps its anchor when the chart restacks its texts

  void SetCaption(std::string_view text) { Caption = text.substr(0, kCaptionChars); }

  bool operator==(const TTextData&) const = default;
};

}  // namespace tw
