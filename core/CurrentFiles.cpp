/*
 * Creates, opens, renames, locks and deletes the current file of each kind, whose path, name and
 * flags stand in shared arrays indexed by kind. A replacement changes the data and the arrays
 * first, then tells the kind's controller and refreshes the display and menus. Portfolio and
 * Companies files may bring in a partner of the same name, and a window opens last unless
 * SuppressDefaultWindow is set. OpenFile and NewFileNamed do not ask about unsaved changes in the
 * file they replace, so their callers must have done so.
 */
#include "core/CurrentFiles.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "core/CurrentFileEdits.h"
#include "core/DiscNames.h"
#include "core/FileFilters.h"
#include "core/GenSwitch.h"
#include "core/Globals.h"
#include "core/MasterFiles.h"
#include "core/MessageBox.h"
#include "core/NewFileRules.h"
#include "core/OptOperation.h"
#include "core/PathUtils.h"
#include "core/RecentFiles.h"
#include "core/TextCompare.h"
#include "core/WindowTags.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// Stands as the name of a kind with no file; ReopenLastFiles passes over it.
constexpr const char* kNoFile = "-";
constexpr const char* kCorruptName = "corrupt";
constexpr int kMaxLinkedBankFiles = 20;

std::string KindName(int kind) { return std::string(FolderKindName(kind)); }

// This overload does not throw: a path that cannot be examined counts as missing, and so does a
// folder.
bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Sets a flag for the lifetime of the object.
class FlagScope {
 public:
  // The end sets the flag to false instead of restoring its former value, so scopes on one flag
  // must not be nested: the inner one would end the outer one's effect.
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

// Entry 0 of each table is null and means no window. A choice of 0, one past the end or a missing
// controller opens nothing.
template <class Controller, std::size_t N>
void OpenChosen(Controller* controller, const std::array<void (Controller::*)(), N>& windows,
                int choice) {
  if (controller && choice >= 1 && choice < static_cast<int>(N)) (controller->*windows[choice])();
}

// MiscOper.PortWindow is an index into this table, so 2 opens the transactions. Moving an entry
// changes what an existing choice opens.
constexpr std::array<void (TPortController::*)(), 8> kPortfolioWindows = {
    nullptr,
    &TPortController::OpenPortfolioUpdate,
    &TPortController::OpenTransactions,
    &TPortController::OpenDividends,
    &TPortController::OpenCurrentSummary,
    &TPortController::OpenHistoricSummary,
    &TPortController::OpenTransactionsReport,
    &TPortController::OpenDividendsReport,
};
constexpr std::array<void (TCompController::*)(), 3> kCompaniesWindows = {
    nullptr, &TCompController::OpenCompPricesWindow, &TCompController::OpenCompNamesWindow};
constexpr std::array<void (TBankController::*)(), 3> kBankWindows = {
    nullptr, &TBankController::OpenTransactions, &TBankController::OpenTransactionsReport};

std::string CorruptFileText(int kind, const std::string& path) {
  return "File name: " + ShownDiscName(path) + "\r\r" + "Either this is not a " + KindName(kind) +
         " file or the data is corrupt." + "\r\r" +
         "If you continue, the file will open but will be renamed  'corrupt" +
         DottedExtension(kind) + "' . " + "You should then check the data carefully." + "\r\r" +
         "If the data is OK, save it: the program then asks for its proper name, so the "
         "file it came from is never written over." +
         "\r\r" + "If the data is very corrupt you may need " + "to close the program." + "\r\r" +
         "Do you want to continue?";
}

}  // namespace

bool TCurrentFiles::NewFile(int kind) {
  // Asked before the name, so a refusal leaves the current file in place and shows no dialog.
  if (!gen_.Saver.AskSaveModified(kind)) return false;
  FileNameRequest request;
  request.question = FileQuestion::NewFile;
  request.kind = kind;
  request.helpContext = 1010 + kind;
  request.title = "New File";
  request.defaultExtension = FileExtension(kind);
  request.folder = DataPaths[kind];
  // Shortens the name just as the code after the dialog does, so the name checked is the name the
  // file gets.
  request.accept = [kind](const FileNameAnswer& answer) {
    return AcceptNewFileName(kind, ShortFileName(answer.name, false));
  };
  FileNameAnswer answer;
  if (!Ui().AskFileName(request, answer)) return false;
  return NewFileNamed(kind, ShortFileName(answer.name, false),
                      answer.description.substr(0, kDescriptionLength));
}

bool TCurrentFiles::NewFileNamed(int kind, const std::string& name,
                                 const std::string& description) {
  // The partner and the Bank files are dealt with before the entry window opens. Their outcome
  // does not change the result, which speaks for this file alone.
  const bool made = SetCurrentFile(kind, name, description);
  if (kind == fkPortfolio || kind == fkCompanies) OpenMatchingFile(kind);
  if (kind == fkPortfolio) AskCreateBankFile();
  if (!gen_.SuppressDefaultWindow && IsFileKind(kind) && CurrentLoaded[kind]) OpenEntryWindow(kind);
  return made;
}

// For a new file the window is fixed by its kind; the choices in MiscOper count only for opened
// files, in OpenDefaultWindow.
void TCurrentFiles::OpenEntryWindow(int kind) {
  if (kind == fkPortfolio && gen_.PortSwitch) gen_.PortSwitch->OpenTransactions();
  if (kind == fkCompanies && gen_.CompSwitch) gen_.CompSwitch->OpenCompNamesWindow();
  if (kind == fkBank && gen_.BankSwitch) gen_.BankSwitch->OpenTransactions();
}

// Unlike NewFileNamed, this looks for no partner and opens no window, so
// CreateMatchingCompaniesFile can use it without starting another round of matching.
bool TCurrentFiles::StartNewFileNamed(int kind, const std::string& name,
                                      const std::string& description) {
  return gen_.Saver.AskSaveModified(kind) && SetCurrentFile(kind, name, description);
}

// The arrays are filled before the display and the controller are told, so both meet the new file.
// CurrentLoaded can be true while nothing stands on disc at CurrentPath; DeleteFileOfKind allows
// for that.
bool TCurrentFiles::SetCurrentFile(int kind, const std::string& name,
                                   const std::string& description) {
  ClearFileData(kind);
  CurrentPath[kind] = NewFilePath(kind, name);
  CurrentName[kind] = name;
  CurrentDescription[kind] = description.substr(0, kDescriptionLength);
  CurrentLoaded[kind] = true;
  CurrentLocked[kind] = false;
  gen_.FileModified(kind);
  gen_.ShowCurrentFile(kind);
  ReloadAll = true;
  TellController(kind);
  gen_.ShowKindPage(kind);
  gen_.UpdateMenus();
  // The replaced file's unsaved names are gone, so the index is read again.
  if (kind == fkCompanies && gen_.DeclinedLastSave && gen_.CompSwitch)
    gen_.CompSwitch->BuildNameIndex();
  // Cleared for every kind, so a save declined for one file cannot cause an index rebuild at a
  // later, unrelated replacement.
  gen_.DeclinedLastSave = false;
  return true;
}

void TCurrentFiles::TellController(int kind) {
  if (kind == fkPortfolio && gen_.PortSwitch) gen_.PortSwitch->RefreshAfterLoad();
  if (kind == fkCompanies && gen_.CompSwitch) gen_.CompSwitch->CompaniesFileOpened();
  if (kind == fkBank && gen_.BankSwitch) gen_.BankSwitch->Refresh();
}

bool TCurrentFiles::OpenFileDialog(int kind) {
  if (!gen_.Saver.AskSaveModified(kind)) return false;
  FileNameRequest request;
  request.question = FileQuestion::Open;
  request.kind = kind;
  request.helpContext = 1020 + kind;
  request.title = KindName(kind) + " File";
  request.filter = OpenFileFilter(kind);
  request.defaultExtension = FileExtension(kind);
  request.folder = DataPaths[kind];
  FileNameAnswer answer;
  if (!Ui().AskFileName(request, answer) || answer.name.empty()) return false;
  return OpenFile(kind, answer.name);
}

bool TCurrentFiles::OpenFileDialogQuiet(int kind) {
  // The flag stays set until the dialog and the whole load are over, so OpenDefaultWindow finds it
  // and opens nothing.
  FlagScope quiet(gen_.SuppressDefaultWindow);
  return OpenFileDialog(kind);
}

bool TCurrentFiles::EnsureFileLoaded(int kind) {
  if (!CurrentLoaded[kind]) OpenFileDialogQuiet(kind);
  // The flag is the answer, not the dialog's result, so a file loaded beforehand counts as well.
  return CurrentLoaded[kind];
}

// OpenFileDialog has asked about unsaved changes by now, and ReopenLastFiles skips kinds that are
// loaded. A partner that fails to load does not turn the result to false.
bool TCurrentFiles::OpenFile(int kind, const std::string& path) {
  if (!LoadFileOfKind(kind, path, true)) return false;
  if (kind == fkPortfolio || kind == fkCompanies) OpenMatchingFile(kind);
  OpenDefaultWindow(kind);
  return true;
}

// For partner files: one that does not load is given up without the question about corrupt data.
bool TCurrentFiles::LoadFileQuiet(int kind, const std::string& path) {
  return gen_.Saver.AskSaveModified(kind) && LoadFileOfKind(kind, path, false);
}

bool TCurrentFiles::LoadFileOfKind(int kind, const std::string& path, bool askWhenCorrupt) {
  bool loaded = IsDocumentKind(kind) && gen_.Documents && gen_.Documents->Load(kind, path);
  // When the user agrees to go on, the failed load counts as loaded. The name and path are then
  // built from kCorruptName, so CurrentPath is not taken from the file that failed.
  if (!loaded && askWhenCorrupt && IsFileKind(kind) &&
      TaskMsgDlg("Cannot Open " + KindName(kind) + " File", CorruptFileText(kind, path), false,
                 MsgKind::Warning, mbYesNo) == mrYes) {
    CurrentName[kind] = kCorruptName;
    CurrentPath[kind] = NewFilePath(kind, kCorruptName);
    CurrentLoaded[kind] = true;
    loaded = true;
  }
  if (loaded) {
    ReloadAll = true;
    AddRecentFile(gen_, kind, path);
    TellController(kind);
  } else {
    gen_.Windows.ReleaseWindowsOfKind(kind);
  }
  gen_.ShowCurrentFile(kind);
  gen_.UpdateMenus();
  // The oldest Portfolio format is converted by saving it anew.
  if (loaded && kind == fkPortfolio && SameText(fs::path(path).extension().string(), ".ac4"))
    gen_.Saver.SaveFileAs(fkPortfolio);
  if (loaded && kind == fkCompanies && gen_.DeclinedLastSave && gen_.CompSwitch)
    gen_.CompSwitch->BuildNameIndex();
  gen_.DeclinedLastSave = false;
  return loaded;
}

bool TCurrentFiles::UseMatchingFiles() {
  return MiscOper.MatchingFiles && MasterFiles.CurrentSource == 0;
}

bool TCurrentFiles::OpenMatchingFile(int kind) {
  if (!UseMatchingFiles() || (kind != fkPortfolio && kind != fkCompanies)) return false;
  // Taking one kind from the sum of both leaves the other: fkPortfolio gives fkCompanies and the
  // reverse. This holds only because other kinds have returned above.
  const int other = fkPortfolio + fkCompanies - kind;
  // A partner already loaded under this name is kept, with any unsaved changes, instead of being
  // read again.
  if (CurrentLoaded[other] && SameText(CurrentName[kind], CurrentName[other])) return true;
  const std::string path = NewFilePath(other, CurrentName[kind]);
  // LoadFileQuiet does not look for a partner in its turn, so the two kinds cannot go on loading
  // each other.
  if (FileExists(path)) return LoadFileQuiet(other, path);
  // A Companies file without a Portfolio file creates nothing.
  return kind == fkPortfolio && CreateMatchingCompaniesFile();
}

bool TCurrentFiles::CreateMatchingCompaniesFile() {
  if (!StartNewFileNamed(fkCompanies, CurrentName[fkPortfolio], CurrentDescription[fkPortfolio]))
    return false;
  // The securities are copied before the saves, so the saved Companies file includes them. With
  // both files saved under one name, the next opening can find the partner by its path.
  if (gen_.Documents && CurrentLoaded[fkPortfolio] && CurrentLoaded[fkCompanies]) {
    gen_.Documents->CopySecuritiesToCompanies();
    gen_.Saver.SaveFile(fkPortfolio);
    gen_.Saver.SaveFile(fkCompanies);
  }
  return true;
}

void TCurrentFiles::OpenDefaultWindow(int kind) {
  if (gen_.SuppressDefaultWindow || !IsFileKind(kind) || !CurrentLoaded[kind]) return;
  // Without AlwaysOpenWindow, an active window of the same kind is enough. If a Bank window is
  // active when a Portfolio is opened, the chosen Portfolio window still opens.
  if (!MiscOper.AlwaysOpenWindow && KindOfTag(gen_.Windows.ActiveTag()) == kind) return;
  if (kind == fkPortfolio) OpenChosen(gen_.PortSwitch, kPortfolioWindows, MiscOper.PortWindow);
  if (kind == fkCompanies) OpenChosen(gen_.CompSwitch, kCompaniesWindows, MiscOper.CompWindow);
  if (kind == fkBank) OpenChosen(gen_.BankSwitch, kBankWindows, MiscOper.BankWindow);
}

void TCurrentFiles::AskCreateBankFile() {
  if (!MiscOper.AskCreateBank || !gen_.Documents) return;
  bool again = true;
  // The count is read anew on each pass: with 19 linked files the question still comes, with 20 it
  // does not. Answering no or leaving the file dialog also ends the loop.
  while (again && gen_.Documents->LinkedBankFileCount() < kMaxLinkedBankFiles) {
    const std::string which = gen_.Documents->LinkedBankFileCount() > 0 ? "another" : "a";
    again = TaskMsgDlg("Start New Bank File",
                       "Do you want to start " + which + " new Bank file " +
                           "to go with your new Portfolio file?",
                       false, MsgKind::Confirmation, mbYesNo) == mrYes;
    if (!again) return;
    // Keeps NewFile from opening a Bank window between the questions. The scope ends with each
    // pass, so the flag is down again when NewFileNamed reaches the Portfolio's entry window.
    FlagScope quiet(gen_.SuppressDefaultWindow);
    if (!NewFile(fkBank)) return;
    // The Bank file is saved before it is linked, and the Portfolio after, so the saved Portfolio
    // holds the link.
    gen_.Saver.SaveFile(fkBank);
    gen_.Documents->LinkBankFile(CurrentName[fkBank], CurrentDescription[fkBank]);
    gen_.Saver.SaveFile(fkPortfolio);
  }
}

void TCurrentFiles::ReopenLastFiles() {
  if (!MiscOper.AutoLoad) return;
  // Opening the Companies file may already bring in the Portfolio of the same name; the test of
  // CurrentLoaded then skips the Portfolio's own pass.
  for (int kind : {fkCompanies, fkBank, fkPortfolio}) {
    const std::string path = LastFiles.OfKind(kind)[0].FileName;
    const std::string name = FileNameNoExt(path);
    if (name.empty() || name == kNoFile || CurrentLoaded[kind]) continue;
    if (FileExists(path)) {
      OpenFile(kind, path);
    } else {
      CurrentName[kind] = kNoFile;
      CurrentLoaded[kind] = false;
    }
  }
}

bool TCurrentFiles::RenameFile(int kind) {
  if (!IsFileKind(kind) || !CurrentLoaded[kind]) return false;
  // Kept before the dialog, because the rename happens inside it and CurrentName is read as the
  // new name afterwards.
  const std::string oldName = CurrentName[kind];
  FileNameRequest request;
  request.question = FileQuestion::Rename;
  request.kind = kind;
  request.helpContext = RenameHelpContext(kind);
  request.title = "Rename " + KindName(kind) + " File";
  request.defaultExtension = FileExtension(kind);
  request.folder = fs::path(CurrentFilePathOf(kind)).parent_path().string();
  request.fileName = oldName;
  // This performs the rename and is not a mere check, so the code after the dialog must not rename
  // again. An unchanged name is accepted too; any other outcome refuses the answer.
  request.accept = [kind](const FileNameAnswer& answer) {
    const TRenameOutcome outcome =
        RenameCurrentFile(kind, CurrentFilePathOf(kind), ShortFileName(answer.name, true));
    return outcome == TRenameOutcome::Renamed || outcome == TRenameOutcome::SameName;
  };
  FileNameAnswer answer;
  if (!Ui().AskFileName(request, answer)) return false;
  gen_.ShowCurrentFile(kind);
  if (TaskMsgDlg("Rename File",
                 std::string("The old file name may be referred to in a Portfolio file.") + "\r\r" +
                     "Do you want to check all Portfolio files for the old name" + "\r" +
                     "and change any references to the new name?",
                 false, MsgKind::Confirmation, mbYesNo) == mrYes &&
      gen_.PortSwitch)
    gen_.PortSwitch->RenameInPortfolioFiles(kind, oldName, CurrentName[kind]);
  return true;
}

bool TCurrentFiles::DeleteFileOfKind(int kind) {
  if (!IsFileKind(kind) || !CurrentLoaded[kind]) return false;
  const std::string path = CurrentPath[kind];
  if (TaskMsgDlg("Delete " + KindName(kind) + " File",
                 ShownDiscName(path) + "\r\r" + "Do you want to move this file to the trash?",
                 false, MsgKind::Confirmation, mbYesNo) != mrYes)
    return false;
  // A file that is not on disc, such as a new one never saved, skips the trash and is only dropped
  // from memory. Without a MainForm the move counts as failed. After a failure the data and the
  // arrays stay as they were.
  if (FileExists(path) && !(gen_.MainForm && gen_.MainForm->MoveToTrash(path))) {
    TaskMsgDlg("Cannot Delete File",
               ShownDiscName(path) + "\r\r" +
                   "The file could not be moved to the trash, so it has been kept.",
               false, MsgKind::Warning, mbOK);
    return false;
  }
  ClearFileData(kind);
  CurrentPath[kind].clear();
  CurrentName[kind] = kNoFile;
  CurrentDescription[kind].clear();
  CurrentLoaded[kind] = false;
  CurrentLocked[kind] = false;
  // An emptied kind has nothing left to save.
  CurrentSaved[kind] = true;
  gen_.ShowCurrentFile(kind);
  gen_.UpdateMenus();
  return true;
}

void TCurrentFiles::ClearFileData(int kind) {
  if (IsDocumentKind(kind) && gen_.Documents) gen_.Documents->Clear(kind);
}

void TCurrentFiles::RefreshWindowsOfKind(int kind) {
  if (kind == fkPortfolio && gen_.PortSwitch) gen_.PortSwitch->RefreshCaptions();
  if (kind == fkCompanies && gen_.CompSwitch) gen_.CompSwitch->RefreshWindows();
  if (kind == fkBank && gen_.BankSwitch) gen_.BankSwitch->RefreshCaptions();
}

void TCurrentFiles::SetFileLocked(int kind, bool locked) {
  // Asking for the state the file already has does nothing, so FileModified is called only for a
  // real change of the lock.
  if (!IsFileKind(kind) || !CurrentLoaded[kind] || CurrentLocked[kind] == locked) return;
  CurrentLocked[kind] = locked;
  gen_.FileModified(kind);
  gen_.ShowCurrentFile(kind);
}

}  // namespace tw
