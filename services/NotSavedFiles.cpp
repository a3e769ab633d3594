/*
 * Gathers failed saves one by one and joins them into a single summary line.
 */
#include "services/NotSavedFiles.h"

#include <algorithm>

#include "base/TextHelpers.h"

namespace tw {

void TNotSavedFiles::Add(const std::string& name, const TStatus& why) {
  names_.push_back(name);
  const std::string reason = why.Sentence();
  // Ten files failing for one reason give ten names but one reason, since equal sentences are kept
  // once.
  if (!reason.empty() && std::find(reasons_.begin(), reasons_.end(), reason) == reasons_.end())
    reasons_.push_back(reason);
}

std::string TNotSavedFiles::Line() const {
  if (names_.empty()) return {};
  std::string line =
      "Could not be saved: " + std::to_string(Count()) + " (" + JoinNames(names_) + ")";
  if (!reasons_.empty()) line += ".";
  for (const std::string& reason : reasons_) line += " " + reason;
  return line;
}

}  // namespace tw
