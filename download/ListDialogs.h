#pragma once
// The dialogs a download-list window's commands show, as the commands see
// them: a request in, the user's choice out, false on Cancel. The download
// windows implement them; tests script them.
#include <string>
#include <vector>

#include "data/DownloadListRecord.h"

namespace tw {

// What the download name dialog is shown for.
enum class TNameDialogMode : int {
  Add = 0,
  Edit = 1,
  Delete = 2,
  Purge = 4,
  UpdateList = 5,
  UpdateFiles = 6,
};

// Which data files "Update files" updates.
enum TUpdateFileKind : int { ufPortfolio = 1, ufCompanies = 2, ufBoth = 3 };

struct TNameDialogRequest {
  TNameDialogMode Mode = TNameDialogMode::Add;
  int Source = 0;
  // The entry shown (Edit, Delete); a cleared one otherwise.
  TDownloadRec Entry;
  // Update list: the price-file name of the list's date, which picks the
  // "next date" file.
  std::string ReferenceName;
};

struct TNameDialogAnswer {
  TDownloadRec Entry;  // Add and Edit: the entry as the user completed it
  std::string Folder;
  std::string FileName;  // without its folder; empty for none
  // Every file of the folder; in Delete mode "All names in list".
  bool AllFiles = false;
  bool AllNames = false;       // every name of the chosen file
  bool NameFileMode = false;   // the file is a code/name file (Add, Purge)
  int FileKind = ufCompanies;  // Update files
};

// "Update list/files": which already downloaded, date-named price files.
struct TFilesToUpdateRequest {
  std::string Folder;
  std::string Extension;
  int DateStyle = 0;
  std::string ReferenceName;  // the price-file name of the list's date
};

class TListDialogs {
 public:
  virtual ~TListDialogs() = default;
  // The download name dialog; answer comes in cleared.
  virtual bool NameDialog(const TNameDialogRequest& request, TNameDialogAnswer& answer) = 0;
  // "Download prices files" for source 1..5: the days' file names chosen,
  // newest first.
  virtual bool ChooseDaysToLoad(int source, std::vector<std::string>& files) = 0;
  // The files chosen, oldest first, and the folder they are in (the user
  // may have browsed to another).
  virtual bool ChooseFilesToUpdate(const TFilesToUpdateRequest& request,
                                   std::vector<std::string>& files, std::string& folder) = 0;
};

}  // namespace tw
