#pragma once
// What the download-list commands need of the rest of the program: the
// dialogs, the downloads, the internet connection checks, the day
// arithmetic, the series of Companies files and the updates of the data
// files, each behind a small interface, and the program's download list.
// The composition root makes one set for every list; tests give fakes.
#include <string>
#include <vector>

#include "base/Wiring.h"
#include "companies/PricesNotKept.h"
#include "controls/RunContext.h"
#include "data/ListDay.h"
#include "download/DaysSource.h"
#include "download/DownloadOutcome.h"
#include "download/ListDialogs.h"
#include "download/MissingDays.h"
#include "download/SeriesWork.h"

namespace tw {

class TSelectedList;

// Fetching a source's files into its folder.
class TListDownloads {
 public:
  virtual ~TListDownloads() = default;
  // missing: what the download does with days the server does not have.
  virtual TDownloadOutcome PriceFile(int source, const std::string& fileName,
                                     TMissingDays missing) = 0;
  virtual TDownloadOutcome PriceFiles(int source, const std::vector<std::string>& files,
                                      TMissingDays missing) = 0;
  virtual TDownloadOutcome NamesFile(int source, const std::string& fileName) = 0;
};

// The download controller's answers about the internet connection.
class TConnectionChecks {
 public:
  virtual ~TConnectionChecks() = default;
  // No dial-up entry, "Never dial" nor proxy is set.
  virtual bool ConnectionMissing() = 0;
  // True when the user wants to complete the settings now.
  virtual bool AskConnectionSettings() = 0;
  // The Download options at the Internet page of connection 1 or 2.
  virtual void ShowDownloadOptions(int page) = 0;
};

// What a run over data files did.
struct TFilesOutcome {
  bool Ran = true;  // false when it changed nothing (Stopped)
  std::string Stopped;
  int Failed = 0;         // files not updated or not saved
  std::string FailedWhy;  // which, and why, in words
  bool Cancelled = false;
  int Updated = 0;
  TPricesNotKept NotKept;            // prices not stored or rounded
  std::vector<std::string> Skipped;  // "name (why)": files left as they were
};

// Writing a day of the list, its prices at its date, into the data files.
class TListFileUpdates {
 public:
  virtual ~TListFileUpdates() = default;
  // One file (fileName with its extension, in folder) or every file of
  // the folder, from the day. The options say whether the updater asks
  // the save question (a caller that asked it already says no) and ends
  // with its own summary to the user (a run over several days says no and
  // tells the summary of all of them once).
  virtual TFilesOutcome UpdateCompanies(TRunContext& run, const TListDay& day,
                                        const std::string& folder, const std::string& fileName,
                                        bool allFiles, TFilesRunOptions options) = 0;
  virtual TFilesOutcome UpdatePortfolios(TRunContext& run, const TListDay& day,
                                         const std::string& folder, const std::string& fileName,
                                         bool allFiles, TFilesRunOptions options) = 0;
};

struct TListServices {
  TListServices(TListDownloads& downloads, TConnectionChecks& connection, TDaysSource& days,
                TListFileUpdates& files, TSelectedList& selected)
      : Downloads(downloads),
        Connection(connection),
        Days(days),
        Files(files),
        Selected(selected) {}

  TListDownloads& Downloads;
  TConnectionChecks& Connection;
  TDaysSource& Days;
  TListFileUpdates& Files;
  // The program's download list: the updates select their source in it and
  // read its day, and a list's changed entries are loaded into its
  // look-up list.
  TSelectedList& Selected;
  // The download windows' dialogs; while none are bound every dialog
  // counts as cancelled.
  TPort<TListDialogs> Dialogs;
  // The builder and merger of a source's Companies files; while none is
  // bound nothing is built or merged.
  TPort<TSeriesWork> Series;
  // The Portfolio windows show the prices again.
  THook<void()> RefreshPortfolioWindows;
  // The index of all Companies names is built again.
  THook<void()> RebuildNameIndex;
  // The "Portfolio Update" window of the loaded Portfolio, opened or
  // raised, when an update run ends with someone there.
  THook<void()> ShowPortfolioUpdate;

  void RegisterPoints(TWiring& wiring) {
    wiring.Add("ListServices.Dialogs", Dialogs);
    wiring.Add("ListServices.Series", Series);
    wiring.Add("ListServices.RefreshPortfolioWindows", RefreshPortfolioWindows);
    wiring.Add("ListServices.RebuildNameIndex", RebuildNameIndex);
    wiring.Add("ListServices.ShowPortfolioUpdate", ShowPortfolioUpdate);
  }
};

}  // namespace tw
