/*
 * Answers what a transaction's type letter implies by looking it up in short letter lists; nothing
 * is stored, and a letter outside a list gets a default answer.
 */
#include "portfolio/TransactionTypes.h"

#include "data/Transactions.h"

namespace tw {

namespace {

bool IsOneOf(char letter, std::string_view letters) {
  return letter != 0 && letters.find(letter) != std::string_view::npos;
}

}  // namespace

char TypeLetterOfName(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i)
    if (kTypeNames[i] == name) return kTypeCodes[i];
  return 'B';
}

int TransactionSign(char letter) { return IsOneOf(letter, "SLAQT") ? -1 : 1; }

int BankCategoryOf(char letter) {
  switch (letter) {
    case 'B':
      return 1;
    case 'S':
      return 2;
    case 'R':
    case 'L':
      return 3;
    case 'P':
      return 4;
    default:
      return 0;
  }
}

TTransactionFields TransactionFieldsOf(char letter, bool includeCosts) {
  TTransactionFields shown;
  // Tested by exclusion: a letter in no list still shows price and number.
  shown.Price = !IsOneOf(letter, "CF");
  shown.Number = true;
  shown.Net = IsOneOf(letter, "BS");
  shown.Total = IsOneOf(letter, "BSRLPD");
  // The same letters to which BankCategoryOf gives a category, so change both together.
  shown.Bank = IsOneOf(letter, "BSRLP");
  shown.DealingCosts = includeCosts && IsOneOf(letter, "BS");
  return shown;
}

}  // namespace tw
