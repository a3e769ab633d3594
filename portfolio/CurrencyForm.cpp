#include "portfolio/CurrencyForm.h"

namespace tw {

namespace {

const std::string& Take(std::string& value, std::string_view text, int chars) {
  if (!text.empty()) value = std::string(text.substr(0, chars));
  return value;
}

}  // namespace

std::string TCurrencyForm::NameLeft(std::string_view text) {
  return Take(Values.Name, text, TCurrencyValues::kNameChars);
}

std::string TCurrencyForm::SymbolLeft(std::string_view text) {
  return Take(Values.Symbol, text, TCurrencyValues::kSymbolChars);
}

std::string TCurrencyForm::MinorSymbolLeft(std::string_view text) {
  return Take(Values.MinorSymbol, text, TCurrencyValues::kSymbolChars);
}

TItemCheck TCurrencyForm::Validate() const {
  if (Values.Name.empty()) return TItemCheck::Standard(cfName, kIncompleteInformation);
  if (Values.Symbol.empty()) return TItemCheck::Standard(cfSymbol, kIncompleteInformation);
  if (HasMinorSymbol() && Values.MinorSymbol.empty())
    return TItemCheck::Standard(cfMinorSymbol, kIncompleteInformation);
  return {};
}

}  // namespace tw
