#pragma once
// TUpdatePortPrices: copies prices into the loaded Portfolio or into the
// Portfolio files of a folder, from one of three sources:
//   a download list's day (TListDay), made by the command that starts
//         the run, at its date;
//   0     the index of all names of the Companies files, at a date;
//   -1    the loaded Companies file, at a date.
// A run from the Companies files takes their source (0 or -1) from its
// context.
// Securities are matched by code first when prices go by code, else by
// name; a download list's price is taken above -0.5 (a listed 0 counts),
// a Companies price only above 0. Each taken price goes through the
// price-change rule (PortPrices.h).
//
// Through the Portfolio Update window's model a call is handed, an update
// shows its rows as it goes and, while that window is interactive, asks
// and warns; without one (and always in a run over files) it works on a
// display list of its own and says nothing. The program makes one updater
// (app/) and hands it to the commands that run it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Wiring.h"
#include "controls/CheckProgress.h"
#include "controls/RunContext.h"
#include "data/Portfolio.h"
#include "portfolio/PortPrices.h"
#include "services/NotSavedFiles.h"

namespace tw {

class TGenSwitch;
struct TCurrentFile;
struct TListDay;

// What a run over files did.
struct TUpdateFilesResult {
  int Updated = 0;
  TNotSavedFiles NotSaved;
  std::vector<std::string> Locked;  // loaded, left as they were
  // "name (left at its later date d)": priced at a later day than the
  // download list's, loaded and left as they were.
  std::vector<std::string> LaterDated;
  std::vector<std::string> NotLoaded;  // "name (why)"
  std::vector<std::string> Skipped;    // version 4 or older
  // No price for any of their securities: their date and prices kept.
  std::vector<std::string> NoPrices;
  bool Cancelled = false;
  // Why the run changed nothing; empty when it ran.
  std::string Stopped;
};

// The message that ends a run the user started.
std::string UpdateFilesSummary(const TUpdateFilesResult& result);

class TUpdatePortPrices {
 public:
  TUpdatePortPrices(TGenSwitch& gen, TPortfolio& portfolio);

  // What a run over files shows and tells; unset slots are skipped.
  struct THooks {
    // The progress box of one pass under its caption: the files counted
    // "n of count" with the file's name, and the securities of the file
    // being updated "n of count"; its Cancel stops the run (as the
    // context's does) before the next security. Gone when the pass ends.
    THook<std::unique_ptr<TCheckProgress>(const std::string& caption)> MakeProgress;
    // The other windows take no input during the run.
    THook<void(bool on)> EnableWindows;
    // The Portfolio controller's refresh of every Portfolio window.
    THook<void()> Refresh;

    void RegisterPoints(TWiring& wiring) {
      wiring.Add("PortPriceUpdater.MakeProgress", MakeProgress);
      wiring.Add("PortPriceUpdater.EnableWindows", EnableWindows);
      wiring.Add("PortPriceUpdater.Refresh", Refresh);
    }
  } Hooks;

  // "Update these prices" of the window: the source is checked first, and
  // only when prices will be copied are the prices rolled to the new date
  // and copied. Nothing changes when the Portfolio is locked, the day has
  // no entries or date, the user declines an earlier date or the source
  // has no price for the Portfolio. From the day, or (AtDate) from the
  // context's Companies source at date (empty: the index's latest date,
  // the Portfolio's date).
  void UpdateFromWindow(TPortPrices& window, TRunContext& context, const TListDay& day);
  void UpdateFromWindowAtDate(TPortPrices& window, TRunContext& context, const std::string& date);

  // Copy into the loaded Portfolio from the day, through the window's
  // model (nullptr: none); a day without entries or date or a declined
  // earlier date requests the context's Cancel.
  void UpdateFromDownloadList(TRunContext& context, TPortPrices* window, const TListDay& day);
  // Copy from the context's Companies source (0 or -1) at date, through
  // the window's model (nullptr: none).
  void UpdateFromCompanies(TRunContext& context, TPortPrices* window, const std::string& date);

  // One file (allFiles false: fileName with its extension, in folder; the
  // loaded Portfolio when it is that file) or every Portfolio file of the
  // folder in name order: each is rolled, dated and updated, then saved
  // (the loaded one only marked modified); nobody is asked whether a day
  // may replace the prices of a later one, so a file priced at a later
  // day than the day's is left as it is. A second pass writes each
  // file's total, as the file saved gives it, into its totals Companies
  // file. A modified loaded Portfolio is offered for saving first, when
  // the options ask (in a batch run the run stops instead). From the day,
  // or (AtDate) from the context's Companies source at date. A user's run
  // ends with its summary, unless the options say not. Ends with
  // Hooks.Refresh.
  TUpdateFilesResult UpdatePortfolioFiles(TRunContext& context, const TListDay& day, bool allFiles,
                                          const std::string& fileName, const std::string& folder,
                                          TFilesRunOptions options = {});
  TUpdateFilesResult UpdatePortfolioFilesAtDate(TRunContext& context, const std::string& date,
                                                bool allFiles, const std::string& fileName,
                                                const std::string& folder,
                                                TFilesRunOptions options = {});

  // The folder's files that match mask, in name order.
  void ListFiles(const std::string& folder, const std::string& mask);
  const std::vector<std::string>& Files() const { return files_; }

 private:
  // Each takes the window's model the call was handed (nullptr: none).
  // The model whose display list the update walks.
  TPortPrices& List(TPortPrices* window);
  static bool Asks(const TPortPrices* window) { return window && window->Interactive; }
  void Warn(const TPortPrices* window, const std::string& heading, const std::string& text) const;
  bool LockedStops(TPortPrices* window) const;
  // The day's date when it has entries and a date; else empty, after the
  // warning and with the context's Cancel requested.
  std::string CheckedListDate(TRunContext& context, const TPortPrices* window, const TListDay& day);
  // CheckedListDate, unless the "Earlier Date" question declines it (then
  // empty, with the context's Cancel requested).
  std::string AcceptedListDate(TRunContext& context, const TPortPrices* window,
                               const TListDay& day);
  // The price taken for each display entry from the day, or without one
  // from the context's Companies source at date; -1 where none is.
  std::vector<double> LookUp(const TRunContext& context, TPortPrices* window, const TListDay* day,
                             const std::string& date);
  // The window's update from the day, or without one from the Companies.
  void UpdateWindow(TPortPrices& window, TRunContext& context, const TListDay* day,
                    const std::string& date);
  // The run over files from the day, or without one from the Companies.
  TUpdateFilesResult RunFiles(TRunContext& context, const TListDay* day, std::string date,
                              bool allFiles, const std::string& fileName, const std::string& folder,
                              TFilesRunOptions options);
  // The progress box counts the securities "n of count"; Cancel (the
  // context's, or the progress box's) is seen before each.
  void Apply(TRunContext& context, TPortPrices* window, const std::vector<double>& prices,
             TCheckProgress* progress = nullptr);
  // The "Earlier Date" question when the Portfolio's date is later than
  // the source's; true when the update must not go ahead.
  bool EarlierDateDeclined(const TPortPrices* window, const std::string& sourceDate,
                           const std::string& whereas, const std::string& thus) const;
  bool ListDateDeclined(const TPortPrices* window, const TListDay& day) const;
  bool CompaniesDateDeclined(const TPortPrices* window, const std::string& date) const;
  std::string CompaniesDate(const std::string& date, int source) const;
  // Loads a Portfolio file of the folder quietly, as every file of a run
  // is loaded and saved, with its totals file; false when it is older
  // than version 5 or does not load, each noted in result when given.
  bool LoadFile(const std::string& folder, const std::string& fileName,
                TUpdateFilesResult* result = nullptr);
  // Rolls (to a date new to it), dates and updates the loaded Portfolio,
  // unless it is locked, priced at a later day than the download list's
  // day, or the source has no price for it.
  enum class TLoadedUpdate { Updated, Locked, LaterDated, NoPrices };
  TLoadedUpdate UpdateLoaded(TRunContext& context, const TListDay* day, const std::string& date,
                             TCheckProgress* progress);
  // Notes a file the update left at its date and prices (opened: the run
  // loaded it); true when it was updated.
  bool Updated(TLoadedUpdate update, const std::string& fileName, bool opened,
               TUpdateFilesResult& result);
  // Why a run that cannot ask stops at the loaded file.
  std::string LoadedNotSavedText(const TCurrentFile& loaded) const;
  // Saves the loaded file, noting it when it is not saved.
  bool Save(const std::string& fileName, TUpdateFilesResult& result);
  // Each file of the folder's list, i from 0, as the progress box shows it.
  void ShowFile(TCheckProgress* progress, int i) const;
  // The total of each file of the folder's list, when it has one to store.
  using TFileTotals = std::vector<std::optional<TPortfolio::TTotalEntry>>;
  // The second pass of a run over the folder: each total into its totals
  // file, the file loaded again for it when reload; false when none was.
  bool CopyTotals(TRunContext& context, TCheckProgress* progress, const std::string& folder,
                  const TFileTotals& totals, bool reload, TUpdateFilesResult& result);
  void UpdateFolder(TRunContext& context, const TListDay* day, const std::string& date,
                    const std::string& folder, TUpdateFilesResult& result);
  // A progress box for a pass (none when unbound).
  std::unique_ptr<TCheckProgress> Progress(const std::string& caption) const;
  void UpdateOneFile(TRunContext& context, const TListDay* day, const std::string& date,
                     const std::string& fileName, const std::string& folder,
                     TUpdateFilesResult& result);

  TGenSwitch& gen_;
  TPortfolio& portfolio_;
  TPortPrices own_;
  std::vector<std::string> files_;
  // The path of the Portfolio file a run loaded last when opening it
  // changed it (its prices updated on opening, say) and the run did not.
  std::string changedByOpening_;
};

}  // namespace tw
