#pragma once
// Where the program, its settings and the user's data files live. Every
// function returns a path without a trailing separator; "created" means
// that the folder and its missing parents are made when it does not exist
// (a failure is not reported here: writing into the folder will be).
//
// The settings folder is $TW6_CONFIG_DIR when set, else the XDG
// configuration folder + "Orvanite/Tradewarden 6". The data folder is
// $TW6_DOCUMENTS_DIR when set, else the user's documents folder
// (GetDocumentsFolder: $XDG_DOCUMENTS_DIR or ~/Documents) +
// "Orvanite/Data Files 4". Both are read from the environment at each call,
// so tests point them at a temporary folder. The view tells the model the
// desktop's documents folder (SetDesktopDocumentsFolder in PathUtils.h).
#include <filesystem>
#include <string>

namespace tw {

// Stores the folder of the running executable as the program folder. The
// working directory is left alone: relative paths keep meaning what the
// user meant.
void SetProgPath();
// Stores the given folder instead (tests, and tools that run from elsewhere).
void SetProgPath(const std::filesystem::path& folder);
// The stored program folder (set on first use when SetProgPath was never
// called).
std::string ProgPath();
// The last folder name of the program folder.
std::string ProgFolder();

// The settings folder; created.
std::string AppDataPath();
// The folders of the settings files and of the stored-password file: both
// the settings folder.
std::string IniFilePath();
std::string PassFilePath();
// The data folder + "/" + the edition folder name (shown among the About
// box's diagnostics only).
std::string IniFilePathBeta();

// Read-only files installed with the program: <prefix>/share/tradewarden6
// when the program runs from <prefix>/bin, else the program folder itself.
std::string InstalledDataPath();
// Its "Help" and "Manuals" folders. They are only read from, so they are
// never created: a missing one is the message's to name.
std::string HelpPath();
std::string ManualsPath();

// The data folder; not created here.
std::string MainDataPath();
// $TW6_DOCUMENTS_DIR names the data folder of this run, whatever the
// settings hold.
bool DataFolderOverridden();
// Its "Portfolios", "Companies", "Banks" and "Miscellaneous" folders;
// each created.
std::string PortfoliosDataPath();
std::string CompaniesDataPath();
std::string BanksDataPath();
std::string MiscDataPath();

// "Tradewarden 6".
std::string EditionFolderName();

}  // namespace tw
