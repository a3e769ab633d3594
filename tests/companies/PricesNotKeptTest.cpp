#include <gtest/gtest.h>

#include "companies/PricesNotKept.h"

namespace tw {
namespace {

using Lines = std::vector<std::string>;

// Prices of these names rounded, in this order.
TPricesNotKept RoundedOf(const Lines& names) {
  TPricesNotKept prices;
  for (const std::string& name : names) prices.AddRounded(name);
  return prices;
}

TEST(PricesNotKept, TheRoundedLineNamesTheFirstFewAndCountsTheRest) {
  const struct {
    Lines names;
    Lines lines;
  } cases[] = {
      {{}, {}},
      {{"Acme"}, {"Prices rounded to fit the file: 1 (Acme)"}},
      // A name rounded on several dates is named once, whatever its case.
      {{"Acme", "Bolt", "ACME", "Acme"}, {"Prices rounded to fit the file: 4 (Acme, Bolt)"}},
      {{"\xC9cole", "\xE9COLE"}, {"Prices rounded to fit the file: 2 (\xC9cole)"}},
      {{"A", "B", "C", "D", "E"}, {"Prices rounded to fit the file: 5 (A, B, C, D, E)"}},
      {{"A", "B", "C", "D", "E", "F", "G", "A"},
       {"Prices rounded to fit the file: 8 (A, B, C, D, E and 2 more)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.names));
    EXPECT_EQ(PricesNotKeptLines(RoundedOf(c.names)), c.lines);
  }
}

TEST(PricesNotKept, RunsAddUpTheirCountsAndTheirNamesOnce) {
  TPricesNotKept total;
  TPricesNotKept first = RoundedOf({"Bolt", "Acme"});
  first.TooLarge = 1;
  total.Add(first);
  total.Add(RoundedOf({"acme", "Cray"}));
  EXPECT_EQ(PricesNotKeptLines(total),
            (Lines{"Prices too large to store: 1",
                   "Prices rounded to fit the file: 4 (Bolt, Acme, Cray)"}));
}

}  // namespace
}  // namespace tw
