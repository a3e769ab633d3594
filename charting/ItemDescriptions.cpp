#include "charting/ItemDescriptions.h"

namespace tw {

// The closing prices and the averages so far; the item table adds the rest.
std::string ShownItemDescriptions(const TPlotNameData& items, std::string_view) {
  std::string text;
  if (items.Items.Price.Shown) text += ": Price";
  for (int a = 1; a <= kNameAverages; ++a) {
    const TAverageData& average = items.Averages[a];
    if (!average.Shown) continue;
    const std::string period = std::to_string(average.Period);
    text += a < kNameAverages ? ": Ave of " + period : ": Bollinger bands (Ave of " + period + ")";
  }
  return text;
}

}  // namespace tw
