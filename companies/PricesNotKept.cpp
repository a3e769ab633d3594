#include "companies/PricesNotKept.h"

namespace tw {

std::vector<std::string> PricesNotKeptLines(const TPricesNotKept& prices) {
  std::vector<std::string> lines;
  if (prices.TooLarge > 0)
    lines.push_back("Prices too large to store: " + std::to_string(prices.TooLarge));
  if (prices.Rounded > 0)
    lines.push_back("Prices rounded to fit the file: " + std::to_string(prices.Rounded));
  return lines;
}

}  // namespace tw
