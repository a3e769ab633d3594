#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "charting/PixelPosition.h"

namespace tw {
namespace {

TEST(PixelPosition, RoundsHalvesToEvenAndRefusesWhatPlacesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    double position;
    TPixel pixel;
  } rows[] = {
      {"2.5", 2.5, 2},
      {"3.5", 3.5, 4},
      {"-2.5", -2.5, -2},
      {"-3.5", -3.5, -4},
      {"2.4999", 2.4999, 2},
      {"0", 0.0, 0},
      {"NaN", nan, std::nullopt},
      {"ln 0", std::log(0.0), std::nullopt},
      {"ln -1", std::log(-1.0), std::nullopt},
      // A row mapped through the log of 0: the infinity changes sign on
      // the way and must still place nothing.
      {"row of ln 0", 300 - 40.0 * (std::log(0.0) - std::log(5.0)), std::nullopt},
      {"1e300", 1e300, kPixelLimit},
      {"-1e300", -1e300, -kPixelLimit},
      {"100000.5", 100000.5, kPixelLimit},
      {"-99999.5", -99999.5, -100000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(PixelOf(row.position), row.pixel);
  }
}

}  // namespace
}  // namespace tw
