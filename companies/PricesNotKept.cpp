#include "companies/PricesNotKept.h"

#include <iterator>
#include <unordered_map>

#include "base/TextCompare.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

// Enough names to find one's own among them, few enough for one line.
constexpr std::size_t kNamesShown = 5;

struct TNameInFile {
  std::string_view Name;
  std::string_view File;
};

// FNV-1a over the folded bytes of the name, a separator and the file.
struct TFoldedHash {
  std::size_t operator()(const TNameInFile& key) const {
    std::size_t hash = 14695981039346656037u;
    const auto add = [&hash](char c) {
      hash = (hash ^ static_cast<unsigned char>(FoldCase(c))) * 1099511628211u;
    };
    for (const char c : key.Name) add(c);
    add('\t');
    for (const char c : key.File) add(c);
    return hash;
  }
};

struct TSameNameInFile {
  bool operator()(const TNameInFile& a, const TNameInFile& b) const {
    return SameText(a.Name, b.Name) && SameText(a.File, b.File);
  }
};

// A name as first met, with the exponent it was rounded to last.
struct TShownName {
  const TPriceNotKept* First;
  int32_t Exponent;

  std::string Text(bool withPrecision) const {
    std::string text = First->Name;
    if (!First->File.empty()) text += " in " + First->File;
    if (withPrecision) text += " to " + PrecisionText(Exponent);
    return text;
  }
};

// The first names met, each once in its file, and how many more there
// are. A day of a large list can round thousands of prices, so the names
// are not searched for each one, nor copied.
std::string NamesInBrackets(const std::vector<TPriceNotKept>& met, bool withPrecision) {
  std::unordered_map<TNameInFile, std::size_t, TFoldedHash, TSameNameInFile> seen(met.size());
  std::vector<TShownName> shown;
  for (const TPriceNotKept& price : met) {
    const auto [at, added] = seen.try_emplace({price.Name, price.File}, shown.size());
    if (added && shown.size() < kNamesShown)
      shown.push_back({&price, price.Exponent});
    else if (!added && at->second < shown.size())
      shown[at->second].Exponent = price.Exponent;
  }
  if (shown.empty()) return {};
  std::vector<std::string> names;
  for (const TShownName& name : shown) names.push_back(name.Text(withPrecision));
  const std::size_t more = seen.size() - shown.size();
  if (more == 0) return " (" + JoinNames(names) + ")";
  return " (" + JoinNames(names) + " and " + std::to_string(more) + " more)";
}

void Append(std::vector<TPriceNotKept>& to, std::vector<TPriceNotKept>&& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

void TPricesNotKept::AddTooLarge(const std::string& name, const std::string& file, int count) {
  TooLarge += count;
  TooLargeNames.push_back({name, file, 0});
}

void TPricesNotKept::AddRounded(const std::string& name, const std::string& file, int32_t exponent,
                                int count) {
  Rounded += count;
  RoundedNames.push_back({name, file, exponent});
}

void TPricesNotKept::Add(TPricesNotKept other) {
  TooLarge += other.TooLarge;
  Rounded += other.Rounded;
  Append(TooLargeNames, std::move(other.TooLargeNames));
  Append(RoundedNames, std::move(other.RoundedNames));
}

std::string PrecisionText(int32_t exponent) {
  switch (exponent) {
    case 1:
      return "1 decimal";
    case 0:
      return "whole numbers";
    case -1:
      return "tens";
    case -2:
      return "hundreds";
    case -3:
      return "thousands";
    case -4:
      return "tens of thousands";
    default:
      return std::to_string(exponent) + " decimals";
  }
}

std::string TooLargeLine(const TPricesNotKept& prices) {
  if (prices.TooLarge <= 0) return {};
  return "Prices too large to store: " + std::to_string(prices.TooLarge) +
         NamesInBrackets(prices.TooLargeNames, false);
}

std::string RoundedLine(const TPricesNotKept& prices) {
  if (prices.Rounded <= 0) return {};
  return "Prices rounded to fit the file: " + std::to_string(prices.Rounded) +
         NamesInBrackets(prices.RoundedNames, true);
}

std::vector<std::string> PricesNotKeptLines(const TPricesNotKept& prices) {
  std::vector<std::string> lines;
  for (std::string line : {TooLargeLine(prices), RoundedLine(prices)})
    if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace tw
