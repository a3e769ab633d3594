#pragma once
// The Operation options: the main window's placement, the recent-file
// lists, the deletion dates and the miscellaneous operation options, with
// their presets and the sections of the Operation settings file that store
// them ("Main Form", "File Locations", "Last Files", "Deletion Dates",
// "Operation Miscell"). The data folders and the backup folder they fill
// are DataPaths and BackupFolder of base/Globals.h.
#include <array>
#include <string>

#include "base/Globals.h"
#include "settings/IniFile.h"

namespace tw {

// The screen the main window is placed on; the view sets it at start-up.
struct TScreenSize {
  int Width = 1280;
  int Height = 1024;
};

struct TMainFormPlacement {
  bool Maximised = true;
  int Left = 40;
  int Top = 40;
  int Height = 0;
  int Width = 0;

  bool operator==(const TMainFormPlacement&) const = default;
};

// One recent file: its path (empty for a free entry) and whether the user
// pinned it to its list.
struct TLastFile {
  std::string FileName;
  bool Pinned = false;

  bool operator==(const TLastFile&) const = default;
};

// The six recent files of one kind, the latest first.
constexpr int kRecentFiles = 6;
using TRecentList = std::array<TLastFile, kRecentFiles>;

// The recent lists of the kinds Portfolio, Bank, Companies, Tips and Club.
// Only the first three are stored; the other two stay empty in this edition.
struct TOptLastFiles {
  TRecentList PortfolioFiles;
  TRecentList BankFiles;
  TRecentList CompaniesFiles;
  TRecentList TipsFiles;
  TRecentList ClubFiles;

  // The list of a file kind 1..5; the Club list for any other number.
  TRecentList& OfKind(int kind);

  bool operator==(const TOptLastFiles&) const = default;
};

struct TOptDelDates {
  std::string DiviDate;  // date texts: dividends, bank entries and tips before
  std::string BankDate;  // these dates are offered for deletion
  std::string TipsDate;
  bool SameDiviDate = true;  // the same date for every file of the kind
  bool SameBankDate = true;
  bool SameTipsDate = true;

  bool operator==(const TOptDelDates&) const = default;
};

struct TOptMiscOper {
  bool Backup = true;  // keep the previous version of a saved data file
  bool AutoLoad = false;
  bool AutoUpdate = false;
  bool UpdateCompanies = false;
  bool MatchingFiles = true;
  bool AskCreateBank = true;
  bool ShowStopAlarm = true;   // stop-loss alarm at start-up
  bool ShowAllLosses = false;  // every share below its stop loss, not only new ones
  int DateStep = 7;
  int Bell = 10;  // price change in percent that sounds the bell during entry
  int MaxWindows = 4;
  int AutoDelay = 10;  // seconds before an automatic chart moves to the next name
  int PortWindow = 2;
  int CompWindow = 1;
  int BankWindow = 1;
  int TipsWindow = 1;
  int ClubWindow = 1;
  bool AlwaysOpenWindow = false;
  int UpdateCount = 0;
  std::string UpdateDate;
  bool ShowTime = false;      // transaction times shown
  bool ShowBankDate = false;  // a separate bank-entry date shown
  int BankDelay = 0;          // days after a transaction at which its bank entry is dated
  bool AllBankFiles = true;   // the bank delay applies to every Bank file
  bool ExcludeWeekends = false;
  std::string SampleFile;
  bool ShowWelcome = true;
  bool UseForm = false;  // club forms printed on the built-in form

  bool operator==(const TOptMiscOper&) const = default;
};

// The program-wide records.
inline TMainFormPlacement MainFormPlacement;
inline TOptLastFiles LastFiles;
inline TOptDelDates DeletionDates;
inline TOptMiscOper MiscOper;

// Presets; PresetDataPaths also creates the preset data folders.
void PresetMainForm(TMainFormPlacement& placement, const TScreenSize& screen);
void PresetDataPaths(TOptDataPaths& paths, std::string& backupFolder);
void PresetDeletionDates(TOptDelDates& dates);
// SampleFile is "demo.ac7" when that file is in the Portfolio folder.
void PresetMiscOperation(TOptMiscOper& options, const TOptDataPaths& paths);

// The sections. Each reader starts from the presets, so a missing or
// malformed key keeps its preset.
void ReadMainForm(const TIniFile& ini, TMainFormPlacement& placement, const TScreenSize& screen);
void WriteMainForm(TIniFile& ini, const TMainFormPlacement& placement);
void ReadFileLocations(const TIniFile& ini, TOptDataPaths& paths, std::string& backupFolder);
// Only the folders the file holds; the others empty.
void ReadStoredFolders(const TIniFile& ini, TOptDataPaths& paths);
// An empty folder is left out, so that it reads back as its preset.
void WriteFileLocations(TIniFile& ini, const TOptDataPaths& paths, const std::string& backupFolder);
void ReadLastFiles(const TIniFile& ini, TOptLastFiles& files);
void WriteLastFiles(TIniFile& ini, const TOptLastFiles& files);
void ReadDeletionDates(const TIniFile& ini, TOptDelDates& dates);
void WriteDeletionDates(TIniFile& ini, const TOptDelDates& dates);
void ReadMiscOperation(const TIniFile& ini, TOptMiscOper& options, const TOptDataPaths& paths);
void WriteMiscOperation(TIniFile& ini, const TOptMiscOper& options);

}  // namespace tw
