#pragma once
// The settings store: four INI files in the settings folder, one per
// category of the Options dialogs ("tw6_oper.ini", "tw6_pres.ini",
// "tw6_down.ini", "tw6_cost.ini"), each with the version before its last
// save kept beside it as ".inx". A category is loaded into the program-wide
// option records (settings/Opt*.h and the records they name) and saved back
// whole; at the close only the categories that changed are written.
// Passwords never go into these files: they live in a TCredentialStore.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "base/Status.h"
#include "base/Wiring.h"
#include "settings/CredentialStore.h"
#include "settings/OptOperation.h"
#include "settings/OptPasswords.h"

namespace tw {

// A settings file that could not be written, and why.
struct TSettingsFailure {
  std::filesystem::path file;
  TStatus status;
};

enum TSettingsCategory : int {
  scOperation = 0,
  scPresentation = 1,
  scDownload = 2,
  scCosts = 3,
  scTips = 4,  // has no file; its load and save only clear TipsChanged
};

class TSetupFile {
 public:
  // The first-run marker: present once a run has ended normally.
  static constexpr const char* kFirstRunMarker = "firstdate.dt2";

  // Settings files live in folder; passwords go to a TFileCredentialStore
  // there until SetCredentialStore installs another store.
  explicit TSetupFile(std::filesystem::path folder);

  // Points the store at another settings folder, with the owner-only file
  // there as the store for passwords (the program's start does it, so that
  // each start follows $TW6_CONFIG_DIR).
  void SetFolder(std::filesystem::path folder);

  // The store for passwords (not owned; it must outlive this object).
  void SetCredentialStore(TCredentialStore& store) { credentials_ = &store; }
  // The owner-only file in the settings folder: the store until another is
  // set, and the fallback of a keyring.
  TCredentialStore& FileCredentials() { return *fileCredentials_; }

  // The category's records changed since its last load or save. The
  // options dialogs set them; loads and successful saves clear them.
  bool OperChanged = false, PresChanged = false, DownChanged = false, CostChanged = false,
       TipsChanged = false;
  bool& Changed(int category);

  // Set by each load: the first-run marker is absent.
  bool FirstRun = false;

  // What the view tells the model at start-up: the screen the main window
  // is placed on, and the dial-up phonebook entries (none on this platform).
  TScreenSize Screen;
  std::vector<std::string> PhonebookEntries;

  // Called after every category load, so that the main window restyles its
  // bars and rebuilds the recent-file menus and the download controller
  // announces the changed data sources.
  THook<void(int category)> OnCategoryLoaded;

  // Reads one category. A lost ".ini" is restored silently from its ".inx";
  // with neither (after the first run) a warning is shown. Missing or
  // malformed keys keep their presets. On the first run and for a lost
  // file a complete file is written at once; so is a Download file whose
  // addresses held a user name or password, which are read without them
  // (the user is told), leaving neither the file nor its backup with them.
  void LoadCategory(int category);
  // Writes the whole category through a temporary file, the previous file
  // becoming the ".inx". On failure both files stay as they were, the user
  // is told, the changed flag stays set and the result is false.
  bool SaveCategory(int category);
  // Categories 0..3, then the one-off repair of the data sources' server
  // folders (which marks Download changed when it changes any).
  void LoadAll();
  // Saves categories 0..3 whose changed flag is set; false when any failed.
  bool SaveChanged();
  // At the close: the changed categories, then the first-run marker, with
  // no message; the first file that failed, or nothing when all is saved.
  // A category that failed keeps its changed flag, so it can be tried again.
  std::optional<TSettingsFailure> SaveForClose();

  std::filesystem::path IniPath(int category) const;
  std::filesystem::path InxPath(int category) const;

  // The marker is in the settings folder.
  bool HasRunBefore() const;
  // Writes the marker (one line: today's date text) unless it exists. A
  // failure is reported once per run.
  void MarkFirstRun();

 private:
  // The category's file written; no message.
  TStatus WriteCategory(int category);
  TStatus WriteFirstRunMarker();
  void ReadSections(int category, const TIniFile& ini);
  void WriteSections(int category, TIniFile& ini);
  // With $TW6_DOCUMENTS_DIR the data folders of the run are its presets,
  // while the file keeps the folders it held for runs without it.
  void OverrideDataFolders(const TIniFile& ini);
  TOptDataPaths FoldersToWrite() const;
  bool StorePasswords();
  std::filesystem::path BackupOf(int category) const;
  TStatus ForgetOldPasswords(const std::string& bytes, bool passwordsStored);
  void RepairSourceFolders();

  std::filesystem::path folder_;
  std::unique_ptr<TFileCredentialStore> fileCredentials_;
  TCredentialStore* credentials_;
  TOptPasswords passwords_;
  // Passwords that the loaded Download file held (scrambled by an earlier
  // version, or in an address): that file is the backup until the store
  // has taken them, and then no file keeps them.
  enum class TOldPasswords { None, InFile, InBackup };
  TOldPasswords oldPasswords_ = TOldPasswords::None;
  bool markerFailureReported_ = false;
  TOptDataPaths storedFolders_{};
  TOptDataPaths overriddenFolders_{};
};

// The program-wide settings store, in IniFilePath().
TSetupFile& SetupFile();

}  // namespace tw
