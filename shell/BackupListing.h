#pragma once
// The files a backup or restore offers: listed from a folder by mask, shown
// under a friendlier name, renamed to the current extensions on the way,
// and counted for the dialog's selection and size labels.
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

struct TBackupFile {
  std::string Name;    // the name on the disc
  std::string Shown;   // the name as the list shows it
  std::string Folder;  // the folder it was listed from
  std::uintmax_t Size = 0;
};

// The plain files of folder whose names match the "*.ext" mask without
// regard to case, in name order; nothing when the folder cannot be read.
std::vector<TBackupFile> ListBackupFiles(const std::string& folder, const std::string& mask);

// A name written wholly in capitals in lower case with a capital first
// letter ("SHARES.AC7" -> "Shares.ac7"); any other name unchanged.
std::string ShownFileName(const std::string& name);

// The name a copied file gets: an extension starting with "ac", "pr", "ba"
// or "oc" (in any case) becomes the current Portfolio, Companies, Bank or
// Companies extension, so that an old file arrives as a current one.
std::string BackupTargetName(const std::string& name);

// "n of m files selected".
std::string SelectionText(int selected, int listed);
// "s of t KB", or in MB when the total is over 9999 KB, each rounded up to
// the next KB (MB): any selected file counts. A file of 0 bytes counts as
// one byte.
std::string SizesText(const std::vector<TBackupFile>& files, const std::vector<bool>& selected);

}  // namespace tw
