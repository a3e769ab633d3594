/*
 * Turns a name stored in a document into a path and decides whether that path is the open file of
 * its kind.
 */
#include "data/NamedFiles.h"

#include <string>
#include <system_error>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/PathUtils.h"
#include "base/TextCompare.h"
#include "data/PortfolioFileNames.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// weakly_canonical accepts a path whose last parts do not exist yet. If it fails, the path is
// tidied as text only, with links not followed, and nothing is thrown.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal() : resolved;
}

}  // namespace

fs::path NamedFilePath(int kind, std::string_view name) {
  if (!IsFileKind(kind)) return {};
  return NamedFileInFolder(DataPaths[kind], name, FileExtension(kind));
}

bool IsOpenFilePath(int kind, const fs::path& path) {
  const TCurrentFile& open = Current(kind);
  if (!open.Loaded || open.Path.empty() || path.empty()) return false;
  return Resolved(path) == Resolved(open.Path);
}

bool IsOpenFile(int kind, std::string_view name) {
  const fs::path path = NamedFilePath(kind, name);
  if (path.empty() || !Current(kind).Loaded) return false;
  std::error_code error;
  // Once either file is on disc the paths decide; name and folder are compared only when neither
  // exists.
  if (fs::exists(path, error) || fs::exists(Current(kind).Path, error))
    return IsOpenFilePath(kind, path);
  return SameText(name, Current(kind).Name) &&
         Resolved(fs::path(Current(kind).Path).parent_path()) == Resolved(DataPaths[kind]);
}

}  // namespace tw
