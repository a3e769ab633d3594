#pragma once
// Builds a data source's series of Companies files from its download
// list: every entry that no file of its letter's series holds yet is added
// to the first file of the series with room (495 names), a file being
// made when none has room, up to file 98. An entry is held when its name
// is in the series or, with "Update by code", its code is; so no name ever
// goes into a series twice. A new name's price exponent keeps every
// decimal of the entry's price in the list's price data, pence at least;
// a name made before its price is known takes it from the first price
// stored into it.
//
// The series' files are work copies, read and written one at a time
// through the safe writer; the user's loaded Companies file, when it is
// one of them, is changed in memory instead (TLoadedCompanies). The
// caller asks the save question before the run: a loaded file that was
// saved (or unchanged) is saved with the names the build added; one that
// still has changes of the user's keeps them and the added names, marked
// modified and not saved, for the user to save.
//
// A file that cannot be read ("Cannot Open File") or written ("Cannot
// Save File") stops the build, telling the user why; the files written
// before stay written. The caller sorts the list by name before the run
// and by code after it, and rebuilds the names index.
#include <string>
#include <vector>

#include "base/Status.h"
#include "download/CompaniesSeries.h"

namespace tw {

class TDownloadList;
class TLoadedCompanies;
class TPriceDataList;

// One entry of the download list.
struct TSeriesEntry {
  std::string Code;
  std::string Name;
};

// What the build shows while it runs, and its Cancel.
class TSeriesBuildProgress {
 public:
  virtual ~TSeriesBuildProgress() = default;
  // The file line: the file that names go into.
  virtual void ShowFile(const std::string& fileName) = 0;
  // The name line ("Searching for new names").
  virtual void ShowNameLine(const std::string& text) = 0;
  // Every 10th entry of a letter: entry k (from 1) of count.
  virtual void ShowEntry(int k, int count) = 0;
  // Lets pending work run; true once the user cancelled.
  virtual bool Cancelled() = 0;
};

struct TSeriesBuildResult {
  int NamesAdded = 0;
  // The files written (the loaded file among them once saved), in order.
  std::vector<std::string> FilesWritten;
  // Entries left out because their letter's 98 files were full.
  int NoRoom = 0;
  // Names went into the loaded file, which keeps the user's unsaved
  // changes and so was not saved.
  bool LoadedLeftUnsaved = false;
  bool Cancelled = false;
  // Why the build stopped (the user was told); ok when it ran through.
  TStatus Failure;
};

class TSeriesBuilder {
 public:
  // A file holds this many names or more: the next one takes new names.
  static constexpr int kFullAt = 495;

  TSeriesBuilder(TCompaniesSeries series, TLoadedCompanies& loaded, TSeriesBuildProgress& progress);

  // Adds the entries (in the list's order: by name) that the series lack.
  // Prices are looked up in prices by code or name as the program matches
  // them; "Update by code" is the program's download setting.
  TSeriesBuildResult Build(const std::vector<TSeriesEntry>& entries, TPriceDataList& prices);

  // The list's entries in its order.
  static std::vector<TSeriesEntry> EntriesOf(TDownloadList& list);

 private:
  class TWorkFile;
  struct THeld;
  struct TNumbered;

  // The entries of one letter; false when the build stops.
  bool BuildLetter(int letter, const std::vector<TNumbered>& entries, int count,
                   TPriceDataList& prices, TSeriesBuildResult& result);
  // The names and codes the letter's files hold; false when one cannot be
  // read.
  bool CollectHeld(int letter, THeld& held, TSeriesBuildResult& result);
  // Makes file number of the letter the work file; false when it stops.
  bool Open(int letter, int number, TWorkFile& work, TSeriesBuildResult& result);
  // Writes or saves the work file when names went in; false when it stops.
  bool Close(TWorkFile& work, TSeriesBuildResult& result);
  bool CannotOpen(const std::filesystem::path& path, TStatus why, TSeriesBuildResult& result);

  TCompaniesSeries series_;
  TLoadedCompanies& loaded_;
  TSeriesBuildProgress& progress_;
};

}  // namespace tw
