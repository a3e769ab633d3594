/*
 * Copies prices into Portfolios, from one day's download list or from the Companies files, for the
 * open window or in a run over the files of a folder. The work goes in the same steps: settle the
 * date, look up a price for each displayed security, then write the prices found and work out the
 * totals. The window's updates may ask the user, while a run over files notes in its result why a
 * file was passed over. There is a single Portfolio object, so a run loads each file into it in
 * turn, and unsaved changes have to be dealt with before the first load.
 */
#include "portfolio/UpdatePortPrices.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "controls/OpenFileList.h"
#include "data/DownloadListRecord.h"
#include "data/ListDay.h"
#include "data/NamedFiles.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "settings/OptPresentation.h"

namespace tw {

namespace {

// Values of TRunContext::Source that matter when no download list is given: 0 reads the name
// index, -1 the loaded Companies file.
constexpr int kCompaniesIndex = 0;
constexpr int kLoadedCompanies = -1;

// Why the Companies files' latest date is none, and what to do.
std::string NoCompaniesPricesText() {
  return "No Companies file in the Companies folder holds prices, so there are none to copy "
         "into the Portfolio.\r\rEnter or download prices into a Companies file or, if your "
         "Companies files are kept in another folder, choose that folder under " +
         MenuPath(TMenuPlace::DataFolders) + ", then update again.";
}

}  // namespace

std::string UpdateFilesSummary(const TUpdateFilesResult& result) {
  // A run that stopped before its first file has only this reason to tell; counts of files would
  // mean nothing.
  if (!result.Stopped.empty()) return result.Stopped;
  std::string text = "Portfolio files updated: " + std::to_string(result.Updated);
  if (result.NotSaved.Count() > 0) text += "\r" + result.NotSaved.Line();
  if (!result.Locked.empty()) text += "\rLocked, left unchanged: " + JoinNames(result.Locked);
  if (!result.LaterDated.empty()) text += "\rNot updated: " + JoinNames(result.LaterDated);
  if (!result.NotLoaded.empty()) text += "\rNot loaded: " + JoinNames(result.NotLoaded);
  if (!result.Skipped.empty()) text += "\rSkipped: " + JoinNames(result.Skipped);
  if (!result.NoPrices.empty())
    text += "\rNo price for any of their securities: " + JoinNames(result.NoPrices);
  if (result.Cancelled) text += "\r\rThe update was cancelled.";
  return text;
}

// own_ is a second display list over the same Portfolio, so prices applied through it or through a
// window's list reach the same securities.
TUpdatePortPrices::TUpdatePortPrices(TGenSwitch& gen, TPortfolio& portfolio)
    : gen_(gen), portfolio_(portfolio), own_(portfolio) {}

// A null window stands for a run without one throughout this class; own_ then supplies the list
// positions.
TPortPrices& TUpdatePortPrices::List(TPortPrices* window) { return window ? *window : own_; }

void TUpdatePortPrices::Warn(const TPortPrices* window, const std::string& heading,
                             const std::string& text) const {
  if (Asks(window)) TaskMsgDlg(heading, text, false, MsgKind::Warning, mbOK);
}

bool TUpdatePortPrices::LockedStops(TPortPrices* window) const {
  // Without a window the answer is false. Runs over files make their own lock test in
  // UpdateLoaded, where a locked file is noted and the run goes on.
  if (!window || !Current(fkPortfolio).Locked) return false;
  if (Asks(window)) window->WarnLocked();
  return true;
}

// True means do not copy. With the Portfolio at 12 May and a source of 10 May, an interactive
// window asks and any answer but Yes declines; a window that is not interactive declines without
// asking. A source of the same or a later date passes without a question.
bool TUpdatePortPrices::EarlierDateDeclined(const TPortPrices* window,
                                            const std::string& sourceDate,
                                            const std::string& whereas,
                                            const std::string& thus) const {
  if (!window || !IsLaterDate(portfolio_.PriceDate, sourceDate)) return false;
  if (!window->Interactive) return true;
  return TaskMsgDlg("Earlier Date",
                    "Current portfolio date is " + portfolio_.PriceDate + whereas + sourceDate +
                        ".\r\r" + thus +
                        "\r\rDo you still want to copy these prices to the Portfolio?",
                    false, MsgKind::Confirmation, mbYesNo) != mrYes;
}

bool TUpdatePortPrices::ListDateDeclined(const TPortPrices* window, const TListDay& day) const {
  return EarlierDateDeclined(window, day.Date,
                             " whereas date in " + day.SourceName() + " download list is ",
                             " Thus the download list predates the portfolio.");
}

bool TUpdatePortPrices::CompaniesDateDeclined(const TPortPrices* window,
                                              const std::string& date) const {
  return EarlierDateDeclined(window, date, " whereas date chosen from Companies file is ",
                             "Thus the Companies files predate the portfolio.");
}

std::string TUpdatePortPrices::CheckedListDate(TRunContext& context, const TPortPrices* window,
                                               const TListDay& day) {
  const TListDayCheck check = CheckListDay(day);
  if (check.Ok()) return day.Date;
  Warn(window, check.Heading, check.Why);
  // The request stays in the context, so a caller working through several steps stops as well, not
  // just this update. The empty text returned tells the direct caller.
  context.Cancel.Request();
  return {};
}

// Order of choice: the date given, then for the loaded Companies file the Portfolio's own date,
// else the latest date of the index. The result is empty when none of these has one, and callers
// have to test for that.
std::string TUpdatePortPrices::CompaniesDate(const std::string& date, int source) const {
  if (!date.empty()) return date;
  if (source == kLoadedCompanies) return portfolio_.PriceDate;
  return gen_.CompSwitch ? gen_.CompSwitch->LatestIndexDate() : std::string();
}

// Returns one entry per display position, with position 1 at index 0 and -1 for no price. Nothing
// is changed here, so a caller can judge the prices before it touches the Portfolio. The display
// list must not be rebuilt before Apply, which matches prices to securities by position alone.
std::vector<double> TUpdatePortPrices::LookUp(const TRunContext& context, TPortPrices* window,
                                              const TListDay* day, const std::string& date) {
  const int source = context.Source;
  TPortPrices& list = List(window);
  std::vector<double> prices(list.Count(), -1);
  for (int pos = 1; pos <= list.Count(); ++pos) {
    const TSecurityRec& s = list.SecurityAt(pos);
    double price = -1;
    if (day) {
      price = day->Prices->PriceOfCodeOrName(s.Name, s.Code);
      if (!IsListValue(price)) price = -1;
    } else {
      // The index is asked without a date because it holds the prices of a single day. That is why
      // RunFiles builds it again first when another date is wanted.
      if (source == kCompaniesIndex)
        price = NamesIndex().PriceOfCodeOrName(s.Name, s.Code);
      else if (gen_.CompSwitch)
        price = gen_.CompSwitch->GetPriceAtDate(s.Name, s.Code, date);
      // A Companies price of 0 counts as none, so it cannot overwrite a real price.
      if (price <= 0) price = -1;
    }
    prices[pos - 1] = price;
  }
  return prices;
}

void TUpdatePortPrices::Apply(TRunContext& context, TPortPrices* window,
                              const std::vector<double>& prices, TCheckProgress* progress) {
  TPortPrices& list = List(window);
  // The shorter of the two lengths, so that neither the list nor the prices are read past their
  // end.
  const int count = std::min(list.Count(), static_cast<int>(prices.size()));
  for (int pos = 1; pos <= count; ++pos) {
    // A Cancel seen here leaves this security and every later one as it is.
    if (!RunGoesOn(context, progress)) break;
    if (progress) progress->SetItemText(std::to_string(pos) + " of " + std::to_string(count));
    // A security at -1 keeps the price it has, although the Portfolio's date moves on.
    if (prices[pos - 1] >= 0) ApplyPriceChange(list.SecurityAt(pos), prices[pos - 1]);
    if (!window) continue;
    window->GoTo(pos);
    if (window->Hooks.RowChanged) window->Hooks.RowChanged(pos);
    // Shown at every tenth row and at the last: for 23 securities at 10, 20 and 23.
    if (pos % 10 == 0 || pos == count) gen_.ShowGridPosition(pos, count, TPortPrices::kMaxRows);
  }
  // Reached after a Cancel too, so the totals agree with the prices changed up to then.
  portfolio_.ComputeTotals();
  if (window && window->Hooks.TotalsChanged) window->Hooks.TotalsChanged();
}

std::string TUpdatePortPrices::AcceptedListDate(TRunContext& context, const TPortPrices* window,
                                                const TListDay& day) {
  const std::string date = CheckedListDate(context, window, day);
  if (date.empty()) return {};
  // A declined date cancels the whole run, as a faulty list does in CheckedListDate. For the
  // Companies files a declined date only ends the update at hand.
  if (ListDateDeclined(window, day)) {
    context.Cancel.Request();
    return {};
  }
  return date;
}

void TUpdatePortPrices::UpdateFromDownloadList(TRunContext& context, TPortPrices* window,
                                               const TListDay& day) {
  // The lock and the date are settled before PriceDate is set, so a refusal leaves the Portfolio
  // as it was.
  if (LockedStops(window)) return;
  const std::string date = AcceptedListDate(context, window, day);
  if (date.empty()) return;
  portfolio_.PriceDate = date;
  Apply(context, window, LookUp(context, window, &day, date));
}

void TUpdatePortPrices::UpdateFromCompanies(TRunContext& context, TPortPrices* window,
                                            const std::string& date) {
  if (LockedStops(window)) return;
  const std::string d = CompaniesDate(date, context.Source);
  if (CompaniesDateDeclined(window, d)) return;
  portfolio_.PriceDate = d;
  // The null day makes LookUp read the Companies files in place of a download list.
  Apply(context, window, LookUp(context, window, nullptr, d));
}

void TUpdatePortPrices::UpdateFromWindow(TPortPrices& window, TRunContext& context,
                                         const TListDay& day) {
  UpdateWindow(window, context, &day, {});
}

void TUpdatePortPrices::UpdateFromWindowAtDate(TPortPrices& window, TRunContext& context,
                                               const std::string& date) {
  UpdateWindow(window, context, nullptr, date);
}

// Shared by both window updates: `day` is set for a download list, and otherwise `date` counts,
// which may be empty. Everything that can refuse comes first, and the Portfolio is changed only
// from StartNewPriceDate on.
void TUpdatePortPrices::UpdateWindow(TPortPrices& window, TRunContext& context, const TListDay* day,
                                     const std::string& date) {
  // Set before the first check, as the checks look at it to decide whether they may ask the user.
  window.Interactive = true;
  if (LockedStops(&window)) return;
  std::string d;
  if (day) {
    d = AcceptedListDate(context, &window, *day);
    if (d.empty()) return;
  } else {
    d = CompaniesDate(date, context.Source);
    if (d.empty() && context.Source == kCompaniesIndex) {
      Warn(&window, "No Prices Found", NoCompaniesPricesText());
      return;
    }
    if (CompaniesDateDeclined(&window, d)) return;
  }
  // Without a date the prices could not be dated, so none are taken.
  const std::vector<double> prices =
      DateTextToSerial(d) > 0 ? LookUp(context, &window, day, d) : std::vector<double>();
  // all_of is true for an empty vector, so a missing date and a Portfolio without securities end
  // here too, with the same message.
  if (std::all_of(prices.begin(), prices.end(), [](double p) { return p < 0; })) {
    Warn(&window, "No Prices Found",
         "No prices for the securities of this Portfolio were found for " +
             (d.empty() ? std::string("the chosen date") : d) + ".");
    return;
  }
  // Must come before the new date and prices are written: it keeps the present prices as the
  // previous ones, and called later it would keep the new ones.
  window.StartNewPriceDate();
  portfolio_.PriceDate = d;
  Apply(context, &window, prices);
  window.MarkChanged();
}

// --- Runs over files.

void TUpdatePortPrices::ListFiles(const std::string& folder, const std::string& mask) {
  // files_ is shared by both passes of a folder run, and an index into it also names the file's
  // place in the totals. It must not be listed again between the passes.
  files_ = FolderFiles(folder, mask);
}

// With a null result a failure goes unnoted, which suits the second load of a file that the first
// pass has already reported on.
bool TUpdatePortPrices::LoadFile(const std::string& folder, const std::string& fileName,
                                 TUpdateFilesResult* result) {
  const std::string path = (std::filesystem::path(folder) / fileName).string();
  const int version = TPortfolio::ReadVersionOfFile(path);
  // Read from the file before loading, so a skipped file leaves the loaded Portfolio in place.
  if (version >= 1 && version <= 4) {
    if (result) result->Skipped.push_back(fileName);
    return false;
  }
  if (gen_.Files.LoadFileOfKind(fkPortfolio, path, false, true)) {
    const TCurrentFile& loaded = Current(fkPortfolio);
    // Remembers a file that opening alone left modified, so LoadedNotSavedText can explain changes
    // the user never made. A file that opens unchanged clears it.
    changedByOpening_ = loaded.Saved ? std::string() : loaded.Path;
    return true;
  }
  if (result) {
    const std::string why = gen_.Files.LastLoadStatus().Describe();
    result->NotLoaded.push_back(why.empty() ? fileName : fileName + " (" + why + ")");
  }
  return false;
}

TUpdatePortPrices::TLoadedUpdate TUpdatePortPrices::UpdateLoaded(TRunContext& context,
                                                                 const TListDay* day,
                                                                 const std::string& date,
                                                                 TCheckProgress* progress) {
  // The tests that can turn the file down all come before the first change to it, so a file given
  // back as Locked, LaterDated or NoPrices still has its old date and prices.
  if (Current(fkPortfolio).Locked) return TLoadedUpdate::Locked;
  // Nobody is asked in a run over files: an older day of a download list
  // would roll the file back over its newer prices.
  if (day && IsLaterDate(portfolio_.PriceDate, day->Date)) return TLoadedUpdate::LaterDated;
  // A run over files goes without the window, on a display list of its
  // own.
  TPortPrices& list = own_;
  // Built again for each file, as positions left from the file before would point at the wrong
  // securities.
  list.ShowAll = MiscPres.AllSecurities;
  list.BuildDisplayList();
  const std::vector<double> prices = LookUp(context, nullptr, day, date);
  // Rolled and dated without a price, the file would show the date over
  // prices it does not have, its previous prices lost.
  if (std::none_of(prices.begin(), prices.end(), [](double p) { return p >= 0; }))
    return TLoadedUpdate::NoPrices;
  // The date the file shows already (a run stopped part-way and run again)
  // keeps its previous prices: rolled again they would be its own.
  if (date != portfolio_.PriceDate) list.StartNewPriceDate();
  // Set after the comparison above, which needs the old date.
  portfolio_.PriceDate = date;
  Apply(context, nullptr, prices, progress);
  // From here the unsaved changes include the new prices, so opening the file is no longer the
  // reason for them.
  changedByOpening_.clear();
  return TLoadedUpdate::Updated;
}

// Turns the outcome into an entry of the result and returns true only for a file whose prices
// changed. `opened` tells whether the run loaded the file itself; one the user already had loaded
// is not saved here.
bool TUpdatePortPrices::Updated(TLoadedUpdate update, const std::string& fileName, bool opened,
                                TUpdateFilesResult& result) {
  switch (update) {
    case TLoadedUpdate::Updated:
      return true;
    // Returns without reaching the save below, so a locked file is not written even if opening it
    // changed it.
    case TLoadedUpdate::Locked:
      result.Locked.push_back(fileName);
      return false;
    case TLoadedUpdate::LaterDated:
      result.LaterDated.push_back(fileName + " (left at its later date " + portfolio_.PriceDate +
                                  ")");
      break;
    case TLoadedUpdate::NoPrices:
      result.NoPrices.push_back(fileName);
      break;
  }
  // What opening it changed (a file of an older version converted, say)
  // is saved, as for every file the run opens: left loaded and not saved,
  // it would stop the next run.
  if (opened && !Current(fkPortfolio).Saved) Save(fileName, result);
  return false;
}

std::string TUpdatePortPrices::LoadedNotSavedText(const TCurrentFile& loaded) const {
  const std::string text = "The loaded Portfolio file " + loaded.Name + " has changes not saved";
  // The empty path is tested by itself because changedByOpening_ is empty as well when there is
  // nothing to explain, and the two would then match.
  if (loaded.Path.empty() || loaded.Path != changedByOpening_) return text + ".";
  return text + ", which opening it made when an update loaded it last.";
}

std::unique_ptr<TCheckProgress> TUpdatePortPrices::Progress(const std::string& caption) const {
  // Null without the hook, so callers test the pointer before using it.
  return Hooks.MakeProgress ? Hooks.MakeProgress(caption) : nullptr;
}

bool TUpdatePortPrices::Save(const std::string& fileName, TUpdateFilesResult& result) {
  if (gen_.Saver.SaveFileInRun(fkPortfolio, true)) return true;
  // The reason is fetched at once, before another save can replace it.
  result.NotSaved.Add(fileName, gen_.Saver.LastFailure());
  return false;
}

void TUpdatePortPrices::ShowFile(TCheckProgress* progress, int i) const {
  if (!progress) return;
  progress->SetProgress(i);
  // The index counts from 0 and the display from 1: i = 2 of 5 files shows "3 of 5: " and the
  // name.
  progress->SetFileName(std::to_string(i + 1) + " of " + std::to_string(files_.size()) + ": " +
                        files_[i]);
}

// Works in two passes: the first loads, updates and saves each file and keeps its total, the
// second writes the totals to their totals files. The file loaded last is then put back if the
// second pass may have replaced it.
void TUpdatePortPrices::UpdateFolder(TRunContext& context, const TListDay* day,
                                     const std::string& date, const std::string& folder,
                                     TUpdateFilesResult& result) {
  ListFiles(folder, "*" + DottedExtension(fkPortfolio));
  const int n = static_cast<int>(files_.size());
  std::unique_ptr<TCheckProgress> progress = Progress("Update Portfolio files");
  if (progress) progress->SetMaximum(n);
  // One optional total per file, at the same index as in files_. It stays empty for a file not
  // updated, not saved or without a totals file, and the second pass skips it.
  TFileTotals totals(n);
  int last = -1;
  for (int i = 0; i < n && RunGoesOn(context, progress.get()); ++i) {
    ShowFile(progress.get(), i);
    // This pass notes the files it cannot load.
    if (!LoadFile(folder, files_[i], &result)) continue;
    // Set as soon as a load has replaced the Portfolio, whether or not prices are found for it.
    ReloadAll = true;
    last = i;
    if (!Updated(UpdateLoaded(context, day, date, progress.get()), files_[i], true, result))
      continue;
    gen_.FileModified(fkPortfolio);
    // A file that could not be saved is not counted and hands on no total, so the totals file gets
    // no figure that the Portfolio file lacks.
    if (Save(files_[i], result)) {
      ++result.Updated;
      if (portfolio_.HasTotalsFile()) totals[i] = portfolio_.SavedTotalEntry();
    }
    gen_.UpdateMenus();
  }
  result.Cancelled = context.Cancel.Requested();
  // The first progress window goes before the second is made. After a Cancel no second one appears
  // and the pointer stays null.
  progress.reset();
  if (!result.Cancelled) progress = Progress("Copy Portfolio Totals");
  if (progress) progress->SetMaximum(n);
  // A file whose load updates its prices (the option to, on opening) has
  // the total of that load, not the one of its saved file: then the second
  // pass loads each file again for it.
  const bool reload = MiscOper.AutoUpdate;
  // CopyTotals stands first in the test because it has to run in any case. If it copied nothing,
  // the Portfolio from the first pass is still loaded and needs no second load.
  if (!CopyTotals(context, progress.get(), folder, totals, reload, result) || last < 0) return;
  // The last file that loaded stays the loaded one, as its file gives it,
  // its totals worked out where the second pass took one.
  if (reload && CurrentFileName(fkPortfolio) == files_[last]) return;
  LoadFile(folder, files_[last]);
  if (!reload && totals[last]) portfolio_.ComputeTotals();
}

// Returns whether any total was stored, which tells UpdateFolder that the loaded files may have
// changed. With `reload` each Portfolio is loaded again and its total taken from it; otherwise the
// kept total is used.
bool TUpdatePortPrices::CopyTotals(TRunContext& context, TCheckProgress* progress,
                                   const std::string& folder, const TFileTotals& totals,
                                   bool reload, TUpdateFilesResult& result) {
  bool copied = false;
  // A totals file takes every total of the run before it is saved, once,
  // or before another totals file takes its place.
  bool totalsToSave = false;
  // One not saved is named with the Portfolio files not saved: the day's
  // totals are missing from it.
  const auto saveTotals = [this, &totalsToSave, &result] {
    if (totalsToSave && !gen_.Saver.SaveFileInRun(fkCompanies, true))
      result.NotSaved.Add(CurrentFileName(fkCompanies), gen_.Saver.LastFailure());
    // Cleared after a failure as well, so a totals file is tried and named once for its group of
    // totals.
    totalsToSave = false;
  };
  for (std::size_t i = 0; i < totals.size() && RunGoesOn(context, progress); ++i) {
    if (!totals[i]) continue;
    ShowFile(progress, static_cast<int>(i));
    if (reload && !LoadFile(folder, files_[i])) continue;
    const TPortfolio::TTotalEntry total = reload ? portfolio_.CurrentTotalEntry() : *totals[i];
    copied = true;
    ReloadAll = true;
    // If files 1 and 2 post to totals file A and file 3 to B, A is saved once, just before B takes
    // its place, and B after the loop.
    if (!IsOpenFile(fkCompanies, total.TotalsFile)) saveTotals();
    TPortfolio::StoreTotalEntry(total, {.Save = false, .Quiet = true});
    // Stays set until saveTotals clears it, so a later total that changes nothing cannot drop an
    // earlier one still to be saved.
    totalsToSave = totalsToSave || (Current(fkCompanies).Loaded && !Current(fkCompanies).Saved);
  }
  // Runs after a Cancel too, so the totals stored by then are not left unsaved.
  saveTotals();
  return copied;
}

void TUpdatePortPrices::UpdateOneFile(TRunContext& context, const TListDay* day,
                                      const std::string& date, const std::string& fileName,
                                      const std::string& folder, TUpdateFilesResult& result) {
  std::unique_ptr<TCheckProgress> progress = Progress("Update Portfolio files");
  if (progress) {
    progress->SetMaximum(1);
    progress->SetFileName("1 of 1: " + fileName);
  }
  const TCurrentFile& current = Current(fkPortfolio);
  // Settled before LoadFile, since afterwards the current file would be the one just opened.
  const bool isLoaded =
      current.Loaded && SameText(current.Name + DottedExtension(fkPortfolio), fileName);
  if (!isLoaded) {
    if (!LoadFile(folder, fileName, &result)) return;
    gen_.ShowCurrentFile(fkPortfolio);
  }
  ReloadAll = true;
  // A file the user already had loaded is passed as not opened, so its unsaved changes are left to
  // the user.
  if (!Updated(UpdateLoaded(context, day, date, progress.get()), fileName, !isLoaded, result))
    return;
  if (Hooks.Refresh) Hooks.Refresh();
  gen_.FileModified(fkPortfolio);
  // The loaded file counts as updated without being saved; its new prices remain as unsaved
  // changes. A file opened for the run counts only if its save succeeds.
  if (isLoaded || Save(fileName, result)) ++result.Updated;
  gen_.UpdateMenus();
  portfolio_.UpdateTotalEntry({.Quiet = true});
}

TUpdateFilesResult TUpdatePortPrices::UpdatePortfolioFiles(TRunContext& context,
                                                           const TListDay& day, bool allFiles,
                                                           const std::string& fileName,
                                                           const std::string& folder,
                                                           TFilesRunOptions options) {
  // The date is left empty because RunFiles takes it from the list once the list has been checked.
  return RunFiles(context, &day, {}, allFiles, fileName, folder, options);
}

TUpdateFilesResult TUpdatePortPrices::UpdatePortfolioFilesAtDate(
    TRunContext& context, const std::string& date, bool allFiles, const std::string& fileName,
    const std::string& folder, TFilesRunOptions options) {
  return RunFiles(context, nullptr, date, allFiles, fileName, folder, options);
}

// Settles the date and the unsaved changes before a file is touched, and each reason to stop goes
// into result.Stopped. `date` is passed by value because it is filled in here.
TUpdateFilesResult TUpdatePortPrices::RunFiles(TRunContext& context, const TListDay* day,
                                               std::string date, bool allFiles,
                                               const std::string& fileName,
                                               const std::string& folder,
                                               TFilesRunOptions options) {
  TUpdateFilesResult result;
  // A run from the Companies files: the index (0) or the loaded file (-1).
  const int source = context.Source;
  const bool userRun = !context.Batch;
  // Captures by reference, so it tells the result as it stands at the moment of the call. A batch
  // run gets the result without a message box.
  const auto finish = [&] {
    if (Hooks.Refresh) Hooks.Refresh();
    if (userRun && options.TellsSummary)
      TaskMsgDlg("Update Portfolio files", UpdateFilesSummary(result), false,
                 result.Stopped.empty() ? MsgKind::Information : MsgKind::Warning, mbOK);
    return result;
  };
  if (day) {
    date = CheckedListDate(context, nullptr, *day);
    if (date.empty()) {
      result.Stopped =
          "No prices to copy: the " + day->SourceName() + " download list is empty or has no date.";
      return finish();
    }
  }
  // A file that replaces the loaded Portfolio must not lose its changes.
  const TCurrentFile& current = Current(fkPortfolio);
  const bool replaces =
      allFiles || !SameText(current.Name + DottedExtension(fkPortfolio), fileName);
  // Updating the loaded file itself replaces nothing, so its unsaved changes are no obstacle.
  if (replaces && current.Loaded && !current.Saved) {
    // Nobody can be asked in a batch, so the run stops and leaves the changes where they are.
    if (context.Batch) {
      result.Stopped = LoadedNotSavedText(current);
      return finish();
    }
    if (options.AsksSave && !gen_.Saver.AskSaveModified(fkPortfolio)) {
      result.Stopped = "The update was cancelled.";
      if (Hooks.Refresh) Hooks.Refresh();
      // Returns without finish(), as a user who has just cancelled needs no summary of it.
      return result;
    }
  }
  bool rebuilt = false;
  // Only a given date that differs from the index's own calls for a rebuild. It must be done
  // before the files are updated, as LookUp does not pass a date to the index.
  if (!day && source == kCompaniesIndex && gen_.CompSwitch && !date.empty() &&
      date != gen_.CompSwitch->LatestIndexDate()) {
    gen_.CompSwitch->BuildNameIndexAt(date);
    rebuilt = true;
  }
  if (!day) date = CompaniesDate(date, source);
  if (date.empty() && source == kCompaniesIndex) {
    result.Stopped = NoCompaniesPricesText();
    return finish();
  }
  // Catches a text that is not a date, and an empty one such as the loaded Companies file gives
  // when the Portfolio has no price date.
  if (DateTextToSerial(date) <= 0) {
    result.Stopped = "No prices to copy: no date was given for the Companies prices.";
    return finish();
  }
  // The windows are disabled until the files are done. A return added between this call and the
  // one that enables them would leave them disabled.
  if (Hooks.EnableWindows) Hooks.EnableWindows(false);
  if (allFiles)
    UpdateFolder(context, day, date, folder, result);
  else
    UpdateOneFile(context, day, date, fileName, folder, result);
  if (Hooks.EnableWindows) Hooks.EnableWindows(true);
  if (!day && gen_.CompSwitch) gen_.CompSwitch->OpenCompPricesWindow();
  if (day && gen_.DownSwitch) gen_.DownSwitch->ShowDownloadList(day->Source);
  // Puts the index back to its usual date after the run borrowed it for another. `rebuilt` is true
  // only if CompSwitch was there, so it needs no test here.
  if (rebuilt) gen_.CompSwitch->BuildNameIndex();
  // UpdateOneFile does not set Cancelled itself, and a Cancel during a folder's second pass comes
  // after UpdateFolder has read it, so the context is asked once more.
  result.Cancelled = result.Cancelled || context.Cancel.Requested();
  return finish();
}

}  // namespace tw
