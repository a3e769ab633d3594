/*
 * Lists one folder's matching files and then fills in their descriptions in steps that can stop
 * and resume. Fill rebuilds the rows and clears done_; the caller then repeats FillDescriptions
 * until it returns true. No position is kept between steps: a Description of "-" is itself the
 * mark of a row still to be read.
 */
#include "controls/OpenFileList.h"

#include <algorithm>
#include <system_error>

#include "base/TextCompare.h"
#include "controls/FileMask.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// Calls visit with the name of each file of the folder; errors end the walk.
template <typename Visit>
void ForEachFileName(const fs::path& folder, Visit visit) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  // increment reports through the same error, so a failure part way ends the loop with the names
  // visited so far.
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    // A separate code, so a file whose type cannot be told is skipped without ending the walk.
    std::error_code statusError;
    if (it->is_regular_file(statusError)) visit(it->path().filename().string());
  }
}

}  // namespace

std::vector<std::string> FolderFiles(const fs::path& folder, std::string_view mask) {
  std::vector<std::string> names;
  ForEachFileName(folder, [&](std::string name) {
    if (MatchesMask(name, mask)) names.push_back(std::move(name));
  });
  std::sort(names.begin(), names.end(), TextLess());
  return names;
}

std::string FilesFoundText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " file" : " files");
}

void TOpenFileList::Fill(const fs::path& folder, std::string_view mask) {
  folder_ = folder;
  rows_.clear();
  for (std::string& name : FolderFiles(folder, mask)) rows_.push_back({std::move(name)});
  done_ = false;
}

std::optional<std::size_t> TOpenFileList::RowOfName(std::string_view name) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Name == name) return i;
  return std::nullopt;
}

bool TOpenFileList::FillDescriptions(const TDescriptionReader& read,
                                     const TEventWaiting& eventWaiting,
                                     const TRowDescribed& described) {
  for (std::size_t row = 0; !done_; ++row) {
    // No event check follows the last row's read, so it reaches here in the same call; an empty
    // list is done at once.
    if (row == rows_.size()) {
      done_ = true;
      break;
    }
    TOpenFileRow& entry = rows_[row];
    if (entry.Description != "-") continue;
    std::string description = read(folder_ / entry.Name);
    if (!description.empty() && description != "-") {
      entry.Description = std::move(description);
      if (described) described(row);
    }
    // Rows already described cost nothing, so only a read gives way.
    if (row + 1 < rows_.size() && eventWaiting && eventWaiting()) break;
  }
  return done_;
}

}  // namespace tw
