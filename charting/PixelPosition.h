#pragma once
// The one conversion from a computed real position to a pixel. Every
// mapping of dates and values to columns and rows ends here, so a NaN, the
// logarithm of a value that is not positive, or a runaway scale can never
// reach an int conversion (undefined for out-of-range reals) nor a canvas.
#include <optional>

namespace tw {

// Positions are clamped to this distance from the origin: far beyond any
// screen or printer page, yet safe to add and subtract as ints.
inline constexpr int kPixelLimit = 100000;

// "No position" is an empty optional.
using TPixel = std::optional<int>;

// The nearest whole number, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4). NaN and infinities give no position: an infinity only arises
// from the logarithm of 0 or a division by a zero span, neither of which
// places anything. Finite values beyond +-kPixelLimit are clamped first.
TPixel PixelOf(double position);

}  // namespace tw
