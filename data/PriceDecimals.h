#pragma once
// How finely a name stores its prices. A price is kept as a whole number
// of steps of 10 to the power -exponent, at most 64,000 steps, so a name
// holds about five figures; its exponent (-4 to 3) says where they stand:
// 3 keeps three decimals up to 64, 2 pence up to 640, -4 tens of
// thousands up to 640,000,000.
#include <cstdint>
#include <span>

namespace tw {

// The exponent that leaves a price room to grow: 3 - the integer part of
// log10(price), within -4..3; 1 for no price.
int32_t UsualPriceExponent(double price);
// Whether a name at the exponent has room for the price.
bool FitsExponent(double price, int32_t exponent);
// The finest exponent (at most 3) at which the price still fits; -4 when
// it fits none.
int32_t FinestExponentFor(double price);
// How many decimals the price carries, 0 to 4 (4 meaning four or more).
int32_t DecimalsOf(double price);
// Whether a name at the exponent stores the price as it is, not rounded.
bool KeepsEveryDecimal(double price, int32_t exponent);
// The exponent that keeps every decimal the price carries, as far as a
// name can hold them at the price's size.
int32_t ExponentKeeping(double price);
// The same for a run of prices: every decimal any of them carries, as far
// as the largest of them lets a name hold them.
int32_t ExponentKeepingAll(std::span<const double> prices);
// The finest exponent that holds at least half of the prices (those of 0
// or less aside): the range most of a run of prices needs, whatever a few
// far larger ones need.
int32_t ExponentOfMost(std::span<const double> prices);
// The exponent of a name whose first price this is: the usual one, finer
// where the price's decimals, and pence at least, need it and the price
// still fits.
int32_t FirstPriceExponent(double price);
// The same for a name made for a run of prices (a price history): as for
// a first price as large as the largest of them that carries as many
// decimals as the most any of them carries. Prices of 0 or less are no
// prices.
int32_t FirstPricesExponent(std::span<const double> prices);

}  // namespace tw
