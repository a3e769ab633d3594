/*
 * Turns the text of a folder edit into an accepted folder or an empty string, telling the user why
 * a folder was refused. Both Accept functions pass an existing folder through without a question;
 * they differ in that a missing From folder is refused outright, while a To folder may be created.
 * The restore message is worded from the backup type and the state of MasterFiles.
 * RememberBackupFolder changes only the setting in memory and its changed flag, and leaves the
 * writing to the settings store.
 */
#include "shell/BackupFolders.h"

#include <filesystem>
#include <system_error>

#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "settings/MasterFiles.h"
#include "settings/SetupFile.h"
#include "shell/BackupTypes.h"

namespace tw {

namespace {

void NoSuchFolder(const std::string& folder) {
  TaskMsgDlg("No Such Folder", folder + "\r\rThis folder does not exist.", true, MsgKind::Warning,
             mbOK);
}

bool ParentExists(const std::string& folder) {
  // The parent of a name that ends in a separator is the folder itself ("/a/b/" gives "/a/b"), so
  // the ending has to go first. A bare name such as "new" has no parent and gives false.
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

// Where the type's files belong, and why they cannot go there.
std::string NoFolderReason(int type) {
  const std::string folder = BackupTypeFolder(type);
  if (type == btDownload && folder.empty()) {
    const int source = MasterFiles.CurrentSource;
    // Tested before the range, because without any sources the range test would fail too and give
    // the less helpful reason.
    if (MasterFiles.Count == 0) return "no data source has been set up yet";
    if (source < 1 || source > MasterFiles.Count) return "no data source is the current one";
    return "the data source " + MasterFiles.Sources[source].Name + " has no folder set";
  }
  if (folder.empty()) return "no folder is set for them in " + MenuPath(TMenuPlace::DataFolders);
  // Not tested here: the caller must already have found that the folder is missing.
  return "that folder does not exist:\r      " + folder;
}

}  // namespace

void TellNoFolderToRestoreTo(int type) {
  const std::string name = BackupTypeName(type);
  const std::string home = type == btDownload  ? "the folder of the current data source"
                           : type == btOptions ? "the settings folder"
                                               : "the " + name + " data folder";
  TaskMsgDlg("No Folder to Restore To",
             name + " files are restored to " + home + ", and " + NoFolderReason(type) +
                 ".\r\rNothing has been restored. Choose the folder to restore them to in "
                 "'Restore files to' and press OK again.",
             true, MsgKind::Warning, mbOK);
}

std::string AcceptFromFolder(const std::string& text) {
  // Empty text comes back empty without a message, so an empty result alone does not mean a
  // refusal.
  if (text.empty() || FolderExists(text)) return text;
  NoSuchFolder(text);
  return {};
}

std::string AcceptToFolder(const std::string& text) {
  if (text.empty() || FolderExists(text)) return text;
  // Has to come before the parent test, which a missing drive would fail as well, giving "No Such
  // Folder" instead of the hint about the disc.
  if (IsMissingDrive(text)) {
    TaskMsgDlg("Drive Unavailable",
               text +
                   "\r\rIf the program is on a removable disc / card you will need to put that "
                   "back in the computer now.",
               true, MsgKind::Warning, mbOK);
    return {};
  }
  // A missing relative folder would be created under the program's current directory, so it is
  // refused. So is "/data/new/sub" when "/data/new" does not exist.
  if (!std::filesystem::path(text).is_absolute() || !ParentExists(text)) {
    NoSuchFolder(text);
    return {};
  }
  return OfferToCreate(text);
}

void RememberBackupFolder(const std::string& folder) {
  // An empty folder never wipes the stored one, and an unchanged one does not cause the Operation
  // file to be written again.
  if (folder.empty() || folder == BackupFolder) return;
  BackupFolder = folder;
  SetupFile().OperChanged = true;
}

}  // namespace tw
