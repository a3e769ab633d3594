#pragma once
// The add-codes dialog without its window, in its two modes: which kind
// of data file (Portfolio or Companies), one file of the kind's folder or
// all of them, and the data source whose download list the readers use;
// the texts each mode shows; and the run (TAddCodesRun) once the choice is
// complete.
//
// The source box opens at the current data source, the one the readers
// use, and a choice there makes its source current; so the box always
// names the list the run matches against.
#include <string>
#include <vector>

#include "download/AddCodesRun.h"

namespace tw {

// The box to fill before a run can start.
enum class TAddCodesMissing { None, Source, File };

class TAddCodesModel {
 public:
  explicit TAddCodesModel(TAddCodesMode mode) : mode_(mode) {}

  TAddCodesMode Mode() const { return mode_; }
  bool AddMode() const { return mode_ == TAddCodesMode::AddCodes; }
  // The texts of the mode.
  std::string Caption() const;
  int HelpContext() const;
  std::string RunCaption() const;
  std::string KindHint(int kind) const;
  std::string FileHint() const;
  std::string AllFilesHint() const;
  std::string Note() const;

  // As the dialog opens: Portfolio files, every file, the current source.
  void Show();

  // Lists the files of kind 1 (Portfolio) or 2 (Companies) and chooses the
  // loaded file of the kind when the folder holds it.
  void ChooseKind(int kind);
  int Kind() const { return kind_; }
  // The kind's data folder.
  std::string Folder() const;
  const std::vector<std::string>& Files() const { return files_; }
  // The file chosen in Files(); -1 for none.
  int FileIndex() const { return fileIndex_; }
  void ChooseFile(int i);
  bool AllFiles() const { return allFiles_; }
  // Ticked: every file, none chosen; unticked: the file chosen.
  void SetAllFiles(bool on);
  // A file name of the folder, or TAddCodesRun::kAllFiles.
  const std::string& Target() const { return target_; }

  // The names of data sources 1 to the source count.
  std::vector<std::string> SourceNames() const;
  // The current source's entry (from 0); -1 for none.
  int SourceIndex() const;
  void ChooseSource(int i);

  // The run button: a missing source, or a missing file while not every
  // file is taken, is named and the user told ("Incomplete Information").
  TAddCodesMissing Check() const;
  // Runs over the chosen file or files; the summary is shown by the run.
  TAddCodesSummary Run(TAddCodesProgress& progress);

 private:
  TAddCodesMode mode_;
  int kind_ = 1;
  std::vector<std::string> files_;
  int fileIndex_ = -1;
  bool allFiles_ = true;
  std::string target_ = TAddCodesRun::kAllFiles;
};

}  // namespace tw
