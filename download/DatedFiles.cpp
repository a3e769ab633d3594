/*
 * Lists a folder's date-named files newest first and picks from such a list by position. The two
 * pickers rely on that order and do not check it.
 */
#include "download/DatedFiles.h"

#include <algorithm>

#include "base/DateParse.h"
#include "base/TextCompare.h"

namespace tw {

namespace {

struct TDatedName {
  double serial;
  std::string name;
};

bool HasExtension(const std::filesystem::path& file, std::string_view extension) {
  const std::string own = file.extension().string();
  // The extension is compared without its dot; the test for empty comes first because substr(1) of
  // an empty view throws.
  return !own.empty() && SameText(std::string_view(own).substr(1), extension);
}

}  // namespace

std::vector<std::string> ListDatedFiles(const std::filesystem::path& folder,
                                        std::string_view extension, int dateStyle, bool datedOnly) {
  std::vector<TDatedName> dated;
  std::error_code error;
  // With the error code a missing folder gives an empty list instead of an exception.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error) || !HasExtension(it->path(), extension)) continue;
    const double serial = ParseNumericDate(dateStyle, it->path().stem().string());
    if (dateStyle == 0 || serial > 0 || !datedOnly)
      dated.push_back({serial, it->path().filename().string()});
  }
  std::sort(dated.begin(), dated.end(), [](const TDatedName& a, const TDatedName& b) {
    return a.serial != b.serial ? a.serial > b.serial : a.name < b.name;
  });
  std::vector<std::string> names;
  for (TDatedName& d : dated) names.push_back(std::move(d.name));
  return names;
}

std::size_t NextDateIndex(const std::vector<std::string>& newestFirst,
                          std::string_view referenceName) {
  if (newestFirst.empty()) return 0;
  const auto above = [&](const std::string& name) {
    return std::string_view(name).substr(0, referenceName.size()) > referenceName;
  };
  // For "240105", "240104", "240102" and reference "240103" the walk stops at index 2 and steps
  // back to 1, "240104". If every name sorts above, it stays on the last one.
  std::size_t at = 0;
  while (above(newestFirst[at]) && at + 1 < newestFirst.size()) ++at;
  if (!above(newestFirst[at]) && at > 0) --at;
  return at;
}

std::vector<std::string> ListFiles(const std::vector<std::string>& newestFirst, int last, int n) {
  const int count = static_cast<int>(newestFirst.size());
  if (n < 1 || count == 0) return {};
  last = std::clamp(last, 1, count);
  // Of 5 files, last 2 and n 3 give first 4, so positions 4, 3 and 2 are returned in that order.
  const int first = std::min(n + last - 1, count);
  std::vector<std::string> files;
  for (int p = first; p >= last; --p) files.push_back(newestFirst[p - 1]);
  return files;
}

}  // namespace tw
