#pragma once
// Portfolios that look like a user's, for the tests and the benchmarks:
// purchases, sales (some of the whole holding), rights and scrip issues,
// the odd consolidation, and dividends on securities held when they are
// paid, spread over eight years. No security's holding ever falls below
// nothing. The same shape and seed always give the same portfolio.
#include <cstdint>

namespace tw {
class TPortfolio;
}

namespace tw::test {

struct TPortfolioShape {
  int Transactions = 2500;
  int Dividends = 2500;
  int Securities = 500;  // securities in the portfolio
  // The transactions go to the first Traded securities only: 500 spreads
  // them over the whole portfolio, 1, 10 or 50 concentrates them.
  int Traded = 500;
  std::uint64_t Seed = 1;
};

// The first date of the generated history and the portfolio's price date.
inline constexpr const char* kGeneratedFrom = "01Jan05";
inline constexpr const char* kGeneratedPriceDate = "01Jan13";

// Clears p and fills it; the date order is rebuilt, the holding totals are
// left to the caller. A shape that a Portfolio cannot hold (more records
// than a collection's capacity, or a negative count) throws
// std::invalid_argument before p is touched: a smaller portfolio than was
// asked for would make every figure measured on it a lie.
void GeneratePortfolio(TPortfolio& p, const TPortfolioShape& shape);

}  // namespace tw::test
