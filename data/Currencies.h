#pragma once
// The portfolio's currency: the base currency is record 0 and the only
// one (the count of further currencies is always 0). It also carries the
// portfolio's copy of the tax rates.
#include <array>
#include <string>

#include "data/PortfolioSortState.h"

namespace tw {

struct TCurrencyRec {
  static constexpr int kNameChars = 16;
  static constexpr int kSymbolChars = 2;
  static constexpr int kTaxRates = 5;

  std::string Name;
  std::string SecondName;
  std::string Symbol;                       // as "£"
  std::string MinorSymbol;                  // as "p"
  int MinorUnits = 1;                       // minor units per major unit (a byte in the file)
  double Rate = 1.0;                        // securities in this currency divide by it
  double PreviousRate = 0;                  // copy of the rate made on reading
  double MarginalTax = 0;                   // percent
  std::array<double, kTaxRates> TaxRate{};  // dividend tax rates 1..5 at [0..4], percent
  double VAT = 0;
  double StampDutyBuy = 0;
  double StampDutySell = 0;
  double StampDutyStep = 0;
};

// Empty names, both symbols one NUL byte, minor units 1, rate 1.0, every
// rate 0.
void ClearCurrencyRecord(TCurrencyRec& currency);

class TCurrencies {
 public:
  TCurrencies() { Clear(); }

  // The base currency of a new portfolio: "Sterling", "£", "p", 100 minor
  // units, rate 1.0, every tax field 0; sort letter 'A'.
  void Clear();

  // Further currencies beyond the base one: always 0.
  int Count() const { return 0; }
  TCurrencyRec& Base() { return Base_; }
  const TCurrencyRec& Base() const { return Base_; }
  // The exchange rate of currency n; 0 for a currency that does not exist.
  double RateOf(int n) const { return n == 0 ? Base_.Rate : 0; }
  // The symbol of currency n; empty for one that does not exist.
  std::string SymbolOfCurrency(int n) const { return n == 0 ? Base_.Symbol : std::string(); }

  // The base currency's symbol.
  const std::string& BaseSymbol() const { return Base_.Symbol; }
  // The label of prices in a price unit: the symbol for 1, the minor-unit
  // symbol otherwise.
  const std::string& SymbolOf(int units) const;

  TPortfolioSortState Sort;

 private:
  TCurrencyRec Base_;
};

}  // namespace tw
