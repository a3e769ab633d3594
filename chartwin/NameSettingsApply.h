#pragma once
// A chart dialog's copy of a name's settings handed back to the chart
// window one setter at a time, so that only the items that changed are
// drawn again. The order is fixed: the logo and grid first, as the items
// are drawn over them, then the basic lines, the indicators, the diagrams,
// the buy/sell lines and the trigger lines.
#include <cstdint>
#include <string_view>

#include "charting/AverageData.h"
#include "charting/ItemRecord.h"
#include "charting/NameData.h"
#include "charting/PlotNameData.h"
#include "chartui/GridLogoSettings.h"

namespace tw {

// The window's setters the copies go through.
class TNameSetters {
 public:
  virtual ~TNameSetters() = default;
  virtual void SetLogo(bool shown, int colour, int strength) = 0;
  virtual void SetGrid(bool shown, int colour, uint8_t style) = 0;
  virtual void SetPlotItem(std::string_view code, const TItemRecord& item, int blockKind) = 0;
  virtual void SetAverage(int n, const TAverageData& average) = 0;
  virtual void SetComparison(const TItemRecord& item, const TNameRecord* name) = 0;
  virtual void SetBuySell(bool on) = 0;
  virtual void SetTriggers(bool on) = 0;
};

// The logo and the grid alone.
void ApplyGridAndLogo(TNameSetters& setters, const TGridLogoSettings& gridLogo);

// comparison: nullptr leaves the comparison as it is (the indicator and
// diagram dialogs have none).
void ApplyNameSettings(TNameSetters& setters, const TPlotNameData& settings,
                       const TGridLogoSettings& gridLogo, const TNameRecord* comparison);

}  // namespace tw
