/*
 * Settles each merge folder by itself, in name order: its notes are all parsed first, then each
 * goes to TSwapRepair, and a folder with notes is deleted only when no swap in it was left. One
 * unreadable note therefore keeps the whole folder from being touched. The outcomes gather in one
 * list, which Tell turns into a single message at the end.
 */
#include "download/MergeRecovery.h"

#include <algorithm>

#include "base/FileOps.h"
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "base/TextHelpers.h"
#include "download/SwapRecord.h"
#include "download/SwapRepair.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kWorkFolderStart = ".merge-";
// A file with this ending in a folder without a note keeps the folder from being deleted.
constexpr std::string_view kAsideEnd = ".old";

// The merge folders in the Companies folder, real folders only.
std::vector<fs::path> WorkFolders(const fs::path& folder) {
  std::vector<fs::path> folders;
  std::error_code error;
  // The error_code overloads make a missing or unreadable folder an empty list instead of an
  // exception.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(kWorkFolderStart) &&
        it->symlink_status(error).type() == fs::file_type::directory)
      folders.push_back(it->path());
  }
  // The order of a directory listing is unspecified; sorting gives the same order of repairs and
  // of lines in the message on each run.
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::vector<std::string> FilesIn(const fs::path& work) {
  std::vector<std::string> files;
  std::error_code error;
  for (fs::directory_iterator it(work, error), end; !error && it != end; it.increment(error))
    files.push_back(it->path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

// A swap, or with letter -1 a folder, that could not be set right.
TRecoveredSwap Left(int letter, const fs::path& work, TMergeStep why) {
  // Outcome is not assigned here: RecoverFolder and Tell count on a new TRecoveredSwap standing at
  // Left, without which a folder still needed would be removed.
  TRecoveredSwap left;
  left.Letter = letter;
  left.Folder = work;
  left.Why = std::move(why);
  return left;
}

std::string LetterFiles(const TRecoveredSwap& swap) {
  return "The Companies files of names starting " + TCompaniesSeries::ShownLetter(swap.Letter);
}

std::string Line(const TRecoveredSwap& swap) {
  using TOutcome = TRecoveredSwap::TOutcome;
  if (swap.Outcome == TOutcome::Undone)
    return LetterFiles(swap) + " are as they were before the merge: " + JoinNames(swap.Files) + ".";
  if (swap.Outcome == TOutcome::Completed)
    return LetterFiles(swap) + " are merged: " + JoinNames(swap.Files) + ".";
  const std::string why = swap.Why.What + ": " + swap.Why.Why.Describe();
  // A negative letter stands for a whole folder and has no series to name, so it is told apart
  // before LetterFiles is used.
  if (swap.Letter < 0)
    return "The folder " + swap.Folder.string() + " of the merge is left as it is (" + why + ").";
  return LetterFiles(swap) + " could not be set right (" + why +
         "); the files missing from the Companies folder are in the folder " +
         swap.Folder.string() + ".";
}

}  // namespace

TMergeRecovery::TMergeRecovery(fs::path folder, std::string extension)
    : folder_(std::move(folder)), extension_(std::move(extension)) {}

TMergeRecovery& TMergeRecovery::OnlySeries(std::string prefix) {
  // A flag of its own, so that even an empty prefix limits the recovery.
  onlyOne_ = true;
  prefix_ = std::move(prefix);
  return *this;
}

std::vector<TRecoveredSwap> TMergeRecovery::Recover() {
  std::vector<TRecoveredSwap> done;
  for (const fs::path& work : WorkFolders(folder_)) RecoverFolder(work, done);
  Tell(done);
  return done;
}

void TMergeRecovery::RecoverFolder(const fs::path& work, std::vector<TRecoveredSwap>& done) {
  const std::vector<std::string> files = FilesIn(work);
  std::vector<TSwapRecord> records;
  TMergeStep why;
  // This comes before the prefix test, as an unread note cannot tell its series: under OnlySeries
  // too the folder is reported, with letter -1.
  if (!ReadRecords(work, files, records, why)) {
    done.push_back(Left(-1, work, std::move(why)));
    return;
  }
  if (records.empty()) {
    // Old files without a note: not this edition's, and nothing says
    // where they belong.
    const bool oldFiles = std::any_of(files.begin(), files.end(), [](const std::string& name) {
      return name.ends_with(kAsideEnd);
    });
    // A failed removal is not told, as no swap depends on it; the folder is found again by the
    // next Recover.
    if (!oldFiles && IsOwn(files)) (void)RemoveFolder(work);
    return;
  }
  // All notes are tested before any repair, so a folder is handled whole or not at all.
  for (const TSwapRecord& record : records)
    if (onlyOne_ && record.Prefix != prefix_) return;
  bool setRight = true;
  for (const TSwapRecord& record : records) {
    const TCompaniesSeries series(folder_, record.Prefix, extension_);
    TRecoveredSwap swap;
    // The names in a note decide which files get moved, so a note naming files outside its series
    // is refused before TSwapRepair sees it.
    if (record.NamesOnlyFilesOf(series)) {
      swap = TSwapRepair(record, folder_, work).Run();
    } else {
      swap = Left(record.Letter, work,
                  {"reading the note of the merge",
                   TStatus::Of(StatusCode::Refused, "it names files that are not the series'")});
    }
    // One swap left keeps the folder, which may hold its only files, but the remaining notes are
    // still worked through.
    setRight = setRight && swap.Outcome != TRecoveredSwap::TOutcome::Left;
    done.push_back(std::move(swap));
  }
  if (!setRight) return;
  if (TMergeStep removed = RemoveFolder(work); !removed.ok())
    done.push_back(Left(-1, work, std::move(removed)));
}

bool TMergeRecovery::ReadRecords(const fs::path& work, const std::vector<std::string>& files,
                                 std::vector<TSwapRecord>& records, TMergeStep& why) const {
  for (const std::string& name : files) {
    // Only names that give a letter are notes. On a failure further down, records may already hold
    // earlier notes, and the caller must not use them.
    if (TSwapRecord::LetterOfFileName(name) < 0) continue;
    std::string bytes;
    TSwapRecord record;
    TStatus read = ReadWholeFile(work / name, bytes);
    if (read.ok()) read = TSwapRecord::Parse(bytes, record);
    if (!read.ok()) {
      why = {"reading the note of the merge " + name, std::move(read)};
      return false;
    }
    records.push_back(std::move(record));
  }
  return true;
}

// Without a note the files' names tell whose merge it was: its merged
// files, and a note that never went in place, and the new files of either
// that a write stopped part-way left.
bool TMergeRecovery::IsOwn(const std::vector<std::string>& files) const {
  if (!onlyOne_) return true;
  // An empty folder passes too. The underscore keeps prefix "orv" from claiming "orva_a01.pr7".
  return std::all_of(files.begin(), files.end(), [this](const std::string& name) {
    const std::string_view file = FileOfTemporary(name).value_or(name);
    return file.starts_with(prefix_ + "_") || file.starts_with(TSwapRecord::kFileStart);
  });
}

TMergeStep TMergeRecovery::RemoveFolder(const fs::path& work) const {
  const std::vector<std::string> files = FilesIn(work);
  // The notes go first: merge work without its note is never taken for
  // part of a swap.
  for (const bool notes : {true, false})
    for (const std::string& name : files)
      if ((TSwapRecord::LetterOfFileName(name) >= 0) == notes)
        if (const int error = Files().Remove(work / name))
          return {"removing " + name, TStatus::FromErrno(error)};
  std::error_code error;
  // This removes an empty folder only, so a file missing from the listing keeps it in place. False
  // without an error means that the folder was already gone, which counts as done.
  if (!fs::remove(work, error) && error)
    return {"removing the folder", TStatus::FromErrno(error.value())};
  return {};
}

void TMergeRecovery::Tell(const std::vector<TRecoveredSwap>& done) {
  // Folders cleared without a note add nothing to the list, so they alone bring up no message.
  if (done.empty()) return;
  std::string text = "A merge of the Companies files stopped before it had finished.";
  bool left = false;
  for (const TRecoveredSwap& swap : done) {
    text += "\r\r" + Line(swap);
    left = left || swap.Outcome == TRecoveredSwap::TOutcome::Left;
  }
  TaskMsgDlg("Merge Files", text, true, left ? MsgKind::Warning : MsgKind::Information, mbOK);
}

}  // namespace tw
