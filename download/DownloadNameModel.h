#pragma once
// The model of the download name dialog, through which the download-list
// window asks for a downloaded file and, for its entry commands, an entry:
// Add, Edit and Delete an entry, Purge the list, Update the list from a
// price file and Update the Portfolio or Companies files from the list.
// It lists the source's files and the codes of a chosen file, takes the
// user's choices and typing, says what every control shows (View), and
// checks OK. The caller sets the inputs, calls Prepare, shows the dialog
// and reads the results after OK.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/DownloadListRecord.h"
#include "settings/MasterFiles.h"

namespace tw {

enum TNameMode : int {
  nmAdd = 0,
  nmEdit = 1,
  nmDelete = 2,
  nmPurge = 4,
  nmUpdateList = 5,
  nmUpdateFiles = 6,
};

// The files Update files writes into.
enum TNameFileKind : int { nkPortfolio = 1, nkCompanies = 2, nkBoth = 3 };

enum TNamePrice : int { npOpen = 0, npClose, npHigh, npLow, npVolume, kNamePrices };

enum class TDownloadNameFocus { File, Code, Name, Ok, Cancel };

// What the dialog shows.
struct TDownloadNameView {
  std::string Caption;
  int HelpContext = 0;
  std::string OkCaption;

  // " Select ".
  bool SelectEnabled = true;
  bool PathShown = true;
  std::string Folder;  // the path label's folder, whole; empty: no text
  std::string PathHint;
  std::vector<std::string> Files;
  int FileIndex = -1;
  bool FileEnabled = false;
  std::string FileHint;
  bool BrowseShown = true;
  bool BrowseEnabled = false;
  bool ViewShown = true;
  bool ViewEnabled = false;
  bool AllFiles = false;
  bool AllFilesEnabled = false;
  std::string AllFilesCaption;
  std::string AllFilesHint;
  bool AllNames = false;
  bool AllNamesShown = true;
  bool AllNamesEnabled = false;
  std::string AllNamesHint;
  bool DatesShown = false;
  bool LatestDate = false;  // the date buttons; neither once a file is picked
  bool NextDate = false;
  std::string LatestHint;
  std::string NextHint;

  // " File type " of Add and Purge: code/price or code/name files.
  bool NameTypeShown = false;
  bool NameFile = false;
  // " File type " of Update files.
  bool KindShown = false;
  int Kind = nkCompanies;
  std::array<std::string, 3> KindCaptions;
  std::array<std::string, 3> KindHints;

  // " Details ".
  bool DetailsShown = true;
  bool DetailsEnabled = false;
  std::vector<std::string> Codes;
  int CodeIndex = -1;
  bool CodeBoxShown = true;  // else the code is typed in the code edit
  bool CodeEnabled = false;
  std::string CodeHint;
  std::string CodeEdit;
  std::string Name;
  bool NameEnabled = false;
  // 0 (blank) for a value the entry has not for its day.
  std::array<double, kNamePrices> Prices{};
  bool OchlvShown = false;  // open, high and low
  bool VolumeShown = false;
  std::string CloseLabel;  // "&Close" for OCHLV data, else "P&rice"
  bool FindShown = false;
  std::string Find;

  TDownloadNameFocus Focus = TDownloadNameFocus::File;
};

class TDownloadNameModel {
 public:
  explicit TDownloadNameModel(const TMasterFiles& sources) : sources_(sources) {}

  // --- Inputs, set before Prepare.
  int Mode = nmAdd;
  int DialogSource = 1;
  TDownloadRec EntryBuffer;
  // Update list: the price-file name the list's date expects.
  std::string ReferenceName;

  void Prepare();
  const TDownloadNameView& View() const { return view_; }

  // --- What the user does.
  void ChooseFile(int index);  // -1: none
  void ChooseCode(int index);  // -1: none
  // Edit: the code typed in the code edit.
  void TypeCode(const std::string& code);
  void TypeName(const std::string& name);
  // The value a price box holds when it is left.
  void SetPrice(TNamePrice price, double value);
  void SetAllFiles(bool on);
  void SetAllNames(bool on);
  // Update list: the file of the latest date, or the one after the list's.
  void ChooseDate(bool next);
  // Add and Purge: code/name files, or code/price files.
  void ChooseNameFile(bool nameFile);
  // Update files: Portfolio, Companies or both.
  void ChooseKind(int kind);
  // The find box: the first code that is the text, else the next one
  // starting with it, ignoring case.
  void Find(const std::string& text);
  // "&Browse...": asks for a file; one chosen becomes the folder and file.
  void Browse();
  // "&View...": the chosen file in the desktop's text application.
  void ViewFile() const;
  // OK: true when the dialog closes. Otherwise the missing field has the
  // focus and the user was told, or the deletion of all entries was not
  // confirmed (the focus on Cancel).
  bool Ok();
  // The dialog closed: the lists are let go.
  void Closed();

  // --- Results, after OK.
  bool AllFiles() const { return allFiles_; }
  bool AllNames() const { return allNames_; }
  bool NameFileMode() const { return nameFileMode_; }
  const TMasterDetails& Details() const { return details_; }
  const std::string& FileName() const { return fileName_; }
  const std::string& Folder() const { return folder_; }
  int FileKind() const { return fileKind_; }
  // The date the reader gave the file whose codes were listed last.
  const std::string& FileDate() const { return fileDate_; }

 private:
  const TMasterFile& Source() const;
  void ChooseLayout();
  void FillFiles();
  void FillCodes(const std::string& select);
  void SelectFile(const std::string& name);
  void ApplyKind();
  void ClearCode();
  void Refresh();
  void RefreshSelect();
  void RefreshDetails();
  bool Check();

  const TMasterFiles& sources_;
  bool nameFile_ = false;  // the " Code/&name" button
  bool nameFileMode_ = false;
  TMasterDetails details_;
  std::string extension_;
  std::string fileName_;
  std::string folder_;
  int fileKind_ = nkCompanies;  // kept from one use to the next
  std::string fileDate_;
  std::string chosenCode_;
  std::string name_;
  std::array<double, kNamePrices> prices_{};
  bool allFiles_ = false;
  bool allNames_ = false;
  bool latestDate_ = false;
  bool nextDate_ = false;
  bool datesShown_ = false;
  std::string find_;
  std::vector<std::string> files_;
  int fileIndex_ = -1;
  std::vector<std::string> codes_;
  std::vector<std::string> codeNames_;
  int codeIndex_ = -1;
  TDownloadNameFocus focus_ = TDownloadNameFocus::File;
  TDownloadNameView view_;
};

}  // namespace tw
