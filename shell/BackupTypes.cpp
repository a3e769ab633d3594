/*
 * Answers, for a backup type, where its files live, which names belong to it and what a restore
 * may open. Portfolio, Bank and Companies are translated by FileKindOf and then use the program's
 * shared folders, extensions and filters, while Download and Options are handled separately. A
 * number outside the enum gives an empty string from each of the lookups.
 */
#include "shell/BackupTypes.h"

#include <array>
#include <string_view>

#include "base/FileFilters.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/TextCompare.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

// Indexed by TBackupType, so the order must follow the enum.
constexpr std::array<std::string_view, kBackupTypeCount> kNames = {"Portfolio", "Bank", "Companies",
                                                                   "Download", "Options"};

// The file kind whose files and filters a type shares; 0 for the others.
int FileKindOf(int type) {
  switch (type) {
    case btPortfolio:
      return fkPortfolio;
    case btBank:
      return fkBank;
    case btCompanies:
      return fkCompanies;
    default:
      return 0;
  }
}

std::string DownloadFolder() {
  const int source = MasterFiles.CurrentSource;
  // Sources are numbered from 1, so with a Count of 0 no number passes and the folder is empty.
  if (source < 1 || source > MasterFiles.Count) return {};
  return MasterFiles.Sources[source].Path;
}

// Whether a filter entry's text names backup copies or any file, which a
// restore does not offer.
bool IsRestoredEntry(std::string_view text) {
  return text.find("Backup") == std::string_view::npos &&
         text.find("(*.*)") == std::string_view::npos;
}

}  // namespace

std::string BackupTypeName(int type) {
  return type >= 0 && type < kBackupTypeCount ? std::string(kNames[type]) : std::string();
}

std::string BackupTypeFolder(int type) {
  if (const int kind = FileKindOf(type)) return DataPaths[kind];
  if (type == btDownload) return DownloadFolder();
  if (type == btOptions) return IniFilePath();
  return {};
}

std::string BackupTypeMask(int type) {
  if (const int kind = FileKindOf(type)) return "*." + std::string(FileExtension(kind));
  if (type == btDownload) return "*.ms3";
  if (type == btOptions) return "*.ini";
  return {};
}

std::string RestoreFilter(int type) {
  const int kind = FileKindOf(type);
  if (kind == 0) return {};
  // The filter is a chain of label|pattern pairs. In "A (*.a)|*.a|Any (*.*)|*.*" the first pair
  // has its bar at 7 and its end at 11, and is kept; the next starts at 12 and is dropped for its
  // label. The result, "A (*.a)|*.a|", ends in a bar.
  const std::string open = OpenFileFilter(kind);
  std::string filter;
  std::size_t at = 0;
  while (at < open.size()) {
    const std::size_t bar = open.find('|', at);
    if (bar == std::string::npos) break;
    std::size_t end = open.find('|', bar + 1);
    // The last pair may have no closing bar and then runs to the end of the text.
    if (end == std::string::npos) end = open.size();
    const std::string_view text(open.data() + at, bar - at);
    if (IsRestoredEntry(text)) filter += open.substr(at, end - at) + "|";
    at = end + 1;
  }
  return filter;
}

bool MatchesMask(const std::string& name, const std::string& mask) {
  // A mask that does not start with a star, or is a lone "*", is compared with the whole name.
  if (mask.size() < 2 || mask[0] != '*') return SameText(name, mask);
  const std::string_view tail = std::string_view(mask).substr(1);
  // The name must be longer than the tail, so ".ac7" does not match "*.ac7"; this also keeps the
  // subtraction from wrapping below zero.
  return name.size() > tail.size() &&
         SameText(std::string_view(name).substr(name.size() - tail.size()), tail);
}

}  // namespace tw
