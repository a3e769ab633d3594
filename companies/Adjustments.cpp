/*
 * Works out one name's closing prices after a capital change and stores them in the table. The
 * user's choice, NameItem, is a position in the table's first name order, which Record turns into
 * a record number, 0 meaning none. Adjust gathers the new prices before it writes any, then has
 * the name's range widened to fit the largest. It does not repeat the checks of Validate, so
 * Validate must have passed first: the share formulas divide by the counts entered.
 */
#include "companies/Adjustments.h"

#include <algorithm>

#include "base/DateSerial.h"
#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "base/TextCompare.h"
#include "controls/ReportNumberText.h"

namespace tw {

namespace {

// Indexed by the value of TAdjustKind, so the rows must keep the order of the enum. The four flags
// are, in turn, rights price, shares, payment and multiplier; Validate reads the shares flag too.
const TAdjustLayout kLayouts[] = {
    {" Scrip issue ", false, true, false, false, "&Date of scrip issue",
     "If scrip issue is, say, 2 new for each 5 shares held, enter 2 here",
     "If scrip issue is, say, 2 new for each 5 shares held, enter 5 here", 3221},
    {" Rights issue ", true, true, false, false, "&Date of rights issue",
     "Enter number of new shares bought", "Enter number of existing shares held", 3222},
    {" Part payment ", false, false, true, false, "&Date of payment", "", "", 3223},
    {" Consolidation ", false, true, false, false, "&Date of consolidation",
     "Enter number of new shares given", "Enter number of existing shares held", 3224},
    {" Multiplier ", false, false, false, true, "Multiply prices &before", "", "", 3225},
};

void WarnTooLarge(double largest) {
  std::string widest;
  TDatePrices::MaximumText(kLowestExponent, widest);
  std::string price = TrimTrailingZeros(FormatReal(0, 4, largest));
  InsertThousandsCommas(price);
  TaskMsgDlg("Number Too Large",
             "The largest adjusted price would be " + price +
                 ", which is more than the largest price that can be stored (" + widest + ")." +
                 "\r\r" + "No prices have been changed.",
             true, MsgKind::Warning, mbOK);
}

}  // namespace

const TAdjustLayout& TAdjustments::LayoutOf(TAdjustKind kind) {
  return kLayouts[static_cast<int>(kind)];
}

// Items count from 0 but Order from 1, hence item + 1. An empty or unknown name leaves NameItem at
// -1.
TAdjustments::TAdjustments(TDatePrices& table, const std::string& currentName) : table_(table) {
  if (currentName.empty()) return;
  for (int item = 0; item < table.NameCount; ++item)
    if (SameText(table.Names[table.Order[1][item + 1]].Name, currentName)) NameItem = item;
}

std::vector<std::string> TAdjustments::Names() const {
  std::vector<std::string> names;
  for (int item = 1; item <= table_.NameCount; ++item)
    names.push_back(table_.Names[table_.Order[1][item]].Name);
  return names;
}

int TAdjustments::Record() const {
  return NameItem >= 0 && NameItem < table_.NameCount ? table_.Order[1][NameItem + 1] : 0;
}

// Stops at the first box without a value, in the order of TField; a zero counts as not filled in.
TItemCheck TAdjustments::Validate() const {
  const auto missing = [](int field) {
    return TItemCheck::Standard(field, kIncompleteInformation);
  };
  const bool shares = LayoutOf(Kind).Shares;
  if (Record() == 0) return missing(afName);
  if (Kind == TAdjustKind::Rights && RightsPrice == 0) return missing(afRightsPrice);
  if (Kind == TAdjustKind::PartPayment && Payment == 0) return missing(afPayment);
  if (Kind == TAdjustKind::Multiplier && Multiplier == 0) return missing(afMultiplier);
  if (shares && NewShares == 0) return missing(afNewShares);
  if (shares && OldShares == 0) return missing(afOldShares);
  if (Date.empty()) return missing(afDate);
  return {};
}

double TAdjustments::NewPrice(double p) const {
  switch (Kind) {
    case TAdjustKind::Scrip:
      // With 2 new for each 5 held, a price of 70 becomes 70 * 5 / 7 = 50.
      return p * OldShares / (OldShares + NewShares);
    case TAdjustKind::Rights:
      // The average over old and new shares: at 100, with 1 new at 60 for each 4 held, (400 + 60)
      // / 5 = 92.
      return (p * OldShares + RightsPrice * NewShares) / (OldShares + NewShares);
    case TAdjustKind::PartPayment:
      return p + Payment;
    case TAdjustKind::Consolidation:
      // The new shares replace the old instead of joining them: 1 new for 5 held turns 20 into
      // 100.
      return p * OldShares / NewShares;
    case TAdjustKind::Multiplier:
      return p * Multiplier;
  }
  return p;
}

TAdjustments::TResult TAdjustments::Adjust() {
  TResult result;
  const int n = Record();
  if (n == 0) return result;
  const double limit = DateTextToSerial(Date);
  // Element 0 is a filler: it lets prices[s] belong to slot s and gives max_element something to
  // find when no slot lies before the date.
  std::vector<double> prices(1, 0);
  int last = 0;
  // Relies on the slots being in date order, and stops at the first one on or after the chosen
  // date, so that day's own price is not adjusted.
  while (last < table_.DateCount &&
         TDatePrices::DateOfSlotInRow(table_.DateRow, last + 1) < limit) {
    ++last;
    const double p = table_.ValueAt(kSeriesClose, n, last);
    prices.push_back(p > 0 ? NewPrice(p) : 0);
  }
  const double largest = *std::max_element(prices.begin(), prices.end());
  // Lowering the exponent rescales the name's prices, so a range that
  // still cannot hold the largest must leave the record as it was.
  const TDatePricesName before = table_.Names[n];
  if (!table_.LowerExponentToFit(n, largest)) {
    table_.Names[n] = before;
    WarnTooLarge(largest);
    return result;
  }
  // Read only now, because fitting the largest price may have changed the scale. A scale of 100
  // gives a step of 0.01.
  const double step = 1 / table_.Names[n].PriceScale;
  for (int s = 1; s <= last; ++s) {
    if (prices[s] <= 0) continue;
    // A price that would round to no price keeps the smallest step.
    double x = std::max(prices[s], step);
    table_.SetValue(kSeriesClose, n, x, s);
    ++result.Adjusted;
  }
  if (last > 0)
    result.LastDate = SerialToDateText(TDatePrices::DateOfSlotInRow(table_.DateRow, last));
  result.Stored = true;
  return result;
}

}  // namespace tw
