#pragma once
// The packed two-character value of Companies files: a whole number 0 to
// 64,008 in base 253, each byte 1..255 but never 13 (CR) or 26 (Ctrl-Z), so
// the pair is safe inside a CR LF text line. Byte order equals numeric order.
#include <string>
#include <string_view>

namespace tw {

inline constexpr double MaxTwoCharValue = 64008;

// Two bytes for x rounded to a whole number; anything outside 0..64,008
// (and NaN) packs as 0, the bytes (1, 1).
std::string EncodeTwoCharValue(double x);
// The same two bytes into packed[0] and packed[1], for a caller that packs
// a whole history.
void PackTwoCharValue(double x, char* packed);

// The value of the first two bytes, 0..64,008 for any pair the encoder
// writes. A text shorter than two bytes gives 0.
double DecodeTwoCharValue(std::string_view packed);

// A whole history at once: the values of count pairs laid end to end, each
// as DecodeTwoCharValue gives it; count values packed end to end, each as
// PackTwoCharValue packs it.
void DecodeTwoCharValues(const char* packed, int count, double* values);
void PackTwoCharValues(const double* values, int count, char* packed);

}  // namespace tw
