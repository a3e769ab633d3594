#include "companies/PricesNotKept.h"

#include <iterator>
#include <unordered_set>

#include "base/TextCompare.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

// Enough names to find one's own among them, few enough for one line.
constexpr std::size_t kNamesShown = 5;

// A name's hash without regard to case (FNV-1a over its folded bytes).
struct TFoldedHash {
  std::size_t operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037u;
    for (const char c : name)
      hash = (hash ^ static_cast<unsigned char>(FoldCase(c))) * 1099511628211u;
    return hash;
  }
};

struct TSameName {
  bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};

// The first names met, each once, and how many more there are. A day of a
// large list can round thousands of prices, so the names are not searched
// for each one, nor copied.
std::string NamesInBrackets(const std::vector<std::string>& met) {
  std::unordered_set<std::string_view, TFoldedHash, TSameName> seen(met.size());
  std::vector<std::string> shown;
  for (const std::string& name : met)
    if (seen.insert(name).second && shown.size() < kNamesShown) shown.push_back(name);
  if (shown.empty()) return {};
  const std::size_t more = seen.size() - shown.size();
  if (more == 0) return " (" + JoinNames(shown) + ")";
  return " (" + JoinNames(shown) + " and " + std::to_string(more) + " more)";
}

}  // namespace

void TPricesNotKept::AddRounded(const std::string& name) {
  ++Rounded;
  RoundedNames.push_back(name);
}

void TPricesNotKept::Add(TPricesNotKept other) {
  TooLarge += other.TooLarge;
  Rounded += other.Rounded;
  RoundedNames.insert(RoundedNames.end(), std::make_move_iterator(other.RoundedNames.begin()),
                      std::make_move_iterator(other.RoundedNames.end()));
}

std::vector<std::string> PricesNotKeptLines(const TPricesNotKept& prices) {
  std::vector<std::string> lines;
  if (prices.TooLarge > 0)
    lines.push_back("Prices too large to store: " + std::to_string(prices.TooLarge));
  if (prices.Rounded > 0)
    lines.push_back("Prices rounded to fit the file: " + std::to_string(prices.Rounded) +
                    NamesInBrackets(prices.RoundedNames));
  return lines;
}

}  // namespace tw
