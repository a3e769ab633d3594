#pragma once
// The nine transaction types a user enters ("Buy" ... "Free issue", the
// letters "BSCRLPDNF"): their signs, the Bank categories they post under
// and which amount fields each one has.
#include <string_view>

namespace tw {

// The letter of a type name of the list; 'B' for a name not in it.
char TypeLetterOfName(std::string_view name);

// -1 for the types whose total is proceeds (S, L and the program's own
// A, Q, T), +1 for every other letter.
int TransactionSign(char letter);

// The Bank category a type posts under: B 1 "Buy", S 2 "Sell", R and L 3
// "Rgts", P 4 "PPay"; 0 for the types that post nothing.
int BankCategoryOf(char letter);

// Which fields of the transaction a type shows. A hidden amount is stored
// as 0, and a type without a Bank account posts to no Bank file.
struct TTransactionFields {
  bool Price = false;
  bool Number = false;
  bool Net = false;
  bool Total = false;
  bool Bank = false;
  bool DealingCosts = false;
};

// The fields of a type; dealing costs only for purchases and sales of a
// type of security that includes them.
TTransactionFields TransactionFieldsOf(char letter, bool includeCosts);

}  // namespace tw
