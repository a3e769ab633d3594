/*
 * Carries out a rename on disc and then in the current-file record, and decides whether an edited
 * description counts as a change. RenameCurrentFile builds the target with RenamedPath, asks
 * before replacing a file, and reports each way it can end as its own outcome, so that a caller
 * can tell a refusal by the user from one by the system.
 */
#include "services/CurrentFileEdits.h"

#include <filesystem>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/NewFileRules.h"
#include "base/Status.h"
#include "base/UiPort.h"

namespace tw {

namespace {

constexpr int kIncompleteInformation = 2;

bool UserAgreesToReplace(int kind, std::string_view newName) {
  const std::string text = "There is already a " + std::string(FolderKindName(kind)) +
                           " file with this name [" + std::string(newName) +
                           "] in this directory.\r\r"
                           "If you rename this file with the same name you will "
                           "overwrite the existing file and lose all the data in it.\r\r"
                           "Do you still want to rename this file?";
  return TaskMsgDlg("File Already Exists", text, true, MsgKind::Confirmation, mbYesNo) == mrYes;
}

}  // namespace

// A kind that is no file kind gives an empty path.
std::string CurrentFilePathOf(int kind) {
  if (!IsFileKind(kind)) return {};
  if (!Current(kind).Path.empty()) return Current(kind).Path;
  return NewFilePath(kind, Current(kind).Name);
}

std::string RenamedPath(std::string_view oldPath, std::string_view newName) {
  const std::filesystem::path old(oldPath);
  std::filesystem::path renamed = old.parent_path() / DiscNameOf(newName);
  // The extension is appended rather than replaced, so a dot inside the new name survives: "A.B"
  // with the extension ".x" becomes "A.B.x", not "A.x", if the disc spelling is the same.
  renamed += old.extension();
  return renamed.string();
}

TRenameOutcome RenameCurrentFile(int kind, const std::string& oldPath, std::string_view newName) {
  if (newName.empty()) {
    ShowStandardWarning(kIncompleteInformation);
    return TRenameOutcome::Incomplete;
  }
  const std::string newPath = RenamedPath(oldPath, newName);
  // This has to come before the test for an existing file, which would otherwise find the file
  // itself and ask about overwriting it.
  if (newPath == oldPath) return TRenameOutcome::SameName;
  if (Files().Exists(newPath) && !UserAgreesToReplace(kind, newName))
    return TRenameOutcome::Declined;
  if (const int error = Files().Rename(oldPath, newPath); error != 0) {
    TaskMsgDlg("Cannot Rename File",
               "Cannot rename file\r\r" + TStatus::FromErrno(error, "renaming the file").Sentence(),
               true, MsgKind::Warning, mbOK);
    return TRenameOutcome::Failed;
  }
  // The record moves only after the disc rename succeeded; on a failure it still points to the
  // file under its old name.
  MoveCurrent(kind, newPath);
  return TRenameOutcome::Renamed;
}

std::string DescriptionOnLeave(std::string_view text) {
  return text.empty() ? std::string("-") : std::string(text);
}

int ApplyDescriptionEdit(int kind, std::string_view oldDescription, std::string_view text) {
  const std::string description = DescriptionOnLeave(text);
  // The comparison is made after an empty text became "-", so clearing a description that was "-"
  // already is no change.
  if (description == oldDescription || !IsFileKind(kind)) return mrCancel;
  SetCurrentDescription(kind, description);
  return mrOk;
}

}  // namespace tw
