#pragma once
// Reading typed numbers and rounding money. Everything here is independent
// of the user's locale: the decimal point is always ".", and "," is only
// ever a thousands separator that the readers drop.
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

// 10 to the powers 0 to 22, the powers of ten that are exact doubles.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// base to the power of exponent, taken as e to the power exponent * ln(base).
// 0 when base <= 0 or the result is not a number; capped at e^41
// (6.398434935300549e17) once exponent * ln(base) passes 41.
double PowerOf(double base, double exponent);

// The powers of one base with its logarithm taken once, for the many
// powers of one trial rate: TPowers(base).Of(exponent) is
// PowerOf(base, exponent) to the last bit.
class TPowers {
 public:
  explicit TPowers(double base) : positive_(base > 0), log_(positive_ ? std::log(base) : 0) {}
  double Of(double exponent) const {
    constexpr double kCap = 6.398434935300549e17;  // e^41
    if (!positive_) return 0;
    const double power = exponent * log_;
    if (power > 41) return kCap;
    const double result = std::exp(power);
    return std::isnan(result) ? 0 : result;
  }

 private:
  bool positive_;
  double log_;
};

// x rounded to `decimals` places, with a remainder of 0.495 of the last kept
// unit or more going away from zero (so 1.00496 -> 1.01, -2.675 -> -2.68).
// The scale is an exact power of ten.
double RoundTo(int decimals, double x);

// The rounding of every money amount: RoundTo(2, x).
double RoundMoney(double x);

// A whole number written as an optional sign and digits, nothing else.
// False (value 0) for anything else, including an empty text or overflow.
bool ParseInteger(std::string_view text, int& value);
bool ParseInteger(std::string_view text, long long& value);

// A complete decimal literal: optional sign, digits with an optional point
// (at least one digit), optional exponent; nothing else, no spaces. False
// (value 0) otherwise, including out-of-range values.
bool ParseReal(std::string_view text, double& value);

// A typed number: spaces trimmed, every "," dropped, a trailing "-" taken
// as the sign ("1,234.5-" is -1234.5). An empty text is 0 and valid; any
// text that is not then a complete decimal literal (sign, digits, point,
// exponent) gives 0 and valid = false.
double ParseNumber(std::string_view text, bool& valid);

// A price typed as whole.numerator/denominator ("12.3/4" is 12.75); a text
// without "/" is read by ParseNumber. The fraction counts only when the
// numerator is below a positive denominator, else the whole stands alone
// ("12.5/4" is 12). A negative whole takes the fraction with its sign
// ("-5.3/8" is -5.375). Empty or unreadable text gives 0 and valid = false.
double ParseFraction(std::string_view text, bool& valid);

// ParseNumber rounded to the nearest integer (halves to even). Not valid
// (0) when the text does not read, when the value is above `maximum`
// (itself capped at 32,000) or when it does not fit an int.
int ParseBoundedInt(std::string_view text, int maximum, bool& valid);

// The largest magnitude of a number in a data file. Readers refuse a file
// holding a larger one and writers never write one, so whatever is saved
// loads again; typed numbers are held to it too. It lies so far below the
// largest double that sums and products of such numbers stay finite.
inline constexpr double kLargestFileNumber = 1e15;

// True for a finite x no larger than kLargestFileNumber either way.
inline bool IsFileNumber(double x) { return std::fabs(x) <= kLargestFileNumber; }

// Why a typed number cannot be kept, for the message of an entry's check;
// empty when it can.
std::string TypedNumberProblem(double x);

// The number a file line holding x to `decimals` places gives back for a
// value below that precision: 0 for anything that rounds to zero there
// (1e-320 shares in a 3-decimal field), x itself otherwise.
double AsWrittenNearZero(double x, int decimals);

// One of the digits "0" to "9", whatever the locale.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The position of the first byte of text from `from` on that is no digit;
// text's size when there is none.
inline std::size_t SkipDigits(std::string_view text, std::size_t from) {
  while (from < text.size() && IsDigit(text[from])) ++from;
  return from;
}

inline bool IsBetween(double value, double low, double high) {
  return low <= value && value <= high;
}

// True when the divisor is below 1 or divides the value exactly.
inline bool IsDivisible(int value, int divisor) { return divisor < 1 || value % divisor == 0; }

}  // namespace tw
