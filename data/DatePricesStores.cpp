// Storing prices into a name of the price table by the one rule that every
// path storing them follows (DatePrices.h).
#include <algorithm>
#include <array>
#include <cmath>

#include "base/PackedValue.h"
#include "data/DatePrices.h"
#include "data/PriceDecimals.h"

namespace tw {

namespace {

// How far CheckRange lets a price lower its name's range by one step.
constexpr double kOneStepAbove = 1.5;

bool IsPrice(double x) { return x > 0 && FitsExponent(x, kLowestExponent); }

// Whether a name coarser by from - to steps rounds the code it holds.
bool CoarserRounds(double code, int32_t from, int32_t to) {
  return to < from && std::fmod(code, std::pow(10.0, from - to)) != 0;
}

std::size_t LargestOf(std::span<const TDatePrices::TSlotPrice> prices,
                      const std::vector<std::size_t>& positions) {
  return *std::max_element(positions.begin(), positions.end(),
                           [&prices](auto a, auto b) { return prices[a].Price < prices[b].Price; });
}

// A name's first prices: those above the range most of them need are the
// ones asked about, when they would round one of the others.
TDatePrices::TRunRounding FirstRunRounding(std::span<const TDatePrices::TSlotPrice> prices) {
  std::vector<double> all;
  for (const TDatePrices::TSlotPrice& price : prices)
    if (IsPrice(price.Price)) all.push_back(price.Price);
  const int32_t most = ExponentOfMost(all);
  std::vector<double> rest;
  for (const double price : all)
    if (FitsExponent(price, most)) rest.push_back(price);
  TDatePrices::TRunRounding plan;
  plan.From = FirstPricesExponent(rest);
  plan.To = FirstPricesExponent(all);
  for (std::size_t i = 0; i < prices.size(); ++i) {
    const double price = prices[i].Price;
    if (!IsPrice(price)) continue;
    if (!FitsExponent(price, plan.From)) {
      plan.Coarsening.push_back(i);
      continue;
    }
    const double code = std::trunc(price * ScaleOfExponent(plan.From) + 0.5);
    if (plan.Rounded == 0 && CoarserRounds(code, plan.From, plan.To))
      plan.Rounded = code / ScaleOfExponent(plan.From);
  }
  if (plan.Coarsening.empty() || plan.Rounded == 0) return {};
  plan.Largest = LargestOf(prices, plan.Coarsening);
  return plan;
}

}  // namespace

TDatePrices::TStorePlan TDatePrices::PlanStoreKeepingDecimals(int n, double x, int s) const {
  TStorePlan plan;
  if (!IsRecord(n) || !IsUsedSlot(s) || !(x > 0)) return plan;
  // The price at s is the one x replaces: it does not count.
  const bool first = !HoldsPriceBesides(n, s);
  int32_t exponent = first ? FirstPriceExponent(x) : FinestExponentHeld(n, ExponentKeeping(x), s);
  if (std::trunc(x * ScaleOfExponent(exponent) + 0.5) < 1) return plan;
  if (!FitsExponent(x, exponent)) {
    // A name holding prices grows one step, and only for a price less
    // than half again above its range: a larger one is most likely a
    // price in the wrong unit.
    const double maximum = kLargestValueCode / ScaleOfExponent(exponent);
    if (!first && x < maximum * kOneStepAbove && exponent > kLowestExponent) --exponent;
    if (!FitsExponent(x, exponent)) {
      plan.Outcome = TPriceStore::TooLarge;
      return plan;
    }
  }
  plan.Exponent = exponent;
  const THeldRounded held = first ? THeldRounded{} : HeldRoundedAt(n, exponent, s, true);
  plan.HeldRounded = held.First;
  plan.Rounded = held.Count + (KeepsEveryDecimal(x, exponent) ? 0 : 1);
  plan.Outcome = plan.Rounded > 0 ? TPriceStore::Rounded : TPriceStore::Stored;
  return plan;
}

TDatePrices::TStorePlan TDatePrices::StoreKeepingDecimals(int n, double x, int s) {
  const TStorePlan plan = PlanStoreKeepingDecimals(n, x, s);
  if (plan.Outcome == TPriceStore::NoPrice || plan.Outcome == TPriceStore::TooLarge) return plan;
  TDatePricesRows& prices = Names[n].Close;
  prices.PutCode(s, kEmptyCode);
  TakeExponent(n, plan.Exponent);
  prices.PutCode(s, EncodeTwoCharValue(x * Names[n].PriceScale));
  return plan;
}

TDatePrices::TRunRounding TDatePrices::PlanRunRounding(int n,
                                                       std::span<const TSlotPrice> prices) const {
  if (!IsRecord(n)) return {};
  return HoldsPriceBesides(n, 0) ? RoundingHeld(n, prices) : FirstRunRounding(prices);
}

TDatePrices::TRunRounding TDatePrices::RoundingHeld(int n,
                                                    std::span<const TSlotPrice> prices) const {
  TRunRounding plan;
  plan.From = Names[n].PriceExponent;
  for (std::size_t i = 0; i < prices.size(); ++i) {
    const TSlotPrice& price = prices[i];
    if (!IsPrice(price.Price)) continue;
    const int32_t needed = FinestExponentFor(price.Price);
    if (needed < plan.From && HeldPriceRoundedAt(n, needed, price.Slot) > 0)
      plan.Coarsening.push_back(i);
  }
  if (plan.Coarsening.empty()) return plan;
  plan.Largest = LargestOf(prices, plan.Coarsening);
  const TSlotPrice& largest = prices[plan.Largest];
  plan.To = FinestExponentFor(largest.Price);
  plan.Rounded = HeldPriceRoundedAt(n, plan.To, largest.Slot);
  return plan;
}

TDatePrices::TRunStored TDatePrices::StorePrices(int n, std::span<const TSlotPrice> prices) {
  if (!IsRecord(n)) return {};
  TDatePricesRows& row = Names[n].Close;
  std::vector<double> values;
  double largest = 0;
  for (const TSlotPrice& price : prices) {
    if (!IsPrice(price.Price) || !IsUsedSlot(price.Slot)) continue;
    // Replaced, so it limits neither the decimals nor the range.
    row.PutCode(price.Slot, kEmptyCode);
    values.push_back(price.Price);
    largest = std::max(largest, price.Price);
  }
  if (values.empty()) return {};
  if (HoldsPriceBesides(n, 0))
    TakeExponent(n, FinestExponentHeld(n, ExponentKeepingAll(values), 0));
  else
    TakeExponent(n, FirstPricesExponent(values));
  LowerExponentToFit(n, largest);
  const double scale = Names[n].PriceScale;
  const int32_t exponent = Names[n].PriceExponent;
  TRunStored stored;
  for (const TSlotPrice& price : prices) {
    if (!IsPrice(price.Price) || !IsUsedSlot(price.Slot)) continue;
    row.PutCode(price.Slot, EncodeTwoCharValue(price.Price * scale));
    ++stored.Stored;
    if (!KeepsEveryDecimal(price.Price, exponent)) ++stored.Rounded;
  }
  return stored;
}

double TDatePrices::HeldPriceRoundedAt(int n, int32_t exponent, int skipped) const {
  return HeldRoundedAt(n, exponent, skipped, false).First;
}

TDatePrices::THeldRounded TDatePrices::HeldRoundedAt(int n, int32_t exponent, int skipped,
                                                     bool all) const {
  THeldRounded held;
  if (!IsRecord(n)) return held;
  const TDatePricesName& record = Names[n];
  if (exponent >= record.PriceExponent) return held;
  for (int t = 1; t <= DateCount; ++t) {
    if (t == skipped) continue;
    const double code = DecodeTwoCharValue(record.Close.CodeAt(t));
    if (!CoarserRounds(code, record.PriceExponent, exponent)) continue;
    if (held.Count++ == 0) held.First = code / record.PriceScale;
    if (!all) break;
  }
  return held;
}

bool TDatePrices::HoldsPriceBesides(int n, int s) const {
  // Newest first: a name with prices mostly has one among the last dates.
  for (int t = DateCount; t >= 1; --t)
    if (t != s && Names[n].Close.CodeAt(t) != kEmptyCode) return true;
  return false;
}

int32_t TDatePrices::FinestExponentHeld(int n, int32_t wanted, int skipped) const {
  const TDatePricesName& record = Names[n];
  if (wanted <= record.PriceExponent) return record.PriceExponent;
  const int count = std::min(DateCount, kMaxDates);
  std::array<double, kMaxDates> held;
  DecodeTwoCharValues(record.Close.Codes(), count, held.data());
  double largest = 0;
  for (int k = 0; k < count; ++k)
    if (k + 1 != skipped) largest = std::max(largest, held[k]);
  int32_t exponent = wanted;
  while (exponent > record.PriceExponent &&
         std::round(largest * std::pow(10.0, exponent - record.PriceExponent)) > kLargestValueCode)
    --exponent;
  return exponent;
}

void TDatePrices::TakeExponent(int n, int32_t exponent) {
  TDatePricesName& record = Names[n];
  if (!RescalePrices(n, record.PriceExponent, exponent)) return;
  record.PriceExponent = exponent;
  record.PriceScale = ScaleOfExponent(exponent);
}

}  // namespace tw
