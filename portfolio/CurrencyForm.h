#pragma once
// The values behind the "Set Currency" dialog: the currency of the
// Portfolio (name, symbol and symbol of hundredths) or of the Bank file
// (name and symbol). A field left empty keeps its value.
#include <string>
#include <string_view>

#include "controls/ItemCheck.h"

namespace tw {

struct TCurrencyValues {
  static constexpr int kNameChars = 16;
  static constexpr int kSymbolChars = 2;

  std::string Name;         // as "Sterling"
  std::string Symbol;       // as "£"
  std::string MinorSymbol;  // as "p"; the Portfolio's only

  bool operator==(const TCurrencyValues&) const = default;
};

class TCurrencyForm {
 public:
  enum TMode : int { cmPortfolio = 0, cmBank = 1 };
  enum TField : int { cfName = 1, cfSymbol = 2, cfMinorSymbol = 3 };

  TCurrencyValues Values;
  int Mode = cmPortfolio;

  // Leaving a field: a text that is not empty (the name cut to 16
  // characters, a symbol to 2) becomes the value. Each returns the text the
  // edit shows afterwards: the value, so an emptied field shows it again.
  std::string NameLeft(std::string_view text);
  std::string SymbolLeft(std::string_view text);
  std::string MinorSymbolLeft(std::string_view text);

  // Whether the symbol of hundredths is asked for (Portfolio mode only).
  bool HasMinorSymbol() const { return Mode == cmPortfolio; }
  // OK: the first empty value of a field the mode asks for.
  TItemCheck Validate() const;
};

}  // namespace tw
