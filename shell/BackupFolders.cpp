#include "shell/BackupFolders.h"

#include <filesystem>
#include <system_error>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "settings/SetupFile.h"

namespace tw {

namespace {

void NoSuchFolder(const std::string& folder) {
  TaskMsgDlg("No Such Folder", folder + "\r\rThis folder does not exist.", true, MsgKind::Warning,
             mbOK);
}

bool ParentExists(const std::string& folder) {
  const std::filesystem::path parent = std::filesystem::path(StripBackslash(folder)).parent_path();
  return !parent.empty() && FolderExists(parent.string());
}

std::string OfferToCreate(const std::string& folder) {
  if (TaskMsgDlg("No Such Folder",
                 folder + "\r\rThis folder does not exist. Do you want to create it?", true,
                 MsgKind::Warning, mbYesNo) != mrYes)
    return {};
  if (MakeFolder(folder)) return folder;
  TaskMsgDlg("Cannot Create Folder",
             folder +
                 "\r\rCannot create the new folder.\r\rThe disc may be write protected or read "
                 "only.",
             true, MsgKind::Warning, mbOK);
  return {};
}

}  // namespace

std::string AcceptFromFolder(const std::string& text) {
  if (text.empty() || FolderExists(text)) return text;
  NoSuchFolder(text);
  return {};
}

std::string AcceptToFolder(const std::string& text) {
  if (text.empty() || FolderExists(text)) return text;
  if (IsMissingDrive(text)) {
    TaskMsgDlg("Drive Unavailable",
               text +
                   "\r\rIf the program is on a removable disc / card you will need to put that "
                   "back in the computer now.",
               true, MsgKind::Warning, mbOK);
    return {};
  }
  if (!std::filesystem::path(text).is_absolute() || !ParentExists(text)) {
    NoSuchFolder(text);
    return {};
  }
  return OfferToCreate(text);
}

void RememberBackupFolder(const std::string& folder) {
  if (folder.empty() || folder == BackupFolder) return;
  BackupFolder = folder;
  SetupFile().OperChanged = true;
}

}  // namespace tw
