/*
 * Works out the title, mask and file names for choosing the next or previous file. Title and mask
 * both pass the kind through NextPrevKind, so an unknown kind gives Companies in both.
 */
#include "controls/NextPrevFileChoice.h"

#include <algorithm>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "controls/OpenFileList.h"

namespace tw {

int NextPrevKind(int kind) { return kind >= fkPortfolio && kind <= fkTips ? kind : fkCompanies; }

std::string NextPrevTitle(bool next, int kind) {
  return std::string("Select ") + (next ? "Next " : "Previous ") +
         std::string(FolderKindName(NextPrevKind(kind))) + " File";
}

std::string KindFileMask(int kind) { return "*." + std::string(FileExtension(NextPrevKind(kind))); }

std::vector<std::string> NextPrevChoices(const std::filesystem::path& folder, std::string_view mask,
                                         std::string_view currentFile) {
  std::vector<std::string> names = FolderFiles(folder, mask);
  // The comparison is exact, so a current file spelled in another case stays in the list.
  std::erase(names, std::string(currentFile));
  std::erase_if(names, [](const std::string& name) { return !DataFileNameOf(name); });
  return names;
}

}  // namespace tw
