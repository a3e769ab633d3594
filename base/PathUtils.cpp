/*
 * Answers path questions partly from the text alone and partly by asking the file system. Text
 * helpers cut or add separators, and the disc helpers pass paths through StripBackslash first
 * where a trailing slash could matter. Drive tests share MediaRootOf, so fixed, removable and
 * missing agree on what lies under a media root. File system errors go into error codes, and
 * callers see them as false, no result or, for free space, a full disc. The one piece of shared
 * state is the documents folder the desktop supplied.
 */
#include "base/PathUtils.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/DiscNames.h"
#include "base/TextCompare.h"

namespace tw {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMediaRoots[] = {"/media/", "/run/media/"};
constexpr std::uintmax_t kFullBelow = 2000;

// A variable set to an empty string counts as unset, so the HOME fallback still applies; without
// HOME the result is empty.
std::string EnvironmentFolder(const char* variable, const char* belowHome) {
  if (const char* value = std::getenv(variable); value && *value) return value;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + belowHome;
  return {};
}

// A folder on another device than its parent is where a file system was mounted. The root is its
// own parent and so gives false.
bool IsMountPoint(const fs::path& folder) {
  struct stat self {
  }, parent{};
  if (stat(folder.c_str(), &self) != 0) return false;
  if (stat(folder.parent_path().c_str(), &parent) != 0) return false;
  return self.st_dev != parent.st_dev;
}

// The roots end in "/", so "/media" itself and "/mediafiles/x" do not match.
std::string_view MediaRootOf(std::string_view p) {
  for (std::string_view root : kMediaRoots) {
    if (p.starts_with(root)) return root;
  }
  return {};
}

}  // namespace

std::string AddBackslash(std::string_view p) {
  std::string result(p);
  if (result.size() > 1 && result.back() != '/') result += '/';
  return result;
}

std::string StripBackslash(std::string_view p) {
  if (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  return std::string(p);
}

std::string DriveRoot(std::string_view p) { return p.starts_with('/') ? "/" : ""; }

std::string PathAfterDrive(std::string_view p) {
  while (p.starts_with('/')) p.remove_prefix(1);
  return std::string(p);
}

void ForceFolders(std::string_view p) {
  std::error_code ignored;
  fs::create_directories(fs::path(StripBackslash(p)), ignored);
}

bool FolderExists(std::string_view p) {
  if (p.empty()) return false;
  std::error_code error;
  return fs::is_directory(fs::path(StripBackslash(p)), error);
}

bool MakeFolder(std::string_view p) {
  std::error_code error;
  return fs::create_directory(fs::path(StripBackslash(p)), error);
}

std::string FileNameNoExt(std::string_view p) {
  const size_t slash = p.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
  const size_t dot = name.rfind('.');
  // A leading point marks a hidden name, not an extension: ".profile" stays whole. In "x.ab.a" the
  // extension ".a" first occurs at 1, which leaves "x".
  if (dot == std::string_view::npos || dot == 0) return std::string(name);
  // Cut at the first place the extension (up to four characters with its
  // point) occurs, as names were always shortened.
  return std::string(name.substr(0, name.find(name.substr(dot, 4))));
}

std::optional<std::string> FindFileInFolder(const fs::path& folder, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..")
    return std::nullopt;
  // Letter case is compared as in the data files, so "é" finds "É"; a name
  // with no such form is only ever found as it is spelt.
  const std::optional<std::string> wanted = DataFileNameOf(name);
  const auto sameText = [&wanted](const std::string& listed) {
    if (!wanted) return false;
    const std::optional<std::string> listedText = DataFileNameOf(listed);
    return listedText && SameText(*listedText, *wanted);
  };
  // Keeps the first match that differs only in case while the listing goes on, since an exact
  // match may still follow. A listing that fails midway ends the loop with what was found so far.
  std::optional<std::string> found;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code statusError;
    if (!it->is_regular_file(statusError)) continue;
    std::string listed = it->path().filename().string();
    if (listed == name) return listed;
    if (!found && sameText(listed)) found = std::move(listed);
  }
  return found;
}

bool ForceDeleteFile(std::string_view p) {
  const fs::path path(p);
  std::error_code error;
  // A failure here does not decide the result: remove sets error afresh, and on Linux deleting
  // depends on the folder's permissions.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                  error);
  return fs::remove(path, error) && !error;
}

bool IsDiskFull(std::string_view p) {
  if (p.empty()) return false;
  std::error_code error;
  fs::path folder(p);
  // A target not yet written has no folder of its own to measure, so its parent is asked; a bare
  // file name has an empty parent and means the current folder.
  if (!fs::is_directory(folder, error)) folder = folder.parent_path();
  if (folder.empty()) folder = ".";
  const fs::space_info space = fs::space(folder, error);
  // On failure space() fills its numbers with the largest value, which would pass for plenty of
  // room, so error is tested as well.
  return error || space.available < kFullBelow;
}

bool IsRemovableDrive(std::string_view p) { return !MediaRootOf(p).empty(); }

bool IsMissingDrive(std::string_view p) {
  const std::string_view root = MediaRootOf(p);
  if (root.empty()) return false;
  fs::path folder(root);
  // Walks down from the media root. For /run/media/ann/USB/x it tries ann, then USB, and stops at
  // USB when that is a mount point, so x itself need not exist. A folder left behind without a
  // mount still counts as missing.
  for (const fs::path& part : fs::path(p.substr(root.size()))) {
    folder /= part;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return true;
    if (IsMountPoint(folder)) return false;
  }
  return true;
}

bool IsFixedDrive(std::string_view p) { return !p.empty() && !IsRemovableDrive(p); }

namespace {
std::string desktopDocumentsFolder;
}  // namespace

void SetDesktopDocumentsFolder(std::string folder) { desktopDocumentsFolder = std::move(folder); }

std::string GetDocumentsFolder() {
  // The environment wins over the desktop's folder. The last line is reached only with the
  // variable unset or empty, so there it yields the HOME fallback.
  if (const char* value = std::getenv("XDG_DOCUMENTS_DIR"); value && *value) return value;
  if (!desktopDocumentsFolder.empty()) return desktopDocumentsFolder;
  return EnvironmentFolder("XDG_DOCUMENTS_DIR", "/Documents");
}

std::string WindowsAppDataLocalPath() {
  return EnvironmentFolder("XDG_DATA_HOME", "/.local/share");
}

}  // namespace tw
