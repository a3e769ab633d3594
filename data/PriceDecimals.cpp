#include "data/PriceDecimals.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/DatePrices.h"

namespace tw {

namespace {

constexpr int32_t kMostDecimals = 4;
constexpr int32_t kPence = 2;
// A price read from text is a binary fraction: 55.13 * 100 is a hair off
// 5513, far less than this part of it.
constexpr double kWholeTolerance = 1e-9;

// What a run of prices asks of a name: room for the largest, and the most
// decimals any of them carries.
struct TPricesNeed {
  double Largest = 0;
  int32_t Decimals = 0;
};

TPricesNeed NeedOf(std::span<const double> prices) {
  TPricesNeed need;
  for (const double price : prices) {
    if (!(price > 0)) continue;
    need.Largest = std::max(need.Largest, price);
    need.Decimals = std::max(need.Decimals, DecimalsOf(price));
  }
  return need;
}

}  // namespace

int32_t UsualPriceExponent(double price) {
  // The decimal digits are counted through natural logarithms, as the
  // scales of names already in files were.
  const int32_t exponent =
      price > 0 ? 3 - static_cast<int32_t>(std::trunc(std::log(price) / std::log(10.0))) : 1;
  return std::clamp(exponent, kLowestExponent, kHighestExponent);
}

bool FitsExponent(double price, int32_t exponent) {
  return price * ScaleOfExponent(exponent) < kLargestValueCode + 0.0001;
}

int32_t FinestExponentFor(double price) {
  int32_t exponent = kHighestExponent;
  while (exponent > kLowestExponent && !FitsExponent(price, exponent)) --exponent;
  return exponent;
}

bool KeepsEveryDecimal(double price, int32_t exponent) {
  const double scaled = std::fabs(price) * ScaleOfExponent(exponent);
  return std::fabs(scaled - std::round(scaled)) <= kWholeTolerance * scaled;
}

int32_t DecimalsOf(double price) {
  for (int32_t decimals = 0; decimals < kMostDecimals; ++decimals)
    if (KeepsEveryDecimal(price, decimals)) return decimals;
  return kMostDecimals;
}

int32_t ExponentKeeping(double price) { return ExponentKeepingAll(std::span(&price, 1)); }

int32_t ExponentKeepingAll(std::span<const double> prices) {
  const TPricesNeed need = NeedOf(prices);
  return std::min(need.Decimals, FinestExponentFor(need.Largest));
}

int32_t ExponentOfMost(std::span<const double> prices) {
  std::vector<double> sorted;
  for (const double price : prices)
    if (price > 0) sorted.push_back(price);
  if (sorted.empty()) return kHighestExponent;
  // The lower middle one: it and every smaller price, half at least.
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() - 1) / 2);
  std::nth_element(sorted.begin(), middle, sorted.end());
  return FinestExponentFor(*middle);
}

int32_t FirstPriceExponent(double price) { return FirstPricesExponent(std::span(&price, 1)); }

int32_t FirstPricesExponent(std::span<const double> prices) {
  const TPricesNeed need = NeedOf(prices);
  if (!(need.Largest > 0)) return UsualPriceExponent(need.Largest);
  const int32_t wanted = std::min(std::max(need.Decimals, kPence), FinestExponentFor(need.Largest));
  return std::max(UsualPriceExponent(need.Largest), wanted);
}

}  // namespace tw
