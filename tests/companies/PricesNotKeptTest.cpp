#include <gtest/gtest.h>

#include "companies/PricesNotKept.h"

namespace tw {
namespace {

using Lines = std::vector<std::string>;

// Prices of these names in Smith.pr7 rounded to 1 decimal, in this order.
TPricesNotKept RoundedOf(const Lines& names) {
  TPricesNotKept prices;
  for (const std::string& name : names) prices.AddRounded(name, "Smith.pr7", 1);
  return prices;
}

TEST(PricesNotKept, TheRoundedLineNamesTheFirstFewAndCountsTheRest) {
  const struct {
    Lines names;
    Lines lines;
  } cases[] = {
      {{}, {}},
      {{"Acme"}, {"Prices rounded to fit the file: 1 (Acme in Smith.pr7 to 1 decimal)"}},
      // A name rounded on several dates is named once, whatever its case.
      {{"Acme", "Bolt", "ACME", "Acme"},
       {"Prices rounded to fit the file: 4 (Acme in Smith.pr7 to 1 decimal, Bolt in Smith.pr7 to "
        "1 decimal)"}},
      {{"\xC9"
        "cole",
        "\xE9"
        "COLE"},
       {"Prices rounded to fit the file: 2 (\xC9"
        "cole in Smith.pr7 to 1 decimal)"}},
      {{"A", "B", "C", "D", "E", "F", "G", "A"},
       {"Prices rounded to fit the file: 8 (A in Smith.pr7 to 1 decimal, B in Smith.pr7 to 1 "
        "decimal, C in Smith.pr7 to 1 decimal, D in Smith.pr7 to 1 decimal, E in Smith.pr7 to 1 "
        "decimal and 2 more)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.names));
    EXPECT_EQ(PricesNotKeptLines(RoundedOf(c.names)), c.lines);
  }
}

// Prices too large are named as rounded ones are, so that the user can
// tell which history to put right; the same name in two files is two.
TEST(PricesNotKept, RunsAddUpTheirCountsAndNameEachNameInItsFileOnce) {
  TPricesNotKept total;
  TPricesNotKept first = RoundedOf({"Bolt", "Acme"});
  first.AddTooLarge("Cray plc", "Smith.pr7");
  total.Add(first);
  TPricesNotKept second;
  second.AddTooLarge("CRAY PLC", "smith.pr7");
  second.AddTooLarge("Cray plc", "Jones.pr7");
  second.AddRounded("acme", "Smith.pr7", 0, 3);
  total.Add(second);
  EXPECT_EQ(PricesNotKeptLines(total),
            (Lines{"Prices too large to store: 3 (Cray plc in Smith.pr7, Cray plc in Jones.pr7)",
                   "Prices rounded to fit the file: 5 (Bolt in Smith.pr7 to 1 decimal, Acme in "
                   "Smith.pr7 to whole numbers)"}));
}

TEST(PricesNotKept, ThePrecisionIsSaidAsAUserSaysIt) {
  const struct {
    int32_t exponent;
    const char* text;
  } cases[] = {{3, "3 decimals"},    {2, "2 decimals"}, {1, "1 decimal"},
               {0, "whole numbers"}, {-1, "tens"},      {-4, "tens of thousands"}};
  for (const auto& c : cases) EXPECT_EQ(PrecisionText(c.exponent), c.text);
}

}  // namespace
}  // namespace tw
