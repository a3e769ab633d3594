#pragma once
// The grid and logo of the active chart as the chart dialogs edit them,
// filled by the chart window from the chart and handed back to its grid
// and logo setters. The grid's colour is a colour value and its style a
// pen style, as the chart's grid keeps them; the logo's colour is a chart
// colour index, as the chart's settings keep it.
#include <cstdint>

#include "charting/OptionConversions.h"

namespace tw {

struct TGridLogoSettings {
  bool GridOn = false;
  int32_t GridLineColour = 0;
  TPenStyle GridLineStyle = psDot;
  bool LogoOn = false;
  int LogoColour = 0;
  int LogoPercent = 5;

  bool operator==(const TGridLogoSettings&) const = default;
};

}  // namespace tw
