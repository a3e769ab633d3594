#pragma once
// The prices an update could not keep as the source gave them, and how a
// summary tells them.
#include <string>
#include <vector>

namespace tw {

struct TPricesNotKept {
  int TooLarge = 0;  // not stored
  int Rounded = 0;   // stored with fewer decimals than they came with
  // The names whose prices were rounded, in the order met, once for each
  // price: a user needs to know whose pence were lost, not only how many.
  std::vector<std::string> RoundedNames;

  // One price of name stored with fewer decimals.
  void AddRounded(const std::string& name);
  // Adds the counts and the names of another run; a run handed over gives
  // up its names.
  void Add(TPricesNotKept other);
};

// "Prices too large to store: N" and "Prices rounded to fit the file: N"
// with the first few names rounded, each once whatever its case ("and K
// more" for the rest), each line only when N is not 0.
std::vector<std::string> PricesNotKeptLines(const TPricesNotKept& prices);

}  // namespace tw
