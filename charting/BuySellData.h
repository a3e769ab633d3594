#pragma once
// One buy/sell mark of a chart: a drawn line with the mark's colours,
// styles and texts taken from the chart defaults. Not kept in screen files.
#include <cstdint>
#include <string>

#include "charting/LineData.h"

namespace tw {

struct TBuySellData : TLineData {
  TBuySellData() { ApplyDefaults(); }

  // Colours, styles and texts from the chart defaults.
  void ApplyDefaults();
  // The line presets, the chart defaults, not shown.
  void Reset();

  int32_t BuyColour = 0, SellColour = 0;
  TPenStyle BuyStyle = psSolid, SellStyle = psSolid;
  std::string BuyText, SellText;
  uint8_t Reserved = 0;

  bool operator==(const TBuySellData&) const = default;
};

}  // namespace tw
