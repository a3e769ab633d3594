#pragma once
// Downloading the whole price history of one share: the user picks the
// share and an internet data source, the history file (named after the
// share's code) is fetched from the source's history location into its
// folder, and its prices are copied into the Companies file.
#include <filesystem>
#include <string>
#include <vector>

#include "download/DialupDlg.h"
#include "settings/MasterFiles.h"

namespace tw {

// The history file of a code: the code with a final "." as "_", then "."
// and the extension ("AB." gives "AB_.csv"). Empty for no code ("" or "-")
// and for a code that would not be a plain file name ("../x").
std::string HistoryFileName(const std::string& code, const std::string& extension);

// What the "Download Price History" dialog hands back.
struct THistoryChoice {
  std::string Name;  // the share
  std::string Code;  // its code; "" or "-" when none is known
  int Source = -1;   // 1..5; -1 none chosen
};

// Why the choice cannot be downloaded ("Cannot Download" and the text),
// or nothing: a share without a code, a source that is not an internet
// source, or one without a history location.
struct THistoryProblem {
  std::string Heading;
  std::string Text;
  bool Any() const { return !Heading.empty(); }
};
THistoryProblem CheckHistoryChoice(const THistoryChoice& choice, const TMasterFiles& sources);

// The dialog: shown with the names and the one preselected; false on Cancel.
class THistoryDialogPort {
 public:
  virtual ~THistoryDialogPort() = default;
  virtual bool Choose(const std::vector<std::string>& names, const std::string& name,
                      THistoryChoice& choice) = 0;
};

// The copy of the downloaded file's prices into a name of a Companies file.
class THistoryCopyPort {
 public:
  virtual ~THistoryCopyPort() = default;
  virtual void CopyHistoryFile(const std::string& companiesFile,
                               const std::filesystem::path& historyFile,
                               const std::string& name) = 0;
};

class TDownHistoryDlg {
 public:
  TDownHistoryDlg(THistoryDialogPort& dialog, TDialupDlg& dialup, THistoryCopyPort& copy,
                  const TMasterFiles& sources)
      : dialog_(dialog), dialup_(dialup), copy_(copy), sources_(sources) {}

  // The Companies file the prices go into (set by the caller).
  std::string CompaniesFile;

  // The whole download for the names, name preselected, and how it ended.
  // Cancel is no failure and copies nothing; a failed download copies
  // nothing.
  TDownloadOutcome Execute(const std::vector<std::string>& names, const std::string& name);

 private:
  THistoryDialogPort& dialog_;
  TDialupDlg& dialup_;
  THistoryCopyPort& copy_;
  const TMasterFiles& sources_;
};

}  // namespace tw
