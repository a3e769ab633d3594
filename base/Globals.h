#pragma once
// The program-wide state that every part of the program reads: the security
// that charts and reports act on, the normal data folders, the requests to
// the next load and a few flags (the open files' records are
// base/CurrentFile.h). Plain variables, one instance each;
// InitGlobals gives them their start values.
#include <array>
#include <string>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"

namespace tw {

// The same two flags for the retail (1) and consumer (2) price index files.
constexpr int kRpiIndex = 1;
constexpr int kCpiIndex = 2;
inline std::array<bool, 3> IndexLoaded{};
inline std::array<bool, 3> IndexSaved = {true, true, true};

// The security that charts and reports act on.
struct TCurrentSecurityID {
  std::string Name;  // up to 24 characters
  std::string Code;  // up to 16 characters
  std::string PortfolioFile;
  std::string CompaniesFile;

  bool operator==(const TCurrentSecurityID&) const = default;
};
inline TCurrentSecurityID CurrentSecurity;
void ClearSecurityID();

// The normal folder of each folder kind: element 0 is the settings folder,
// 1..11 come from the settings.
using TOptDataPaths = std::array<std::string, kFolderKindCount>;
inline TOptDataPaths DataPaths;

// Where backups go unless the user picks a folder (empty: none chosen yet).
inline std::string BackupFolder;
// Set when a current file is replaced, so that every entry grid reloads in
// full.
inline bool ReloadAll = false;
// Requests to the next Companies load: fill empty codes from the download
// list by name, or replace names by the list's names for their codes.
inline bool AddCodesAfterLoad = false;
inline bool UpdateNamesAfterLoad = false;
// The Companies file whose names the names-entry window showed last.
inline std::string NamesWindowFile;
// Portfolio items of the welcome wizard and report pane stay enabled.
inline bool PortfolioItemsEnabled = true;

// Set by the Cancel of a batch run's progress dialog (and by a batch run
// that must stop); every batch loop over files, securities or names stops
// taking items while it is set. A command clears it before a batch run.
inline bool CancelRequest = false;
// The program runs unattended, as set where such a command starts: no
// question is asked, recent lists stay as they are, windows stay open. The
// services ask TGenSwitch::Quiet.
inline bool BatchMode = false;

// Start values of everything above; the program folder is found again and
// DataPaths[fkProgram] becomes the settings folder (which is created).
void InitGlobals();

}  // namespace tw
