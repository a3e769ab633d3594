#pragma once
// What the backup dialog's folder edits accept, and the backup folder
// setting they leave behind. The checks tell the user through the message
// box why a folder was refused.
#include <string>

namespace tw {

// A From folder: the folder when it exists; else "No Such Folder" and
// empty (the edit shows its previous folder again).
std::string AcceptFromFolder(const std::string& text);
// A To folder: the folder when it exists. On removable media that is out:
// "Drive Unavailable". A missing folder whose parent exists is offered for
// creation (one level); one without: "No Such Folder". Empty when refused.
std::string AcceptToFolder(const std::string& text);

// A restore of the type found no folder for its files ("Restore files to"
// is empty): "No Folder to Restore To", saying where they belong and why
// that will not do, so that the user chooses a folder there.
void TellNoFolderToRestoreTo(int type);

// A folder other than the stored backup folder becomes the stored one and
// marks the Operation settings changed.
void RememberBackupFolder(const std::string& folder);

}  // namespace tw
