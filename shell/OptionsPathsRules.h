#pragma once
// The rules of the Data Folders page: which folders it shows, what a typed
// or browsed folder does to the records and to the host's flags, and where
// Enter moves the focus.
#include <string>

#include "shell/OperOptionsHost.h"

namespace tw {

struct TFolderRow {
  int kind;                // folder kind (base/FileKinds.h)
  const char* browseWord;  // "Select the folder where you want to store your <word> files"
};

// Portfolio, Bank, Companies and Miscellaneous, top to bottom.
inline constexpr TFolderRow kFolderRows[] = {{fkPortfolio, "Portfolio"},
                                             {fkBank, "Bank"},
                                             {fkCompanies, "Companies"},
                                             {fkMiscellaneous, "Miscellaneous data"}};

class TOptionsPathsRules {
 public:
  explicit TOptionsPathsRules(TOperOptionsHost& host) : host_(host) {}

  // An existing absolute folder, its trailing separator dropped; empty
  // when the text is none.
  static std::string ExistingFolder(const std::string& text);

  // The edit of kind is left with text: an accepted folder is stored (with
  // the flags of a change), a refused one is told with "No Such Folder".
  // Returns the text the edit shows now; valid tells whether it was taken.
  std::string Leave(int kind, const std::string& text, bool& valid);
  // A folder picked with Browse.
  void Browsed(int kind, const std::string& folder);
  // The kind whose edit Enter moves to.
  static int NextOnEnter(int kind);

 private:
  void Store(int kind, const std::string& folder);

  TOperOptionsHost& host_;
};

}  // namespace tw
