#pragma once
// The download-list commands that carry the list's prices into the
// Portfolio and Companies files, one day at a time, and that make or
// refresh the list from the source's code/name file and build its series
// of Companies files:
//   "U&pdate files..."             UpdateFiles
//   "&Update list and files..."    UpdateListAndFilesCommand
//   "&Complete update..."          CompleteUpdate
//   "Cr&eate list and files..."    CreateOrRefresh (its confirmation, then
//   / "R&efresh list and files..."   CreateListAndFiles)
//   "&Complete build" / "rebuild"  CompleteBuild
//   "&Build files", "&Merge files..." through the source's series work
//
// A run that replaces the loaded Portfolio or Companies file asks the save
// question once before it starts; Cancel starts nothing, and where nobody
// can be asked (a batch run, an unattended run) a file with changes not saved
// stops the run, with a line saying why. Each day's prices are read and
// written into every data file before the next day is read, and the list
// takes the day (its date and prices) only once every one of those files
// is saved: a run that stops before leaves the list at the day before,
// and the next run reads the day again; a list that another run has
// moved on past the day meanwhile keeps that run's day. A price file that
// yields no prices stops the run before any data file is touched. A run over days gathers what the
// updaters of the data files did and tells it once at its end (the list's LastRun). The commands
// that report how they ended return false on a failure, whose reason is the list's LastFailure.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "download/ListLoading.h"

namespace tw {

class TPriceDataList;

class TListUpdates {
 public:
  // The run context is the command's: every step of it shares its stop
  // request.
  TListUpdates(TEnterMasterModel& list, TRunContext& run)
      : list_(list), run_(run), loading_(list, run) {}

  void UpdateFiles();
  bool UpdateListAndFilesCommand();
  // A price file handed to the program.
  bool UpdateFromFile(const std::string& path);
  // Downloads the days later than the list's date, then updates from them;
  // a day the server does not have is skipped.
  bool CompleteUpdate();

  // Its confirmation, then CreateListAndFiles; after a build, the price
  // files downloaded and not yet read are offered to be read.
  void CreateOrRefresh();
  // toldPurge: how many entries the purge would drop, as the confirmation
  // told it; TListPurge::kNotTold when it could not.
  bool CreateListAndFiles(int toldPurge);
  bool CompleteBuild();
  bool BuildFiles();
  void MergeFiles();

  // When the window is shown: offers to build the list and its files (or
  // refresh them, for the first update of a new source). False when the
  // build it ran failed or was cancelled.
  bool OfferBuild();

  // The build of one of these commands ended with names in the list that
  // have no prices (none of a list never dated, or names added since its
  // day): the user has yet to be told which commands read them.
  bool LeftNamesWithoutPrices() const { return namesWithoutPrices_; }

  // The first four characters of the source's prefix and "_": the start of
  // its Companies files' names.
  static std::string SeriesPrefix(const TMasterFile& source);

  // The list's entries that have no price.
  static int NamesWithoutPrices(TEnterMasterModel& list);

 private:
  // The save question for each loaded kind with changes not saved; false
  // when the run must not start.
  bool MayReplaceLoaded(std::initializer_list<int> kinds);
  bool Fail(const std::string& why);
  // A build's end: true when it ran to its end, neither failed nor stopped.
  bool Built(bool ended) const;
  // A run over days starts afresh: no cancel, failure or summary, and the
  // list as it finds it.
  void BeginRun();
  // The run ends here; told: the user knows why already.
  bool StopRun(const std::string& why, bool told);
  // The run's summary, once, and then the Portfolio Update window.
  void TellRun();
  // The files of the update: the fixed-name price file, the files chosen in
  // "Update list/files" or, unattended, the dated files later than the
  // list's date, oldest first.
  bool UpdateListAndFiles();
  // Reads each file (in folder) and updates every data file from it; the
  // list takes each day once its data files are saved.
  bool UpdateFromFiles(const std::vector<std::string>& files, const std::string& folder);
  // Writes the day, at its prices, into every Companies and Portfolio
  // file; false when one was not written.
  bool UpdateDataFiles(const std::string& file, const TPriceDay& day,
                       const std::shared_ptr<TPriceDataList>& prices);
  bool UpdateOneDay(const std::string& file, const std::string& folder, bool first);
  std::vector<std::string> FilesAfterListDate() const;
  bool DownloadAndUpdate(const std::vector<std::string>& days);
  void UpdatePortfolioFiles(const TNameDialogAnswer& answer, bool ask);
  void UpdateCompaniesFiles(const TNameDialogAnswer& answer, bool ask);
  // CreateOrRefresh without the offer after it; true when it built.
  bool ConfirmAndCreate();
  void OfferUnreadDays();
  void NoteNamesWithoutPrices();

  TEnterMasterModel& list_;
  TRunContext& run_;
  TListLoading loading_;
  // The list's date as the run found it, or as it last left it: another
  // run that moves the list on past a day of this run keeps its own.
  std::string listFound_;
  bool namesWithoutPrices_ = false;
};

}  // namespace tw
