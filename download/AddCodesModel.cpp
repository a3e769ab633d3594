/*
 * Holds the choices of the add-codes dialog and turns them into one run. The kind, the file list,
 * the chosen index, the tick for all files and target_ change together: target_ is what the run
 * receives, and the others must agree with it. The data source is not kept here but read from and
 * written to MasterFiles, which the rest of the program shares. Show comes first, then the
 * choices, then Check, and Run only when Check finds nothing missing.
 */
#include "download/AddCodesModel.h"

#include <filesystem>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

constexpr int kAddHelpContext = 3442;
constexpr int kEditHelpContext = 3443;

}  // namespace

std::string TAddCodesModel::Caption() const {
  return AddMode() ? "Add codes to names" : "Edit names to match codes";
}

int TAddCodesModel::HelpContext() const { return AddMode() ? kAddHelpContext : kEditHelpContext; }

std::string TAddCodesModel::RunCaption() const { return AddMode() ? "Add codes" : "Edit names"; }

std::string TAddCodesModel::KindHint(int kind) const {
  const std::string files = kind == fkPortfolio ? "Portfolio files" : "Companies files";
  return (AddMode() ? "Add code names to " : "Edit names in ") + files;
}

std::string TAddCodesModel::FileHint() const {
  return AddMode() ? "Select file to add code names to" : "Select file to change names for";
}

std::string TAddCodesModel::AllFilesHint() const {
  return AddMode() ? "Check box to enter codes from all files in folder"
                   : "Check box to edit names from all files in folder";
}

std::string TAddCodesModel::Note() const {
  if (AddMode())
    return "For any Portfolio or Companies file that is not locked, each security name "
           "without a code name is checked against the download list. When the name "
           "matches a name in the list exactly, its code name is added.\r\r"
           "Updating prices by code name is more reliable than updating by long name.";
  return "For any Portfolio or Companies file that is not locked, each security name "
         "that has a code name is checked against the download list. When the code "
         "name matches a code in the list, the long name is edited to the name in the "
         "list.";
}

// The tick and the target are set before ChooseKind, which would otherwise clear the target when
// it finds no file to choose. If the folder holds the loaded Portfolio, ChooseKind selects it and
// the tick goes off again.
void TAddCodesModel::Show() {
  allFiles_ = true;
  target_ = TAddCodesRun::kAllFiles;
  ChooseKind(fkPortfolio);
}

std::string TAddCodesModel::Folder() const { return DataPaths[kind_]; }

void TAddCodesModel::ChooseKind(int kind) {
  kind_ = kind;
  files_ = TAddCodesRun::ListFiles(kind_, Folder());
  // The old index belongs to the list just replaced.
  fileIndex_ = -1;
  const TCurrentFile& current = Current(kind_);
  const std::string loaded = current.Path.empty()
                                 ? std::string()
                                 : std::filesystem::path(current.Path).filename().string();
  for (std::size_t i = 0; i < files_.size() && !loaded.empty(); ++i)
    if (SameText(files_[i], loaded)) ChooseFile(static_cast<int>(i));
  // A file name of the former kind must not stay as the target. With the tick on, the target is
  // the mark for all files and holds for either kind.
  if (fileIndex_ < 0 && !allFiles_) target_.clear();
}

void TAddCodesModel::ChooseFile(int i) {
  if (i < 0 || i >= static_cast<int>(files_.size())) return;
  fileIndex_ = i;
  target_ = files_[static_cast<std::size_t>(i)];
  allFiles_ = false;
}

void TAddCodesModel::SetAllFiles(bool on) {
  allFiles_ = on;
  if (on) {
    fileIndex_ = -1;
    target_ = TAddCodesRun::kAllFiles;
  } else {
    // Ticking the box dropped the index, so unticking it does not bring the earlier file back: the
    // target is empty until a file is chosen, and Check reports it.
    target_ = fileIndex_ >= 0 ? files_[static_cast<std::size_t>(fileIndex_)] : std::string();
  }
}

std::vector<std::string> TAddCodesModel::SourceNames() const {
  std::vector<std::string> names;
  for (int n = 1; n <= MasterFiles.Count; ++n) names.push_back(MasterFiles.Sources[n].Name);
  return names;
}

// Sources count from 1 and box entries from 0: source 3 of 5 is entry 2, while 0 or 6 gives -1.
int TAddCodesModel::SourceIndex() const {
  const int source = MasterFiles.CurrentSource;
  return source >= 1 && source <= MasterFiles.Count ? source - 1 : -1;
}

void TAddCodesModel::ChooseSource(int i) {
  if (i >= 0 && i < MasterFiles.Count) MasterFiles.CurrentSource = i + 1;
}

// Names one gap at a time, the source before the file, so a user who lacks both is told twice.
TAddCodesMissing TAddCodesModel::Check() const {
  TAddCodesMissing missing = TAddCodesMissing::None;
  if (SourceIndex() < 0)
    missing = TAddCodesMissing::Source;
  else if (target_.empty())
    missing = TAddCodesMissing::File;
  if (missing != TAddCodesMissing::None) ShowStandardWarning(2);
  return missing;
}

TAddCodesSummary TAddCodesModel::Run(TAddCodesProgress& progress) {
  TAddCodesRun run(GenSwitch(), progress);
  return run.Run(mode_, kind_, Folder(), target_);
}

}  // namespace tw
