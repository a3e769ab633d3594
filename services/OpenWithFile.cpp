/*
 * Classifies a file by its extension first, and by its contents only when the extension belongs to
 * no data-file kind. The full path is worked out and written back before the probe is asked, so
 * probe and caller mean the same file. Import layouts are tried before the current source's price
 * file.
 */
#include "services/OpenWithFile.h"

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/TextCompare.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// The extension of the file name itself, without its dot; a dot in a
// folder's name does not count.
std::string OwnExtension(const fs::path& path) {
  const std::string name = path.filename().string();
  const std::size_t dot = name.rfind('.');
  // "a.b.csv" gives "csv"; "name" and "name." both give an empty text, which KindOfExtension takes
  // as no kind.
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

bool IsKindExtension(int kind, const std::string& extension) {
  if (SameText(extension, FileExtension(kind)) || SameText(extension, BackupExtension(kind)))
    return true;
  for (std::string_view older : OlderExtensions(kind))
    if (SameText(extension, older)) return true;
  return false;
}

int KindOfExtension(const std::string& extension) {
  if (extension.empty()) return kClassUnknown;
  for (int kind = kFirstFileKind; kind <= kLastFileKind; ++kind)
    if (IsKindExtension(kind, extension)) return kind;
  return kClassUnknown;
}

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

fs::path Resolved(const fs::path& path, int kind, const fs::path& callerDirectory) {
  if (path.is_absolute()) return path;
  const bool bareName = !path.has_parent_path();
  // The kind is tested before it is used as an index. A name with a folder part, such as "sub/x",
  // skips the data folder.
  if (bareName && kind != kClassUnknown && !DataPaths[kind].empty())
    return fs::path(DataPaths[kind]) / path;
  return callerDirectory / path;
}

}  // namespace

int FileKindOfName(std::string_view name) { return KindOfExtension(OwnExtension(fs::path(name))); }

int TOpenWithFile::Classify(std::string& path, const fs::path& callerDirectory) const {
  const std::string extension = OwnExtension(path);
  if (path.empty() || SameText(extension, "ocv")) return kClassRefused;

  const int kind = FileKindOfName(path);
  const fs::path full = Resolved(path, kind, callerDirectory);
  path = full.string();
  if (kind != kClassUnknown) {
    if (IsFile(full)) return kind;
    // The emptied path tells the caller that a data file was named but is missing; an unrecognised
    // file keeps its full path.
    path.clear();
    return kClassUnknown;
  }
  if (SameText(extension, "qif")) return fkPortfolio;
  if (!probe_) return kClassUnknown;

  int rows = 0;
  const int layout = probe_->DetectImportLayout(full, rows);
  // Layout 3 with rows read gives 13. The range test keeps these codes within 11 to 19, below the
  // price codes.
  if (layout >= 1 && layout <= 9 && rows > 0) return kClassImportBase + layout;

  const int source = MasterFiles.CurrentSource;
  // The source number is checked before it indexes Sources, and the probe reads the file only
  // after the extension matches.
  if (source >= 1 && source <= MasterFiles.Count && !extension.empty() &&
      extension == MasterFiles.Sources[source].PriceFile.Extension &&
      probe_->ReadsAsPriceFile(full, source))
    return kClassPriceBase + source;
  return kClassUnknown;
}

}  // namespace tw
