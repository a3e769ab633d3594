#include "data/Currencies.h"

namespace tw {

void ClearCurrencyRecord(TCurrencyRec& currency) {
  currency = TCurrencyRec{};
  currency.Symbol = std::string(1, '\0');
  currency.MinorSymbol = std::string(1, '\0');
}

void TCurrencies::Clear() {
  ClearCurrencyRecord(Base_);
  Base_.Name = "Sterling";
  Base_.Symbol = "\xA3";  // the pound sign in cp1252
  Base_.MinorSymbol = "p";
  Base_.MinorUnits = 100;
  Sort = TPortfolioSortState{};
  Sort.Letter = 'A';
}

const std::string& TCurrencies::SymbolOf(int units) const {
  return units == 1 ? Base_.Symbol : Base_.MinorSymbol;
}

}  // namespace tw
