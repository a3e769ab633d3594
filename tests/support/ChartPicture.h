#pragma once
// Pictures that look like a saved chart screen, for the picture tests and
// benchmarks: a white background, five charts stacked with tinted header
// bands, dotted grids, axis labels and headers of small text-like marks,
// and prices, averages, volume bars and indicators as thousands of lines
// one pixel wide in the chart colours, drawn without antialiasing. The
// same size and seed always give the same picture.
#include <cstdint>

#include "charting/pictures/Picture.h"

namespace tw::test {

TPicture ChartPicture(int width, int height, std::uint64_t seed = 1);

}  // namespace tw::test
