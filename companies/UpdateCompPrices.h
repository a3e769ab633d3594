#pragma once
// TUpdateCompPrices: writes one date's closing prices into the loaded
// Companies file, or into one or every Companies file of a folder, from
//   a download list's day (TListDay), made by the command that starts
//         the run, at its date;
//   the loaded Portfolio's current prices, at its price date.
// The date is found or inserted in each file (with 780 dates held the
// oldest goes first) and every name the source prices above 0 gets its
// price there; a date the file holds already is reused, so a second run
// keeps one column. A price keeps its decimals as far as its name can
// hold them (TDatePrices::StoreKeepingDecimals); one too small for any
// step counts as no price; one too large even after the scale is lowered
// is not stored and is counted with its name and file, and so is one
// stored with fewer decimals than it came with.
//
// Through the open prices window a call is handed, the date goes through
// the window's date column and its rows follow the run; while that window
// is interactive, the updater warns. Without one, it works on the table
// alone. The program makes one updater (app/) and hands it to the
// commands that run it.
#include <functional>
#include <string>
#include <vector>

#include "base/Wiring.h"
#include "companies/PricesNotKept.h"
#include "controls/RunContext.h"
#include "services/NotSavedFiles.h"

namespace tw {

class TCompanies;
class TCompPricesUpdaterPort;
class TGenSwitch;
struct TListDay;

// What a run over Companies files did.
struct TCompFilesResult {
  int Updated = 0;
  TNotSavedFiles NotSaved;
  std::vector<std::string> Locked;     // loaded, left as they were
  std::vector<std::string> NotLoaded;  // "name (why)"
  std::vector<std::string> NoRoom;     // the date is older than 780 held
  // No price for any of their names: left without the date.
  std::vector<std::string> NoPrices;
  TPricesNotKept NotKept;  // prices not stored or rounded
  bool Cancelled = false;
  // Why the run changed nothing; empty when it ran.
  std::string Stopped;
};

// The message that ends a run the user started.
std::string CompFilesSummary(const TCompFilesResult& result);

class TUpdateCompPrices {
 public:
  // The source of a run from the loaded Portfolio, as its command names it.
  static constexpr int kFromPortfolio = -1;

  TUpdateCompPrices(TGenSwitch& gen, TCompanies& companies);

  // What a run shows and whom it tells; unset slots are skipped.
  struct THooks {
    // The progress box with its Cancel (which stops the run).
    THook<void(const std::string& caption)> ShowProgress;
    THook<void(const std::string& counter, const std::string& file)> Progress;
    THook<void(const std::string& counter)> NameProgress;
    THook<void()> HideProgress;
    // The other windows take no input during a run over files.
    THook<void(bool on)> EnableWindows;
    // The Companies controller's CompaniesFileChanged: every Companies
    // window follows the loaded file and ReloadAll is cleared.
    THook<void()> FileChanged;
    // The current price of the loaded Portfolio's first security called
    // exactly name; -1 when none: the Portfolio controller's.
    THook<double(const std::string& name)> PriceOfName;

    void RegisterPoints(TWiring& wiring) {
      wiring.Add("CompPriceUpdater.ShowProgress", ShowProgress);
      wiring.Add("CompPriceUpdater.Progress", Progress);
      wiring.Add("CompPriceUpdater.NameProgress", NameProgress);
      wiring.Add("CompPriceUpdater.HideProgress", HideProgress);
      wiring.Add("CompPriceUpdater.EnableWindows", EnableWindows);
      wiring.Add("CompPriceUpdater.FileChanged", FileChanged);
      wiring.Add("CompPriceUpdater.PriceOfName", PriceOfName);
    }
  } Hooks;

  // One file (allFiles false: fileName with its extension, in folder; the
  // loaded file when it is that file, then marked modified, not saved) or
  // every Companies file of the folder in name order but "rpi" and "cpi",
  // each saved, from the day. Locked files are loaded and left; the last
  // loadable file stays loaded. A user's run ends with the summary (unless
  // the options say not); every run ends with Hooks.FileChanged. A day
  // without entries or date, a Cancel of the save question or (in a batch
  // run) a modified loaded file stop it first. The context's Cancel stops
  // the run before the next file or name.
  TCompFilesResult UpdateFiles(TRunContext& context, const TListDay& day, const std::string& folder,
                               bool allFiles, const std::string& fileName,
                               TFilesRunOptions options = {});
  // The same from the loaded Portfolio's prices at its price date,
  // through the prices window (nullptr: none).
  TCompFilesResult UpdateFilesFromPortfolio(TRunContext& context, TCompPricesUpdaterPort* window,
                                            const std::string& folder, bool allFiles,
                                            const std::string& fileName,
                                            TFilesRunOptions options = {});

  // Into the loaded file from the day, through the prices window. Nothing
  // when the file is locked; a day without entries or date requests the
  // context's Cancel. The prices it could not keep as they came.
  TPricesNotKept FromDownloadList(TRunContext& context, TCompPricesUpdaterPort& window,
                                  const TListDay& day);

  // The folder's files that match mask, in name order.
  void ListFiles(const std::string& folder, const std::string& mask);
  const std::vector<std::string>& Files() const { return files_; }

 private:
  // Each takes the prices window the call was handed (nullptr: none).
  bool Warns(const TRunContext& context, const TCompPricesUpdaterPort* window) const;
  void Warn(const TRunContext& context, const TCompPricesUpdaterPort* window,
            const std::string& heading, const std::string& text) const;
  // The run over files from the day, or without one from the Portfolio.
  TCompFilesResult RunFiles(TRunContext& context, TCompPricesUpdaterPort* window,
                            const TListDay* day, const std::string& folder, bool allFiles,
                            const std::string& fileName, TFilesRunOptions options);
  // A name's price from the source, by its name and code; -1 when none.
  using TPriceOf = std::function<double(const std::string& name, const std::string& code)>;
  static TPriceOf DayPrices(const TListDay& day);
  TPriceOf PortfolioPrices() const;
  // Whether the source prices a name of the loaded file.
  bool PricesAName(const TPriceOf& price) const;
  // Into the loaded file from a day already checked.
  TPricesNotKept StoreDay(TRunContext& context, TCompPricesUpdaterPort* window,
                          const TListDay& day);
  // Into the loaded file from the loaded Portfolio at its price date.
  TPricesNotKept FromPortfolio(TRunContext& context, TCompPricesUpdaterPort* window);
  // The slot of the date in the loaded file, found or added; 0 when the
  // file has no room for it.
  int EnterDate(TCompPricesUpdaterPort* window, const std::string& date);
  // Stores each name's price at the date; the prices not kept as they
  // came. Sets noRoom_ when the file has no room for the date.
  TPricesNotKept Store(TRunContext& context, TCompPricesUpdaterPort* window,
                       const std::string& date, int every, const TPriceOf& price);
  // Updates the loaded file from the day, or without one from the
  // Portfolio, unless it has no room for the date or the source prices
  // none of its names; a file left without the date is noted in result
  // (opened: the run loaded it). True when it was updated.
  bool UpdateLoaded(TRunContext& context, TCompPricesUpdaterPort* window, const TListDay* day,
                    const std::string& fileName, bool opened, TCompFilesResult& result);
  bool LoadFile(const std::string& folder, const std::string& fileName, TCompFilesResult& result);
  // Saves the loaded file, noting it when it is not saved.
  bool Save(const std::string& fileName, TCompFilesResult& result);
  void UpdateFolder(TRunContext& context, TCompPricesUpdaterPort* window, const TListDay* day,
                    const std::string& folder, TCompFilesResult& result);
  void UpdateOneFile(TRunContext& context, TCompPricesUpdaterPort* window, const TListDay* day,
                     const std::string& folder, const std::string& fileName,
                     TCompFilesResult& result);
  // The save question (when the options ask it), unless the run may go
  // ahead; false stops it.
  bool MayReplaceLoaded(const TRunContext& context, TFilesRunOptions options, bool allFiles,
                        const std::string& folder, const std::string& fileName,
                        TCompFilesResult& result);

  TGenSwitch& gen_;
  TCompanies& companies_;
  std::vector<std::string> files_;
  bool noRoom_ = false;
};

}  // namespace tw
