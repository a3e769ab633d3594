/*
 * Gathers the figures about prices that fit only if a name's other prices are rounded, and words
 * them for the user. One of the two RoundingPricesOf overloads fills the figures, from single
 * values or from a planned run; the same record then serves the question and either summary.
 * Nothing here changes the table: the caller stores or leaves out the prices according to the
 * answer.
 */
#include "companies/HeldRounding.h"

#include <cmath>

#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "companies/PricesNotKept.h"

namespace tw {

namespace {

// The price as a name at the exponent keeps it.
double KeptAt(double price, int32_t exponent) {
  // The scale is a whole power of ten for either sign of the exponent. At exponent 2, 12.346
  // becomes 12.35; at -2, 12346 is divided by 100, rounded to 123 and becomes 12300.
  const double scale = std::pow(10.0, std::abs(exponent));
  return exponent >= 0 ? std::round(price * scale) / scale : std::round(price / scale) * scale;
}

std::string PriceOnDate(const TRoundingPrices& prices) {
  return ShortestText(prices.Price) + " on " + prices.Date;
}

std::string Plural(int count, const std::string& one, const std::string& many) {
  return count == 1 ? one : many;
}

}  // namespace

TRoundingPrices RoundingPricesOf(const TDatePrices& table, int n,
                                 const TDatePrices::TSlotPrice& largest, const std::string& date,
                                 int count, int32_t to) {
  TRoundingPrices prices;
  prices.Name = table.Names[n].Name;
  prices.Price = largest.Price;
  prices.Date = date;
  prices.Count = count;
  // Read from the table as it stands, so the figures must be gathered before the name takes its
  // new exponent.
  prices.From = table.Names[n].PriceExponent;
  prices.To = to;
  prices.Held = table.HeldPriceRoundedAt(n, to, largest.Slot);
  return prices;
}

TRoundingPrices RoundingPricesOf(const TDatePrices& table, int n,
                                 std::span<const TDatePrices::TSlotPrice> prices,
                                 const TDatePrices::TRunRounding& plan, const std::string& date) {
  TRoundingPrices rounding;
  rounding.Name = table.Names[n].Name;
  // Largest is a position in prices, so the span must be the one the plan was made for.
  rounding.Price = prices[plan.Largest].Price;
  rounding.Date = date;
  rounding.Count = static_cast<int>(plan.Coarsening.size());
  rounding.From = plan.From;
  rounding.To = plan.To;
  rounding.Held = plan.Rounded;
  return rounding;
}

// Expects at least one price, since the first is named and the others are counted as Count less
// one.
bool AskStoreRounding(const TRoundingPrices& prices, const std::string& onNo) {
  const bool one = prices.Count == 1;
  const std::string them = Plural(prices.Count, "it", "them");
  // One price gives "is" and "it"; three give "and 2 more prices are" and "them".
  const std::string more =
      one ? " is"
          : " and " + std::to_string(prices.Count - 1) +
                Plural(prices.Count - 1, " more price are", " more prices are");
  // The held price is shown before and after rounding, so that the user sees on a real figure what
  // Yes costs.
  const std::string text =
      "The price " + PriceOnDate(prices) + more + " too large for the range the prices of [" +
      prices.Name + "] are kept in. To store " + them + ", every price stored for [" + prices.Name +
      "] would be rounded to " + PrecisionText(prices.To) + " instead of " +
      PrecisionText(prices.From) + ": " + ShortestText(prices.Held) + " would become " +
      ShortestText(KeptAt(prices.Held, prices.To)) + ".\r\rStore " + them + " all the same? " +
      onNo;
  // Any result other than Yes counts as a refusal.
  return TaskMsgDlg("Round Stored Prices", text, false, MsgKind::Confirmation, mbYesNo) == mrYes;
}

std::string RoundedText(const TRoundingPrices& prices) {
  const int more = prices.Count - 1;
  return "The prices stored for [" + prices.Name + "] have been rounded to " +
         PrecisionText(prices.To) + ", from " + PrecisionText(prices.From) + ", to hold " +
         PriceOnDate(prices) +
         (more > 0 ? " and " + std::to_string(more) + Plural(more, " more price", " more prices")
                   : std::string()) +
         ".";
}

std::string RoundingLeftOutText(const TRoundingPrices& prices) {
  const bool one = prices.Count == 1;
  // For a single price the words "the largest is" are dropped, as there is nothing to compare it
  // with.
  return std::to_string(prices.Count) + Plural(prices.Count, " price of [", " prices of [") +
         prices.Name + "]" + (one ? " has" : " have") +
         " been left out, as you answered, so that its prices are kept to " +
         PrecisionText(prices.From) + ", not rounded to " + PrecisionText(prices.To) + ": " +
         (one ? "" : "the largest is ") + PriceOnDate(prices) + ".";
}

}  // namespace tw
