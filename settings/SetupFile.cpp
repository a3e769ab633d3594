/*
 * Loads and saves the program-wide option records, one ini file per stored category with an .inx
 * file as its backup. LoadCategory parses the file, fills the records and, for downloads, the
 * passwords, then writes the file at once if it was lost, on a first run, or when logins were
 * taken out of addresses. Saves go through WriteCategory, which stores download passwords before
 * writing and clears the changed flag only when both worked. SaveCategory reports a failed write
 * itself, while SaveForClose hands the first failure to its caller and writes the first-run marker
 * last.
 */
#include "settings/SetupFile.h"

#include <array>

#include "base/Clock.h"
#include "base/DiscNames.h"
#include "base/Folders.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "settings/ChartDefaults.h"
#include "settings/IniFile.h"
#include "settings/OptDownload.h"
#include "settings/OptPresentation.h"
#include "settings/OptTaxCosts.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFilePrefix = "tw6";
// Categories from 0 up to this count have a file of their own; Tips has only a row of names, and
// loading or saving it just clears its flag.
constexpr int kStoredCategories = 4;

struct CategoryNames {
  const char* fileWord;
  const char* name;  // as the options dialogs and messages call it
};
// The rows are indexed by category number, as are those of kCategoryMenus, so their order must
// match the sc constants.
constexpr std::array<CategoryNames, 5> kCategories = {{
    {"oper", "Operation"},
    {"pres", "Presentation"},
    {"down", "Download"},
    {"cost", "Tax / Costs"},
    {"tips", "Tips"},
}};

// Where the options of a stored category are changed.
constexpr std::array<TMenuPlace, kStoredCategories> kCategoryMenus = {
    TMenuPlace::OperationOptions, TMenuPlace::PresentationOptions, TMenuPlace::DownloadOptions,
    TMenuPlace::TaxCostOptions};

bool IsStored(int category) { return category >= 0 && category < kStoredCategories; }

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  // With an error code given, exists does not throw for a failed check but returns false, so such
  // a path counts as absent.
  return fs::exists(path, ignored);
}

void WarnLostFile(int category, const fs::path& ini) {
  const std::string name = kCategories[category].name;
  TaskMsgDlg("Cannot Load " + name + " Setup File",
             "Cannot find/load the setup file [" + ShownDiscName(ini.filename().string()) +
                 "]. \r\r" + "The file is either missing or damaged. \r\r" +
                 "A new setup file has been created in its place using preset values. \r\r" +
                 "You may need to go to " + MenuPath(kCategoryMenus[category]) +
                 " to re-enter changes to any settings that have been made.",
             true, MsgKind::Warning, mbOK);
}

void WarnNotSaved(int category, const fs::path& ini, const TStatus& status) {
  const std::string name = kCategories[category].name;
  TaskMsgDlg("Cannot Save " + name + " Setup File",
             "Cannot save the setup file [" + ShownDiscName(ini.filename().string()) +
                 "] in the folder\r      " + ShownDiscName(ini.parent_path().string()) + "\r\r" +
                 "Reason: " + status.Describe() + ".\r\r" +
                 "The file keeps the settings it had before. Changes made in " +
                 MenuPath(kCategoryMenus[category]) +
                 " will be lost when the program closes unless they can be saved.",
             true, MsgKind::Warning, mbOK);
}

void WarnCleanedValues(int category, const fs::path& ini,
                       const std::vector<TIniFile::TCleanedValue>& values) {
  std::string names;
  // Each value adds a line such as "Tax Rates: VAT", which tells the user where to look.
  for (const TIniFile::TCleanedValue& value : values)
    names += "\r      " + value.section + ": " + value.key;
  TaskMsgDlg("Setup File Damaged",
             "The setup file [" + ShownDiscName(ini.filename().string()) +
                 "] holds characters that no setting can hold, in:" + names + "\r\r" +
                 "These settings have been read without them and will be saved so. You may "
                 "want to check them in " +
                 MenuPath(kCategoryMenus[category]) + ".",
             true, MsgKind::Warning, mbOK);
}

// Told once the file was written without them, or with why it could not be.
void WarnUserInfoTakenOut(const fs::path& ini, const std::vector<std::string>& addresses,
                          const TStatus& saved) {
  std::string names;
  bool sources = false;
  bool proxies = false;
  // The ending of each entry tells a proxy from a data source, and the two flags decide which
  // advice closes the message; both can appear.
  for (const std::string& address : addresses) {
    names += "\r      " + address;
    (address.ends_with(": Proxy address") ? proxies : sources) = true;
  }
  TaskMsgDlg("Password Taken Out of Address",
             "The settings file [" + ShownDiscName(ini.filename().string()) +
                 "] kept a user name or password in front of the server's name in:" + names +
                 "\r\r"
                 "That file can be read by others on this computer, and the download does not "
                 "use such an address: the addresses have been read without them" +
                 (saved.ok() ? std::string(" and the file saved so.")
                             : ", but the file could not be saved so: " + saved.Describe() +
                                   ". It keeps them until it is saved; the program tries again "
                                   "when it closes.") +
                 (sources ? "\r\rEnter a data source's user name and password in " +
                                MenuPath(TMenuPlace::DataSources) +
                                " (Edit, the Website page, under \"Log in\"): the password is "
                                "kept apart, where only you can read it."
                          : std::string()) +
                 (proxies ? "\r\rThe download does not log in to a proxy server: use one that "
                            "lets this computer through without a user name and password."
                          : ""),
             true, MsgKind::Warning, mbOK);
}

void WarnPasswordsNotStored(const std::vector<std::string>& entries) {
  std::string names;
  for (const std::string& entry : entries) names += "\r      " + entry;
  TaskMsgDlg("Cannot Store Password",
             "Cannot store the password of:" + names + "\r\r" +
                 "It is kept until the program closes. You may need to enter it again in " +
                 MenuPath(TMenuPlace::DataSources) + " (Edit, the Website page).",
             true, MsgKind::Warning, mbOK);
}

// "datadownloads" and "downloaddata" became "downdata" on the maker's
// server; true when the folder named either.
bool RenameServerFolder(std::string& folder) {
  bool renamed = false;
  for (const std::string_view old : {"datadownloads", "downloaddata"}) {
    // The search resumes at the replaced text, because that text can form a new match with what
    // follows it. It ends since each replacement is shorter: 13 or 12 characters become 8.
    for (std::size_t at = folder.find(old); at != std::string::npos; at = folder.find(old, at)) {
      folder.replace(at, old.size(), "downdata");
      renamed = true;
    }
  }
  return renamed;
}

}  // namespace

TSetupFile::TSetupFile(fs::path folder) { SetFolder(std::move(folder)); }

void TSetupFile::SetFolder(fs::path folder) {
  folder_ = std::move(folder);
  fileCredentials_ =
      std::make_unique<TFileCredentialStore>(folder_ / TFileCredentialStore::kFileName);
  // credentials_ points into the store that fileCredentials_ owns, so it has to be set again each
  // time that store is replaced.
  credentials_ = fileCredentials_.get();
}

// Returns the flag itself, so callers can test it and assign to it. A category outside the four
// stored ones gets the Tips flag.
bool& TSetupFile::Changed(int category) {
  switch (category) {
    case scOperation:
      return OperChanged;
    case scPresentation:
      return PresChanged;
    case scDownload:
      return DownChanged;
    case scCosts:
      return CostChanged;
    default:
      return TipsChanged;
  }
}

fs::path TSetupFile::IniPath(int category) const {
  const int c = IsStored(category) ? category : scTips;
  // The "pres" row gives "tw6_pres.ini", for which InxPath returns "tw6_pres.inx". A category that
  // is not stored gets the Tips name.
  return folder_ / (std::string(kFilePrefix) + "_" + kCategories[c].fileWord + ".ini");
}

fs::path TSetupFile::InxPath(int category) const {
  fs::path inx = IniPath(category);
  return inx.replace_extension(".inx");
}

void TSetupFile::LoadCategory(int category) {
  if (!IsStored(category)) {
    TipsChanged = false;
    return;
  }
  const fs::path ini = IniPath(category);
  const fs::path inx = InxPath(category);
  std::string text;
  bool readable = ReadWholeFile(ini, text).ok();
  // The backup stands in only for an ini that is absent. One that exists but cannot be read is not
  // replaced from the backup, and counts as lost unless this is a first run.
  if (!readable && !FileExists(ini) && ReadWholeFile(inx, text).ok()) {
    readable = true;
    (void)WriteFileSafely(ini, text);  // should this fail, the next save writes it
  }

  // Without the marker a missing file is expected, so no warning is given. The marker is not
  // written here, which lets every category of a first start see the same answer.
  FirstRun = !HasRunBefore();
  const bool lost = !readable && !FirstRun;
  if (lost) WarnLostFile(category, ini);

  const TIniFile parsed = TIniFile::Parse(text);
  ReadSections(category, parsed);
  // A value read without its control characters is saved so, instead of
  // being dropped from the file and read as its preset at the next start.
  Changed(category) = !parsed.CleanedValues().empty();
  if (Changed(category)) WarnCleanedValues(category, ini, parsed.CleanedValues());
  std::vector<std::string> addresses;  // that a login was taken out of
  if (category == scDownload) {
    const bool old = passwords_.Fill(*credentials_, MasterFiles, Connection1, Connection2);
    addresses = TakeUserInfoOutOfAddresses(MasterFiles, Connection1, Connection2);
    // The connection in use is a copy, made before the store gave the
    // passwords and before its proxy address was mended.
    SelectInternetConnection(MiscDown.UseSecondConnection ? 2 : 1);
    if (old) DownChanged = true;  // passwords from an earlier version's file move to the store
    // Either finding means that the ini on disk still holds a login, so the next successful write
    // must also clean the backup; see ForgetOldPasswords.
    oldPasswords_ = old || !addresses.empty() ? TOldPasswords::InFile : TOldPasswords::None;
  }

  // A password in an address is no longer left in the file, or in its
  // backup; the user is told so only once the file is written.
  if (!addresses.empty()) {
    // WriteCategory is called directly because WarnUserInfoTakenOut reports a failure itself;
    // SaveCategory would add a second message.
    const TStatus saved = WriteCategory(category);
    // The flag makes SaveChanged and SaveForClose try again.
    if (!saved.ok()) Changed(category) = true;
    WarnUserInfoTakenOut(ini, addresses, saved);
  } else if (lost || FirstRun) {
    // A first run writes the file even when one was read, so that each stored category has its ini
    // from then on if the write succeeds.
    SaveCategory(category);
  }
  // Called last, so that the listener finds the records, passwords and changed flag as loading
  // leaves them.
  if (OnCategoryLoaded) OnCategoryLoaded(category);
}

bool TSetupFile::SaveCategory(int category) {
  const TStatus status = WriteCategory(category);
  if (!status.ok()) WarnNotSaved(category, IniPath(category), status);
  // A written file is not enough: when the store refused a password, WriteCategory leaves the flag
  // set and the result is false.
  return status.ok() && !Changed(category);
}

TStatus TSetupFile::WriteCategory(int category) {
  if (!IsStored(category)) {
    TipsChanged = false;
    return TStatus::Ok();
  }
  // Passwords go to the store first, since the result decides below whether old copies of them may
  // be removed from the backup.
  const bool passwordsStored = category != scDownload || StorePasswords();
  // The ini starts empty rather than from the file on disk, so a section or key that WriteSections
  // does not write disappears with the save.
  TIniFile ini;
  WriteSections(category, ini);
  const std::string bytes = ini.Serialise();
  TStatus status = WriteFileSafely(IniPath(category), bytes, BackupOf(category));
  if (status.ok() && category == scDownload) status = ForgetOldPasswords(bytes, passwordsStored);
  // A refused password keeps the category changed even though its file was written, so a later
  // save offers it to the store again.
  if (status.ok()) Changed(category) = !passwordsStored;
  return status;
}

// While the store refuses the old passwords, the file that held them stays
// the backup, so a save never rotates it away.
fs::path TSetupFile::BackupOf(int category) const {
  // The empty path asks for a write without a backup, which leaves the .inx file as it is.
  if (category == scDownload && oldPasswords_ == TOldPasswords::InBackup) return {};
  return InxPath(category);
}

// Once the store holds the old passwords the file is written a second
// time, so that the backup too is the version without them.
TStatus TSetupFile::ForgetOldPasswords(const std::string& bytes, bool passwordsStored) {
  if (oldPasswords_ == TOldPasswords::None) return TStatus::Ok();
  // The caller's write has already turned the old ini into the backup, so the state moves on even
  // if the store refused. Later saves then leave that backup alone until the store accepts.
  oldPasswords_ = TOldPasswords::InBackup;
  if (!passwordsStored) return TStatus::Ok();
  // The ini now on disk is already the version without passwords; writing the same bytes again
  // makes that version the backup. If this fails, the state stays InBackup and the next save
  // repeats the step.
  TStatus status = WriteFileSafely(IniPath(scDownload), bytes, InxPath(scDownload));
  if (status.ok()) oldPasswords_ = TOldPasswords::None;
  return status;
}

void TSetupFile::LoadAll() {
  for (int category = 0; category < kStoredCategories; ++category) LoadCategory(category);
  // This must follow the loads: it needs the sources that the download category fills, and
  // LoadCategory would overwrite the changed flag it sets.
  RepairSourceFolders();
}

bool TSetupFile::SaveChanged() {
  bool saved = true;
  // A failure does not end the loop, so the remaining changed categories are still saved.
  for (int category = 0; category < kStoredCategories; ++category)
    if (Changed(category) && !SaveCategory(category)) saved = false;
  return saved;
}

std::optional<TSettingsFailure> TSetupFile::SaveForClose() {
  std::optional<TSettingsFailure> failure;
  for (int category = 0; category < kStoredCategories; ++category) {
    if (!Changed(category)) continue;
    TStatus status = WriteCategory(category);
    // Only the first failure is kept for the caller, but the other categories are still written.
    // Passwords the store refused are no failure here: StorePasswords has shown its message and
    // the status stays Ok.
    if (!status.ok() && !failure) failure = TSettingsFailure{IniPath(category), std::move(status)};
  }
  if (failure) return failure;
  // The marker is written only after every changed category was, so a first run whose settings
  // could not be saved is not recorded as completed by this call.
  if (TStatus status = WriteFirstRunMarker(); !status.ok())
    return TSettingsFailure{folder_ / kFirstRunMarker, std::move(status)};
  return std::nullopt;
}

bool TSetupFile::HasRunBefore() const { return FileExists(folder_ / kFirstRunMarker); }

TStatus TSetupFile::WriteFirstRunMarker() {
  // An existing marker is left alone and keeps the date it was first written with.
  if (HasRunBefore()) return TStatus::Ok();
  return WriteFileSafely(folder_ / kFirstRunMarker, TodayText() + "\r\n");
}

void TSetupFile::MarkFirstRun() {
  // Each call tries the write again, but the message is shown only once for this object.
  if (WriteFirstRunMarker().ok() || markerFailureReported_) return;
  markerFailureReported_ = true;
  TaskMsgDlg("Cannot Write File",
             "Cannot write the file [" + std::string(kFirstRunMarker) + "] in the folder\r      " +
                 ShownDiscName(folder_.string()) + "\r\r" +
                 "The program will take its next start for its first and write its settings " +
                 "files afresh with the values they hold.",
             true, MsgKind::Warning, mbOK);
}

void TSetupFile::ReadSections(int category, const TIniFile& ini) {
  switch (category) {
    case scOperation:
      ReadMainForm(ini, MainFormPlacement, Screen);
      ReadFileLocations(ini, DataPaths, BackupFolder);
      // The override must come after the stored folders are read, or they would replace it, and
      // before ReadMiscOperation, which is given the data paths.
      OverrideDataFolders(ini);
      ReadLastFiles(ini, LastFiles);
      ReadDeletionDates(ini, DeletionDates);
      ReadMiscOperation(ini, MiscOper, DataPaths);
      break;
    case scPresentation:
      ReadReportFonts(ini, ReportFont, ReportFonts);
      ReadReportMargins(ini, ReportMargins);
      ReadChartDefaults(ini, ChartDefaults);
      ReadChartDesign(ini, ChartDesign);
      ReadMiscPresentation(ini, MiscPres, TitleFont);
      // These two texts are not read from the file; each load sets them to the same values.
      CustomScreenCaption = "Plot custom screen";
      CustomScreenShortName = "Custom";
      break;
    case scDownload: {
      // The start value is read first because the sources and both connections need it to decode
      // passwords from older files.
      const int scramblerStart = ReadScramblerStart(ini);
      ReadDownloadSources(ini, MasterFiles, scramblerStart);
      ReadInternetConnection(ini, 1, Connection1, PhonebookEntries, scramblerStart);
      ReadInternetConnection(ini, 2, Connection2, PhonebookEntries, scramblerStart);
      ReadMiscDownload(ini, MiscDown, MasterFiles);
      // The choice between the connections is known only once ReadMiscDownload has run, and both
      // must be read by then.
      SelectInternetConnection(MiscDown.UseSecondConnection ? 2 : 1);
      break;
    }
    case scCosts:
      ReadTaxRates(ini, TaxRates);
      ReadBrokers(ini, DealCosts);
      break;
  }
}

void TSetupFile::WriteSections(int category, TIniFile& ini) {
  switch (category) {
    case scOperation:
      WriteMainForm(ini, MainFormPlacement);
      // FoldersToWrite keeps folders that are merely overridden for this run out of the file.
      WriteFileLocations(ini, FoldersToWrite(), BackupFolder);
      WriteLastFiles(ini, LastFiles);
      WriteDeletionDates(ini, DeletionDates);
      WriteMiscOperation(ini, MiscOper);
      break;
    case scPresentation:
      WriteReportFonts(ini, ReportFont, ReportFonts);
      WriteReportMargins(ini, ReportMargins);
      WriteChartDefaults(ini, ChartDefaults);
      WriteChartDesign(ini, ChartDesign);
      WriteMiscPresentation(ini, MiscPres, TitleFont);
      break;
    case scDownload:
      WriteDownloadSources(ini, MasterFiles);
      WriteInternetConnection(ini, 1, Connection1);
      WriteInternetConnection(ini, 2, Connection2);
      WriteMiscDownload(ini, MiscDown);
      break;
    case scCosts:
      WriteTaxRates(ini, TaxRates);
      WriteBrokers(ini, DealCosts);
      break;
  }
}

void TSetupFile::OverrideDataFolders(const TIniFile& ini) {
  // Cleared first, so that after a reload without an override FoldersToWrite finds nothing to put
  // back.
  overriddenFolders_ = {};
  if (!DataFolderOverridden()) return;
  // The file's own folders are kept apart, since the loop below replaces them in DataPaths. A kind
  // without an override keeps its stored folder there.
  ReadStoredFolders(ini, storedFolders_);
  std::string noBackup;
  PresetDataPaths(overriddenFolders_, noBackup);
  for (int kind = fkPortfolio; kind <= fkMiscellaneous; ++kind)
    if (!overriddenFolders_[kind].empty()) DataPaths[kind] = overriddenFolders_[kind];
}

// A folder still at its override goes back as the file held it (left out
// when it held none); a folder the user chose meanwhile is kept.
TOptDataPaths TSetupFile::FoldersToWrite() const {
  // Works on a copy, so the running program keeps its overrides. If the file held C:\A and the
  // override is D:\B, C:\A is written; had the user chosen E:\C meanwhile, E:\C would be.
  TOptDataPaths folders = DataPaths;
  for (int kind = fkPortfolio; kind <= fkMiscellaneous; ++kind)
    if (!overriddenFolders_[kind].empty() && folders[kind] == overriddenFolders_[kind])
      folders[kind] = storedFolders_[kind];
  return folders;
}

bool TSetupFile::StorePasswords() {
  // Store returns the entries it could not keep; one is enough to make the result false, which
  // leaves the download category marked as changed.
  const std::vector<std::string> failed =
      passwords_.Store(*credentials_, MasterFiles, Connection1, Connection2);
  if (!failed.empty()) WarnPasswordsNotStored(failed);
  return failed.empty();
}

void TSetupFile::RepairSourceFolders() {
  bool renamed = false;
  // Sources are numbered from 1, so the loop runs up to and including Count.
  for (int n = 1; n <= MasterFiles.Count; ++n) {
    TMasterFile& source = MasterFiles.Sources[n];
    // The call stands to the left of the ||, so every folder is mended even after one has been
    // renamed.
    for (std::string* folder :
         {&source.Location, &source.PricesLocation, &source.NamesLocation, &source.HistsLocation})
      renamed = RenameServerFolder(*folder) || renamed;
  }
  if (renamed) DownChanged = true;
}

TSetupFile& SetupFile() {
  // Built on the first call, with the folder IniFilePath gives at that moment; a later change of
  // folder has to go through SetFolder.
  static TSetupFile setupFile(IniFilePath());
  return setupFile;
}

}  // namespace tw
