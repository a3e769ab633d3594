#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/DatePrices.h"

namespace tw {
namespace {

using TStore = TDatePrices::TPriceStore;

// One name over two dates, at the exponent given, holding the price held
// (0: none) on the first date.
std::unique_ptr<TDatePrices> OneName(int32_t exponent, double held) {
  auto table = std::make_unique<TDatePrices>();
  table->InsertNameRecord(1);
  table->Names[1].Name = "Acme";
  table->Names[1].PriceExponent = exponent;
  table->Names[1].PriceScale = ScaleOfExponent(exponent);
  for (const char* date : {"14Mar13", "15Mar13"}) {
    int slot = 0;
    table->DateFindOrAdd(date, slot);
  }
  if (held > 0) table->SetValue(kSeriesClose, 1, held, 1);
  return table;
}

TEST(PriceDecimals, AFirstPriceKeepsEveryDecimalItCarriesAndPenceAtLeast) {
  struct Case {
    double price;
    TStore outcome;
    int32_t exponent;
    double stored;
  };
  const Case cases[] = {
      {55, TStore::Stored, 2, 55},
      {55.1, TStore::Stored, 2, 55.1},
      {55.13, TStore::Stored, 2, 55.13},
      {118.68, TStore::Stored, 2, 118.68},
      {55.125, TStore::Stored, 3, 55.125},
      // No name holds a fourth decimal.
      {5.1234, TStore::Rounded, 3, 5.123},
      // Pence do not fit beside four figures; one decimal does.
      {1234.5, TStore::Stored, 1, 1234.5},
      {1234.56, TStore::Rounded, 1, 1234.6},
      {5000, TStore::Stored, 1, 5000},
      // Five figures are kept whole, not rounded to tens.
      {12345, TStore::Stored, 0, 12345},
      {12345.6, TStore::Rounded, 0, 12346},
      {123456, TStore::Rounded, -1, 123460},
      {1e8, TStore::Stored, -4, 1e8},
      // Below the finest step: no price, and the name is left as it was.
      {0.0001, TStore::NoPrice, 1, 0},
      {7e8, TStore::TooLarge, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    // A name made before any price was known has the exponent 1.
    auto table = OneName(1, 0);
    EXPECT_EQ(table->StoreKeepingDecimals(1, c.price, 2).Outcome, c.outcome);
    EXPECT_EQ(table->Names[1].PriceExponent, c.exponent);
    EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 2), c.stored);
  }
}

TEST(PriceDecimals, ALaterPriceNeedingMoreDecimalsRescalesTheNameAsFarAsItsPricesAllow) {
  struct Case {
    const char* what;
    int32_t exponent;  // the name's, holding the first price
    double first;
    double later;
    TStore outcome;
    int32_t exponentAfter;
    double firstAfter;
    double laterStored;
  };
  const Case cases[] = {
      {"pence after tenths", 1, 55.1, 55.13, TStore::Stored, 2, 55.1, 55.13},
      {"pence beside six hundred", 1, 600.5, 600.25, TStore::Stored, 2, 600.5, 600.25},
      {"four decimals", 1, 5.5, 5.1234, TStore::Rounded, 3, 5.5, 5.123},
      {"already fine enough", 2, 55.13, 60.5, TStore::Stored, 2, 55.13, 60.5},
      // 650.5 in pence is more than a name holds: the name keeps tenths.
      {"a held price too large for pence", 1, 650.5, 630.25, TStore::Rounded, 1, 650.5, 630.3},
      // A rise that makes the name coarser rounds what it holds.
      {"a rise past the range", 2, 55.13, 700, TStore::Rounded, 1, 55.1, 700},
      {"a rise past the range, nothing lost", 2, 55.1, 700, TStore::Stored, 1, 55.1, 700},
      {"a rise far past the range", 2, 55.13, 1000, TStore::TooLarge, 2, 55.13, 0},
      {"below every step", 2, 55.13, 1e-6, TStore::NoPrice, 2, 55.13, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto table = OneName(c.exponent, c.first);
    EXPECT_EQ(table->StoreKeepingDecimals(1, c.later, 2).Outcome, c.outcome);
    EXPECT_EQ(table->Names[1].PriceExponent, c.exponentAfter);
    EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 1), c.firstAfter);
    EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 2), c.laterStored);
  }
}

TEST(PriceDecimals, APriceReplacingTheNamesOnlyPriceChoosesTheExponentAgain) {
  auto table = OneName(1, 0);
  ASSERT_EQ(table->StoreKeepingDecimals(1, 1234.5, 2).Outcome, TStore::Stored);
  ASSERT_EQ(table->StoreKeepingDecimals(1, 55.125, 2).Outcome, TStore::Stored);
  EXPECT_EQ(table->Names[1].PriceExponent, 3);
  EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 2), 55.125);
}

// A correction at its own date replaces the old price, so only the name's
// other prices limit how finely the new one is kept.
TEST(PriceDecimals, APriceCorrectedAtItsDateIsNotLimitedByThePriceItReplaces) {
  struct Case {
    const char* what;
    int32_t exponent;  // the name's, holding both prices
    double other;      // on the first date
    double old;        // on the second date, corrected
    double corrected;
    TStore outcome;
    int32_t exponentAfter;
    double otherAfter;
    double stored;
  };
  const Case cases[] = {
      {"large to a tenth", 1, 55.1, 2805.5, 245.81, TStore::Stored, 2, 55.1, 245.81},
      {"large to a hundredth", 1, 55.1, 2805.5, 24.583, TStore::Stored, 3, 55.1, 24.583},
      {"large to small, held whole", 0, 10, 12000, 5.25, TStore::Stored, 2, 10, 5.25},
      {"small to large", 2, 55.13, 24.58, 280.55, TStore::Stored, 2, 55.13, 280.55},
      {"small to past the range", 2, 55.13, 24.58, 700, TStore::Rounded, 1, 55.1, 700},
      {"to the same decimals", 2, 55.13, 24.58, 24.61, TStore::Stored, 2, 55.13, 24.61},
      // Refused, the old price stays.
      {"to far past the range", 2, 55.13, 24.58, 1000, TStore::TooLarge, 2, 55.13, 24.58},
      {"to below every step", 2, 55.13, 24.58, 1e-6, TStore::NoPrice, 2, 55.13, 24.58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto table = OneName(c.exponent, c.other);
    double old = c.old;
    table->SetValue(kSeriesClose, 1, old, 2);
    ASSERT_DOUBLE_EQ(old, c.old);
    EXPECT_EQ(table->StoreKeepingDecimals(1, c.corrected, 2).Outcome, c.outcome);
    EXPECT_EQ(table->Names[1].PriceExponent, c.exponentAfter);
    EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 1), c.otherAfter);
    EXPECT_DOUBLE_EQ(table->ValueAt(kSeriesClose, 1, 2), c.stored);
  }
}

// A name taking its first prices has no range of its own yet: the range
// most of them need stands for it, and the few far larger prices that
// would round the others are the ones to ask about.
TEST(PriceDecimals, TheFewFarPricesAmongANamesFirstPricesAreThoseThatWouldRoundTheRest) {
  struct Case {
    const char* what;
    std::vector<double> prices;
    std::vector<std::size_t> coarsening;  // none: nothing to ask
    std::size_t largest;
    int32_t from;
    int32_t to;
    double rounded;
  };
  const Case cases[] = {
      {"a slip above a thousand", {1372.93, 1075.2, 1201.55, 12886.9}, {3}, 3, 1, 0, 1372.9},
      {"a slip among pence", {142.28, 120.5, 159.99, 1334.6}, {3}, 3, 2, 1, 142.28},
      {"two slips, one question", {150, 1334.6, 120.5, 1599.9, 142.28}, {1, 3}, 3, 2, 1, 142.28},
      {"a rise the pence still hold", {10.25, 12.5, 60.75, 300.5}, {}, 0, 0, 0, 0},
      {"whole prices lose nothing", {142, 120, 159, 1334}, {}, 0, 0, 0, 0},
      {"most of them above the rest", {142.28, 1334.6, 1400.25}, {}, 0, 0, 0, 0},
      {"one price", {12886.9}, {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto table = OneName(1, 0);
    std::vector<TDatePrices::TSlotPrice> run;
    for (const double price : c.prices) run.push_back({0, price});
    const TDatePrices::TRunRounding plan = table->PlanRunRounding(1, run);
    EXPECT_EQ(plan.Coarsening, c.coarsening);
    if (c.coarsening.empty()) continue;
    EXPECT_EQ(plan.Largest, c.largest);
    EXPECT_EQ(plan.From, c.from);
    EXPECT_EQ(plan.To, c.to);
    EXPECT_DOUBLE_EQ(plan.Rounded, c.rounded);
  }
}

}  // namespace
}  // namespace tw
