/*
 * Lists a folder's regular files that have one kind's extension, in a repeatable order.
 */
#include "companies/KindFiles.h"

#include <algorithm>

#include "base/FileKinds.h"
#include "base/TextCompare.h"

namespace tw {

std::vector<std::filesystem::path> FilesOfKindIn(const std::string& folder, int kind) {
  const std::string extension = "." + std::string(FileExtension(kind));
  std::vector<std::filesystem::path> files;
  if (folder.empty()) return files;
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    if (SameText(entry.path().extension().string(), extension)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
    const int order = CompareText(a.filename().string(), b.filename().string());
    // Names that differ only in letter case are ordered by their exact spelling.
    return order != 0 ? order < 0 : a.filename() < b.filename();
  });
  return files;
}

}  // namespace tw
