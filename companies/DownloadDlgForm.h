#pragma once
// What the "Update Portfolio files" and "Update Companies files" dialog
// shows and gives back, without Qt: the layout of each mode, the dates it
// offers and the check of its OK.
#include <string>
#include <vector>

#include "controls/ItemCheck.h"

namespace tw {

class TDatePrices;

enum class TDownloadMode { Portfolio, Companies };

// How the dialog is laid out for a mode.
struct TDownloadDlgSetup {
  std::string Caption;
  int HelpContext = 0;
  std::string Folder;
  std::string Mask;          // "*." and the kind's extension
  std::string AllFilesText;  // the all-files box
  std::string PathHint;
  // The " Copy from " and " Copy prices for " groups (Portfolio mode).
  bool ShowsCopyFrom = false;
};

TDownloadDlgSetup DownloadDlgSetupFor(TDownloadMode mode);

// The dates of the table, newest first.
std::vector<std::string> DatesNewestFirst(const TDatePrices& table);

// What the user chose.
struct TDownloadChoice {
  std::string Folder;
  std::string FileName;  // with its extension; empty for all files
  std::string DateText;  // Portfolio mode; empty in Companies mode
  bool AllFiles = false;
  bool AllCompanies = false;  // "All C&ompanies files" (Portfolio mode)
};

// The file list takes the focus when neither a file nor all files are
// chosen.
inline constexpr int kDownloadFileField = 1;
TItemCheck CheckDownloadChoice(const TDownloadChoice& choice);

}  // namespace tw
