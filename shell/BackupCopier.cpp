/*
 * Copies the given files one after another and returns a report of the outcome. For each file, Run
 * first settles what needs no question (a source that is its own target, a replacement
 * CheckReplacement refuses), then lets Decide ask the user, then hands the copy to CopyWithRetry.
 * CancelRequested is the one stop signal: the dialog, a Stop answer and an abandoned copy set it,
 * and the loop tests it before each file.
 */
#include "shell/BackupCopier.h"

#include <filesystem>
#include <system_error>

#include "base/MessageBox.h"
#include "base/UiPort.h"
#include "shell/FileCopy.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr char kPutBack[] =
    "If the program is on a removable disc / card you will need to put that back in the "
    "computer now.";

// Looks at a link itself, not at what it points to, so a link whose destination is gone still
// counts as an existing target.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// Follows links on both sides. A target that does not exist yet gives false, so the copy goes
// ahead.
bool SameFile(const fs::path& source, const fs::path& target) {
  std::error_code error;
  return fs::equivalent(source, target, error) && !error;
}

// The question after a failed copy, with the system's reason; true to try
// the same file again.
bool AskRetry(const TFileCopyResult& result, const fs::path& source, const fs::path& target) {
  if (result.Status.code() == StatusCode::DiscFull)
    return TaskMsgDlg("Disc Full", "Disc is full.\r\rPut in another formatted disc.", true,
                      MsgKind::Confirmation, mbOKCancel) == mrOk;
  const std::string why = result.Status.Sentence();
  if (result.FailedSide == TFileCopyResult::TSide::Source)
    return TaskMsgDlg("Cannot Read File",
                      "Cannot read from " + source.parent_path().string() + "\r\r" + why + "\r\r" +
                          kPutBack,
                      true, MsgKind::Warning, mbOKCancel) == mrOk;
  return TaskMsgDlg("Cannot Write File",
                    target.parent_path().string() + "\r\rCannot write to this folder.\r\r" + why +
                        "\r\rThe disc may be write protected or read only.\r\rIf the "
                        "destination folder is on a removable disc / card you will need to put "
                        "that back in the computer now.",
                    true, MsgKind::Warning, mbOKCancel) == mrOk;
}

}  // namespace

TBackupRunReport TBackupCopier::Run(const std::vector<TBackupFile>& files, const std::string& to) {
  TBackupRunReport report;
  // A cancel left over from an earlier run would otherwise end this one before its first file.
  CancelRequested = false;
  const int count = static_cast<int>(files.size());
  for (int i = 0; i < count && !CancelRequested; ++i) {
    const TBackupFile& file = files[i];
    if (OnProgress) OnProgress(file.Shown, i + 1, count);
    const fs::path source = fs::path(file.Folder) / file.Name;
    const std::string target = (fs::path(to) / BackupTargetName(file.Name)).string();
    if (SameFile(source, target)) {
      report.SameFiles.push_back(source.string());
      continue;
    }
    // With Overwrite off the check is not needed: Decide skips the existing target, and the file
    // counts as skipped, not as left out.
    if (Overwrite && Exists(target) && CheckReplacement) {
      if (TStatus why = CheckReplacement(source.string(), target); !why.ok()) {
        report.LeftOut.push_back({source.string(), std::move(why)});
        continue;
      }
    }
    const TStep step = Decide(target);
    // The flag ends the loop at its next test. The file that was stopped at is not counted as
    // skipped.
    if (step == TStep::Stop) CancelRequested = true;
    if (step != TStep::Copy) {
      if (step == TStep::Skip) ++report.Skipped;
      continue;
    }
    if (!CopyWithRetry(file, target)) {
      CancelRequested = true;
      break;
    }
    ++report.Copied;
    report.Targets.push_back(target);
  }
  // Also true when the cancel came during the last file, although everything was copied by then.
  report.Cancelled = CancelRequested;
  return report;
}

// The two questions are independent: with Overwrite and AskFirst on, an existing target that is
// also loaded needs a Yes to both. AskReplaceLoaded is called even when the target is not on the
// disc.
TBackupCopier::TStep TBackupCopier::Decide(const std::string& target) {
  if (Exists(target)) {
    if (!Overwrite) return TStep::Skip;
    if (AskFirst) {
      const int answer = TaskMsgDlg(
          "File Already Exists", target + "\r\rThis file already exists.\r\rReplace existing file?",
          true, MsgKind::Confirmation, mbYesNoCancel);
      if (answer == mrNo) return TStep::Skip;
      if (answer != mrYes) return TStep::Stop;
    }
  }
  if (AskReplaceLoaded) {
    const int answer = AskReplaceLoaded(target);
    if (answer == mrNo) return TStep::Skip;
    if (answer != mrYes) return TStep::Stop;
  }
  return TStep::Copy;
}

// There is no limit to the tries. False means that the user declined another one, which Run takes
// as the end of the whole run, not of this file alone.
bool TBackupCopier::CopyWithRetry(const TBackupFile& file, const std::string& target) {
  const fs::path source = fs::path(file.Folder) / file.Name;
  for (;;) {
    const TFileCopyResult result = CopyFileKeepingDate(source, target);
    if (result.Done()) return true;
    if (!AskRetry(result, source, target)) return false;
  }
}

}  // namespace tw
