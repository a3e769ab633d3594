/*
 * Moves the Operation options between their records and the sections of a TIniFile. Sections whose
 * fields map straight onto keys go through a key table with ReadKeys and WriteKeys; the window
 * placement, the folders and the recent files are handled key by key, because they need limits,
 * skipped values or numbered keys. The Preset functions supply the defaults that their readers
 * fall back on. ReadMiscOperation looks into the Portfolio folder, so the data paths must be
 * filled before it is called.
 */
#include "settings/OptOperation.h"

#include <algorithm>
#include <filesystem>

#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "settings/OptKeys.h"

namespace tw {

namespace {

constexpr const char* kMainForm = "Main Form";
constexpr const char* kFileLocations = "File Locations";
constexpr const char* kLastFiles = "Last Files";
constexpr const char* kDeletionDates = "Deletion Dates";
constexpr const char* kOperationMiscell = "Operation Miscell";

constexpr int kMinFormHeight = 200;
constexpr int kMinFormWidth = 400;

// The data folders written back; the others are read but never written.
constexpr int kWrittenFolders[] = {fkPortfolio, fkBank, fkCompanies, fkMiscellaneous};

// TipsDate and SameTipsDate have no key, so each read puts them back to their presets.
const TKeyTable<TOptDelDates> kDeletionKeys = {
    {"Dividends", &TOptDelDates::DiviDate},
    {"Bank", &TOptDelDates::BankDate},
    {"Same divi", &TOptDelDates::SameDiviDate},
    {"Same bank", &TOptDelDates::SameBankDate},
};

// Reader and writer share this table, so an option outlasts the run only if it has an entry here.
// Fields without one, such as ShowTime, BankDelay and SampleFile, return to their presets at each
// read. If a key's text changes, the value stored under the old text is no longer found.
const TKeyTable<TOptMiscOper> kMiscOperKeys = {
    {"Backup", &TOptMiscOper::Backup},
    {"AutoLoad", &TOptMiscOper::AutoLoad},
    {"AutoUpdate", &TOptMiscOper::AutoUpdate},
    {"Update Companies", &TOptMiscOper::UpdateCompanies},
    {"Matching Files", &TOptMiscOper::MatchingFiles},
    {"Ask Create Bank", &TOptMiscOper::AskCreateBank},
    {"DateStep", &TOptMiscOper::DateStep},
    {"Bell", &TOptMiscOper::Bell},
    {"Max Windows", &TOptMiscOper::MaxWindows},
    {"Port Window", &TOptMiscOper::PortWindow},
    {"Bank Window", &TOptMiscOper::BankWindow},
    {"Comp Window", &TOptMiscOper::CompWindow},
    {"Always open window", &TOptMiscOper::AlwaysOpenWindow},
    {"Update count", &TOptMiscOper::UpdateCount},
    {"Update date", &TOptMiscOper::UpdateDate},
    {"Show Welcome", &TOptMiscOper::ShowWelcome},
};

// The stored lists in the order of their keys: "Portfolio n", "Bank n",
// "Companies n".
struct StoredList {
  const char* word;
  TRecentList TOptLastFiles::*list;
};
constexpr StoredList kStoredLists[] = {
    {"Portfolio", &TOptLastFiles::PortfolioFiles},
    {"Bank", &TOptLastFiles::BankFiles},
    {"Companies", &TOptLastFiles::CompaniesFiles},
};

std::string NameKey(const StoredList& stored, int n) {
  return std::string(stored.word) + " " + std::to_string(n);
}
// For the Bank list and n = 3 this gives "Bank Pinned 3", beside "Bank 3" from NameKey.
std::string PinnedKey(const StoredList& stored, int n) {
  return std::string(stored.word) + " Pinned " + std::to_string(n);
}

// The root of the program's file system, kept in the file for the
// versions that lived on drive letters.
std::string ProgramDrive() { return std::filesystem::path(ProgPath()).root_path().string(); }

}  // namespace

// The result refers into this record, so a change made through it changes the record itself and it
// must not outlive the record.
TRecentList& TOptLastFiles::OfKind(int kind) {
  switch (kind) {
    case fkPortfolio:
      return PortfolioFiles;
    case fkCompanies:
      return CompaniesFiles;
    case fkBank:
      return BankFiles;
    case fkTips:
      return TipsFiles;
    default:
      return ClubFiles;
  }
}

// With Left and Top preset to 40, taking 80 off each dimension leaves an equal border all round: a
// 1280 x 1024 screen gives a window of 1200 x 944.
void PresetMainForm(TMainFormPlacement& placement, const TScreenSize& screen) {
  placement = {};
  placement.Height = screen.Height - 80;
  placement.Width = screen.Width - 80;
}

void PresetDataPaths(TOptDataPaths& paths, std::string& backupFolder) {
  // Every kind is emptied first, so one that gets no folder below ends up empty instead of keeping
  // an old path.
  for (int kind = fkPortfolio; kind <= fkMiscellaneous; ++kind) paths[kind].clear();
  paths[fkPortfolio] = PortfoliosDataPath();
  paths[fkCompanies] = CompaniesDataPath();
  paths[fkBank] = BanksDataPath();
  paths[fkScreen] = MiscDataPath();
  paths[fkMiscellaneous] = MiscDataPath();
  backupFolder.clear();
}

void PresetDeletionDates(TOptDelDates& dates) {
  // The reset also turns the "same date" flags back on; only the three date texts need a computed
  // value.
  dates = {};
  dates.DiviDate = dates.BankDate = dates.TipsDate = WindowStartDateText();
}

void PresetMiscOperation(TOptMiscOper& options, const TOptDataPaths& paths) {
  options = {};
  const std::string sample = "demo." + std::string(FileExtension(fkPortfolio));
  std::error_code ignored;
  // An empty folder must be ruled out first, since the sample name alone would be looked up in the
  // current directory. The error_code overload keeps an unreadable folder from throwing; it then
  // counts as having no sample.
  if (!paths[fkPortfolio].empty() &&
      std::filesystem::is_regular_file(std::filesystem::path(paths[fkPortfolio]) / sample, ignored))
    options.SampleFile = sample;
}

void ReadMainForm(const TIniFile& ini, TMainFormPlacement& placement, const TScreenSize& screen) {
  PresetMainForm(placement, screen);
  placement.Maximised = ini.ReadBool(kMainForm, "Form max", placement.Maximised);
  placement.Left = ini.ReadInteger(kMainForm, "Form left", placement.Left);
  placement.Top = ini.ReadInteger(kMainForm, "Form top", placement.Top);
  // The minimum holds for the preset too: a screen 250 high gives a preset of 170, which becomes
  // 200. Both sizes must be settled before Left and Top, whose limits depend on them.
  placement.Height =
      std::max(ini.ReadInteger(kMainForm, "Form height", placement.Height), kMinFormHeight);
  placement.Width =
      std::max(ini.ReadInteger(kMainForm, "Form width", placement.Width), kMinFormWidth);
  // Keep the window's end on the screen, and its start too when it is
  // larger than the screen.
  placement.Left = std::max(std::min(placement.Left, screen.Width - placement.Width), 0);
  // The outer max comes last so that the start wins over the end. On a screen 1024 high, a window
  // of 944 stored at Top 200 moves to 80; one of 1100 gives min(40, -76) = -76 and so lands at 0.
  placement.Top = std::max(std::min(placement.Top, screen.Height - placement.Height), 0);
}

void WriteMainForm(TIniFile& ini, const TMainFormPlacement& placement) {
  ini.WriteBool(kMainForm, "Form max", placement.Maximised);
  ini.WriteInteger(kMainForm, "Form left", placement.Left);
  ini.WriteInteger(kMainForm, "Form top", placement.Top);
  ini.WriteInteger(kMainForm, "Form height", placement.Height);
  ini.WriteInteger(kMainForm, "Form width", placement.Width);
}

void ReadFileLocations(const TIniFile& ini, TOptDataPaths& paths, std::string& backupFolder) {
  PresetDataPaths(paths, backupFolder);
  for (int kind = fkPortfolio; kind <= fkMiscellaneous; ++kind)
    paths[kind] = ini.ReadString(kFileLocations, FolderKindName(kind), paths[kind]);
  backupFolder = ini.ReadString(kFileLocations, "Backup", backupFolder);
}

// The empty default lets a caller tell a stored folder from a missing one. The presets are not
// consulted, so none of their folders is created.
void ReadStoredFolders(const TIniFile& ini, TOptDataPaths& paths) {
  for (int kind = fkPortfolio; kind <= fkMiscellaneous; ++kind)
    paths[kind] = ini.ReadString(kFileLocations, FolderKindName(kind), "");
}

void WriteFileLocations(TIniFile& ini, const TOptDataPaths& paths,
                        const std::string& backupFolder) {
  ini.WriteString(kFileLocations, "Program drive", ProgramDrive());
  for (const int kind : kWrittenFolders)
    if (!paths[kind].empty()) ini.WriteString(kFileLocations, FolderKindName(kind), paths[kind]);
  // Written even when empty, unlike the data folders: the backup folder's preset is empty as well,
  // so both cases read back alike.
  ini.WriteString(kFileLocations, "Backup", backupFolder);
}

void ReadLastFiles(const TIniFile& ini, TOptLastFiles& files) {
  // Also empties the Tips and Club lists, which the loop below does not reach.
  files = {};
  for (const StoredList& stored : kStoredLists) {
    TRecentList& list = files.*stored.list;
    for (int n = 1; n <= kRecentFiles; ++n) {
      TLastFile& entry = list[n - 1];
      entry.FileName = ini.ReadString(kLastFiles, NameKey(stored, n), "");
      entry.Pinned = ini.ReadBool(kLastFiles, PinnedKey(stored, n), false);
      // A stored "-" stands for a free entry. The whole entry is reset, so a pin cannot stay
      // behind without its file; later entries do not move up.
      if (entry.FileName == "-") entry = {};
    }
  }
}

void WriteLastFiles(TIniFile& ini, const TOptLastFiles& files) {
  // All six places are written, free ones as empty text, so names from an earlier, longer list are
  // overwritten. The pinned flags follow in a second pass, after the names of all three kinds.
  for (const StoredList& stored : kStoredLists)
    for (int n = 1; n <= kRecentFiles; ++n)
      ini.WriteString(kLastFiles, NameKey(stored, n), (files.*stored.list)[n - 1].FileName);
  for (const StoredList& stored : kStoredLists)
    for (int n = 1; n <= kRecentFiles; ++n)
      ini.WriteBool(kLastFiles, PinnedKey(stored, n), (files.*stored.list)[n - 1].Pinned);
}

void ReadDeletionDates(const TIniFile& ini, TOptDelDates& dates) {
  // ReadKeys takes each field's present value as the default, so without this step a missing key
  // would keep whatever the record held before.
  PresetDeletionDates(dates);
  ReadKeys(ini, kDeletionDates, kDeletionKeys, dates);
}

void WriteDeletionDates(TIniFile& ini, const TOptDelDates& dates) {
  WriteKeys(ini, kDeletionDates, kDeletionKeys, dates);
}

void ReadMiscOperation(const TIniFile& ini, TOptMiscOper& options, const TOptDataPaths& paths) {
  PresetMiscOperation(options, paths);
  ReadKeys(ini, kOperationMiscell, kMiscOperKeys, options);
}

void WriteMiscOperation(TIniFile& ini, const TOptMiscOper& options) {
  WriteKeys(ini, kOperationMiscell, kMiscOperKeys, options);
}

}  // namespace tw
