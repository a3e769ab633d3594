#include "companies/PricesNotKept.h"

#include <algorithm>

#include "base/TextCompare.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

// Enough names to find one's own among them, few enough for one line.
constexpr std::size_t kNamesShown = 5;

void AddName(std::vector<std::string>& names, const std::string& name) {
  const auto same = [&name](const std::string& held) { return SameText(held, name); };
  if (std::none_of(names.begin(), names.end(), same)) names.push_back(name);
}

std::string NamesInBrackets(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() <= kNamesShown) return " (" + JoinNames(names) + ")";
  const std::vector<std::string> shown(names.begin(), names.begin() + kNamesShown);
  return " (" + JoinNames(shown) + " and " + std::to_string(names.size() - kNamesShown) + " more)";
}

}  // namespace

void TPricesNotKept::AddRounded(const std::string& name) {
  ++Rounded;
  AddName(RoundedNames, name);
}

void TPricesNotKept::Add(const TPricesNotKept& other) {
  TooLarge += other.TooLarge;
  Rounded += other.Rounded;
  for (const std::string& name : other.RoundedNames) AddName(RoundedNames, name);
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
