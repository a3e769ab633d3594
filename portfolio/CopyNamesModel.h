#pragma once
// The rules of the copy-from-file dialog, without its widgets: which file
// kind a copy kind reads, the files and names it lists, what is enabled,
// where the focus belongs and what OK copies into the open file of the
// kind. Listing names reads the other file as a work copy: the open files
// and the program's options stay as they were. Messages go through the UI
// port, so every path runs headless.
#include <filesystem>
#include <string>
#include <vector>

namespace tw {

class TCopyPricesTarget;

// What is copied; the numbers are the ones the callers pass.
enum TCopyKind : int {
  ckSecurities = 0,        // securities with transactions and dividends, or company names
  ckSecurityTypes = 3,     // types of security
  ckCompanyPrices = 6,     // names and prices, through "Copy company prices to"
  ckCompanyNames = 7,      // company names, or the security names of a Portfolio file
  ckBankTransactions = 9,  // every transaction; no name is asked
  ckBankCategories = 10,   // bank categories, listed as code + ": " + name
};

// The fields the focus moves between.
enum class TCopyField { Files, Names, Ok };

class TCopyNamesModel {
 public:
  static constexpr std::size_t kNameChars = 24;

  explicit TCopyNamesModel(int kind);

  const int Kind;
  // Portfolio for kinds 0 and 3, Companies for 6 and 7, Bank for 9 and 10.
  const int FileKind;

  std::string Caption() const;
  int HelpContext() const;
  // The name group is shown for every kind but 9; the two copy boxes only
  // for kind 0.
  bool ShowsNames() const { return Kind != ckBankTransactions; }
  bool ShowsCopyBoxes() const { return Kind == ckSecurities; }
  // Kind 6, when the normal data source downloads price histories.
  bool ShowsHistory() const;
  std::string HistoryHint() const;

  // The dialog shows: the kind's normal folder, its files, no file chosen.
  void Start();
  // The file list: names of the folder's files with the listed extension.
  const std::vector<std::string>& Files() const { return files_; }
  // The names of the chosen file (empty unless it exists and reads).
  const std::vector<std::string>& Names() const { return names_; }
  const std::string& Folder() const { return folder_; }
  const std::string& FileName() const { return fileName_; }
  const std::string& ChosenName() const { return chosenName_; }
  bool AllEntries() const { return allEntries_; }
  std::filesystem::path Path() const { return std::filesystem::path(folder_) / fileName_; }

  // A file chosen in the list: its names are listed, none chosen.
  void ChooseFile(const std::string& fileName);
  // A name chosen or typed; cut to 24 characters.
  void ChooseName(const std::string& name);
  void SetAllEntries(bool on);
  // The Open question in the shown folder; a chosen file becomes the
  // folder and file, and the list shows the files of its extension. False
  // when the user cancelled (the focus goes back to the file list).
  bool Browse();

  bool CopyTransactions = true;
  bool CopyDividends = true;

  bool NamesEnabled() const { return !fileName_.empty(); }
  bool CopyBoxesEnabled() const;
  // Where the focus belongs: the first field still empty.
  TCopyField FocusField() const;

  // OK: true when the copy was done and the dialog closes. Otherwise the
  // user was told why and the focus belongs to RefusedField().
  bool Accept();
  TCopyField RefusedField() const { return refused_; }

  // "&History...": the dialog closes with OK and its caller downloads.
  void RequestHistory() { HistoryRequested = true; }
  bool HistoryRequested = false;
  bool ImportRequested = false;

  // Where kind 6 copies prices; without one kind 6 copies nothing.
  TCopyPricesTarget* PricesTarget = nullptr;

 private:
  void ListFiles(const std::string& extension);
  void ListNames();
  // The chosen file is the open file of the kind, wherever it was opened from.
  bool IsOpenFile() const;
  bool Copy();
  bool CopyCompanyPrices();
  bool FromPortfolioFile() const;
  bool FromCompaniesFile() const;

  std::string folder_;
  std::string fileName_;
  std::string chosenName_;
  bool allEntries_ = false;
  std::vector<std::string> files_;
  std::vector<std::string> names_;
  TCopyField refused_ = TCopyField::Ok;
};

}  // namespace tw
