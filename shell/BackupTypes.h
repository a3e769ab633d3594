#pragma once
// The five kinds of file the backup dialog copies, each with the folder its
// files belong to and the mask that picks them.
#include <string>

namespace tw {

// In the order of the dialog's type boxes.
enum TBackupType : int { btPortfolio, btBank, btCompanies, btDownload, btOptions };
constexpr int kBackupTypeCount = 5;

// "Portfolio", "Bank", "Companies", "Download", "Options".
std::string BackupTypeName(int type);
// The data folder of the kind; the current data source's download folder
// (empty without a current source); the settings folder.
std::string BackupTypeFolder(int type);
// "*.ac7", "*.ba3", "*.pr7", "*.ms3", "*.ini".
std::string BackupTypeMask(int type);
// The restore filter of the kind: the Open dialog's entries of its current
// and older files (no backup copies, no "any file"); empty for Download
// and Options, which have none.
std::string RestoreFilter(int type);

// True when name matches a "*.ext" mask, without regard to case.
bool MatchesMask(const std::string& name, const std::string& mask);

}  // namespace tw
