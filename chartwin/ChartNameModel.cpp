// The chart-name dialog's state, its list and the user's actions in it.
#include "chartwin/ChartNameModel.h"

#include <algorithm>
#include <filesystem>

#include "base/CurrentFile.h"
#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "base/TextCompare.h"
#include "charting/ScreenData.h"
#include "chartwin/CompaniesNameLoader.h"
#include "data/Companies.h"
#include "data/NamedFiles.h"
#include "data/PortfolioFileNames.h"
#include "data/PriceDataList.h"
#include "settings/OptPresentation.h"

namespace tw {

namespace {

constexpr int kIncompleteWarning = 2;

bool IsSourceKind(int kind) {
  return kind == kSourceAllNames || kind == kSourcePortfolio || kind == kSourceCompanies ||
         kind == kSourceTips;
}

// A file name as the list of files shows it: one written wholly in
// capitals in lower case.
std::string ShownFileName(std::string name) {
  // One lower-case letter anywhere is enough to keep the spelling: "PRICES.TXT" becomes
  // "prices.txt", while "Prices.TXT" stays as it is. Only A to Z are changed, so digits and
  // accented characters pass through.
  const bool capitals =
      std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  if (capitals)
    for (char& c : name)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

bool StartsWithText(const std::string& text, const std::string& prefix) {
  // The size test comes first so that a text shorter than the prefix never matches. An empty
  // prefix matches every text.
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

// The folder of the kind's loaded file when the file box names that file
// and the kind's normal folder holds no file of that name: a file opened
// from another folder is still the one the user expects to be offered.
// Empty otherwise.
std::string LoadedFileFolder(int kind, const std::string& file) {
  const TCurrentFile& open = Current(kind);
  if (!open.Loaded || open.Path.empty() || !SameText(FileNameNoExt(file), open.Name)) return {};
  // A file of that name in the normal folder wins over the loaded one, so the loaded file's folder
  // is given only when the normal folder could not supply the file.
  if (!ExistingKindFile(DataPaths[kind], open.Name, FileExtension(kind)).empty()) return {};
  return std::filesystem::path(open.Path).parent_path().string();
}

// Where the kind's file of this name is looked for: the loaded file's
// folder as above, else the kind's normal folder.
std::string FolderOfFile(int kind, const std::string& file) {
  const std::string loaded = LoadedFileFolder(kind, file);
  return loaded.empty() ? DataPaths[kind] : loaded;
}

}  // namespace

TChartNameModel::TChartNameModel(INameLoader& loader) : loader_(loader) {
  // The record must be cleared before ResetFolders, which reads its SourceFolder.
  ClearNameRecord(c_.NameData);
  ResetFolders();
}

// --- Paths ---

std::string TChartNameModel::KindExtension() const {
  return std::string(FileExtension(FileKind()));
}

std::string TChartNameModel::SourceStem() const { return FileNameNoExt(c_.KindFile[FileKind()]); }

// A step asks for the source file's path several times; the file is
// looked for on disc once for each folder and name.
std::string TChartNameModel::SourcePath() const {
  const std::string stem = SourceStem();
  if (stem.empty()) return {};
  const std::string key = Folder() + '/' + stem + '.' + KindExtension();
  if (key != sourceKey_) {
    sourceKey_ = key;
    sourcePath_ = KindFileInFolder(Folder(), stem, KindExtension()).string();
  }
  return sourcePath_;
}

void TChartNameModel::ResetFolders() {
  // Slot 0 belongs to the All Companies list and always starts at the normal Companies folder;
  // slots 1 to 4 follow the file named for each kind.
  c_.KindFolder[0] = DataPaths[fkCompanies];
  for (int kind = fkPortfolio; kind <= fkTips; ++kind)
    c_.KindFolder[kind] = FolderOfFile(kind, c_.KindFile[kind]);
  const std::string& held = c_.NameData.SourceFolder;
  std::error_code error;
  // The folder held in the name record overrides the slot of the current FileKind, so Source and
  // NameData must be set before this runs. A folder that no longer exists is ignored, and the
  // error code keeps the test from throwing.
  if (!held.empty() && std::filesystem::is_directory(held, error)) c_.KindFolder[FileKind()] = held;
}

// --- The port ---

bool TChartNameModel::Execute() {
  if (!View) return false;
  // The whole choice is copied so that Cancel can put it back in one step. The column order,
  // nameFirst_, is not part of TChoice and so survives a Cancel.
  const TChoice before = c_;
  const bool ok = View->ShowModal();
  if (!ok) {
    c_ = before;
    // The rows on show belonged to the choice just undone, so they are dropped with their
    // selection; Prepare builds the list again at the next showing.
    shown_.clear();
    selected_ = -1;
  }
  // Caption and help context hold for one showing, so a caller sets them anew before each Execute.
  CaptionText.clear();
  HelpContext = kHelpContext;
  return ok;
}

// Picks a name in a Companies file and loads its prices at once. Source is left as it was, so the
// list and later steps still work from the same kind of source.
void TChartNameModel::SelectCompaniesName(const std::string& file, const std::string& name,
                                          const std::string& code) {
  const std::string stem = FileNameNoExt(file);
  c_.KindFile[kSourceCompanies] =
      stem.empty() ? std::string() : stem + DottedExtension(fkCompanies);
  c_.KindFolder[kSourceCompanies] = FolderOfFile(fkCompanies, c_.KindFile[kSourceCompanies]);
  SetNameAndCode(name, code);
  shown_.clear();
  selected_ = -1;
  LoadChosenName();
}

void TChartNameModel::SetNameAndCode(const std::string& name, const std::string& code) {
  // Name and code are cut to the limits of a chart's name fields, here in the one place where the
  // other methods set them.
  c_.ChosenName = name.substr(0, kChartNameChars);
  c_.ChosenCode = code.substr(0, kChartCodeChars);
}

// The controller names files by name alone: files of the normal folders,
// whatever folder the last choice came from, or the loaded Companies file
// when it was opened from another folder (its Chart commands name it).
void TChartNameModel::SetPortfolioFile(const std::string& file) {
  c_.KindFolder[kSourcePortfolio] = DataPaths[fkPortfolio];
  c_.KindFolder[kSourceCompanies] = DataPaths[fkCompanies];
  c_.Source = kSourcePortfolio;
  c_.KindFile[kSourcePortfolio] = FileNameNoExt(file) + DottedExtension(fkPortfolio);
}

void TChartNameModel::SetCompaniesFile(const std::string& file) {
  c_.Source = kSourceCompanies;
  c_.KindFile[kSourceCompanies] = FileNameNoExt(file) + DottedExtension(fkCompanies);
  // FolderOfFile takes the file name, so the line above must have set it already.
  c_.KindFolder[kSourceCompanies] = FolderOfFile(fkCompanies, c_.KindFile[kSourceCompanies]);
}

// --- Following a chart ---

void TChartNameModel::SetFromNameData(const TNameRecord& record) {
  TNameData cut;
  cut.SetRecord(record);
  c_.NameData = cut.Record();
  // An unknown source kind falls back to all names, which keeps Source a valid index into KindFile
  // and KindFolder.
  c_.Source = IsSourceKind(record.SourceKind) ? record.SourceKind : kSourceAllNames;
  // AllPrices carries the letter bar's "All" setting: LoadChosenName sets it when Letter is
  // kLetterAll, and it is read back here. Otherwise the bar goes to the name's initial, so "Gamma"
  // gives 7.
  c_.Letter = record.AllPrices || record.Name.empty() ? kLetterAll : LetterOf(record.Name);
  // Source and NameData are set above because ResetFolders depends on both.
  ResetFolders();
  // A name that is empty or not a plain base name is not taken over, and the file chosen before
  // stays.
  if (!record.SourceFile.empty() && IsPlainBaseName(record.SourceFile))
    c_.KindFile[FileKind()] = record.SourceFile + "." + KindExtension();
  SetNameAndCode(record.Name, record.Code);
  // The names index decides which Companies file holds the name; when it knows one, that file
  // replaces the one given in the record.
  const std::string file = CompaniesFileOfName(record.Name, record.Code);
  if (!file.empty()) {
    c_.NameData.FileName = FileNameNoExt(file);
    c_.KindFile[kSourceCompanies] = file;
  }
  // Neighbours are checked against the source's kind and folder, so this has to follow the lines
  // that set them.
  c_.PreviousFile = KnownNeighbour(record.Extra1);
  c_.NextFile = KnownNeighbour(record.Extra2);
  shown_.clear();
  selected_ = -1;
  SendNavigationHints();
}

std::string TChartNameModel::CompaniesFileOfName(const std::string& name,
                                                 const std::string& code) const {
  const std::string file = NamesIndex().FileOfCodeOrName(name, code);
  if (file.empty()) return {};
  return (file + DottedExtension(fkCompanies)).substr(0, kChartNameChars);
}

bool TChartNameModel::LoadChosenName() {
  TNameRecord record;
  ClearNameRecord(record);
  // Without a name the old prices must not linger, so NameData becomes an empty record.
  if (c_.ChosenName.empty()) {
    c_.NameData = record;
    return false;
  }
  record.Name = c_.ChosenName;
  record.Code = c_.ChosenCode;
  record.FileName = FileNameNoExt(c_.KindFile[kSourceCompanies]);
  record.SourceFile = SourceStem();
  record.Extra1 = c_.PreviousFile;
  record.Extra2 = c_.NextFile;
  // The folder is recorded only when it differs from the kind's normal one; an empty SourceFolder
  // therefore means the normal folder, and ResetFolders reads it that way.
  if (Folder() != DataPaths[FileKind()]) record.SourceFolder = Folder();
  record.SourceKind = c_.Source;
  record.AllPrices = c_.Letter == kLetterAll;
  const std::string& companiesFolder = c_.KindFolder[kSourceCompanies];
  const std::filesystem::path file =
      KindFileInFolder(companiesFolder, record.FileName, FileExtension(fkCompanies));
  // The file the list was read from gives the prices without a second
  // read; the loaded file's come from memory, with the user's edits.
  bool loaded =
      !IsOpenFilePath(fkCompanies, file) && companiesRows_.LoadName(file.string(), record);
  if (!loaded) {
    // The loader serves names of the normal folder. For another folder the file is read directly,
    // and an empty path counts as not found.
    loaded = companiesFolder == DataPaths[fkCompanies]
                 ? loader_.LoadName(record)
                 : !file.empty() && LoadNameFromFile(Companies(), file, record);
  }
  TNameData cut;
  cut.SetRecord(record);
  // NameData is replaced even when no prices were found; it then still carries the name, code and
  // source, and only the result tells the difference.
  c_.NameData = cut.Record();
  return loaded;
}

// --- Showing ---

TNameFocus TChartNameModel::Prepare() {
  HistoryRequested = false;
  for (int kind = fkPortfolio; kind <= fkTips; ++kind) {
    const TCurrentFile& open = Current(kind);
    // Only empty boxes are filled from the loaded files, so a file the user chose earlier is kept.
    if (c_.KindFile[kind].empty() && open.Loaded)
      c_.KindFile[kind] = open.Name + DottedExtension(kind);
  }
  ResetFolders();
  if (!IsFileSource() || c_.Source == kSourceCompanies) {
    // A new Companies folder makes the copied rows stale. The check is skipped for Portfolio and
    // Tips sources, whose lists do not use these rows, and is made up for at the next showing that
    // does.
    if (c_.KindFolder[kSourceCompanies] != lastCompaniesFolder_) all_.Invalidate();
    lastCompaniesFolder_ = c_.KindFolder[kSourceCompanies];
  }
  if (!preparedOnce_) {
    // The setting gives the start value once per run; after that the user's own choice in the
    // dialog stands.
    c_.AllNames = MiscPres.AllSecurities;
    preparedOnce_ = true;
  }
  LoadList();
  bool accepted = false;
  return FocusNeeded(accepted);
}

std::string TChartNameModel::Caption() const {
  return CaptionText.empty() ? "Select Company name" : CaptionText;
}

std::vector<std::string> TChartNameModel::KindFiles() const {
  std::vector<std::string> files;
  std::error_code error;
  const std::string extension = "." + KindExtension();
  // The error code form does not throw, so a missing or unreadable folder simply gives an empty or
  // shorter list.
  for (std::filesystem::directory_iterator it(Folder(), error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = ShownDiscName(it->path().filename().string());
    // The name must be longer than the extension, so a file called just ".ext" is left out.
    if (name.size() > extension.size() &&
        SameText(name.substr(name.size() - extension.size()), extension))
      files.push_back(ShownFileName(name));
  }
  std::sort(files.begin(), files.end(), TextLess());
  return files;
}

// --- The list ---

void TChartNameModel::LoadList() {
  const std::string path = SourcePath();
  fileRows_.clear();
  if (c_.Source == kSourcePortfolio && !path.empty())
    fileRows_ = PortfolioFileRows(path, nameFirst_, c_.AllNames);
  // shown_ holds pointers to rows owned by fileRows_, companiesRows_ or all_, so it is emptied and
  // refilled whenever one of these is rebuilt.
  shown_.clear();
  if (c_.Source == kSourceCompanies) {
    if (!path.empty()) shown_ = companiesRows_.Rows(path, nameFirst_);
  } else if (IsFileSource()) {
    for (const TChartNameRow& row : fileRows_) shown_.push_back(&row);
  } else {
    for (const TChartNameRow* row : all_.Rows(nameFirst_, c_.KindFolder[0]))
      if (PassesLetter(row->First, c_.Letter)) shown_.push_back(row);
  }
  SelectChosen();
}

// Finds the chosen name again in a new list and marks the first match, or none. The code counts
// only when one is chosen, and the Companies file is not compared in a Portfolio list.
void TChartNameModel::SelectChosen() {
  selected_ = -1;
  const std::string file = FileNameNoExt(c_.KindFile[kSourceCompanies]);
  const bool portfolio = c_.Source == kSourcePortfolio;
  const bool withCode = !c_.ChosenCode.empty();
  for (int i = 0; i < RowCount(); ++i) {
    const TChartNameRow& row = Row(i);
    if (RowName(row) != c_.ChosenName) continue;
    if (withCode && RowCode(row) != c_.ChosenCode) continue;
    if (!portfolio && !SameText(row.File, file)) continue;
    selected_ = i;
    return;
  }
}

const std::string& TChartNameModel::RowName(const TChartNameRow& row) const {
  return nameFirst_ ? row.First : row.Second;
}

const std::string& TChartNameModel::RowCode(const TChartNameRow& row) const {
  return nameFirst_ ? row.Second : row.First;
}

void TChartNameModel::TakeRow(int row) {
  // A row out of range, such as -1 for no selection, changes nothing, so the name chosen before
  // stays.
  if (row < 0 || row >= RowCount()) return;
  selected_ = row;
  const TChartNameRow& chosen = Row(row);
  SetNameAndCode(RowName(chosen), RowCode(chosen));
  // The Companies file follows the row, and a row without a file empties it; Ok relies on this to
  // warn the user.
  c_.KindFile[kSourceCompanies] =
      chosen.File.empty() ? std::string() : chosen.File + DottedExtension(fkCompanies);
}

std::string TChartNameModel::NumberText() const {
  // Rows count from 1 for the user: the third of 40 rows shows "3:40", and no selection shows
  // "0:40".
  return std::to_string(selected_ + 1) + ":" + std::to_string(RowCount());
}

std::string TChartNameModel::NumberHint() const {
  return "Current row is " + std::to_string(selected_ + 1) + "; No. of entries is " +
         std::to_string(RowCount());
}

std::string TChartNameModel::CompFileText() const {
  if (selected_ < 0 || Row(selected_).File.empty()) return "-";
  return Row(selected_).File + DottedExtension(fkCompanies);
}

// --- The user's actions ---

void TChartNameModel::ChooseSource(int source) {
  if (!IsSourceKind(source)) return;
  c_.Source = source;
  LoadList();
}

void TChartNameModel::ChooseFile(const std::string& file) {
  c_.KindFile[FileKind()] = file;
  LoadList();
  // LoadList may have found the old name in the new file; dropping that selection makes the user
  // pick a row before OK completes.
  selected_ = -1;
}

void TChartNameModel::BrowsedFile(const std::string& path) {
  const std::filesystem::path chosen(path);
  // With all names as the source, the folder goes to slot 0 but the file to the Companies slot;
  // for the other sources both share one slot.
  c_.KindFolder[FolderSlot()] = chosen.parent_path().string();
  c_.KindFile[FileKind()] = ShownDiscName(chosen.filename().string());
  LoadList();
  selected_ = -1;
}

void TChartNameModel::ClickRow(int row) { TakeRow(row); }

void TChartNameModel::TakeSelectedRow() { TakeRow(selected_); }

void TChartNameModel::ToggleNameFirst() {
  nameFirst_ = !nameFirst_;
  all_.Invalidate();
  LoadList();
}

void TChartNameModel::ChooseLetter(int letter) {
  if (letter < kLetterAll || letter > kLetterDigits) return;
  c_.Letter = letter;
  LoadList();
}

void TChartNameModel::SetAllNames(bool on) {
  c_.AllNames = on;
  LoadList();
  // When the chosen name is no longer listed, the first row is taken instead; on an empty list
  // TakeRow does nothing.
  if (selected_ < 0) TakeRow(0);
}

void TChartNameModel::TypeCode(const std::string& text) {
  for (int i = 0; i < RowCount(); ++i) {
    // The first row in list order whose second column begins with the text wins, so an empty text
    // takes row 0.
    if (StartsWithText(Row(i).Second, text)) return TakeRow(i);
  }
  selected_ = -1;
}

// With all names a chosen name is enough, even without a selected row. A file source needs a file
// first and then a selected row.
TNameFocus TChartNameModel::FocusNeeded(bool& complete) const {
  TNameFocus focus = TNameFocus::OkButton;
  if (!IsFileSource()) {
    if (c_.ChosenName.empty()) focus = TNameFocus::NameBox;
  } else if (c_.KindFile[c_.Source].empty()) {
    focus = TNameFocus::FileBox;
  } else if (selected_ < 0) {
    focus = TNameFocus::NameBox;
  }
  complete = focus == TNameFocus::OkButton;
  return focus;
}

TNameFocus TChartNameModel::Ok(bool& accepted) {
  accepted = false;
  // Pressing OK leaves the list, which takes the selected row.
  TakeSelectedRow();
  bool complete = false;
  const TNameFocus focus = FocusNeeded(complete);
  if (!complete) {
    HistoryRequested = false;
    ShowStandardWarning(kIncompleteWarning);
    return focus;
  }
  // A row can lack a Companies file, and then there is nowhere to read prices from, so the dialog
  // stays open at the name box.
  if (selected_ >= 0 && c_.KindFile[kSourceCompanies].empty()) {
    TaskMsgDlg("Select Company Name",
               "Select name: " + c_.ChosenName + "\r\rCannot find a Companies file with this name.",
               true, MsgKind::Warning, mbOK);
    return TNameFocus::NameBox;
  }
  LoadChosenName();
  ReadNeighbourFiles();
  SendNavigationHints();
  accepted = true;
  return focus;
}

}  // namespace tw
