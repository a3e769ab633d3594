#include "data/ForeignSourceFile.h"

#include <algorithm>

#include "base/TextCompare.h"

namespace tw {

namespace {

// The prefix of the Companies files that no particular source made.
constexpr std::string_view kCommonPrefix = "cmp";

const TMasterFile* CurrentSourceOf(const TMasterFiles& sources) {
  const int n = sources.CurrentSource;
  return n >= 1 && n <= sources.Count ? &sources.Sources[n] : nullptr;
}

}  // namespace

std::vector<std::string> ForeignPrefixList(const TMasterFiles& sources) {
  std::vector<std::string> list;
  const TMasterFile* current = CurrentSourceOf(sources);
  if (current == nullptr) return list;
  for (int n = 1; n <= sources.Count; ++n) {
    const std::string& prefix = sources.Sources[n].Prefix;
    if (!SameText(prefix, current->Prefix)) list.push_back(prefix + "_");
  }
  const std::string common = std::string(kCommonPrefix) + "_";
  const bool listed = std::any_of(
      list.begin(), list.end(), [&](const std::string& entry) { return SameText(entry, common); });
  if (!listed && !SameText(current->Prefix, kCommonPrefix)) list.push_back(common);
  return list;
}

bool IsForeignSourceFile(const TMasterFiles& sources, std::string_view fileName) {
  const std::vector<std::string> list = ForeignPrefixList(sources);
  return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
    return SameText(fileName.substr(0, entry.size()), entry);
  });
}

}  // namespace tw
