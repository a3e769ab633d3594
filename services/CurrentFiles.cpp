/*
 * Starts, opens, renames, deletes and closes the current file of each kind, keeping its record,
 * its document data and its windows in step. Opening runs from the save question through
 * LoadFileOfKind and ReadIntoDocument to the controllers, then on to the file of the same name of
 * the other kind and a default window. The save question belongs to the entry points: the inner
 * loaders replace the data without asking. The outcome of the latest read stays in lastLoadStatus_
 * and lastLoadHeader_, from which the offer to open a damaged file works.
 */
#include "services/CurrentFiles.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "base/DiscNames.h"
#include "base/FileFilters.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/NewFileRules.h"
#include "base/PathUtils.h"
#include "base/SafeFile.h"
#include "base/SafeSave.h"
#include "base/TemporaryKept.h"
#include "base/TextCompare.h"
#include "base/TrashFailure.h"
#include "base/WindowTags.h"
#include "services/CurrentFileEdits.h"
#include "services/GenSwitch.h"
#include "services/RecentFiles.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCorruptName = "corrupt";
constexpr int kMaxLinkedBankFiles = 20;

std::string KindName(int kind) { return std::string(FolderKindName(kind)); }

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Sets a flag for the lifetime of the object.
class FlagScope {
 public:
  // The flag is false once the object goes, whatever it held before. Copying is ruled out because
  // the copy's end would clear the flag too early.
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

template <class Controller, std::size_t N>
void OpenChosen(Controller* controller, const std::array<void (Controller::*)(), N>& windows,
                int choice) {
  // Entry 0 of each table is a null pointer, so choice 0 must not get through and opens nothing. A
  // table of 8 takes the choices 1 to 7, one of 3 takes 1 and 2; other numbers are ignored, as is
  // a missing controller.
  if (controller && choice >= 1 && choice < static_cast<int>(N)) (controller->*windows[choice])();
}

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

// A file that the system would not let us read has nothing to open under
// the name "corrupt": only a file read in part does.
bool WasReadInPart(const TStatus& status) {
  switch (status.code()) {
    case StatusCode::EndsEarly:
    case StatusCode::BadCount:
    case StatusCode::WrongKind:
    case StatusCode::Damaged:
      return true;
    default:
      return false;
  }
}

std::string CannotReadText(const std::string& path, const TStatus& status) {
  return "File name: " + ShownDiscName(path) + "\r\r" +
         "The file cannot be read: " + status.Describe() + ".";
}

std::string CorruptFileText(int kind, const std::string& path, const TStatus& status) {
  return "File name: " + ShownDiscName(path) + "\r\r" + status.Sentence() + "\r\r" +
         "Either this is not a " + KindName(kind) + " file or the data is corrupt." + "\r\r" +
         "If you continue, the file will open but will be renamed  'corrupt" +
         DottedExtension(kind) + "' . " + "You should then check the data carefully." + "\r\r" +
         "If the data is OK, save it: the program then asks for its proper name, so the "
         "file it came from is never written over." +
         "\r\r" + "If the data is very corrupt you may need " + "to close the program." + "\r\r" +
         "Do you want to continue?";
}

}  // namespace

// Unsaved changes are dealt with before the name is asked, so cancelling the save question shows
// no dialog. Cancelling the dialog afterwards leaves the current file as it is.
bool TCurrentFiles::NewFile(int kind) {
  if (!gen_.Saver.AskSaveModified(kind)) return false;
  FileNameRequest request;
  request.question = FileQuestion::NewFile;
  request.kind = kind;
  request.helpContext = 1010 + kind;
  request.title = "New File";
  request.defaultExtension = FileExtension(kind);
  request.folder = DataPaths[kind];
  // The check gets the same shortened name that is used below, so what was accepted is what is
  // created.
  request.accept = [kind](const FileNameAnswer& answer) {
    return AcceptNewFileName(kind, ShortFileName(answer.name, false));
  };
  FileNameAnswer answer;
  if (!Ui().AskFileName(request, answer)) return false;
  return NewFileNamed(kind, ShortFileName(answer.name, false),
                      answer.description.substr(0, kDescriptionLength));
}

// Expects the save question to have been answered. The companion files come first and the entry
// window last, and only if the file is still loaded after those steps.
bool TCurrentFiles::NewFileNamed(int kind, const std::string& name,
                                 const std::string& description) {
  const bool made = SetCurrentFile(kind, name, description);
  if (kind == fkPortfolio || kind == fkCompanies) OpenMatchingFile(kind);
  if (kind == fkPortfolio) AskCreateBankFile();
  if (!gen_.SuppressDefaultWindow && Current(kind).Loaded) OpenEntryWindow(kind);
  return made;
}

void TCurrentFiles::OpenEntryWindow(int kind) {
  if (kind == fkPortfolio && gen_.PortSwitch) gen_.PortSwitch->OpenTransactions();
  if (kind == fkCompanies && gen_.CompSwitch) gen_.CompSwitch->OpenCompNamesWindow();
  if (kind == fkBank && gen_.BankSwitch) gen_.BankSwitch->OpenTransactions();
}

// Makes only the file itself: no matching file, no Bank question and no entry window.
// CreateMatchingCompaniesFile relies on this, as NewFileNamed would go looking for a match again.
bool TCurrentFiles::StartNewFileNamed(int kind, const std::string& name,
                                      const std::string& description) {
  return gen_.Saver.AskSaveModified(kind) && SetCurrentFile(kind, name, description);
}

bool TCurrentFiles::SetCurrentFile(int kind, const std::string& name,
                                   const std::string& description) {
  // The old data goes first, then the new record becomes current, and only then are the postings
  // told of the drop, so they meet the new file's record. ClearFileData does both in one go and
  // would tell them too early here.
  const bool cleared = ClearDocument(kind);
  TCurrentFile file;
  file.Path = NewFilePath(kind, name);
  file.Name = name;
  file.Description = description;
  MakeCurrent(kind, file);
  if (cleared) DocumentDropped(kind);
  // Nothing has been written to disc yet, so the new file counts as modified from the start.
  gen_.FileModified(kind);
  gen_.ShowCurrentFile(kind);
  ReloadAll = true;
  TellController(kind);
  gen_.ShowKindPage(kind);
  gen_.UpdateMenus();
  // The replaced file's unsaved names are gone, so the index is read again.
  if (kind == fkCompanies && gen_.Saver.DeclinedLastSave && gen_.CompSwitch)
    gen_.CompSwitch->BuildNameIndex();
  // The answer has been used up; left standing, it would make a later load rebuild the index for
  // no reason.
  gen_.Saver.DeclinedLastSave = false;
  return true;
}

// To be called once the record and the document are both in place, since the controllers are told
// that the file is there.
void TCurrentFiles::TellController(int kind) {
  if (kind == fkPortfolio && gen_.PortSwitch) gen_.PortSwitch->RefreshAfterLoad();
  if (kind == fkCompanies && gen_.CompSwitch) gen_.CompSwitch->CompaniesFileOpened();
  if (kind == fkBank && gen_.BankSwitch) gen_.BankSwitch->Refresh();
}

// OpenFile does not ask about unsaved changes, so that is done here, before the dialog.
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

// Quiet only in the sense that no default window opens; the dialog and its questions still appear.
bool TCurrentFiles::OpenFileDialogQuiet(int kind) {
  FlagScope quiet(gen_.SuppressDefaultWindow);
  return OpenFileDialog(kind);
}

// The result is read from the record rather than from the dialog, so a file that stayed open or
// was loaded already counts.
bool TCurrentFiles::EnsureFileLoaded(int kind) {
  if (!Current(kind).Loaded) OpenFileDialogQuiet(kind);
  return Current(kind).Loaded;
}

// Replaces the current file without a save question, so the caller must have asked or know that
// nothing is loaded, as ReopenLastFiles does. A partly read file may be offered to the user here,
// unlike in LoadFileQuiet.
bool TCurrentFiles::OpenFile(int kind, const std::string& path) {
  if (!LoadFileOfKind(kind, path, true)) return false;
  if (kind == fkPortfolio || kind == fkCompanies) OpenMatchingFile(kind);
  OpenDefaultWindow(kind);
  return true;
}

bool TCurrentFiles::LoadFileQuiet(int kind, const std::string& path, bool quiet) {
  // Reset first, so that when the user cancels the save question no failure of an earlier load is
  // taken for this one.
  lastLoadStatus_ = TStatus::Ok();
  return gen_.Saver.AskSaveModified(kind) && LoadFileOfKind(kind, path, false, quiet);
}

bool TCurrentFiles::LoadFileOfKind(int kind, const std::string& path, bool askWhenCorrupt,
                                   bool quiet) {
  quiet = quiet || gen_.Quiet();
  // A copy is needed, because ReadIntoDocument forgets the current record before it knows whether
  // the new file can be read.
  const TCurrentFile before = Current(kind);
  const fs::path file(path);
  bool loaded = ReadIntoDocument(kind, path, quiet);
  // The offer depends only on askWhenCorrupt, not on quiet, and it works from the status and
  // header the failed read has just left.
  if (!loaded && askWhenCorrupt && IsFileKind(kind)) loaded = OfferCorruptFile(kind, path);
  if (loaded) {
    ReloadAll = true;
    if (!quiet) gen_.AddRecentFile(kind, path);
    TellController(kind);
    if (auto kept = RemoveStaleTemporaries(file, BackupPathFor(kind, file)))
      TellTemporaryKept(*kept);
  } else {
    // The file open before, if any, stays open with its windows, unchanged.
    if (before.Loaded)
      MakeCurrent(kind, before);
    else if (!quiet)
      gen_.Windows.ReleaseWindowsOfKind(kind);
  }
  // Needed after a failure too, since the record was emptied and perhaps put back in the meantime.
  gen_.ShowCurrentFile(kind);
  gen_.UpdateMenus();
  // The oldest Portfolio format is converted by saving it anew.
  if (loaded && kind == fkPortfolio && SameText(file.extension().string(), ".ac4"))
    gen_.Saver.SaveFileAs(fkPortfolio);
  if (loaded && kind == fkCompanies && gen_.Saver.DeclinedLastSave && gen_.CompSwitch)
    gen_.CompSwitch->BuildNameIndex();
  gen_.Saver.DeclinedLastSave = false;
  return loaded;
}

bool TCurrentFiles::ReadIntoDocument(int kind, const std::string& path, bool quiet) {
  // Every failure below leaves the kind without a current record; LoadFileOfKind puts the former
  // one back.
  ForgetCurrent(kind);
  if (!IsDocumentKind(kind) || !gen_.Documents) {
    lastLoadStatus_ =
        TStatus::Of(StatusCode::Refused, "this edition does not open " + KindName(kind) + " files");
    return false;
  }
  const TLoadedFile read = gen_.Documents->Load(kind, path, quiet);
  lastLoadStatus_ = read.Status;
  // Kept even when the read failed: OfferCorruptFile builds its record from this header.
  lastLoadHeader_ = read.File;
  if (!read.Status.ok()) return false;
  TCurrentFile file = read.File;
  file.Path = path;
  file.Name = ModelNameOfPath(path);
  // Data that was changed while loading differs from the disc, so the file starts as unsaved.
  file.Saved = !read.Modified;
  MakeCurrent(kind, file);
  DocumentDropped(kind);
  // The passes come last because they work on the file that is current by now, and FileModified
  // can then mark the right record.
  RunLoadPasses(kind, quiet);
  return true;
}

void TCurrentFiles::RunLoadPasses(int kind, bool quiet) {
  if (gen_.Closing) return;
  // The passes get this object as their host and may load a Companies file through
  // MakeCompaniesFileCurrent, which overwrites both members. Putting them back keeps them about
  // the file the caller asked for.
  const TStatus status = lastLoadStatus_;
  const TCurrentFile header = lastLoadHeader_;
  if (gen_.Documents->RunLoadPasses(kind, *this, quiet)) gen_.FileModified(kind);
  lastLoadStatus_ = status;
  lastLoadHeader_ = header;
}

// Cancelled means that the user stopped at the save question and nothing was touched; Failed means
// that the file exists but could not be loaded. A path without a file leads to a new, unsaved
// Companies file and counts as Current. A damaged file is not offered to the user here.
TLoadPassHost::TCompaniesAnswer TCurrentFiles::MakeCompaniesFileCurrent(
    const std::string& path, const std::string& name, const std::string& description, bool quiet) {
  if (!gen_.Saver.AskSaveModified(fkCompanies)) return TCompaniesAnswer::Cancelled;
  if (FileExists(path))
    return LoadFileOfKind(fkCompanies, path, false, quiet) ? TCompaniesAnswer::Current
                                                           : TCompaniesAnswer::Failed;
  SetCurrentFile(fkCompanies, name, description);
  return TCompaniesAnswer::Current;
}

bool TCurrentFiles::OfferCorruptFile(int kind, const std::string& path) {
  const std::string heading = "Cannot Open " + KindName(kind) + " File";
  // Without partly read data there is nothing to continue with, so the user only gets the reason
  // and an OK button.
  if (!WasReadInPart(lastLoadStatus_)) {
    TaskMsgDlg(heading, CannotReadText(path, lastLoadStatus_), false, MsgKind::Warning, mbOK);
    return false;
  }
  if (TaskMsgDlg(heading, CorruptFileText(kind, path, lastLoadStatus_), false, MsgKind::Warning,
                 mbYesNo) != mrYes)
    return false;
  const bool kept = IsDocumentKind(kind) && gen_.Documents;
  // Has to come before the record is made current, so that the record and the data behind it
  // belong together.
  if (kept) gen_.Documents->KeepWhatWasRead(kind);
  // Under its own name in the normal folder, so that saving it never
  // overwrites what it came from.
  TCurrentFile file = lastLoadHeader_;
  file.Path = NewFilePath(kind, kCorruptName);
  file.Name = kCorruptName;
  MakeCurrent(kind, file);
  if (kept) DocumentDropped(kind);
  return true;
}

// Matching needs both the option and data source 0; with another source chosen no companion file
// is opened or created.
bool TCurrentFiles::UseMatchingFiles() {
  return MiscOper.MatchingFiles && MasterFiles.CurrentSource == 0;
}

// Brings in the file of the same name of the other kind, Portfolio or Companies. It loads through
// LoadFileQuiet, which looks for no match of its own, so the two kinds cannot keep calling each
// other. True means that a matching file is current, false that there is none or that it was
// refused.
bool TCurrentFiles::OpenMatchingFile(int kind) {
  if (!UseMatchingFiles() || (kind != fkPortfolio && kind != fkCompanies)) return false;
  // What was read of a file of another kind or a damaged one has no name
  // of its own; a file made for "corrupt" would be saved at once.
  if (Current(kind).Name == kCorruptName) return false;
  // A name the data files cannot spell exactly (shown with "?") names no
  // other file; the "same name" would be another file, made up.
  const std::string& ownPath = Current(kind).Path;
  if (!ownPath.empty() && !DataFileNameOf(FileNameNoExt(ownPath))) return false;
  // The sum of both kinds less the one given leaves the other: for fkPortfolio this is
  // fkCompanies, and the reverse.
  const int other = fkPortfolio + fkCompanies - kind;
  // A match that is already open is left alone, which also spares the user a save question about
  // it.
  if (Current(other).Loaded && SameText(Current(kind).Name, Current(other).Name)) return true;
  const std::string path = NewFilePath(other, Current(kind).Name);
  if (FileExists(path)) return LoadFileQuiet(other, path);
  // A Companies file without a Portfolio file creates nothing.
  return kind == fkPortfolio && CreateMatchingCompaniesFile();
}

bool TCurrentFiles::CreateMatchingCompaniesFile() {
  // A copy, so the name and description do not depend on the records that change during the next
  // call.
  const TCurrentFile portfolio = Current(fkPortfolio);
  if (!StartNewFileNamed(fkCompanies, portfolio.Name, portfolio.Description)) return false;
  // Copying needs both files loaded, so this is checked again after the new file was started.
  if (gen_.Documents && Current(fkPortfolio).Loaded && Current(fkCompanies).Loaded) {
    gen_.Documents->CopySecuritiesToCompanies();
    // The Portfolio is the user's to save: an older format saved now would
    // land, unasked, on the file of its name in the current format.
    gen_.Saver.SaveFile(fkCompanies);
  }
  return true;
}

void TCurrentFiles::OpenDefaultWindow(int kind) {
  if (gen_.SuppressDefaultWindow || !Current(kind).Loaded) return;
  // Unless a window is to open every time, one of this kind that is already active is enough.
  if (!MiscOper.AlwaysOpenWindow && KindOfTag(gen_.Windows.ActiveTag()) == kind) return;
  if (kind == fkPortfolio)
    OpenChosen(gen_.PortSwitch.get(), kPortfolioWindows, MiscOper.PortWindow);
  if (kind == fkCompanies)
    OpenChosen(gen_.CompSwitch.get(), kCompaniesWindows, MiscOper.CompWindow);
  if (kind == fkBank) OpenChosen(gen_.BankSwitch.get(), kBankWindows, MiscOper.BankWindow);
}

// Repeats until the user says no, cancels the new file, or the Portfolio has 20 linked Bank files.
// At 20 the question is not asked at all.
void TCurrentFiles::AskCreateBankFile() {
  if (!MiscOper.AskCreateBank || !gen_.Documents) return;
  bool again = true;
  while (again && gen_.Documents->LinkedBankFileCount() < kMaxLinkedBankFiles) {
    const std::string which = gen_.Documents->LinkedBankFileCount() > 0 ? "another" : "a";
    again = TaskMsgDlg("Start New Bank File",
                       "Do you want to start " + which + " new Bank file " +
                           "to go with your new Portfolio file?",
                       false, MsgKind::Confirmation, mbYesNo) == mrYes;
    if (!again) return;
    // Keeps NewFile from opening the Bank entry window between the questions.
    FlagScope quiet(gen_.SuppressDefaultWindow);
    if (!NewFile(fkBank)) return;
    // The Bank file is saved before it is linked, and the Portfolio after that, because the link
    // is part of the Portfolio's data and would otherwise stay unsaved.
    gen_.Saver.SaveFile(fkBank);
    gen_.Documents->LinkBankFile(Current(fkBank).Name, Current(fkBank).Description);
    gen_.Saver.SaveFile(fkPortfolio);
  }
}

void TCurrentFiles::ReopenLastFiles() {
  if (!MiscOper.AutoLoad) return;
  // Opening the Companies file may already bring in the Portfolio of the same name. The Loaded
  // test in each round then skips the remembered Portfolio, which would replace it without a save
  // question.
  for (int kind : {fkCompanies, fkBank, fkPortfolio}) {
    const std::string path = LastFiles.OfKind(kind)[0].FileName;
    const std::string name = FileNameNoExt(path);
    if (name.empty() || name == kNoFileName || Current(kind).Loaded) continue;
    if (FileExists(path)) {
      OpenFile(kind, path);
    } else {
      // The remembered file is no longer on disc, so the kind is left without a current file and
      // no message is shown.
      ForgetCurrent(kind);
    }
  }
}

bool TCurrentFiles::RenameFile(int kind) {
  if (!Current(kind).Loaded) return false;
  // Taken before the dialog, because the record carries the new name once the rename is done, and
  // the search for references needs both.
  const std::string oldName = Current(kind).Name;
  FileNameRequest request;
  request.question = FileQuestion::Rename;
  request.kind = kind;
  request.helpContext = RenameHelpContext(kind);
  request.title = "Rename " + KindName(kind) + " File";
  request.defaultExtension = FileExtension(kind);
  // The folder the file really lies in, which need not be the kind's normal folder.
  request.folder = fs::path(CurrentFilePathOf(kind)).parent_path().string();
  request.fileName = oldName;
  // The rename itself happens in this check, while the answer is being judged. An empty name, a
  // declined overwrite or a system error therefore rejects the answer, and after AskFileName
  // returns true there is nothing left to rename.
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
    gen_.PortSwitch->RenameInPortfolioFiles(kind, oldName, Current(kind).Name);
  return true;
}

bool TCurrentFiles::DeleteFileOfKind(int kind) {
  if (!Current(kind).Loaded) return false;
  const std::string path = Current(kind).Path;
  if (TaskMsgDlg("Delete " + KindName(kind) + " File",
                 ShownDiscName(path) + "\r\r" + "Do you want to move this file to the trash?",
                 false, MsgKind::Confirmation, mbYesNo) != mrYes)
    return false;
  // The file is closed only after it reached the trash; on a failure it stays open with its data.
  if (const TStatus trashed = TrashFile(path); !trashed.ok()) {
    TellTrashFailure(path, trashed);
    return false;
  }
  CloseFileOfKind(kind);
  return true;
}

// Drops the data without a save question, so unsaved changes are lost; DeleteFileOfKind has the
// user's consent by then.
void TCurrentFiles::CloseFileOfKind(int kind) {
  ForgetCurrent(kind);
  ClearFileData(kind);
  gen_.ShowCurrentFile(kind);
  gen_.UpdateMenus();
}

TStatus TCurrentFiles::TrashFile(const std::string& path) {
  // A file that was never saved has nothing on disc to move. This counts as success, so deleting
  // it simply closes it.
  if (!FileExists(path)) return TStatus::Ok();
  if (!gen_.MainForm) return TStatus::Of(StatusCode::Refused, "there is no trash to move it to");
  return gen_.MainForm->MoveToTrash(path);
}

void TCurrentFiles::ClearFileData(int kind) {
  if (ClearDocument(kind)) DocumentDropped(kind);
}

// Tells whether there was a document to clear, and leaves the call of DocumentDropped to the
// caller, who may have to set the new record first.
bool TCurrentFiles::ClearDocument(int kind) {
  if (!IsDocumentKind(kind) || !gen_.Documents) return false;
  gen_.Documents->Clear(kind);
  return true;
}

void TCurrentFiles::DocumentDropped(int kind) {
  if (gen_.PortfolioPostings) gen_.PortfolioPostings->Dropped(kind);
}

void TCurrentFiles::RefreshWindowsOfKind(int kind) {
  if (kind == fkPortfolio && gen_.PortSwitch) gen_.PortSwitch->RefreshCaptions();
  if (kind == fkCompanies && gen_.CompSwitch) gen_.CompSwitch->RefreshWindows();
  if (kind == fkBank && gen_.BankSwitch) gen_.BankSwitch->RefreshCaptions();
}

void TCurrentFiles::SetFileLocked(int kind, bool locked) {
  // Setting the state the file already has must not mark it as modified.
  if (!Current(kind).Loaded || Current(kind).Locked == locked) return;
  SetCurrentLocked(kind, locked);
  // The lock counts as a change to the file, so it has to be saved like any other edit.
  gen_.FileModified(kind);
  gen_.ShowCurrentFile(kind);
}

}  // namespace tw
