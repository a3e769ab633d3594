#pragma once
// The run of the add-codes dialog over the Portfolio or Companies files of
// a folder (or one of them): each file is loaded as the current file of
// its kind with the readers' request set (AddCodesAfterLoad, or
// UpdateNamesAfterLoad in the name-editing mode), so that its reader fills
// empty codes from the current data source's download list by name or
// renames names by their codes, and is saved again.
//
// A locked file, and a Portfolio file of version 4 or older, is skipped
// without being loaded, so that no change the run cannot save is ever left
// in a loaded file. A file that does not load or save is counted with the
// reason, and the run goes on. The save question for a modified current
// file of the kind is asked once, before the first file; Cancel runs
// nothing. The run ends with one summary of what it did, unless the user
// cancelled it; the last file processed stays the current file.
#include <string>
#include <vector>

namespace tw {

class TGenSwitch;

enum class TAddCodesMode { AddCodes, EditNames };

// What the run shows while it goes through the files, and its Cancel.
class TAddCodesProgress {
 public:
  virtual ~TAddCodesProgress() = default;
  virtual void Show(const std::string& caption, int files) = 0;
  // File position (from 0) is being processed.
  virtual void Step(const std::string& fileName, int position) = 0;
  // Lets pending work run; true once Cancel was pressed.
  virtual bool CancelPressed() = 0;
  // The user chose to go on after Cancel.
  virtual void ClearCancel() = 0;
  virtual void Hide() = 0;
};

struct TAddCodesSummary {
  int Processed = 0;                    // loaded and saved
  std::vector<std::string> Locked;      // skipped
  std::vector<std::string> OldVersion;  // Portfolio files of version 4 or older, skipped
  std::vector<std::string> Failed;      // "name (why)"
  bool Cancelled = false;
};

// The message that ends a run: its heading's text, worded for the mode;
// "successfully" only when no file failed.
std::string AddCodesSummaryText(const TAddCodesSummary& summary, TAddCodesMode mode);

class TAddCodesRun {
 public:
  // The target that takes every file of the folder.
  static constexpr const char* kAllFiles = "All Entries";

  TAddCodesRun(TGenSwitch& gen, TAddCodesProgress& progress);

  // kind 1 Portfolio or 2 Companies; target a file name of folder (with
  // its extension) or kAllFiles.
  TAddCodesSummary Run(TAddCodesMode mode, int kind, const std::string& folder,
                       const std::string& target);

  // The files of the kind in folder ("*." + its extension), in name order.
  static std::vector<std::string> ListFiles(int kind, const std::string& folder);

 private:
  void Process(TAddCodesMode mode, int kind, const std::string& folder, const std::string& name,
               TAddCodesSummary& summary);
  // Cancel pressed and confirmed.
  bool CancelConfirmed();

  TGenSwitch& gen_;
  TAddCodesProgress& progress_;
};

}  // namespace tw
