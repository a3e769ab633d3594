#pragma once
// The bands drawn around a moving average: Bollinger bands (a multiple of
// the standard deviation of the prices about their average over the
// average's period) and percentage envelopes. Sign +1 gives the upper band,
// -1 the lower. Band values below 0 are 0, so they are not drawn.
#include "charting/Averages.h"

namespace tw {

// Worked around the centred average of the settings' kind; a lagging item
// then shifts the band right by CentredShift(period), a centred one keeps
// it in place. A band has values only where a whole period of deviations
// lies behind it.
TSeriesValues BollingerBand(const TCurrentData& series, const TAverageSettings& settings, int sign,
                            double width);

// The average in the item's own position times (sign * percent + 100) / 100.
TSeriesValues EnvelopeBand(const TCurrentData& series, const TAverageSettings& settings, int sign,
                           double percent);

}  // namespace tw
