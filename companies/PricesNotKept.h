#pragma once
// The prices an update could not keep as the source gave them, and how a
// summary tells them.
#include <string>
#include <vector>

namespace tw {

struct TPricesNotKept {
  int TooLarge = 0;  // not stored
  int Rounded = 0;   // stored with fewer decimals than they came with
};

// "Prices too large to store: N" and "Prices rounded to fit the file: N",
// each only when N is not 0.
std::vector<std::string> PricesNotKeptLines(const TPricesNotKept& prices);

}  // namespace tw
