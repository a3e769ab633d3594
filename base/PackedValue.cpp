#include "base/PackedValue.h"

#include <cmath>

namespace tw {
namespace {

// 1..253 -> 1..255, stepping over 13 and 26.
char PackByte(int b) {
  if (b > 12) ++b;
  if (b > 25) ++b;
  return static_cast<char>(static_cast<unsigned char>(b));
}

int UnpackByte(char c) {
  int b = static_cast<unsigned char>(c);
  if (b > 26) --b;
  if (b > 13) --b;
  return b;
}

}  // namespace

std::string EncodeTwoCharValue(double x) {
  if (!(x >= 0 && x <= MaxTwoCharValue)) x = 0;
  // The 0.1 keeps the truncations below clear of representation error.
  const double v = std::trunc(x + 0.5) + 0.1;
  const int b1 = static_cast<int>(std::trunc(v / 253)) + 1;
  const int b2 = static_cast<int>(std::trunc(v - 253.0 * b1 + 254));
  return {PackByte(b1), PackByte(b2)};
}

double DecodeTwoCharValue(std::string_view packed) {
  if (packed.size() < 2) return 0;
  return UnpackByte(packed[0]) * 253.0 + UnpackByte(packed[1]) - 254;
}

}  // namespace tw
