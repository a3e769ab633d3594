/*
 * Works out where the program finds its installed files, its settings and the user's data. The
 * TW6_ variables come first, then the XDG or documents folder, then a path under the home folder.
 * The program folder is kept in progPath once known, while the TW6_ variables are read again on
 * each call. Settings and data subfolders are created when asked for; MainDataPath and the
 * installed paths only name a folder.
 */
#include "base/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "base/Edition.h"
#include "base/PathUtils.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMakerFolder = "Orvanite";
constexpr const char* kDataFolder = "Data Files 4";
constexpr const char* kShareFolder = "share/tradewarden6";

// Without a value until SetProgPath runs, which ProgPath does itself on first need.
std::optional<std::string> progPath;

// An unset variable and an empty one look the same to callers.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A folder made with its parents when missing; a failure shows later.
std::string Created(const fs::path& folder) {
  std::string path = StripBackslash(folder.string());
  ForceFolders(path);
  return path;
}

std::string HomePath() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  // Without HOME the system's user entry decides, and "/" remains when there is none.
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

std::string DataSubfolder(const char* name) { return Created(fs::path(MainDataPath()) / name); }

}  // namespace

void SetProgPath() {
  std::error_code error;
  // The kernel's link to the running executable, so the result does not depend on how the program
  // was started. If it cannot be read, the current folder stands in.
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  SetProgPath(error ? fs::current_path() : executable.parent_path());
}

void SetProgPath(const fs::path& folder) { progPath = StripBackslash(folder.string()); }

std::string ProgPath() {
  if (!progPath) SetProgPath();
  return *progPath;
}

std::string ProgFolder() { return fs::path(ProgPath()).filename().string(); }

std::string AppDataPath() {
  std::string own = Env("TW6_CONFIG_DIR");
  // The override is the settings folder itself; no maker or edition folder is added.
  if (!own.empty()) return Created(own);
  return Created(fs::path(ConfigHome()) / kMakerFolder / EditionFolderName());
}

std::string IniFilePath() { return AppDataPath(); }

std::string PassFilePath() { return AppDataPath(); }

std::string IniFilePathBeta() { return MainDataPath() + "/" + EditionFolderName(); }

std::string InstalledDataPath() {
  fs::path program = ProgPath();
  // A program in /usr/bin finds its data in /usr/share/tradewarden6; in a folder not named "bin",
  // the data lies beside the program.
  if (program.filename() == "bin") return (program.parent_path() / kShareFolder).string();
  return program.string();
}

std::string HelpPath() { return (fs::path(InstalledDataPath()) / "Help").string(); }

std::string ManualsPath() { return (fs::path(InstalledDataPath()) / "Manuals").string(); }

std::string MainDataPath() {
  std::string own = Env("TW6_DOCUMENTS_DIR");
  if (!own.empty()) return StripBackslash(own);
  std::string documents = GetDocumentsFolder();
  if (documents.empty()) documents = HomePath() + "/Documents";
  // With /home/user/Documents this gives /home/user/Documents/Orvanite/Data Files 4.
  return (fs::path(documents) / kMakerFolder / kDataFolder).string();
}

bool DataFolderOverridden() { return !Env("TW6_DOCUMENTS_DIR").empty(); }

std::string PortfoliosDataPath() { return DataSubfolder("Portfolios"); }

std::string CompaniesDataPath() { return DataSubfolder("Companies"); }

std::string BanksDataPath() { return DataSubfolder("Banks"); }

std::string MiscDataPath() { return DataSubfolder("Miscellaneous"); }

std::string EditionFolderName() { return Edition().FolderName; }

}  // namespace tw
