#pragma once
// The program-wide state that every part of the program reads: the current
// file of each kind, the security that charts and reports act on, the
// normal data folders and a few flags. Plain variables, one instance each;
// InitGlobals gives them their start values.
#include <array>
#include <string>

#include "core/FileKinds.h"

namespace tw {

// Capacities of the texts kept for a current file.
constexpr std::size_t kFileNameLength = 16;
constexpr std::size_t kDescriptionLength = 24;

// Current file of each file kind, indexed by kind (element 0 unused).
using TKindTexts = std::array<std::string, kLastFileKind + 1>;
using TKindFlags = std::array<bool, kLastFileKind + 1>;
constexpr TKindFlags kEveryKind = [] {
  TKindFlags flags{};
  flags.fill(true);
  return flags;
}();

// Full path of the current file.
inline TKindTexts CurrentPath;
// File name without folder and extension; "-" stands for no file.
inline TKindTexts CurrentName;
// The file's description (up to kDescriptionLength characters).
inline TKindTexts CurrentDescription;
// Next and previous file to load: names stored in the current file's header.
inline TKindTexts NextFile;
inline TKindTexts PreviousFile;
inline TKindFlags CurrentLoaded{};
// The loaded file has no unsaved change.
inline TKindFlags CurrentSaved = kEveryKind;
// The file is locked against automatic updating.
inline TKindFlags CurrentLocked{};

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
// An unattended run or a batch update over many files is in progress: no
// question is asked, recent lists stay as they are, windows stay open.
inline bool BatchMode = false;

// Start values of everything above; the program folder is found again and
// DataPaths[fkProgram] becomes the settings folder (which is created).
void InitGlobals();

}  // namespace tw
