/*
 * Brings the current file of a kind onto disc, from the question whether to save it to the
 * finished write. The public saves meet in Save, which picks the target, checks its folder and
 * permissions, takes the document's bytes and passes them to WriteOverOwnFile. The Current(kind)
 * record supplies the path, name and disc stamp, and is marked written only after the write
 * succeeded. A step that fails returns false and leaves its reason in lastFailure_, which Save
 * resets at its start; inRun_ decides whether the user is told as well. The free functions before
 * the class build the message texts and answer questions about paths.
 */
#include "services/FileSaver.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/DiscNames.h"
#include "base/FileFilters.h"
#include "base/FlagScope.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/NewFileRules.h"
#include "base/PathUtils.h"
#include "base/SafeFile.h"
#include "base/SafeSave.h"
#include "base/TemporaryKept.h"
#include "base/TextCompare.h"
#include "base/TimeText.h"
#include "settings/OptOperation.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCorruptName = "corrupt";

std::string KindName(int kind) { return std::string(FolderKindName(kind)); }

// A bare name such as "a.ba3" has an empty parent path, so "." stands in for it; the folder checks
// and the path joined in CurrentFileTarget then still get a real folder.
std::string FolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Looks at the owner's write bit alone. A missing file, a folder or a status that cannot be read
// gives false, so the save goes on and the write itself meets the trouble.
bool IsReadOnly(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return !error && fs::is_regular_file(status) &&
         (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Adds or removes just the owner's write bit and leaves the other permissions as they are, so that
// Save can undo the change after a failed write.
bool SetWritable(const std::string& path, bool writable) {
  std::error_code error;
  fs::permissions(path, fs::perms::owner_write,
                  writable ? fs::perm_options::add : fs::perm_options::remove, error);
  return !error;
}

// Old formats are saved anew from the kind's normal folder.
bool IsOldFormat(int kind, const std::string& path) {
  static const char* const kPortfolioOld[] = {".ac4", ".ac5"};
  static const char* const kCompaniesOld[] = {".pr4", ".pr5", ".pr6"};
  const std::string extension = fs::path(path).extension().string();
  // Generic because the two lists are arrays of different lengths, hence of different types.
  auto among = [&](const auto& list) {
    for (const char* old : list)
      if (SameText(extension, old)) return true;
    return false;
  };
  if (kind == fkPortfolio) return among(kPortfolioOld);
  if (kind == fkCompanies) return among(kCompaniesOld);
  return false;
}

// The question before a save replaces a file that is not the one being
// saved; true when the user lets it be replaced.
bool MayReplace(const std::string& heading, const std::string& path) {
  return TaskMsgDlg(heading,
                    ShownDiscName(path) + "\r\r" + "This file already exists. " +
                        "Do you want to overwrite it?",
                    false, MsgKind::Warning, mbYesNo) == mrYes;
}

// Something is at target, and it is not the file at current.
bool IsOtherFile(const std::string& target, const std::string& current) {
  std::error_code error;
  // The status is that of a link itself, not of what it points to, so a link whose goal is gone
  // still counts as something in the way.
  if (!fs::exists(fs::symlink_status(target, error))) return false;
  // With no current path, whatever is at target is another file. When the comparison fails it
  // gives false, which also makes target another file: in doubt the user is asked.
  return current.empty() || !fs::equivalent(target, current, error);
}

// "[a.ba3]", "[a.ba3] and [b.ba3]", "[a.ba3], [b.ba3] and [c.ba3]".
std::string ListOfFiles(const std::vector<std::string>& files) {
  std::string list;
  for (std::size_t n = 0; n < files.size(); ++n) {
    if (n > 0) list += n + 1 == files.size() ? " and " : ", ";
    list += "[" + files[n] + "]";
  }
  return list;
}

// The paragraph of the save question that tells what No undoes elsewhere.
std::string ChangedBackText(const std::vector<std::string>& files) {
  if (files.empty()) return {};
  const bool one = files.size() == 1;
  return std::string("\r\r") + "Answering No also changes back the Bank file" + (one ? " " : "s ") +
         ListOfFiles(files) + ": the entries that the unsaved changes posted to " +
         (one ? "it" : "them") + " are undone.";
}

std::string EntriesText(int entries) {
  return std::to_string(entries) + (entries == 1 ? " entry" : " entries");
}

// The paragraph of the save question that tells what No keeps of a
// Portfolio's postings in the file.
std::string KeptParagraph(const TPostingsInBank& postings) {
  const std::string portfolio = "the Portfolio file [" + postings.Portfolio + "]";
  const std::string entries = EntriesText(postings.Entries);
  // Two flags pick one of four sentences. Postings of the Portfolio as last saved stay whatever
  // happens next; those of its unsaved changes get the extra clause, since dropping these changes
  // reverses them. TakenOut tells entries deleted from the Portfolio from entries it still has.
  if (postings.Saved)
    return postings.TakenOut ? "\r\rAnswering No still keeps out of that file the postings of " +
                                   entries + " deleted from " + portfolio + " as it was last saved."
                             : "\r\rAnswering No still keeps in that file the postings of " +
                                   entries + " of " + portfolio + " as it was last saved.";
  return postings.TakenOut ? "\r\rAnswering No still takes out of that file the postings of " +
                                 entries + " deleted by the unsaved changes to " + portfolio +
                                 ", which are put back if those changes are not saved."
                           : "\r\rAnswering No still keeps in that file the postings of " +
                                 entries + " of the unsaved changes to " + portfolio +
                                 ", which are undone if those changes are not saved.";
}

// The paragraphs of the save question that tell what No keeps in the file.
std::string KeptText(const std::vector<TPostingsInBank>& kept) {
  std::string text;
  for (const TPostingsInBank& postings : kept) text += KeptParagraph(postings);
  return text;
}

// Which file target was when this program read or last wrote it, when it
// is the current file's own file; unknown for any other (Save As
// asks its own question before it replaces one).
TDiscStamp OwnFileStamp(int kind, const std::string& target) {
  const TCurrentFile& current = Current(kind);
  if (!current.Disc.Known || current.Path.empty()) return {};
  std::error_code error;
  // The plain comparison comes first because it also holds when the file has gone from disc, where
  // equivalent can only fail. The second test catches the same file spelled another way.
  if (target == current.Path || fs::equivalent(target, current.Path, error)) return current.Disc;
  return {};
}

// "14:32 on 17Dec26"
std::string WhenText(std::int64_t ns) {
  const LocalTime when = LocalTimeOfFile(ns);
  // Splits the moment at midnight: what is left after taking the day away is the time of day,
  // 14:32 in the example above. Rounding down, not towards zero, keeps that rest from being
  // negative.
  const auto day = std::chrono::floor<std::chrono::days>(when);
  return DateTimeToTimeText(when - day) + " on " + DateTimeToDateText(when);
}

// What happened to the current file's own file and what each answer does.
std::string ChangedOnDiscText(int kind, const std::string& target, std::int64_t modifiedNs) {
  // An empty backup path means there is nowhere to keep the other copy, so the text has to warn
  // that answering Yes loses it.
  const fs::path backup = BackupPathFor(kind, target);
  const std::string kept = backup.empty() ? "what the file holds now is lost."
                                          : "what the file holds now is kept as the backup [" +
                                                ShownDiscName(backup.filename().string()) + "].";
  return ShownDiscName(target) + "\r\r" + "This " + KindName(kind) +
         " file was changed on disc at " + WhenText(modifiedNs) +
         ", after this program read or last saved it: another program, or another run of this "
         "one (an unattended update of prices, say), has saved it since." +
         "\r\r" + "Yes saves this copy over it; " + kept + "\r\r" +
         "No loads the file as it is on disc now: the changes made here since it was last "
         "saved are lost." +
         "\r\r" + "Cancel saves nothing and leaves the file on disc as it is.";
}

// Picks where the Save As dialog opens: the kind's data folder for a file never saved or in an old
// format, otherwise the folder the current file is in.
std::string SaveAsFolder(int kind) {
  const std::string& current = Current(kind).Path;
  if (current.empty() || IsOldFormat(kind, current)) return DataPaths[kind];
  return FolderOf(current);
}

}  // namespace

// A file without a path yet gets one from NewFilePath. One with another extension keeps its folder
// and bare name: "old/mine.ac4" becomes "old/mine" with the kind's extension. The target can then
// be a different file from the one that was read, which is why Save calls MayReplaceOtherFile.
std::string TFileSaver::CurrentFileTarget(int kind) {
  const std::string& current = Current(kind).Path;
  if (current.empty()) return NewFilePath(kind, Current(kind).Name);
  if (SameText(fs::path(current).extension().string(), DottedExtension(kind))) return current;
  return (fs::path(FolderOf(current)) / (FileNameNoExt(current) + DottedExtension(kind))).string();
}

// The order matters: taking typed values and the beforeSaveQuestion hook can both change the
// document, so the Saved flag is looked at only after them. Tested earlier, a price still in its
// cell could be lost without a question.
bool TFileSaver::AskSaveModified(int kind, bool portfolioDropped) {
  if (!TypedTextsTaken()) return false;
  links_.beforeSaveQuestion(kind);
  DeclinedLastSave = false;
  if (!IsFileKind(kind) || Current(kind).Saved) return true;
  const std::vector<std::string> changedBack =
      links_.bankFilesChangedBack ? links_.bankFilesChangedBack(kind) : std::vector<std::string>();
  std::vector<TPostingsInBank> kept =
      links_.postingsKept ? links_.postingsKept(kind) : std::vector<TPostingsInBank>();
  // What the unsaved Portfolio changes posted goes with them, whatever this answer.
  if (portfolioDropped) std::erase_if(kept, [](const TPostingsInBank& p) { return !p.Saved; });
  const int answer =
      TaskMsgDlg("Save Current " + KindName(kind) + " File",
                 "Current " + KindName(kind) + " file [" + Current(kind).Name +
                     DottedExtension(kind) + "] has been modified." + "\r\r" +
                     "Save that file first?" + ChangedBackText(changedBack) + KeptText(kept),
                 false, MsgKind::Confirmation, mbYesNoCancel);
  // Set only by No; Cancel leaves it false. For Yes the result is that of the save, so a save that
  // failed stops the caller just as Cancel does.
  DeclinedLastSave = answer == mrNo;
  if (answer == mrYes) return SaveCurrentFile(kind);
  return answer == mrNo;
}

bool TFileSaver::SaveCurrentFile(int kind) {
  if (Current(kind).Name == kCorruptName) return SaveFileAs(kind);
  return SaveFile(kind);
}

bool TFileSaver::SaveFileAs(int kind) {
  if (!IsFileKind(kind) || !TypedTextsTaken()) return false;
  FileNameRequest request;
  request.question = FileQuestion::SaveAs;
  request.kind = kind;
  request.helpContext = 1040 + kind;
  request.title = "Save " + KindName(kind) + " File As";
  request.filter = SaveAsFilter(kind);
  request.defaultExtension = FileExtension(kind);
  request.folder = SaveAsFolder(kind);
  // Proposes the current name with the kind's extension, so an old-format file is offered under
  // the new one.
  request.fileName =
      DiscSpelledName(Current(kind).Path, Current(kind).Name) + DottedExtension(kind);
  FileNameAnswer answer;
  if (!Ui().AskFileName(request, answer)) return false;
  const std::string& path = answer.name;
  bool saved = false;
  std::error_code error;
  // The question about replacing is asked here because Save, given a path, skips
  // MayReplaceOtherFile; the user is thus not asked twice.
  if (!fs::exists(path, error) || MayReplace(request.title, path)) saved = SaveFile(kind, path);
  // Reached after a failed save or a refused replacement too, but not when the dialog was
  // cancelled, which returns above and leaves DeclinedLastSave as it was.
  if (kind == fkCompanies) links_.companiesSaveAsDone();
  DeclinedLastSave = false;
  return saved;
}

bool TFileSaver::SaveFile(int kind, const std::string& path, bool quiet) {
  return Save(kind, path, quiet);
}

bool TFileSaver::SaveFileInRun(int kind, bool quiet) {
  // While set, failures are kept and not shown, no question is asked and the saved hook is told
  // not to add to the recent list.
  TFlagScope run(inRun_, true);
  return Save(kind, {}, quiet);
}

// Runs the checks that need no write first, then clears old temporaries, builds the bytes, writes,
// and only then updates the current file's record. An early return therefore leaves the file's
// contents and its saved state alone.
bool TFileSaver::Save(int kind, const std::string& path, bool quiet) {
  quiet = quiet || Quiet();
  lastFailure_ = TStatus::Ok();
  if (!TypedTextsTaken()) return false;
  TDocuments* documents = links_.documents();
  if (!IsDocumentKind(kind) || !documents) return false;
  if (path.empty() && !Current(kind).Loaded) return false;
  const std::string target = path.empty() ? CurrentFileTarget(kind) : path;
  const std::string folder = FolderOf(target);
  // Tried before anything else touches the target. A folder that does not exist gets its own
  // message, which points to the menu where folders are set; another error is reported with the
  // system's reason.
  if (const int error = FolderWriteError(folder)) {
    if (!FolderExists(folder)) return ReportMissingFolder(kind, folder);
    return ReportCannotSave(kind, target,
                            TStatus::FromErrno(error, "creating a new file in the folder"));
  }
  // Only for a save without a given path: a path passed in was the caller's choice. A file saved
  // where it was read from passes without a question.
  if (path.empty() && !MayReplaceOtherFile(kind, target, quiet)) return false;
  bool madeWritable = false;
  if (!MakeTargetWritable(kind, target, quiet, madeWritable)) {
    // A refusal by the user or a quiet save leaves no reason behind, so one is filled in here. If
    // changing the permission itself failed, ReportCannotSave has already stored the more exact
    // reason, which must stay.
    if (lastFailure_.ok())
      lastFailure_ = TStatus::Of(StatusCode::PermissionDenied, "the file is read only");
    return false;
  }

  // What a save stopped part-way left beside the file goes before the
  // next one; a run over many files says nothing of it.
  if (auto kept = RemoveStaleTemporaries(target, BackupPathFor(kind, target)); kept && !inRun_)
    TellTemporaryKept(*kept);

  // The bytes are built in full before the target is written. If that fails, both the hook and the
  // write are skipped and the status falls through to the common failure branch.
  const TFileBytes file = documents->Bytes(kind);
  TStatus written = file.Status;
  // Comes after the bytes are known to be good and before the file is replaced, the last point at
  // which a linked part of the program can still stop the save.
  if (written.ok() && links_.beforeWrite) written = links_.beforeWrite(kind, target);
  const bool asks = !quiet && !inRun_;
  TDiscStamp disc;
  if (written.ok()) written = WriteOverOwnFile(kind, target, file.Bytes, asks, disc);
  if (!written.ok()) {
    // Undoes what MakeTargetWritable changed, so a failed save does not leave a read-only file
    // writable.
    if (madeWritable) SetWritable(target, false);
    // The user has answered already.
    if (asks && written.code() == StatusCode::ChangedOnDisc) {
      lastFailure_ = written;
      return false;
    }
    return ReportCannotSave(kind, target, written);
  }
  // The stamp of the file just written goes into the record first, as OwnFileStamp will expect it
  // at the next save; the hook comes second because it shows the current file's state.
  MarkCurrentWritten(kind, target, disc);
  links_.saved(kind, target, !inRun_ && !quiet);
  return true;
}

TStatus TFileSaver::WriteOverOwnFile(int kind, const std::string& target, std::string_view bytes,
                                     bool asks, TDiscStamp& disc) {
  // Unknown when target is not the current file's own, as after Save As to a new name.
  TDiscStamp expected = OwnFileStamp(kind, target);
  TStatus written = WriteDocumentFile(kind, target, bytes, MiscOper.Backup, expected, &disc);
  // Asked again should the file change once more while the question shows.
  while (asks && written.code() == StatusCode::ChangedOnDisc) {
    // AskChangedOnDisc puts the stamp it reads into expected, so the next write accepts just the
    // version the user was asked about. If the file changes yet again, that write gives
    // ChangedOnDisc and the loop asks once more.
    const int answer = AskChangedOnDisc(kind, target, expected);
    if (answer == mrNo && links_.reload) links_.reload(kind);
    // After No or Cancel the status is still ChangedOnDisc, so Save returns false and does not
    // mark the file as written, even when the reload went well.
    if (answer != mrYes) break;
    // Backup is forced on here, since the question promised that the other copy is kept.
    written = WriteDocumentFile(kind, target, bytes, true, expected, &disc);
  }
  return written;
}

int TFileSaver::AskChangedOnDisc(int kind, const std::string& target, TDiscStamp& disc) {
  // Without a stamp there is nothing to compare the next write with, so a failed read is reported
  // and counts as Cancel.
  if (TStatus read = ReadDiscStamp(target, disc); !read.ok()) {
    ReportCannotSave(kind, target, read.AtStep("reading the file on disc"));
    return mrCancel;
  }
  // Gone since: nothing is left to overwrite.
  if (!disc.Known) return mrYes;
  return TaskMsgDlg("File Changed on Disc",
                    ChangedOnDiscText(kind, target, disc.ModifiedNs) + "\r\r" +
                        "Save this copy over the file on disc?",
                    false, MsgKind::Warning, mbYesNoCancel);
}

bool TFileSaver::TypedTextsTaken() {
  if (!links_.takeTyped || links_.takeTyped()) return true;
  lastFailure_ = TStatus::Of(StatusCode::Refused, "a value typed into a window was refused");
  return false;
}

bool TFileSaver::MayReplaceOtherFile(int kind, const std::string& target, bool quiet) {
  if (!IsOtherFile(target, Current(kind).Path)) return true;
  // The run and quiet tests stand before the dialog, so it is never opened when nobody can answer.
  // The reason stored below serves for these cases and for a No alike.
  if (!inRun_ && !quiet && MayReplace("Save " + KindName(kind) + " File", target)) return true;
  lastFailure_ = TStatus::Of(StatusCode::Refused, "another file of that name is there already");
  return false;
}

// Returns true at once for a writable or missing target. The changed flag is true only if this
// call altered the permission, which keeps Save from later locking a file that was writable all
// along.
bool TFileSaver::MakeTargetWritable(int kind, const std::string& target, bool quiet,
                                    bool& changed) {
  changed = false;
  if (!IsReadOnly(target)) return true;
  if (quiet) return false;
  const int answer =
      TaskMsgDlg("File is Read Only",
                 ShownDiscName(target) + "\r" + "is set as Read Only. (You cannot save to it.)" +
                     "\r\r" + "This may be deliberate or may be because you have just " +
                     "transferred the file from another computer or disc." + "\r\r" +
                     "If you save to this file you will overwrite the file " +
                     "with any changes that you have just made." + "\r\r" +
                     "Do you want to change the setting and save to this file?",
                 false, MsgKind::Confirmation, mbYesNo);
  if (answer != mrYes) return false;
  changed = SetWritable(target, true);
  // ReportCannotSave gives false, so a failed change stores its reason, tells the user and makes
  // this method return false in one step.
  return changed ||
         ReportCannotSave(kind, target, TStatus::FromErrno(EACCES, "making the file writable"));
}

bool TFileSaver::ReportMissingFolder(int kind, const std::string& folder) {
  lastFailure_ = TStatus::Of(StatusCode::NotFound, "there is no such folder");
  if (inRun_) return false;
  TaskMsgDlg("Save " + KindName(kind) + " File",
             "There is no such folder as \r      " + ShownDiscName(folder) + "\r\r" + "The " +
                 KindName(kind) + " file has not been saved." + "\r\r" +
                 "Check folder set in:" + "\r" + "      " + MenuPath(TMenuPlace::DataFolders),
             false, MsgKind::Warning, mbOK);
  return false;
}

// Stores the reason before looking at inRun_, so the summary of a run has it although no message
// appears. The fixed result false lets callers report and return in one statement.
bool TFileSaver::ReportCannotSave(int kind, const std::string& target, const TStatus& why) {
  lastFailure_ = why;
  if (inRun_) return false;
  const bool discFull = why.code() == StatusCode::DiscFull;
  TaskMsgDlg("Cannot Save File",
             std::string(discFull ? "Disc Full: " : "") + "Cannot save " + KindName(kind) +
                 " file " + "\r\r" + ShownDiscName(target) + "\r\r" + why.Sentence(),
             false, MsgKind::Warning, mbOK);
  return false;
}

}  // namespace tw
