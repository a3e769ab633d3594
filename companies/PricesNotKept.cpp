#include "companies/PricesNotKept.h"

#include <unordered_set>

#include "base/TextCompare.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

// Enough names to find one's own among them, few enough for one line.
constexpr std::size_t kNamesShown = 5;

// Each name once, in the order first met. A day of a large list can round
// thousands of prices, so the names are not searched for each one.
std::vector<std::string> EachNameOnce(const std::vector<std::string>& met) {
  std::unordered_set<std::string> seen;
  std::vector<std::string> names;
  for (const std::string& name : met)
    if (seen.insert(FoldCaseText(name)).second) names.push_back(name);
  return names;
}

std::string NamesInBrackets(const std::vector<std::string>& met) {
  const std::vector<std::string> names = EachNameOnce(met);
  if (names.empty()) return {};
  if (names.size() <= kNamesShown) return " (" + JoinNames(names) + ")";
  const std::vector<std::string> shown(names.begin(), names.begin() + kNamesShown);
  return " (" + JoinNames(shown) + " and " + std::to_string(names.size() - kNamesShown) + " more)";
}

}  // namespace

void TPricesNotKept::AddRounded(const std::string& name) {
  ++Rounded;
  RoundedNames.push_back(name);
}

void TPricesNotKept::Add(const TPricesNotKept& other) {
  TooLarge += other.TooLarge;
  Rounded += other.Rounded;
  RoundedNames.insert(RoundedNames.end(), other.RoundedNames.begin(), other.RoundedNames.end());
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
