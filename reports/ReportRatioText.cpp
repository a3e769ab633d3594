/*
 * Formats ratios as short text and converts amounts to the base currency.
 */
#include "reports/ReportRatioText.h"

#include <charconv>
#include <cmath>

#include "data/Portfolio.h"

namespace tw {

std::string RatioText(double ratio) {
  // The largest double has 309 digits before the point; with sign, point and five decimals that
  // makes 316 characters.
  char buffer[400];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, ratio, std::chars_format::fixed, 5).ptr;
  std::string text(buffer, end);
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The point stops the zero loop, so 10.00000 becomes "10", not "1".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string SharesText(double ratio) {
  return RatioText(ratio) + " share" + (std::fabs(ratio - 1) < kRatioEpsilon ? "  " : "s");
}

double ValueInBase(const TPortfolio& portfolio, const TSecurityRec& security, double amount) {
  if (security.Currency == 0) return amount;
  const double rate = portfolio.Currencies.RateOf(security.Currency);
  return rate > 0 ? amount / rate : 0;
}

}  // namespace tw
