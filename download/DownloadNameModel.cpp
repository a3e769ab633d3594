/*
 * Holds the choices behind the dialog that adds, edits, deletes or purges download-list entries
 * and updates the list or the files, and turns them into what the dialog shows. Mode, DialogSource
 * and EntryBuffer must be set before Prepare, which lists the files of the folder and, for some
 * modes, the codes in the selected file. The methods for the user's actions change these choices
 * and rebuild view_ through Refresh. Ok lets Check test the choices against view_, so the view
 * must be up to date by then, and writes the result to EntryBuffer. Closed empties the lists.
 */
#include "download/DownloadNameModel.h"

#include <algorithm>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "base/UiPort.h"
#include "download/DatedFiles.h"
#include "download/MasterListReader.h"
#include "download/ShareNames.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

constexpr int kIncompleteInformation = 2;
constexpr int kBrowseHelpContext = 2100;
// The longest name a listed code carries along: the entry cuts it later.
constexpr std::size_t kListedNameChars = 255;
constexpr std::size_t kChosenCodeChars = 24;

bool ChoosesFiles(int mode) { return mode != nmEdit; }
bool HasFileBox(int mode) { return mode != nmEdit && mode != nmDelete; }
// Purge counts as listing codes, so choosing a file there reads it although the details stay
// hidden.
bool ListsCodes(int mode) { return mode != nmUpdateList && mode != nmUpdateFiles; }

// The words go into the middle of a hint: for nmAdd, "Check box to " + "enter all names from" + "
// all files in directory".
std::string ModeWords(int mode) {
  switch (mode) {
    case nmAdd:
      return "enter all names from";
    case nmDelete:
      return "DELETE all names listed for";
    case nmPurge:
      return "purge download list with";
    case nmUpdateList:
      return "update from all names in";
    default:
      return "update all names in";
  }
}

std::string FileHint(int mode) {
  switch (mode) {
    case nmAdd:
      return "Select file to choose name from";
    case nmPurge:
      return "Purge list of any entries not in selected file";
    case nmUpdateList:
      return "Select file to update download list from";
    case nmUpdateFiles:
      return "Select file to be updated from download list";
    default:
      return {};
  }
}

std::string Caption(int mode) {
  switch (mode) {
    case nmPurge:
      return "Purge download list";
    case nmUpdateList:
      return "Update download list";
    case nmUpdateFiles:
      return "Update files";
    case nmEdit:
      return "Edit entry";
    case nmDelete:
      return "Delete entry";
    default:
      return "Add entry";
  }
}

int HelpContext(int mode) {
  switch (mode) {
    case nmEdit:
      return 3422;
    case nmDelete:
      return 3423;
    case nmPurge:
      return 3432;
    case nmUpdateList:
      return 3425;
    case nmUpdateFiles:
      return 3426;
    default:
      return 3421;
  }
}

// Anything but nkPortfolio gives Companies, nkBoth included, so callers deal with nkBoth first.
int KindOfFiles(int kind) { return kind == nkPortfolio ? fkPortfolio : fkCompanies; }

// A value the entry has not for its day shows as 0, which is blank.
double ShownValue(double value) { return IsListValue(value) ? value : 0; }

// Extensions are plain letters and digits.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

// An index out of range reads the nearest source: 0 gives the first, 9 the last.
const TMasterFile& TDownloadNameModel::Source() const {
  return sources_.Sources[std::clamp(DialogSource, 1, TMasterFiles::kCapacity)];
}

// The name-file choice counts in Add and Purge only; the other modes work with the price file.
// extension_ is overwritten, so ApplyKind has to come after this, as it does in Prepare.
void TDownloadNameModel::ChooseLayout() {
  nameFileMode_ = (Mode == nmAdd || Mode == nmPurge) && nameFile_;
  details_ = nameFileMode_ ? Source().NameFile : Source().PriceFile;
  extension_ = details_.Extension;
}

// Starts a new showing on a model that may have been shown before, so the choices of last time are
// cleared. The exception is fileKind_, which is kept.
void TDownloadNameModel::Prepare() {
  const TMasterFile& source = Source();
  nameFile_ = Mode == nmAdd || Mode == nmPurge;
  ChooseLayout();
  const TMasterDetails& names = source.NameFile;
  // Set before the files are listed, because FillFiles selects the file named here if the folder
  // holds it.
  fileName_ = names.FileName.empty() ? std::string() : names.FileName + "." + names.Extension;
  folder_ = source.Path;
  chosenCode_ = EntryBuffer.Code;
  name_ = EntryBuffer.Name;
  prices_ = {EntryBuffer.Open, EntryBuffer.Price, EntryBuffer.High, EntryBuffer.Low,
             EntryBuffer.Volume};
  allFiles_ = allNames_ = latestDate_ = nextDate_ = datesShown_ = false;
  find_.clear();
  fileDate_.clear();
  files_.clear();
  codes_.clear();
  codeNames_.clear();
  fileIndex_ = codeIndex_ = -1;
  switch (Mode) {
    case nmAdd:
      FillFiles();
      // Codes can be listed only when the source's name file was found in the folder; adding all
      // its names is then the first proposal.
      if (fileIndex_ >= 0) {
        FillCodes(chosenCode_);
        allNames_ = true;
      }
      break;
    case nmDelete:
      // No file is read for Delete: the list of codes is the entry itself, already selected.
      codes_ = {EntryBuffer.Code};
      codeNames_ = {EntryBuffer.Name};
      codeIndex_ = 0;
      break;
    case nmPurge:
      FillFiles();
      break;
    case nmUpdateList:
      FillFiles();
      if (!source.PriceFile.FileName.empty()) {
        // The one name every price file is saved under, whether there yet or not.
        SelectFile(source.PriceFile.FileName + "." + extension_);
        // SelectFile empties the name when the file is not in the folder, so it is put back;
        // fileIndex_ stays -1 in that case.
        fileName_ = source.PriceFile.FileName + "." + extension_;
      } else {
        datesShown_ = true;
        // Dated files are listed newest first, so this proposes the newest one.
        ChooseDate(false);
      }
      if (fileName_ == "." + extension_) fileName_.clear();
      break;
    case nmUpdateFiles:
      // All files is the first proposal whatever the kind. The name is emptied so that ApplyKind,
      // which lists the files again, selects none.
      allFiles_ = true;
      fileName_.clear();
      ApplyKind();
      break;
  }
  // Delete and Purge remove entries, so they start on Cancel and not on the button that carries
  // them out.
  focus_ = Mode == nmAdd || Mode == nmUpdateList     ? TDownloadNameFocus::File
           : Mode == nmEdit || Mode == nmUpdateFiles ? TDownloadNameFocus::Ok
                                                     : TDownloadNameFocus::Cancel;
  Refresh();
}

// Dated price files newest first; code/name files, the price files of a
// source that saves every day under one name, and the Portfolio and
// Companies files by name.
void TDownloadNameModel::FillFiles() {
  const bool dated = Mode != nmUpdateFiles && !nameFileMode_ && Source().PriceFile.FileName.empty();
  files_ = ListDatedFiles(folder_, extension_, dated ? Source().DateStyle : 0);
  // Keeps the chosen file if the new listing still has it; otherwise the choice becomes empty.
  SelectFile(fileName_);
}

// The name takes the spelling of the listing, and is emptied when nothing matches.
void TDownloadNameModel::SelectFile(const std::string& name) {
  fileIndex_ = -1;
  for (std::size_t i = 0; i < files_.size(); ++i)
    if (SameText(files_[i], name)) fileIndex_ = static_cast<int>(i);
  fileName_ = fileIndex_ >= 0 ? files_[fileIndex_] : std::string();
}

// A file that cannot be read lists no codes.
void TDownloadNameModel::FillCodes(const std::string& select) {
  // A work copy of the sources: listing a file's codes records nothing.
  TMasterFiles sources = sources_;
  TMasterListReader reader(sources);
  (void)reader.ReadMasterListOf(std::filesystem::path(folder_) / fileName_,
                                nameFileMode_ ? mkNames : mkClose, DialogSource, fileDate_);
  std::vector<std::string> lines = reader.List;
  std::sort(lines.begin(), lines.end(), TextLess());
  codes_.clear();
  codeNames_.clear();
  codeIndex_ = -1;
  for (const std::string& line : lines) {
    // A line "ABC", tab, "Alpha" gives code ABC and name Alpha. Without a tab, find gives npos, so
    // substr takes the whole line as the code, and the code serves as the name too. In a price
    // file the text after the tab is not taken as a name.
    const std::size_t tab = line.find('\t');
    const std::string code = line.substr(0, tab);
    const std::string name =
        tab == std::string::npos || !nameFileMode_ ? code : line.substr(tab + 1);
    // The size before push_back is the index this code is about to get. The two lists grow
    // together, so one index serves both.
    if (SameCode(code, select)) codeIndex_ = static_cast<int>(codes_.size());
    codes_.push_back(code);
    codeNames_.push_back(ShortenShareName(name, kListedNameChars));
  }
}

// chosenCode_ is left alone, so the code box keeps its text.
void TDownloadNameModel::ClearCode() {
  codeIndex_ = -1;
  name_.clear();
  prices_ = {};
}

// An index outside the list means no file, which empties the codes as well.
void TDownloadNameModel::ChooseFile(int index) {
  fileIndex_ = index >= 0 && index < static_cast<int>(files_.size()) ? index : -1;
  fileName_ = fileIndex_ >= 0 ? files_[fileIndex_] : std::string();
  if (fileName_.empty()) {
    codes_.clear();
    codeNames_.clear();
  } else if (ListsCodes(Mode)) {
    FillCodes(chosenCode_);
  }
  // Comes after FillCodes, so a code matched there does not stay selected; only a search still in
  // the find box selects one.
  ClearCode();
  allFiles_ = allNames_ = latestDate_ = nextDate_ = false;
  if (!find_.empty()) {
    // Find does its own Refresh, so the one below is not needed.
    Find(find_);
    return;
  }
  Refresh();
}

void TDownloadNameModel::ChooseCode(int index) {
  if (fileName_.empty()) return;
  codeIndex_ = index >= 0 && index < static_cast<int>(codes_.size()) ? index : -1;
  if (codeIndex_ >= 0) chosenCode_ = SettingText(codes_[codeIndex_], kChosenCodeChars);
  // Picking one code ends All names, and the prices are cleared because they belonged to the code
  // before it.
  allNames_ = false;
  name_ = codeIndex_ >= 0 ? codeNames_[codeIndex_] : std::string();
  prices_ = {};
  Refresh();
}

void TDownloadNameModel::TypeCode(const std::string& code) {
  chosenCode_ = SettingText(code, kChosenCodeChars);
  // In Edit the name box is enabled only while the code is not empty, so each change of the code
  // has to rebuild the view.
  Refresh();
}

void TDownloadNameModel::TypeName(const std::string& name) {
  name_ = name;
  Refresh();
}

// A box left as it was shown keeps a value the entry has not.
void TDownloadNameModel::SetPrice(TNamePrice price, double value) {
  if (value != ShownValue(prices_[price])) prices_[price] = value;
}

// All names follows All files both on and off. Only the index is dropped: fileName_ stays, and
// with it the View button.
void TDownloadNameModel::SetAllFiles(bool on) {
  allFiles_ = on;
  if (on) fileIndex_ = -1;
  SetAllNames(on);
}

void TDownloadNameModel::SetAllNames(bool on) {
  allNames_ = on;
  if (on) ClearCode();
  Refresh();
}

void TDownloadNameModel::ChooseDate(bool next) {
  latestDate_ = !next;
  nextDate_ = next;
  // With no files the date choice is still marked, but no file is selected. The index from
  // NextDateIndex is used unchecked, so it must lie within files_.
  if (!files_.empty()) {
    const std::size_t at = next ? NextDateIndex(files_, ReferenceName) : 0;
    fileIndex_ = static_cast<int>(at);
    fileName_ = files_[at];
  }
  Refresh();
}

void TDownloadNameModel::ChooseNameFile(bool nameFile) {
  nameFile_ = nameFile;
  // The order matters: the layout sets the extension to list by, ChooseFile(-1) empties the old
  // name and codes, and FillFiles then lists the new kind with nothing selected.
  ChooseLayout();
  ChooseFile(-1);
  FillFiles();
  Refresh();
}

void TDownloadNameModel::ChooseKind(int kind) {
  // The range test relies on nkPortfolio being the lowest kind and nkBoth the highest.
  if (kind < nkPortfolio || kind > nkBoth) return;
  fileKind_ = kind;
  ApplyKind();
  Refresh();
}

// Both kinds have no single folder or extension, so these stay as they were and All files is
// forced on. Going back to one kind does not turn it off again.
void TDownloadNameModel::ApplyKind() {
  if (fileKind_ == nkBoth) {
    allFiles_ = true;
  } else {
    folder_ = DataPaths[KindOfFiles(fileKind_)];
    extension_ = std::string(FileExtension(KindOfFiles(fileKind_)));
  }
  FillFiles();
}

// A whole code wins over a code that merely starts with the text; after that the search runs from
// the selected code down and wraps to the top. With ABA, ABB, BCA and BCA selected, "AB" finds
// nothing from index 2 on, wraps and selects ABA; with ABB selected it stays on ABB, so typing on
// does not jump back.
void TDownloadNameModel::Find(const std::string& text) {
  find_ = text;
  const int count = static_cast<int>(codes_.size());
  const auto starts = [&](int i) {
    return SameText(std::string_view(codes_[i]).substr(0, text.size()), text);
  };
  int found = -1;
  for (int i = 0; i < count && found < 0; ++i)
    if (SameText(codes_[i], text)) found = i;
  const int from = std::max(codeIndex_, 0);
  for (int i = from; i < count && found < 0; ++i)
    if (starts(i)) found = i;
  for (int i = 0; i < from && found < 0; ++i)
    if (starts(i)) found = i;
  // Each code starts with an empty text, so without this line clearing the box would select a
  // code.
  if (text.empty()) found = -1;
  ChooseCode(found);
  // ChooseCode returns early while no file is chosen; this makes the find text reach the view even
  // so.
  Refresh();
}

void TDownloadNameModel::Browse() {
  const std::string extension = extension_.substr(0, 3);
  const std::string kind = Mode == nmUpdateFiles
                               ? (fileKind_ == nkPortfolio ? "Portfolio" : "Companies")
                               : std::string("Code/") + (nameFileMode_ ? "name" : "price");
  FileNameRequest request;
  request.question = FileQuestion::Open;
  request.helpContext = kBrowseHelpContext;
  request.title = "Select File";
  // For a name file with extension txt this reads "Code/name file [*.TXT]|*.txt|Any file
  // [*.*]|*.*": pairs of caption and pattern.
  request.filter =
      kind + " file [*." + Upper(extension) + "]|*." + extension + "|Any file [*.*]|*.*";
  request.defaultExtension = extension;
  request.folder = folder_;
  FileNameAnswer answer;
  // Cancelling keeps the folder and file as they were.
  if (!Ui().AskFileName(request, answer)) {
    focus_ = TDownloadNameFocus::File;
    Refresh();
    return;
  }
  const std::filesystem::path chosen(answer.name);
  folder_ = chosen.parent_path().string();
  fileName_ = chosen.filename().string();
  // Lists the new folder and looks up the picked name there; ChooseFile then reads its codes.
  FillFiles();
  ChooseFile(fileIndex_);
  // A file picked under "Any file" may lack the listed extension. ChooseFile(-1) has then emptied
  // the name, so it is put back, without codes.
  if (fileIndex_ < 0) fileName_ = chosen.filename().string();
  Refresh();
}

void TDownloadNameModel::ViewFile() const {
  if (!fileName_.empty())
    GenSwitch().Launchers.OpenInNotepad((std::filesystem::path(folder_) / fileName_).string());
}

// The first field still missing takes the focus.
bool TDownloadNameModel::Check() {
  if (Mode == nmDelete) return true;
  const bool fileChosen = !fileName_.empty();
  // Read from the view as last refreshed. In Add the code box is enabled only once a file is
  // chosen, so with nothing filled in the focus goes to the file first, and to the code on the
  // next try.
  const bool codeFocusable = view_.DetailsShown && view_.CodeBoxShown && view_.CodeEnabled;
  if ((fileChosen || !view_.FileEnabled || allFiles_) && codeIndex_ < 0 && codeFocusable &&
      !allNames_) {
    focus_ = TDownloadNameFocus::Code;
  } else if (!fileChosen && !allFiles_ && view_.FileEnabled) {
    focus_ = TDownloadNameFocus::File;
  } else {
    return true;
  }
  // Before the warning, so that the view already carries the new focus.
  Refresh();
  ShowStandardWarning(kIncompleteInformation);
  return false;
}

bool TDownloadNameModel::Ok() {
  if (!Check()) return false;
  // Written before the question below, so after a Cancel there the buffer has changed already;
  // callers must go by the result.
  EntryBuffer.Code = SettingText(chosenCode_, DownloadCodeLength);
  EntryBuffer.Name = SettingText(name_, DownloadNameLength);
  EntryBuffer.Open = prices_[npOpen];
  EntryBuffer.Price = prices_[npClose];
  EntryBuffer.High = prices_[npHigh];
  EntryBuffer.Low = prices_[npLow];
  EntryBuffer.Volume = prices_[npVolume];
  // Deleting a single entry is not asked about here. All files outranks All names in the wording,
  // as it covers the whole list.
  if (Mode == nmDelete && (allFiles_ || allNames_)) {
    const std::string which = allFiles_ ? "in the download list." : "for file " + fileName_ + " .";
    if (TaskMsgDlg("Delete All Entries", "This will delete ALL entries " + which, true,
                   MsgKind::Warning, mbOKCancel) != mrOk) {
      focus_ = TDownloadNameFocus::Cancel;
      Refresh();
      return false;
    }
  }
  if (!ChoosesFiles(Mode)) allFiles_ = false;
  // SetAllFiles switched All names on as well; outside Add and Delete that has no meaning of its
  // own and is taken back.
  if (Mode != nmAdd && Mode != nmDelete) allNames_ = false;
  ChooseLayout();
  return true;
}

// The chosen file name, code and marks stay; only the lists and their indexes go.
void TDownloadNameModel::Closed() {
  files_.clear();
  codes_.clear();
  codeNames_.clear();
  fileIndex_ = codeIndex_ = -1;
  Refresh();
}

void TDownloadNameModel::Refresh() {
  view_.Caption = Caption(Mode);
  view_.HelpContext = HelpContext(Mode);
  view_.OkCaption = Mode == nmDelete ? "Delete" : Mode == nmPurge ? "Purge" : "OK";
  view_.Focus = focus_;
  RefreshSelect();
  RefreshDetails();
}

void TDownloadNameModel::RefreshSelect() {
  TDownloadNameView& v = view_;
  // With both kinds there is no one folder or file to show, so the folder is blank and the file
  // box disabled.
  const bool both = Mode == nmUpdateFiles && fileKind_ == nkBoth;
  v.SelectEnabled = ChoosesFiles(Mode) && !both;
  v.PathShown = Mode != nmDelete;
  v.Folder = both ? std::string() : folder_;
  if (Mode == nmUpdateFiles)
    v.PathHint = both ? "Current data source path"
                      : "Current " +
                            std::string(fileKind_ == nkPortfolio ? "Portfolio" : "Companies") +
                            " files path [" + folder_ + "]";
  else
    v.PathHint = "Current data source path [" + folder_ + "]";
  v.Files = files_;
  v.FileIndex = fileIndex_;
  v.FileEnabled = HasFileBox(Mode) && !both;
  v.FileHint = v.FileEnabled ? FileHint(Mode) : std::string();
  v.BrowseShown = Mode == nmUpdateFiles;
  v.BrowseEnabled = v.FileEnabled;
  v.ViewShown = Mode != nmUpdateFiles;
  v.ViewEnabled = !fileName_.empty() && HasFileBox(Mode);
  v.AllFiles = allFiles_;
  v.AllFilesEnabled = ChoosesFiles(Mode);
  v.AllFilesCaption = Mode == nmDelete ? "All names in &list" : "All fi&les";
  v.AllFilesHint = Mode == nmPurge ? "Purge list of any entries not in any file in directory"
                                   : "Check box to " + ModeWords(Mode) + " all files in directory";
  v.AllNames = allNames_;
  v.AllNamesShown = Mode == nmAdd || Mode == nmEdit;
  v.AllNamesEnabled = Mode == nmAdd;
  v.AllNamesHint = Mode == nmDelete ? "Check box to DELETE all names in list"
                                    : "Check box to " + ModeWords(Mode) + " selected file";
  v.DatesShown = datesShown_;
  v.LatestDate = latestDate_;
  v.NextDate = nextDate_;
  // The first file is the newest only in a dated listing; the date choices are shown only for that
  // case.
  const std::string newest = files_.empty() ? std::string() : files_.front();
  const std::string next =
      files_.empty() ? std::string() : files_[NextDateIndex(files_, ReferenceName)];
  v.LatestHint = "Update list from price file with latest date [" + newest + "]";
  v.NextHint = "Update list from price file with next date after current date [" + next + "]";
  v.NameTypeShown = Mode == nmAdd || Mode == nmPurge;
  v.NameFile = nameFile_;
  v.KindShown = Mode == nmUpdateFiles;
  v.Kind = fileKind_;
  const std::string port(FileExtension(fkPortfolio));
  const std::string comp(FileExtension(fkCompanies));
  v.KindCaptions = {"[*." + port + "]", "[*." + comp + "]", "[*." + port + "; *." + comp + "]"};
  v.KindHints = {"Update Portfolio files [*." + port + "]",
                 "Update Companies files [*." + comp + "]",
                 "Update Portfolio and Companies files [*." + port + "; " + comp + "]"};
}

void TDownloadNameModel::RefreshDetails() {
  TDownloadNameView& v = view_;
  const std::uint8_t feed = Source().DataFeed;
  const bool fileChosen = !fileName_.empty();
  v.DetailsShown = Mode == nmAdd || Mode == nmEdit || Mode == nmDelete;
  // Delete shows the details but keeps them disabled, as they only tell which entry goes.
  v.DetailsEnabled = Mode == nmEdit || (Mode == nmAdd && fileChosen);
  v.Codes = codes_;
  v.CodeIndex = codeIndex_;
  v.CodeBoxShown = Mode != nmEdit;
  v.CodeEnabled = v.DetailsEnabled;
  v.CodeHint = v.CodeEnabled ? "Select code name" : std::string();
  v.CodeEdit = chosenCode_;
  v.Name = name_;
  // With a list, the name opens once one code is selected. Edit has no list and codeIndex_ stays
  // -1, so there a code in the box is enough.
  v.NameEnabled = (codeIndex_ >= 0 && !allNames_ && v.DetailsEnabled) ||
                  (Mode == nmEdit && !chosenCode_.empty());
  // Only the view gets 0 for a missing value; prices_ keeps the original, which Ok hands back.
  std::transform(prices_.begin(), prices_.end(), v.Prices.begin(), ShownValue);
  v.OchlvShown = feed == dfOCHLV;
  v.VolumeShown = feed == dfCloseVolume || feed == dfOCHLV;
  v.CloseLabel = feed == dfOCHLV ? "&Close" : "P&rice";
  // Only a list of codes can be searched.
  v.FindShown = v.DetailsShown && v.DetailsEnabled && v.CodeBoxShown;
  v.Find = find_;
}

}  // namespace tw
