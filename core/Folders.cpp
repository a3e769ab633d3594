/*
 * Works out where the settings, installed files and documents live. Settings and documents follow
 * environment variables first and fall back on folders below the home folder, while the install
 * paths derive from the program folder, which is found once and kept in progPath. The other paths
 * are worked out again on each call. Asking for the settings, help, manuals or a document
 * subfolder also creates it, so these calls can write to the disc.
 */
#include "core/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/Edition.h"
#include "core/SafeFile.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMakerFolder = "Orvanite";
constexpr const char* kDataFolder = "Data Files 4";
constexpr const char* kShareFolder = "share/tradewarden6";

std::optional<std::string> progPath;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A lone "/" is kept, since stripping it would turn the root into an empty path.
std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// A folder made with its parents when missing; a failure shows later.
std::string Created(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return WithoutTrailingSeparator(folder.string());
}

// An empty HOME counts as unset; the user's password entry comes next and the root folder last.
std::string HomePath() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "/";
}

// An XDG variable counts only when it holds an absolute path.
std::string XdgVariable(const char* name) {
  std::string value = Env(name);
  return fs::path(value).is_absolute() ? value : "";
}

std::string ConfigHome() {
  std::string config = XdgVariable("XDG_CONFIG_HOME");
  return config.empty() ? HomePath() + "/.config" : config;
}

// The documents folder named in the user-dirs file, as in
// XDG_DOCUMENTS_DIR="$HOME/Documents"; empty when it names none.
std::string DocumentsFromUserDirs() {
  std::string text;
  if (!ReadWholeFile(fs::path(ConfigHome()) / "user-dirs.dirs", text)) return "";
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
  constexpr std::string_view kHome = "$HOME";
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line end must leave rest empty: npos + 1 wraps to 0, which would read
    // the same line for ever.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    line = line.substr(0, line.find('"'));
    std::string folder(line);
    // With HOME as /home/user, "$HOME/Documents" loses its first five characters and becomes
    // "/home/user/Documents".
    if (line.starts_with(kHome)) folder = HomePath() + std::string(line.substr(kHome.size()));
    // The first line with the key decides; if its folder is relative the result is empty and later
    // lines are not looked at.
    return fs::path(folder).is_absolute() ? folder : "";
  }
  return "";
}

std::string DataSubfolder(const char* name) { return Created(fs::path(MainDataPath()) / name); }

}  // namespace

void SetProgPath() {
  std::error_code error;
  // The link names the running executable; when it cannot be read, the current folder stands in
  // for the program folder.
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  SetProgPath(error ? fs::current_path() : executable.parent_path());
}

void SetProgPath(const fs::path& folder) { progPath = WithoutTrailingSeparator(folder.string()); }

std::string ProgPath() {
  if (!progPath) SetProgPath();
  return *progPath;
}

std::string ProgFolder() { return fs::path(ProgPath()).filename().string(); }

std::string AppDataPath() {
  std::string own = Env("TW6_CONFIG_DIR");
  if (!own.empty()) return Created(own);
  return Created(fs::path(ConfigHome()) / kMakerFolder / EditionFolderName());
}

std::string IniFilePath() { return AppDataPath(); }

std::string PassFilePath() { return AppDataPath(); }

std::string IniFilePathBeta() { return MainDataPath() + "/" + EditionFolderName(); }

std::string InstalledDataPath() {
  fs::path program = ProgPath();
  // "/opt/tw/bin" gives "/opt/tw/share/tradewarden6", while a program outside a "bin" folder has
  // its data beside it. The test needs ProgPath without a trailing separator, as filename() would
  // otherwise be empty.
  if (program.filename() == "bin") return (program.parent_path() / kShareFolder).string();
  return program.string();
}

std::string HelpPath() { return Created(fs::path(InstalledDataPath()) / "Help"); }

std::string ManualsPath() { return Created(fs::path(InstalledDataPath()) / "Manuals"); }

std::string DocumentsPath() {
  std::string documents = XdgVariable("XDG_DOCUMENTS_DIR");
  if (documents.empty()) documents = DocumentsFromUserDirs();
  if (documents.empty()) documents = HomePath() + "/Documents";
  return WithoutTrailingSeparator(documents);
}

// Only names the folder; DataSubfolder creates it as a parent of the subfolder asked for.
std::string MainDataPath() {
  std::string own = Env("TW6_DOCUMENTS_DIR");
  if (!own.empty()) return WithoutTrailingSeparator(own);
  return (fs::path(DocumentsPath()) / kMakerFolder / kDataFolder).string();
}

std::string PortfoliosDataPath() { return DataSubfolder("Portfolios"); }

std::string CompaniesDataPath() { return DataSubfolder("Companies"); }

std::string BanksDataPath() { return DataSubfolder("Banks"); }

std::string MiscDataPath() { return DataSubfolder("Miscellaneous"); }

std::string EditionFolderName() { return Edition().FolderName; }

}  // namespace tw
