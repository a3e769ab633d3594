#pragma once
// The prices an update, an import or a copy could not keep as the source
// gave them, and how a summary tells them.
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// A price not kept as it came: whose, in which Companies file, and for one
// rounded, the exponent its name keeps it at.
struct TPriceNotKept {
  std::string Name;
  std::string File;  // with its extension; empty when none is known
  int32_t Exponent = 0;
};

struct TPricesNotKept {
  int TooLarge = 0;  // not stored
  int Rounded = 0;   // stored with fewer decimals than they came with
  // Whose they are, in the order met: a user needs to know which history
  // to put right, or whose pence were lost, not only how many.
  std::vector<TPriceNotKept> TooLargeNames;
  std::vector<TPriceNotKept> RoundedNames;

  // Prices of name in file not stored, or stored rounded to the exponent.
  void AddTooLarge(const std::string& name, const std::string& file, int count = 1);
  void AddRounded(const std::string& name, const std::string& file, int32_t exponent,
                  int count = 1);
  // Adds the counts and the names of another run; a run handed over gives
  // up its names.
  void Add(TPricesNotKept other);
};

// How finely a name at the exponent keeps its prices, as a user says it:
// "2 decimals", "1 decimal", "whole numbers", "tens"...
std::string PrecisionText(int32_t exponent);

// "Prices too large to store: N (Acme in Smith.pr7)", empty when N is 0.
std::string TooLargeLine(const TPricesNotKept& prices);
// "Prices rounded to fit the file: N (Acme in Smith.pr7 to 1 decimal)",
// empty when N is 0.
std::string RoundedLine(const TPricesNotKept& prices);
// Both lines that are not empty. Each names the first few names, each
// once in its file whatever its case (a rounded one to the decimals it was
// rounded to last), and counts the rest ("and K more").
std::vector<std::string> PricesNotKeptLines(const TPricesNotKept& prices);

}  // namespace tw
