#pragma once
// One name of a price table: a company, index or portfolio total with its
// closing prices. A price is stored as the whole number round(value *
// PriceScale) in a packed code; only the closing series is kept, because
// the Companies file stores nothing else.
#include <cmath>
#include <cstdint>
#include <string>

#include "data/DatePricesRows.h"

namespace tw {

constexpr std::size_t kNameCodeChars = 16;
constexpr std::size_t kNameChars = 24;
constexpr int32_t kDefaultPriceExponent = 1;
constexpr int32_t kDefaultVolumeExponent = -2;
// The exponents that prices and volumes may have.
constexpr int32_t kLowestExponent = -4;
constexpr int32_t kHighestExponent = 3;

struct TDatePricesName {
  std::string Code;  // the data sources' code (ticker), empty when unknown
  std::string Name;  // unique in a file without regard to case
  int32_t PriceExponent = kDefaultPriceExponent;
  int32_t VolumeExponent = kDefaultVolumeExponent;
  double PriceScale = 10;     // 10 to the power PriceExponent
  double VolumeScale = 0.01;  // 10 to the power VolumeExponent
  TDatePricesRows Close;

  bool operator==(const TDatePricesName&) const = default;
};

// 10 to the power of an exponent; the exponents in use come from a table,
// as loading a file asks for them several times a name.
inline double ScaleOfExponent(int32_t exponent) {
  constexpr double kScales[] = {1e-4, 1e-3, 1e-2, 1e-1, 1, 10, 100, 1000};
  if (exponent < kLowestExponent || exponent > kHighestExponent) return std::pow(10.0, exponent);
  return kScales[exponent - kLowestExponent];
}

}  // namespace tw
