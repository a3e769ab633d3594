#pragma once
// One row of a price-history import: a date and its five values, which the
// copy-dates-and-values dialog writes into a name of the Companies file.
#include <array>
#include <cstdint>
#include <string>

namespace tw {

struct TCopyDatePrice {
  std::string Text;
  int32_t Number = 0;
  double DaySerial = 0;
  // Indexed by series number: 1 open, 2 close, 3 high, 4 low, 5 volume.
  std::array<double, 6> Values{};
};

}  // namespace tw
