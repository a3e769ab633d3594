#pragma once
// Small texts and values the Portfolio reports share.
#include <string>

namespace tw {

class TPortfolio;
struct TSecurityRec;

// Ratios nearer 0 than this count as none; within it of 1 as one.
inline constexpr double kRatioEpsilon = 0.000001;

// A ratio or proportion with five decimals, trailing zeros (and a bare
// point) removed: "0.5", "1", "0.33333".
std::string RatioText(double ratio);
// The ratio and " share", with "s" after it, or two blanks when it is 1.
std::string SharesText(double ratio);

// An amount in the security's currency in the base currency: divided by
// the currency's exchange rate, or 0 when that rate is not above 0.
double ValueInBase(const TPortfolio& portfolio, const TSecurityRec& security, double amount);

}  // namespace tw
