#include "base/PackedValue.h"

#include <array>

namespace tw {
namespace {

// 1..253 -> 1..255, stepping over 13 and 26.
constexpr char PackByte(int b) {
  if (b > 12) ++b;
  if (b > 25) ++b;
  return static_cast<char>(static_cast<unsigned char>(b));
}

// Each base-253 digit packed once: a history's rescale packs its prices by
// the hundred.
constexpr std::array<char, 253> kPacked = [] {
  std::array<char, 253> packed{};
  for (int digit = 0; digit < 253; ++digit) packed[digit] = PackByte(digit + 1);
  return packed;
}();

constexpr int UnpackByte(int b) {
  if (b > 26) --b;
  if (b > 13) --b;
  return b;
}

// Every byte unpacked once: a stored history unpacks its prices by the
// thousand.
constexpr std::array<double, 256> kUnpacked = [] {
  std::array<double, 256> unpacked{};
  for (int b = 0; b < 256; ++b) unpacked[b] = UnpackByte(b);
  return unpacked;
}();

double Unpacked(char c) { return kUnpacked[static_cast<unsigned char>(c)]; }

double DecodedPair(const char* packed) {
  return Unpacked(packed[0]) * 253.0 + Unpacked(packed[1]) - 254;
}

}  // namespace

std::string EncodeTwoCharValue(double x) {
  std::string packed(2, '\0');
  PackTwoCharValue(x, packed.data());
  return packed;
}

void PackTwoCharValue(double x, char* packed) {
  if (!(x >= 0 && x <= MaxTwoCharValue)) x = 0;
  // Rounded half up; whole numbers divide exactly, in a fraction of the
  // time of floating-point steps (a price history's stores pack many).
  const unsigned v = static_cast<unsigned>(x + 0.5);
  packed[0] = kPacked[v / 253];
  packed[1] = kPacked[v % 253];
}

double DecodeTwoCharValue(std::string_view packed) {
  if (packed.size() < 2) return 0;
  return DecodedPair(packed.data());
}

void DecodeTwoCharValues(const char* packed, int count, double* values) {
  for (int k = 0; k < count; ++k, packed += 2) values[k] = DecodedPair(packed);
}

void PackTwoCharValues(const double* values, int count, char* packed) {
  for (int k = 0; k < count; ++k, packed += 2) PackTwoCharValue(values[k], packed);
}

}  // namespace tw
