#include "data/PriceDecimals.h"

#include <algorithm>
#include <cmath>

#include "data/DatePrices.h"

namespace tw {

namespace {

constexpr int32_t kMostDecimals = 4;
constexpr int32_t kPence = 2;
// A price read from text is a binary fraction: 55.13 * 100 is a hair off
// 5513, far less than this part of it.
constexpr double kWholeTolerance = 1e-9;

bool FitsAt(double price, int32_t exponent) {
  return price * ScaleOfExponent(exponent) < kLargestValueCode + 0.0001;
}

}  // namespace

int32_t UsualPriceExponent(double price) {
  // The decimal digits are counted through natural logarithms, as the
  // scales of names already in files were.
  const int32_t exponent =
      price > 0 ? 3 - static_cast<int32_t>(std::trunc(std::log(price) / std::log(10.0))) : 1;
  return std::clamp(exponent, kLowestExponent, kHighestExponent);
}

int32_t FinestExponentFor(double price) {
  int32_t exponent = kHighestExponent;
  while (exponent > kLowestExponent && !FitsAt(price, exponent)) --exponent;
  return exponent;
}

int32_t DecimalsOf(double price) {
  for (int32_t decimals = 0; decimals < kMostDecimals; ++decimals) {
    const double scaled = std::fabs(price) * ScaleOfExponent(decimals);
    if (std::fabs(scaled - std::round(scaled)) <= kWholeTolerance * scaled) return decimals;
  }
  return kMostDecimals;
}

int32_t ExponentKeeping(double price) {
  return std::min(DecimalsOf(price), FinestExponentFor(price));
}

int32_t FirstPriceExponent(double price) {
  if (!(price > 0)) return UsualPriceExponent(price);
  const int32_t wanted = std::min(std::max(DecimalsOf(price), kPence), FinestExponentFor(price));
  return std::max(UsualPriceExponent(price), wanted);
}

}  // namespace tw
