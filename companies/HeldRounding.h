#pragma once
// Prices too large for the range a name keeps its prices in, which fit only
// when every price the name holds is rounded (TDatePrices'
// PlanRunRounding), or, among a name's first prices, every other one: the
// question asked before they are stored, and what a summary says
// afterwards, that the name's prices were rounded or that those prices
// were left out.
#include <cstdint>
#include <span>
#include <string>

#include "data/DatePrices.h"

namespace tw {

struct TRoundingPrices {
  std::string Name;
  // The largest of them and its date; how many there are, 0 for none.
  double Price = 0;
  std::string Date;
  int Count = 0;
  // The name's exponent now and the one that holds them; a price the
  // name holds that the change rounds, as held.
  int32_t From = 0;
  int32_t To = 0;
  double Held = 0;
};

// The rounding prices of record n: count of them, the largest at its slot
// (one out of use for a date the table lacks) and date, which the name
// holds at exponent to.
TRoundingPrices RoundingPricesOf(const TDatePrices& table, int n,
                                 const TDatePrices::TSlotPrice& largest, const std::string& date,
                                 int count, int32_t to);

// The rounding prices of a run that record n is about to take, as
// planned; date is that of the largest.
TRoundingPrices RoundingPricesOf(const TDatePrices& table, int n,
                                 std::span<const TDatePrices::TSlotPrice> prices,
                                 const TDatePrices::TRunRounding& plan, const std::string& date);

// Asks whether to store them all the same (Yes) or not; onNo says what No
// does.
bool AskStoreRounding(const TRoundingPrices& prices, const std::string& onNo);
// For a summary once they were stored: whose prices were rounded, and how.
std::string RoundedText(const TRoundingPrices& prices);
// For a summary once they were left out: how many, whose, how finely the
// name keeps its prices for it, and the largest.
std::string RoundingLeftOutText(const TRoundingPrices& prices);

}  // namespace tw
