/*
 * Runs the commands that bring the download list and the data files up to date or build them from
 * a names file. Updates from price files meet in UpdateFromFiles, which has UpdateOneDay read a
 * day, write it to the Companies and Portfolio files and then give it to the list. BeginRun must
 * come before such a run and TellRun after it, since both work on the shared list_.LastRun. A stop
 * travels through run_.Cancel and a failure through list_.LastFailure, so a command the user gave
 * up can still return true.
 */
#include "download/ListUpdates.h"

#include <algorithm>
#include <filesystem>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/TextHelpers.h"
#include "data/DownloadListRecord.h"
#include "data/NamedFiles.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "download/DatedFiles.h"
#include "download/ListProgress.h"
#include "download/ListPurge.h"
#include "services/GenSwitch.h"
#include "settings/OptDownload.h"
#include "settings/SetupFile.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

constexpr int kAutoUpdateDays = 10;
constexpr int kWeekly = 7;

bool Named(const TMasterDetails& layout) {
  // Both parts are needed, as FileOf joins them with a dot whether or not they are empty.
  return !layout.FileName.empty() && !layout.Extension.empty();
}

std::string FileOf(const TMasterDetails& layout) {
  return layout.FileName + "." + layout.Extension;
}

// The file a build reads its names from: the code/name file, else the
// price file.
TNameDialogAnswer NamesFileOf(const TMasterFile& source) {
  TNameDialogAnswer file;
  file.Folder = source.Path;
  // The mode is settled first because the file name on the next line follows from it.
  // ConfirmAndCreate turns a source away when neither file is named, before it asks for this
  // answer.
  file.NameFileMode = Named(source.NameFile);
  file.FileName = FileOf(file.NameFileMode ? source.NameFile : source.PriceFile);
  return file;
}

// The refresh question's end of its purge line: how many would go.
std::string PurgeCountText(const TPurgePlan& plan) {
  if (plan.Doomed == 0) return ": none now.";
  return ": " + std::to_string(plan.Doomed) + " of the " + std::to_string(plan.Held) +
         " names in the list, with their prices.";
}

std::string KindName(int kind) { return kind == fkPortfolio ? "Portfolio" : "Companies"; }

// The command asked the save question already.
constexpr TFilesRunOptions kAsked{.AsksSave = false};

// The application title counts the files of a run.
struct TTitleProgress {
  void Show(int i, int n) const { GenSwitch().ShowTitleProgress(i, n); }
  // Run by the destructor so that the title gets its closing call however UpdateFromFiles is left,
  // be it after the last file, a failure or a Cancel.
  ~TTitleProgress() { GenSwitch().ShowTitleProgress(-1, -1); }
};

}  // namespace

std::string TListUpdates::SeriesPrefix(const TMasterFile& source) {
  // A prefix shorter than the limit is kept whole, and an empty one gives just the underscore. The
  // questions before a build add "a01" to this text to show the name of a file of the series.
  return source.Prefix.substr(0, TMasterFile::kPrefixChars) + "_";
}

// Returns false so that a caller can record the reason and leave in one statement. The text also
// lets callers tell a failure from a Cancel, which leaves LastFailure empty.
bool TListUpdates::Fail(const std::string& why) {
  list_.LastFailure = OneLineText(why);
  return false;
}

// CompleteBuild returns true when the user cancelled without a failure, so its result alone does
// not say that anything was built; the flag has to be looked at as well.
bool TListUpdates::Built(bool ended) const { return ended && !run_.Cancel.Requested(); }

// Must run before MayReplaceLoaded: the commands return LastFailure.empty() when that refuses, and
// a reason left from an earlier run would turn the user's No into a failure. The list's date is
// noted here for TakeDay, which is given the date this run last knew.
void TListUpdates::BeginRun() {
  run_.Cancel.Clear();
  list_.LastFailure.clear();
  list_.LastRun.Clear();
  listFound_ = list_.List().GetListDate();
}

// The reason goes to two places: LastRun for the summary at the end, and LastFailure for the
// caller. With told true, TellRun's test of StoppedUntold is meant to leave out a stop the user
// has heard of.
bool TListUpdates::StopRun(const std::string& why, bool told) {
  list_.LastRun.Stopped(why, told);
  return Fail(why);
}

// The end of a run over days: one summary for the user, then the Portfolio
// Update window; an unattended run leaves the summary to its controller.
void TListUpdates::TellRun() {
  const TUpdateRunSummary& run = list_.LastRun;
  if (list_.Unattended || !run.HasNews()) return;
  // A batch run that somebody watches (a price file handed to the
  // program) is told only why it stopped.
  if (run_.Batch && !run.StoppedUntold()) return;
  std::string text = run.Text();
  // A run can have news without having changed anything, for example when it stopped at its first
  // file; the added sentence settles that for the user.
  if (!run.FilesChanged() && run.DaysRead() == 0)
    text += "\r\rNo Portfolio or Companies file was changed.";
  const bool stopped = run.StoppedUntold();
  TaskMsgDlg(stopped ? "Update Stopped" : "Update list and files", text, false,
             run.LeftSomethingOut() ? MsgKind::Warning : MsgKind::Information, mbOK);
  TListServices& services = list_.Services();
  // The hook is tested before the call because it may be unbound. It comes after the message box,
  // so the summary is closed before the window opens.
  if (run.DaysRead() > 0 && Current(fkPortfolio).Loaded && services.ShowPortfolioUpdate)
    services.ShowPortfolioUpdate();
}

// False has two meanings here. With nobody to ask, the reason is in LastFailure; when the user
// refuses the save question, LastFailure is left as it was. Callers that cleared it first
// therefore return LastFailure.empty(), which makes a refusal count as a normal end and an update
// not started as a failure.
bool TListUpdates::MayReplaceLoaded(std::initializer_list<int> kinds) {
  for (int kind : kinds) {
    const TCurrentFile& file = Current(kind);
    // A file that is not loaded or has no unsaved changes needs no question. The kinds are taken
    // in the order given, and the first refusal ends the loop before the next kind is asked about.
    if (!file.Loaded || file.Saved) continue;
    if (run_.Batch || list_.Unattended) {
      const std::string why = "The loaded " + KindName(kind) + " file " + file.Name +
                              " has changes not saved, so the update was not started.";
      list_.Warn("Update Not Started", why);
      return Fail(why);
    }
    if (!GenSwitch().Saver.AskSaveModified(kind)) return false;
  }
  return true;
}

// --- "U&pdate files..." -------------------------------------------------------

void TListUpdates::UpdateFiles() {
  // This command clears the flag and the failure text itself and leaves LastRun alone: it writes
  // the list's present day straight to the files, and kAsked leaves the updaters' summary option
  // at its default.
  run_.Cancel.Clear();
  list_.LastFailure.clear();
  list_.LoadPriceDataList();
  list_.EndModes();
  TNameDialogRequest request;
  request.Mode = TNameDialogMode::UpdateFiles;
  request.Source = list_.Source();
  TDownloadList::ClearRecord(request.Entry);
  TNameDialogAnswer answer;
  if (!list_.AskName(request, answer)) {
    if (list_.List().GetSortMode() == 'M') list_.ReloadRows();
  } else if (answer.FileKind == ufBoth) {
    // One check covers both kinds before either update starts, which is why both calls below pass
    // false for ask. Otherwise the user could refuse the second question with the Portfolio files
    // already written.
    if (MayReplaceLoaded({fkPortfolio, fkCompanies})) {
      TNameDialogAnswer all = answer;
      all.AllFiles = true;
      all.FileName.clear();
      all.Folder = DataPaths[fkPortfolio];
      UpdatePortfolioFiles(all, false);
      all.Folder = DataPaths[fkCompanies];
      // A Cancel during the Portfolio files must also keep the Companies files from being started.
      if (!run_.Cancel.Requested()) UpdateCompaniesFiles(all, false);
    }
  } else if (answer.FileKind == ufPortfolio) {
    UpdatePortfolioFiles(answer, true);
  } else {
    UpdateCompaniesFiles(answer, true);
  }
  list_.RebuildNameIndex();
}

// The loaded file itself is updated without a question. Each update
// writes the list's own date and prices, from the program's list selected
// for the source again: a Portfolio file the run before loaded may have
// selected another.
void TListUpdates::UpdatePortfolioFiles(const TNameDialogAnswer& answer, bool ask) {
  // FileName means nothing with AllFiles, so the path is compared only for a single file.
  const bool loadedOnly =
      !answer.AllFiles && IsOpenFilePath(fkPortfolio, fs::path(answer.Folder) / answer.FileName);
  // A Portfolio update asks about both kinds of loaded file, whereas UpdateCompaniesFiles asks
  // about the Companies file alone.
  if (ask && !loadedOnly && !MayReplaceLoaded({fkPortfolio, fkCompanies})) {
    run_.Cancel.Request();
    return;
  }
  TSelectedList& selected = list_.Services().Selected;
  selected.Select(list_.Source());
  const TListDay day = selected.Day();
  list_.Services().Files.UpdatePortfolios(run_, day, answer.Folder, answer.FileName,
                                          answer.AllFiles, kAsked);
}

void TListUpdates::UpdateCompaniesFiles(const TNameDialogAnswer& answer, bool ask) {
  const bool loadedOnly =
      !answer.AllFiles && IsOpenFilePath(fkCompanies, fs::path(answer.Folder) / answer.FileName);
  if (ask && !loadedOnly && !MayReplaceLoaded({fkCompanies})) {
    run_.Cancel.Request();
    return;
  }
  TSelectedList& selected = list_.Services().Selected;
  selected.Select(list_.Source());
  const TListDay day = selected.Day();
  list_.Services().Files.UpdateCompanies(run_, day, answer.Folder, answer.FileName, answer.AllFiles,
                                         kAsked);
}

// --- "&Update list and files..." -----------------------------------------------

bool TListUpdates::UpdateListAndFilesCommand() {
  BeginRun();
  if (!MayReplaceLoaded({fkPortfolio, fkCompanies})) return list_.LastFailure.empty();
  loading_.OfferSortByCode();
  const bool ok = UpdateListAndFiles();
  TellRun();
  return ok;
}

// Gives the names of the price files dated after the list, in the order they are to be read. The
// order matters: after the first file, UpdateOneDay compares a file with the date the list has by
// then, so a late day read too early would make the days before it count as old.
std::vector<std::string> TListUpdates::FilesAfterListDate() const {
  const TMasterFile& source = list_.SourceRecord();
  const double listSerial = DateTextToSerial(list_.List().GetListDate());
  std::vector<std::string> files =
      ListDatedFiles(source.Path, source.PriceFile.Extension, source.DateStyle);
  const auto older = [&](const std::string& name) {
    // The file of the list's own date is left out too: with the list at the 5th and files of the
    // 4th to the 7th, the 6th and 7th remain.
    return ParseNumericDate(source.DateStyle, fs::path(name).stem().string()) <= listSerial;
  };
  files.erase(std::remove_if(files.begin(), files.end(), older), files.end());
  std::reverse(files.begin(), files.end());
  return files;
}

bool TListUpdates::UpdateListAndFiles() {
  list_.EndModes();
  const TMasterFile& source = list_.SourceRecord();
  std::string folder = source.Path;
  std::vector<std::string> files;
  // The files come from one of three places: the fixed name of the source, the dates in the names
  // when nobody is there, or the user's choice in a dialog. A fixed name needs no date, so it is
  // tested first.
  if (!source.PriceFile.FileName.empty()) {
    files.push_back(FileOf(source.PriceFile));
  } else if (list_.Unattended) {
    if (source.DateStyle == 0)
      return Fail("the price files of " + source.Name + " carry no date in their names");
    files = FilesAfterListDate();
  } else {
    TFilesToUpdateRequest request{source.Path, source.PriceFile.Extension, source.DateStyle,
                                  loading_.ExpectedFileName()};
    TListDialogs* dialogs = list_.Services().Dialogs;
    // With no dialogs bound the choice counts as cancelled, and UpdateFromFiles then returns at
    // once without touching the list.
    if (!dialogs || !dialogs->ChooseFilesToUpdate(request, files, folder)) run_.Cancel.Request();
  }
  return UpdateFromFiles(files, folder);
}

// --- Reading and writing day by day ---------------------------------------------

// The updaters' own summaries wait for the end of the run. They write the
// day's date and prices, which the list has not taken yet. The program's
// list is left selected for the source, as the download list shows it.
bool TListUpdates::UpdateDataFiles(const std::string& file, const TPriceDay& day,
                                   const std::shared_ptr<TPriceDataList>& prices) {
  TListFileUpdates& files = list_.Services().Files;
  constexpr TFilesRunOptions kQuiet{.AsksSave = false, .TellsSummary = false};
  list_.Services().Selected.Select(list_.Source());
  const TListDay written{list_.Source(), day.Date, prices, static_cast<int>(day.Entries.size())};
  const auto failed = [this, &file](const std::string& kind, const TFilesOutcome& outcome) {
    // The most telling reason is used: why the updater stopped, else which files failed, else the
    // bare number, such as "3 not saved".
    const std::string why = !outcome.Stopped.empty() ? outcome.Stopped
                            : !outcome.FailedWhy.empty()
                                ? outcome.FailedWhy
                                : std::to_string(outcome.Failed) + " not saved";
    return StopRun("the " + kind + " files were not all updated from " + file + ": " + why, false);
  };
  const TFilesOutcome companies =
      files.UpdateCompanies(run_, written, DataPaths[fkCompanies], {}, true, kQuiet);
  // The outcome is recorded before it is judged, so that the summary also counts the files that
  // were updated before a failure.
  list_.LastRun.Companies(companies);
  if (!companies.Ran || companies.Failed > 0) return failed("Companies", companies);
  // A Cancel is not a failure, hence true, although the Portfolio files are not written.
  // UpdateOneDay looks at the flag again before TakeDay, which keeps the list from taking a day
  // that is only half written.
  if (run_.Cancel.Requested()) return true;
  const TFilesOutcome portfolios =
      files.UpdatePortfolios(run_, written, DataPaths[fkPortfolio], {}, true, kQuiet);
  list_.LastRun.Portfolios(portfolios);
  if (!portfolios.Ran || portfolios.Failed > 0) return failed("Portfolio", portfolios);
  return true;
}

// The list takes the day only once every data file holds it: a run that
// stops before (a file not saved, a Cancel, the program stopped) leaves
// the list at the day before, and the next run reads the day again.
bool TListUpdates::UpdateOneDay(const std::string& file, const std::string& folder, bool first) {
  TDownloadList& list = list_.List();
  TPriceDay day;
  TPriceRead read;
  {
    // The display lives just for the reading; the closing brace gives the other windows back
    // before the data files are updated.
    TListProgress progress(list_.View(), "Update prices", !list_.Unattended);
    progress.File(1, 1, file);
    // The first file's date is always taken, even when older than the
    // list's.
    const std::string since = first ? std::string(NoListDate) : list.GetListDate();
    list_.ClearOnNewDate = true;
    read = loading_.ReadPriceDay((fs::path(folder) / file).string(), since, TEarlierFile::Ask, day,
                                 &progress);
  }
  // Unattended, a day older than the list is one that another run has
  // moved the list past since this run chose its days.
  if (read.Outcome == TPriceRead::Result::Skipped) {
    list_.LastRun.ListKept(list.GetListDate());
    return true;
  }
  if (!read.Ok()) {
    // Stops the loop in UpdateFromFiles even where true is returned below, so a day that could not
    // be read is not passed over in favour of the next one.
    run_.Cancel.Request();
    if (read.Why.empty()) return true;  // the user's own Cancel
    return StopRun(read.Why, false);
  }
  if (!read.LeftOut.empty()) list_.LastRun.LinesLeftOut(read.LeftOut);
  if (run_.Cancel.Requested()) return true;
  // The day's prices, which the program's list takes with the day.
  auto prices = std::make_shared<TPriceDataList>();
  TDownloadList::FillPriceDataList(day.Entries, *prices);
  if (!UpdateDataFiles(file, day, prices)) return false;
  if (run_.Cancel.Requested()) return true;
  TDayTaken taken;
  if (const TStatus status = list.TakeDay(day.Date, day.Entries, listFound_, taken); !status.ok())
    return StopRun("the download list kept its date " + list.GetListDate() + " (the files hold " +
                       day.Date + " already, and the next update reads it again): " + status.Text(),
                   false);
  list_.LastRun.DayRead(day.Date);
  // The next day's TakeDay must be given the date the list has now, not the one this run began
  // with. If the list was at the 3rd and took the 4th, that is the 4th; if another run had brought
  // it to the 6th, Kept says so and is used instead.
  listFound_ = taken.Kept.empty() ? day.Date : taken.Kept;
  if (!taken.Kept.empty()) list_.LastRun.ListKept(taken.Kept);
  if (taken.AsRead) {
    list_.TakePriceDataList(std::move(*prices));
  } else {
    // Another run moved the list on past the day, or another writer
    // changed its entries while the day was read: the program's list reads
    // them as they are now.
    list_.PricesChanged = true;
    list_.LoadPriceDataList();
  }
  // The price title carries the list's date, which changed only now.
  list_.View().ShowHeader();
  list_.ShowChange();
  return true;
}

bool TListUpdates::UpdateFromFiles(const std::vector<std::string>& files,
                                   const std::string& folder) {
  // Nothing to read is a normal end, unless a reason was recorded before the call.
  if (files.empty() || run_.Cancel.Requested()) return list_.LastFailure.empty();
  list_.EndModes();
  TTitleProgress title;
  const int n = static_cast<int>(files.size());
  bool ok = true;
  // i counts from 1 for the title, so the file is files[i - 1]. A failed day ends the loop through
  // ok and a cancelled one through the flag. When DownloadAndUpdate passes a single fixed file per
  // call, that file counts as the first each time.
  for (int i = 1; i <= n && ok && !run_.Cancel.Requested(); ++i) {
    title.Show(i, n);
    ok = UpdateOneDay(files[i - 1], folder, i == 1);
  }
  // A day that could not be read also raises the cancel flag, so ok is needed to tell the user's
  // Cancel from a failure that has its own entry in the summary.
  if (ok && run_.Cancel.Requested()) list_.LastRun.Cancelled();
  list_.RebuildNameIndex();
  return ok;
}

bool TListUpdates::UpdateFromFile(const std::string& path) {
  BeginRun();
  if (!MayReplaceLoaded({fkPortfolio, fkCompanies})) return list_.LastFailure.empty();
  const fs::path file(path);
  // The path is split because UpdateFromFiles joins the folder and the name again for each file.
  const bool ok = UpdateFromFiles({file.filename().string()}, file.parent_path().string());
  TellRun();
  return ok;
}

// --- "&Complete update..." -------------------------------------------------------

bool TListUpdates::CompleteUpdate() {
  BeginRun();
  if (!MayReplaceLoaded({fkPortfolio, fkCompanies})) return list_.LastFailure.empty();
  loading_.OfferSortByCode();
  const TMasterFile& source = list_.SourceRecord();
  // Other sources have nothing to download, so the command ends here as done.
  if (source.Method != dmInternet) return true;
  // An automatic update is held to kAutoUpdateDays: with 30 days available it asks for 10, with 5
  // available for 5. A command given by the user asks for all the source has.
  const int days =
      list_.AutoUpdate ? std::min(source.DaysAvailable, kAutoUpdateDays) : source.DaysAvailable;
  const int step = source.SaveFreq == kWeekly ? kWeekly : 1;
  TDaysSource& daysSource = list_.Services().Days;
  std::vector<std::string> queue =
      daysSource.ListDaysAfter(source, days, list_.List().GetListDate(), step);
  // A reload works although the latest day need not be newer than the list, because UpdateOneDay
  // takes the date of a run's first file whatever it is. Unattended, an empty queue simply ends
  // the run.
  if (queue.empty() && !list_.Unattended &&
      TaskMsgDlg("Download List",
                 "The download list is already up to date.\r\rDo you want to reload the latest "
                 "prices?",
                 false, MsgKind::Confirmation, mbYesNo) == mrYes)
    queue.push_back(daysSource.LatestDayFileName(source));
  const bool ok = queue.empty() || DownloadAndUpdate(queue);
  TellRun();
  return ok;
}

// A day the server does not have is named and skipped, and the days after
// it are still read; a download that failed in any other way stops the
// run. A source whose price file has a fixed name gets each day under that
// one name: each is read and written before the next replaces it.
bool TListUpdates::DownloadAndUpdate(const std::vector<std::string>& days) {
  const TMasterFile& source = list_.SourceRecord();
  TListDownloads& downloads = list_.Services().Downloads;
  const auto downloaded = [this, &source](const TDownloadOutcome& outcome) {
    // Changed credentials are noted before the outcome is judged, so they are marked for the
    // settings even when the download failed.
    if (outcome.CredentialsChanged) SetupFile().DownChanged = true;
    for (const std::string& day : outcome.NotFound) list_.LastRun.DaySkipped(day);
    // An outcome that failed but names days not found counts as days skipped, and the run goes on.
    // Only a failure without such days stops it.
    if (!outcome.Failed || !outcome.NotFound.empty()) return true;
    run_.Cancel.Request();
    return StopRun("the download from " + source.Name + " failed: " + outcome.Reason, true);
  };
  if (source.PriceFile.FileName.empty()) {
    const TDownloadOutcome outcome = downloads.PriceFiles(list_.Source(), days, TMissingDays::Skip);
    if (!downloaded(outcome)) return false;
    // Just the days that arrived are read: of Monday, Tuesday and Wednesday with Tuesday not
    // found, Monday and Wednesday remain in their order. If none arrived, the empty list makes
    // UpdateFromFiles end without an error.
    std::vector<std::string> arrived = days;
    std::erase_if(arrived, [&outcome](const std::string& day) {
      return std::find(outcome.NotFound.begin(), outcome.NotFound.end(), day) !=
             outcome.NotFound.end();
    });
    return UpdateFromFiles(arrived, source.Path);
  }
  const std::string fixed = FileOf(source.PriceFile);
  for (const std::string& day : days) {
    if (run_.Cancel.Requested()) break;
    const TDownloadOutcome outcome = downloads.PriceFile(list_.Source(), day, TMissingDays::Skip);
    if (!downloaded(outcome)) return false;
    // When the day was not found, the fixed file may still hold the day before, so it must not be
    // read again under this day's turn.
    if (outcome.NotFound.empty() && !UpdateFromFiles({fixed}, source.Path)) return false;
  }
  return list_.LastFailure.empty();
}

// --- Building -------------------------------------------------------------------

void TListUpdates::CreateOrRefresh() {
  if (!ConfirmAndCreate()) return;
  // The offer comes after a build that succeeded, since days are written to the files it made. The
  // note comes last so that prices read through the offer are already counted.
  OfferUnreadDays();
  NoteNamesWithoutPrices();
}

bool TListUpdates::ConfirmAndCreate() {
  run_.Cancel.Clear();
  const TMasterFile& source = list_.SourceRecord();
  std::string what;
  // The same preference as in NamesFileOf, so that the question names the file which is then read.
  if (Named(source.NameFile))
    what = "     of code names / share names [" + FileOf(source.NameFile) + "] .";
  else if (Named(source.PriceFile))
    what = "     of code names / prices [" + FileOf(source.PriceFile) + "] .";
  const bool hasEntries = list_.Count() > 0;
  if (what.empty()) {
    const std::string ending =
        "\rNames are added from source file for data source.\rThis source file name/extension "
        "is blank.\r\rGo to " +
        MenuPath(TMenuPlace::DataSources) + " to enter source file details.";
    if (hasEntries)
      list_.Warn("Cannot Add New Names", "Cannot add new names to download list." + ending);
    else
      list_.Warn("Cannot Create Download List",
                 "Cannot create download list of file names." + ending);
    run_.Cancel.Request();
    return false;
  }
  // The purge's count, when the names file there can show it.
  const TPurgePlan plan =
      hasEntries ? TListPurge(list_, run_).Plan(NamesFileOf(source)) : TPurgePlan{};
  // A count is shown only when the file could be fully judged. The same condition decides below
  // whether Purge is given the count or kNotTold.
  const bool counted = plan.Read && plan.Why.empty();
  const std::string purge = counted ? PurgeCountText(plan) : ".";
  const std::string text =
      hasEntries ? "This will:\r\r      -  Add new names to download list from file\r" + what +
                       "\r\r      -  Purge list of old names not now in that file" + purge +
                       "\r\r      -  Add new names to Companies files.\r\r\rIt will NOT delete old "
                       "names from Companies files.    \r"
                 : "This will:\r      -  Create download list of names from file\r" + what +
                       "\r      -  Create set of Companies files [" + SeriesPrefix(source) + "a01" +
                       DottedExtension(fkCompanies) +
                       ", etc]\r         and add all names from download list to them.    \r";
  // Unattended is tested before the box is opened, so a run with nobody there counts as a refusal
  // and no message waits for an answer.
  if (list_.Unattended || TaskMsgDlg(hasEntries ? "Add New Names" : "Create Download List", text,
                                     false, MsgKind::Confirmation, mbOKCancel) != mrOk) {
    run_.Cancel.Request();
    return false;
  }
  // Purge plans again after the new names are added. If the question said 12 and 12 still go, it
  // does not ask twice unless they are most of the list; if it is now 13, it asks. The flag is
  // tested because CreateListAndFiles returns true after a Cancel.
  return CreateListAndFiles(counted ? plan.Doomed : TListPurge::kNotTold) &&
         !run_.Cancel.Requested();
}

bool TListUpdates::CreateListAndFiles(int toldPurge) {
  list_.EndModes();
  TDownloadList& list = list_.List();
  const TMasterFile& source = list_.SourceRecord();
  list.SetSortMode('F');
  list_.DeferSort = false;
  // Must be read before AddNamesFromFile fills the list. Taken later, it would be false for a list
  // just created, and that list would go through a purge at once.
  const bool newList = list_.Count() == 0;
  const TNameDialogAnswer file = NamesFileOf(source);
  const fs::path path = fs::path(file.Folder) / file.FileName;
  std::error_code error;
  // The names are downloaded only if their file is not there, and the second test decides whether
  // that helped. With an error code passed, is_regular_file answers false for a path it cannot
  // examine instead of throwing.
  if (!fs::is_regular_file(path, error) && source.Method != dmIndependent) loading_.LoadNames();
  if (!fs::is_regular_file(path, error)) {
    list_.Warn("Cannot Find File",
               "Cannot find file of code names / share names.\r\rThe file is called " +
                   file.FileName + " and should be in the folder " + file.Folder +
                   " .\r\rCheck that this file has been downloaded/installed properly.");
    run_.Cancel.Request();
    return Fail("cannot find " + path.string());
  }
  // The file is tried before the list is touched, so a names file that gives no names leaves the
  // entries as they were.
  if (const std::string why = loading_.NamesMissing(file); !why.empty()) {
    list_.Warn("Cannot Read File", why + "\r\rThe download list was not changed.");
    run_.Cancel.Request();
    return Fail(why);
  }
  {
    TListProgress progress(list_.View(), "Enter names", !list_.Unattended);
    progress.File(1, 1, file.FileName);
    list_.AddNamesFromFile(file, newList, &progress, run_);
  }
  // Purging follows adding and is skipped after a Cancel, as the user gave up the command. The
  // display above is closed by then, which lets Purge open its own.
  if (!newList && !run_.Cancel.Requested())
    TListPurge(list_, run_).Purge(file, "Purge names", toldPurge);
  list.SetSortMode('M');
  list_.PricesChanged = true;
  list_.LayOut();
  list_.ShowChange();
  return run_.Cancel.Requested() || BuildFiles();
}

bool TListUpdates::BuildFiles() {
  run_.Cancel.Clear();
  list_.EndModes();
  if (list_.Count() == 0) return true;
  if (!MayReplaceLoaded({fkCompanies})) return list_.LastFailure.empty();
  list_.LoadPriceDataList();
  TSeriesWork* series = list_.Services().Series;
  // With no TSeriesWork bound, built is false and the command ends in Fail below, after the list
  // has been laid out and the name index built again as usual.
  const bool built = series && series->BuildFiles(run_, list_.List());
  if (!run_.Cancel.Requested()) {
    list_.List().SetSortMode('F');
    list_.ResortIfNeeded();
  }
  list_.LayOut();
  list_.GoToRecord(list_.Count());
  list_.ShowChange();
  list_.RebuildNameIndex();
  return built || Fail("the Companies files of " + list_.SourceRecord().Name + " were not built");
}

void TListUpdates::MergeFiles() {
  list_.EndModes();
  if (TSeriesWork* series = list_.Services().Series) series->MergeFiles(run_);
}

bool TListUpdates::CompleteBuild() {
  run_.Cancel.Clear();
  list_.LastFailure.clear();
  loading_.LoadNames();
  // The order in the condition keeps the question from being shown when the names download was
  // cancelled.
  const bool built = !run_.Cancel.Requested() && ConfirmAndCreate();
  if (run_.Cancel.Requested()) return list_.LastFailure.empty();
  const std::string today = TodayText();
  // Reached when nothing was cancelled, even if the build itself failed, so the date is kept for
  // the names and not for the build. A second build on the same day leaves DownChanged as it is.
  if (MiscDown.NamesDownloadDate != today) {
    MiscDown.NamesDownloadDate = today;
    SetupFile().DownChanged = true;
  }
  if (built) {
    OfferUnreadDays();
    NoteNamesWithoutPrices();
  }
  return list_.LastFailure.empty();
}

void TListUpdates::NoteNamesWithoutPrices() { namesWithoutPrices_ = NamesWithoutPrices(list_) > 0; }

int TListUpdates::NamesWithoutPrices(TEnterMasterModel& list) {
  const std::vector<TDownloadRec> entries = list.List().GetRecords(1, list.Count());
  // Counts entries and not codes. An empty list gives 0, so NoteNamesWithoutPrices then sets its
  // flag to false.
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(),
                    [](const TDownloadRec& entry) { return !HasListPrice(entry); }));
}

// Price files downloaded before the list had its names (or its files)
// are not read by a build: offered now, as "Update list and files" reads
// them. A new source's first update reads them without the offer.
void TListUpdates::OfferUnreadDays() {
  const TMasterFile& source = list_.SourceRecord();
  // A fixed file name or a name without a date gives FilesAfterListDate nothing to compare with
  // the list's date, so such sources get no offer.
  if (list_.Unattended || run_.Batch || list_.AutoUpdate || !source.PriceFile.FileName.empty() ||
      source.DateStyle == 0)
    return;
  const std::vector<std::string> days = FilesAfterListDate();
  if (days.empty()) return;
  const bool one = days.size() == 1;
  const std::string which = one ? "The price file of 1 day (" + days.front() + ")"
                                : "The price files of " + std::to_string(days.size()) + " days (" +
                                      days.front() + " to " + days.back() + ")";
  const std::string where =
      source.Method == dmInternet ? " downloaded from " : " in the folder of ";
  const std::string text = which + where + source.Name + (one ? " has" : " have") +
                           " not been read into the download list or the Companies and "
                           "Portfolio files.\r\rDo you want to read " +
                           (one ? "it" : "them") + " now?";
  if (TaskMsgDlg("Read Downloaded Prices", text, false, MsgKind::Confirmation, mbYesNo) != mrYes)
    return;
  // BeginRun waits for the user's Yes, so a refused offer leaves the results of the build before
  // it in place. The result of UpdateFromFiles is not needed here, as TellRun shows what happened.
  BeginRun();
  if (!MayReplaceLoaded({fkPortfolio, fkCompanies})) return;
  UpdateFromFiles(days, source.Path);
  TellRun();
}

// True means the caller may go on, which includes a question answered No and the cases where
// nothing is asked. False comes from Built alone, when a build was begun and then failed or was
// cancelled.
bool TListUpdates::OfferBuild() {
  const TMasterFile& source = list_.SourceRecord();
  if (list_.Source() < 1 || list_.Unattended || run_.Batch) return true;
  const std::string files = "[" + SeriesPrefix(source) + "a01" + DottedExtension(fkCompanies) +
                            ", etc]     to store all the names and prices.";
  const int count = list_.Count();
  // An automatic update asks before it refreshes a list that has names but builds an empty one
  // without asking. Otherwise the question is put for an empty list, and a list with names is left
  // as it is.
  if (list_.AutoUpdate && count > 0) {
    if (TaskMsgDlg("Refresh List / Files",
                   "The download list already has " + std::to_string(count) +
                       " names in it.\r\rThis will:\r\r  -  Add any missing code names / share "
                       "names to the download list.\r\r  -  Create/update set of Companies "
                       "files " +
                       files + "\r\rDo you want to continue?",
                   false, MsgKind::Confirmation, mbYesNo) == mrYes)
      return Built(CompleteBuild());
  } else if (list_.AutoUpdate) {
    return Built(CompleteBuild());
  } else if (count == 0 &&
             TaskMsgDlg("Complete Build",
                        "To update from an external data source you need:\r\r  -  Download "
                        "list of code names / share names.\r\r  -  Set of Companies files " +
                            files + "\r\rDo you want to create these automatically?",
                        false, MsgKind::Confirmation, mbYesNo) == mrYes) {
    return Built(CompleteBuild());
  }
  return true;
}

}  // namespace tw
