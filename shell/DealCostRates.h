#pragma once
// The rules of the "Dealing Cost Rates" dialog: one broker's scale as a
// working record, how the basis shapes the rate fields, where Enter moves
// the focus and what OK refuses. Changeovers must rise band by band, and a
// changeover of 0 ends the scale, so no later one may be set: a scale that
// passes never charges the same part of a deal in two bands.
#include <array>
#include <string>

#include "controls/ItemCheck.h"
#include "settings/DealCosts.h"

namespace tw {

// The dialog's fields, in their tab order.
enum TDealCostField : int {
  dfNone = 0,
  dfName,
  dfBasis,
  dfFlatFee,
  dfMinComm,
  dfRate1,
  dfRate5 = dfRate1 + 4,
  dfChange1,
  dfChange4 = dfChange1 + 3,
  dfOk,
};

class TDealCostRates {
 public:
  static constexpr int kNameTyped = 13;
  static constexpr int kChangeovers = 4;

  // The working record; mode imAdd, imEdit or imDelete.
  TDealCostRec Broker;
  int Mode = imAdd;

  bool Percentages() const { return Broker.Basis == 'P'; }
  // The basis list's items; the stored letter is the first character.
  static const std::array<std::string, 2>& BasisItems();
  int BasisIndex() const { return Percentages() ? 0 : 1; }
  void SetBasis(int index);

  // The basis refresh: the rate unit "[%]" or "[" + symbol + "]" (cut to 4
  // characters; "£" without a loaded Portfolio), the decimals of the
  // rates, and whether the minimum commission is offered.
  std::string RateUnit(const std::string& symbol) const;
  int RateDecimals() const { return Percentages() ? 3 : 2; }
  bool MinCommOffered() const { return Percentages(); }

  // A typed name is kept; an empty one leaves the stored name. True when
  // the text was kept.
  bool SetName(const std::string& text);

  // Where Enter in a field moves the focus.
  int NextOnEnter(int field) const;

  // "Changeover [1-2]" .. "Changeover [4-5]" (n = 1..4).
  static std::string ChangeoverCaption(int n);
  // OK's tests: the name, then the changeovers in turn.
  TItemCheck Check() const;
  // OK passed: a fixed scale charges no minimum commission.
  void Accept();
};

}  // namespace tw
