/*
 * Matches file names against wildcard masks and takes apart or builds the mask and filter texts
 * around them. Mask lists and filter texts are both cut by SplitAt, whose pieces are views into
 * the caller's text and hold only while that text lives. Case is folded before MatchesPart runs,
 * so the matcher itself compares plain characters.
 */
#include "controls/FileMask.h"

#include "base/TextCompare.h"

namespace tw {

namespace {

// Wildcard matching on case-folded text, backtracking to the last "*".
bool MatchesPart(std::string_view name, std::string_view mask) {
  // Taken literally this mask would demand a point, and a name such as "README" would fail.
  if (mask == "*.*") return true;
  std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      // On a mismatch the last "*" takes one more character and matching resumes just behind it.
      // With "*ab" on "aab", the first try fails at the second "a", the star then takes one "a",
      // and "ab" matches the rest.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Running to i == size() pushes the last piece too; an empty text gives one empty part.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  const std::string foldedName = FoldCaseText(name);
  for (std::string_view part : SplitAt(mask, ';'))
    if (!part.empty() && MatchesPart(foldedName, FoldCaseText(part))) return true;
  return false;
}

std::vector<TFileFilter> ParseFilter(std::string_view filter) {
  std::vector<TFileFilter> filters;
  const std::vector<std::string_view> parts = SplitAt(filter, '|');
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    if (!parts[i + 1].empty())
      filters.push_back({std::string(parts[i]), std::string(parts[i + 1])});
  return filters;
}

int FilterIndexOfMask(const std::vector<TFileFilter>& filters, std::string_view mask) {
  for (std::size_t i = 0; i < filters.size(); ++i)
    if (SameText(filters[i].mask, mask)) return static_cast<int>(i);
  return static_cast<int>(filters.size()) - 1;
}

std::string MaskExtension(std::string_view mask) {
  const std::size_t dot = mask.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(mask.substr(dot));
}

std::string TypedNameMask(std::string_view typed, std::string_view listExtension) {
  const std::size_t dot = typed.find('.');
  if (dot == std::string_view::npos) return std::string(typed) + "*" + std::string(listExtension);
  const std::string combined = std::string(typed.substr(0, dot)) + std::string(listExtension);
  // "smith.a" with ".ac7" gives "smith.ac7", which contains the typed text and is used; "smith.pr"
  // is not contained in it and stays as typed.
  if (FoldCaseText(combined).find(FoldCaseText(typed)) == std::string::npos)
    return std::string(typed);
  return combined;
}

std::string WithExtension(std::string_view typed, std::string_view kindExtension) {
  if (typed.find('.') != std::string_view::npos) return std::string(typed);
  return std::string(typed) + "." + std::string(kindExtension);
}

}  // namespace tw
