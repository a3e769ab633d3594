#pragma once
// Names with hand-picked prices for the chart tests.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/PackedValue.h"
#include "charting/NameData.h"

namespace tw::test {

// A name whose slots hold the (day serial, price) points in order; prices
// are packed with 10 to the power exponent, so they must fit 0..64008 then.
inline TNameData PriceName(const std::vector<std::pair<double, double>>& points, int exponent = 1,
                           std::string name = "Acme", std::string code = "ACM") {
  TNameRecord record;
  record.Name = std::move(name);
  record.Code = std::move(code);
  record.DateCount = static_cast<int32_t>(points.size());
  record.SetExponents(exponent, -2);
  int slot = 0;
  for (const auto& [date, price] : points) {
    ++slot;
    record.DateRow.PutCode(slot, EncodeTwoCharValue(date));
    record.PriceRow.PutCode(slot, EncodeTwoCharValue(std::nearbyint(price * record.PriceScale)));
  }
  TNameData data;
  data.SetRecord(record);
  return data;
}

// Daily points from first, one price each.
inline std::vector<std::pair<double, double>> Daily(double first,
                                                    const std::vector<double>& prices) {
  std::vector<std::pair<double, double>> points;
  for (double price : prices) points.push_back({first + double(points.size()), price});
  return points;
}

}  // namespace tw::test
