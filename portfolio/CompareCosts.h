#pragma once
// The comparison of brokers: what each broker's scale would charge on one
// net amount. Every row is worked out from the comparison's own copy of
// the inputs, so comparing never touches the transaction it was opened
// from.
#include <optional>
#include <string>

#include "data/Currencies.h"
#include "settings/DealCosts.h"

namespace tw {

struct TCompareRow {
  std::string Name;
  double Total = 0;
};

class TCompareCosts {
 public:
  // The brokers to compare; the program-wide list unless told otherwise.
  // Not owned.
  const TDealCosts* Brokers = &DealCosts;
  TCurrencyRec Rates;  // the Portfolio's VAT and stamp duty
  // +1 prices purchases, -1 sales (the sales rate of stamp duty).
  int Sign = 1;
  double NetValue = 5000.0;
  // The broker the comparison starts on and, after OK, the one chosen:
  // 0 none, else a broker's number; a number past the last broker means
  // none as well.
  int ChosenBroker = 0;

  int BrokerCount() const { return Brokers->Count(); }
  // Broker n's name and its total for the net value; nothing for a number
  // outside 1..count (a blank row).
  std::optional<TCompareRow> Row(int broker) const;
};

}  // namespace tw
