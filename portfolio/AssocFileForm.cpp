/*
 * Holds one associated-file entry while the dialog adds or deletes it. Load comes first and sets
 * the record, mode, folder and loaded Portfolio; Choices then scans the folder, and Choose puts a
 * picked name into the record without its extension. The list itself is only read, to find
 * duplicates, so the caller has to store the finished record.
 */
#include "portfolio/AssocFileForm.h"

#include <algorithm>

#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/PathUtils.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "controls/OpenFileList.h"
#include "data/DataFileHeader.h"
#include "data/PortfolioFileNames.h"

namespace tw {

namespace {

constexpr std::string_view kFileNotFound = "[File not found]";

}  // namespace

void TAssocFileForm::Load(const TAssocFile& record, int mode, std::filesystem::path folder,
                          std::string loadedPortfolio) {
  Rec = record;
  Mode = mode;
  folder_ = std::move(folder);
  loadedPortfolio_ = std::move(loadedPortfolio);
}

std::string TAssocFileForm::Extension() const {
  return std::string(FileExtension(bankList_ ? fkBank : fkPortfolio));
}

std::vector<std::string> TAssocFileForm::Choices() const {
  const std::string own = loadedPortfolio_ + "." + Extension();
  std::vector<std::string> choices;
  for (const std::string& discName : FolderFiles(folder_, "*." + Extension())) {
    const std::optional<std::string> name = DataFileNameOf(discName);
    // Skips files whose disc name has no model name or whose base name is not plain.
    if (!name || !IsPlainBaseName(*name)) continue;
    // With "Main" loaded, "Main.ac7" is left out. Bank files are exempt, and so is the case where
    // no Portfolio name is given.
    if (!bankList_ && !loadedPortfolio_.empty() && *name == own) continue;
    choices.push_back(*name);
  }
  std::sort(choices.begin(), choices.end(), TextLess());
  return choices;
}

std::string TAssocFileForm::ChoiceOfRecord() const {
  return Rec.FileName.empty() ? std::string() : Rec.FileName + "." + Extension();
}

TItemCheck TAssocFileForm::Choose(std::string_view choice) {
  const std::string name = FileNameNoExt(choice);
  if (name.empty()) return {};
  // The record's present name goes along so that its own entry does not count as a duplicate.
  if (list_.NameUsedElsewhere(name, Rec.FileName))
    return TItemCheck::Standard(afName, kDuplicateName);
  Rec.FileName = name;
  return {};
}

std::string TAssocFileForm::Description() const {
  if (Rec.FileName.empty()) return {};
  return AssocFileDescription(folder_, Rec.FileName, bankList_ ? fkBank : fkPortfolio);
}

TItemCheck TAssocFileForm::Validate() const {
  if (Rec.FileName.empty()) return TItemCheck::Standard(afName, kIncompleteInformation);
  return {};
}

std::string AssocFileDescription(const std::filesystem::path& folder, std::string_view name,
                                 int kind) {
  const std::filesystem::path path = NamedFileInFolder(folder, name, FileExtension(kind));
  TDataFileHeader header;
  // A missing file and an unreadable header end in the same text, so callers get a line to show in
  // either case.
  if (path.empty() || !ReadHeaderOfFile(path, kind, header).ok()) return std::string(kFileNotFound);
  return TrimLeadingSpaces(header.Description);
}

}  // namespace tw
