#include "download/ListUpdates.h"

#include <algorithm>
#include <filesystem>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/TextHelpers.h"
#include "data/NamedFiles.h"
#include "download/DatedFiles.h"
#include "download/ListProgress.h"
#include "services/GenSwitch.h"
#include "settings/OptDownload.h"
#include "settings/SetupFile.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

constexpr int kAutoUpdateDays = 10;
constexpr int kWeekly = 7;

bool Named(const TMasterDetails& layout) {
  return !layout.FileName.empty() && !layout.Extension.empty();
}

std::string FileOf(const TMasterDetails& layout) {
  return layout.FileName + "." + layout.Extension;
}

std::string KindName(int kind) { return kind == fkPortfolio ? "Portfolio" : "Companies"; }

// The application title counts the files of a run.
struct TTitleProgress {
  void Show(int i, int n) const { GenSwitch().ShowTitleProgress(i, n); }
  ~TTitleProgress() { GenSwitch().ShowTitleProgress(-1, -1); }
};

}  // namespace

std::string TListUpdates::SeriesPrefix(const TMasterFile& source) {
  return source.Prefix.substr(0, TMasterFile::kPrefixChars) + "_";
}

bool TListUpdates::Fail(const std::string& why) {
  list_.LastFailure = OneLineText(why);
  return false;
}

bool TListUpdates::MayReplaceLoaded(std::initializer_list<int> kinds) {
  for (int kind : kinds) {
    const TCurrentFile& file = Current(kind);
    if (!file.Loaded || file.Saved) continue;
    if (BatchMode || list_.Unattended) {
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
  CancelRequest = false;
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
    if (MayReplaceLoaded({fkPortfolio, fkCompanies})) {
      TNameDialogAnswer all = answer;
      all.AllFiles = true;
      all.FileName.clear();
      all.Folder = DataPaths[fkPortfolio];
      UpdatePortfolioFiles(all, false);
      all.Folder = DataPaths[fkCompanies];
      if (!CancelRequest) UpdateCompaniesFiles(all, false);
    }
  } else if (answer.FileKind == ufPortfolio) {
    UpdatePortfolioFiles(answer, true);
  } else {
    UpdateCompaniesFiles(answer, true);
  }
  list_.RebuildNameIndex();
}

// The loaded file itself is updated without a question.
void TListUpdates::UpdatePortfolioFiles(const TNameDialogAnswer& answer, bool ask) {
  const bool loadedOnly =
      !answer.AllFiles && IsOpenFilePath(fkPortfolio, fs::path(answer.Folder) / answer.FileName);
  if (ask && !loadedOnly && !MayReplaceLoaded({fkPortfolio, fkCompanies})) {
    CancelRequest = true;
    return;
  }
  list_.Services().Files.UpdatePortfolios(list_.Source(), answer.Folder, answer.FileName,
                                          answer.AllFiles);
}

void TListUpdates::UpdateCompaniesFiles(const TNameDialogAnswer& answer, bool ask) {
  const bool loadedOnly =
      !answer.AllFiles && IsOpenFilePath(fkCompanies, fs::path(answer.Folder) / answer.FileName);
  if (ask && !loadedOnly && !MayReplaceLoaded({fkCompanies})) {
    CancelRequest = true;
    return;
  }
  list_.Services().Files.UpdateCompanies(list_.Source(), answer.Folder, answer.FileName,
                                         answer.AllFiles);
}

// --- "&Update list and files..." -----------------------------------------------

bool TListUpdates::UpdateListAndFilesCommand() {
  CancelRequest = false;
  list_.LastFailure.clear();
  if (!MayReplaceLoaded({fkPortfolio, fkCompanies})) return list_.LastFailure.empty();
  loading_.OfferSortByCode();
  return UpdateListAndFiles();
}

std::vector<std::string> TListUpdates::FilesAfterListDate() const {
  const TMasterFile& source = list_.SourceRecord();
  const double listSerial = DateTextToSerial(list_.List().GetListDate());
  std::vector<std::string> files =
      ListDatedFiles(source.Path, source.PriceFile.Extension, source.DateStyle);
  const auto older = [&](const std::string& name) {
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
    if (!dialogs || !dialogs->ChooseFilesToUpdate(request, files, folder)) CancelRequest = true;
  }
  return UpdateFromFiles(files, folder);
}

// --- Reading and writing day by day ---------------------------------------------

bool TListUpdates::UpdateDataFiles(const std::string& file) {
  TListServices& services = list_.Services();
  const TFilesOutcome companies =
      services.Files.UpdateCompanies(list_.Source(), DataPaths[fkCompanies], {}, true);
  if (!companies.Ran || companies.Failed > 0)
    return Fail("the Companies files were not all updated from " + file + ": " +
                (companies.Stopped.empty() ? std::to_string(companies.Failed) + " not saved"
                                           : companies.Stopped));
  if (CancelRequest) return true;
  const TFilesOutcome portfolios =
      services.Files.UpdatePortfolios(list_.Source(), DataPaths[fkPortfolio], {}, true);
  if (!portfolios.Ran || portfolios.Failed > 0)
    return Fail("the Portfolio files were not all updated from " + file + ": " +
                (portfolios.Stopped.empty() ? std::to_string(portfolios.Failed) + " not saved"
                                            : portfolios.Stopped));
  return true;
}

bool TListUpdates::UpdateOneDay(const std::string& file, const std::string& folder, bool first) {
  TDownloadList& list = list_.List();
  const std::string oldDate = list.GetListDate();
  TPriceRead read;
  {
    TListProgress progress(list_.View(), "Update prices", !list_.Unattended);
    progress.File(1, 1, file);
    // The first file's date is always taken, even when older than the
    // list's.
    if (first) list.SetListDate(NoListDate);
    list_.ClearOnNewDate = true;
    read = loading_.ReadPriceFile((fs::path(folder) / file).string(), TEarlierFile::Ask, &progress);
  }
  if (!read.Ok()) {
    if (first) list.SetListDate(oldDate);
    CancelRequest = true;
    if (read.Why.empty()) return true;  // the user's own Cancel
    list_.Warn("Update Stopped", read.Why + "\r\rNo Portfolio or Companies file was changed.");
    return Fail(read.Why);
  }
  list_.PricesChanged = true;
  list_.LoadPriceDataList();
  list_.ShowChange();
  if (CancelRequest) return true;
  return UpdateDataFiles(file);
}

bool TListUpdates::UpdateFromFiles(const std::vector<std::string>& files,
                                   const std::string& folder) {
  if (files.empty() || CancelRequest) return list_.LastFailure.empty();
  list_.EndModes();
  TTitleProgress title;
  const int n = static_cast<int>(files.size());
  bool ok = true;
  for (int i = 1; i <= n && ok && !CancelRequest; ++i) {
    title.Show(i, n);
    ok = UpdateOneDay(files[i - 1], folder, i == 1);
  }
  list_.RebuildNameIndex();
  return ok;
}

bool TListUpdates::UpdateFromFile(const std::string& path) {
  CancelRequest = false;
  list_.LastFailure.clear();
  if (!MayReplaceLoaded({fkPortfolio, fkCompanies})) return list_.LastFailure.empty();
  const fs::path file(path);
  return UpdateFromFiles({file.filename().string()}, file.parent_path().string());
}

// --- "&Complete update..." -------------------------------------------------------

bool TListUpdates::CompleteUpdate() {
  CancelRequest = false;
  list_.LastFailure.clear();
  if (!MayReplaceLoaded({fkPortfolio, fkCompanies})) return list_.LastFailure.empty();
  loading_.OfferSortByCode();
  const TMasterFile& source = list_.SourceRecord();
  if (source.Method != dmInternet) return true;
  const int days =
      list_.AutoUpdate ? std::min(source.DaysAvailable, kAutoUpdateDays) : source.DaysAvailable;
  const int step = source.SaveFreq == kWeekly ? kWeekly : 1;
  TDaysSource& daysSource = list_.Services().Days;
  std::vector<std::string> queue =
      daysSource.ListDaysAfter(source, days, list_.List().GetListDate(), step);
  if (queue.empty() && !list_.Unattended &&
      TaskMsgDlg("Download List",
                 "The download list is already up to date.\r\rDo you want to reload the latest "
                 "prices?",
                 false, MsgKind::Confirmation, mbYesNo) == mrYes)
    queue.push_back(daysSource.LatestDayFileName(source));
  return queue.empty() || DownloadAndUpdate(queue);
}

// A source whose price file has a fixed name gets each day under that one
// name: each is read and written before the next replaces it.
bool TListUpdates::DownloadAndUpdate(const std::vector<std::string>& days) {
  const TMasterFile& source = list_.SourceRecord();
  TListDownloads& downloads = list_.Services().Downloads;
  const auto downloaded = [this, &source](const TDownloadOutcome& outcome) {
    if (outcome.CredentialsChanged) SetupFile().DownChanged = true;
    if (!outcome.Failed) return true;
    CancelRequest = true;
    return Fail("the download from " + source.Name + " failed: " + outcome.Reason);
  };
  if (source.PriceFile.FileName.empty())
    return downloaded(downloads.PriceFiles(list_.Source(), days)) &&
           UpdateFromFiles(days, source.Path);
  const std::string fixed = FileOf(source.PriceFile);
  for (const std::string& day : days) {
    if (CancelRequest) break;
    if (!downloaded(downloads.PriceFile(list_.Source(), day)) ||
        !UpdateFromFiles({fixed}, source.Path))
      return false;
  }
  return list_.LastFailure.empty();
}

// --- Building -------------------------------------------------------------------

void TListUpdates::CreateOrRefresh() {
  CancelRequest = false;
  const TMasterFile& source = list_.SourceRecord();
  std::string what;
  if (Named(source.NameFile))
    what = "     of code names / share names [" + FileOf(source.NameFile) + "] .";
  else if (Named(source.PriceFile))
    what = "     of code names / prices [" + FileOf(source.PriceFile) + "] .";
  const bool hasEntries = list_.Count() > 0;
  if (what.empty()) {
    const std::string ending =
        "\rNames are added from source file for data source.\rThis source file name/extension "
        "is blank.\r\rGo to Options | External data sources to enter source file details.";
    if (hasEntries)
      list_.Warn("Cannot Add New Names", "Cannot add new names to download list." + ending);
    else
      list_.Warn("Cannot Create Download List",
                 "Cannot create download list of file names." + ending);
    CancelRequest = true;
    return;
  }
  const std::string text =
      hasEntries
          ? "This will:\r\r      -  Add new names to download list from file\r" + what +
                "\r\r      -  Purge list of old names not now in that file.\r\r      -  Add new "
                "names to Companies files.\r\r\rIt will NOT delete old names from Companies "
                "files.    \r"
          : "This will:\r      -  Create download list of names from file\r" + what +
                "\r      -  Create set of Companies files [" + SeriesPrefix(source) + "a01" +
                DottedExtension(fkCompanies) +
                ", etc]\r         and add all names from download list to them.    \r";
  if (list_.Unattended || TaskMsgDlg(hasEntries ? "Add New Names" : "Create Download List", text,
                                     false, MsgKind::Confirmation, mbOKCancel) != mrOk) {
    CancelRequest = true;
    return;
  }
  CreateListAndFiles();
}

bool TListUpdates::CreateListAndFiles() {
  list_.EndModes();
  TDownloadList& list = list_.List();
  const TMasterFile& source = list_.SourceRecord();
  list.SetSortMode('F');
  list_.DeferSort = false;
  const bool newList = list_.Count() == 0;
  TNameDialogAnswer file;
  file.Folder = source.Path;
  file.NameFileMode = Named(source.NameFile);
  file.FileName = FileOf(file.NameFileMode ? source.NameFile : source.PriceFile);
  const fs::path path = fs::path(file.Folder) / file.FileName;
  std::error_code error;
  if (!fs::is_regular_file(path, error) && source.Method != dmIndependent) loading_.LoadNames();
  if (!fs::is_regular_file(path, error)) {
    list_.Warn("Cannot Find File",
               "Cannot find file of code names / share names.\r\rThe file is called " +
                   file.FileName + " and should be in the folder " + file.Folder +
                   " .\r\rCheck that this file has been downloaded/installed properly.");
    CancelRequest = true;
    return Fail("cannot find " + path.string());
  }
  {
    TListProgress progress(list_.View(), "Enter names", !list_.Unattended);
    progress.File(1, 1, file.FileName);
    list_.AddNamesFromFile(file, newList, &progress);
  }
  if (!newList && !CancelRequest) {
    TListProgress progress(list_.View(), "Purge names", !list_.Unattended);
    progress.File(1, 1, file.FileName);
    loading_.PurgeAgainstFile(file);
  }
  list.SetSortMode('M');
  list_.PricesChanged = true;
  list_.LayOut();
  list_.ShowChange();
  return CancelRequest || BuildFiles();
}

bool TListUpdates::BuildFiles() {
  CancelRequest = false;
  list_.EndModes();
  if (list_.Count() == 0) return true;
  if (!MayReplaceLoaded({fkCompanies})) return list_.LastFailure.empty();
  list_.LoadPriceDataList();
  TSeriesWork* series = list_.Services().Series;
  const bool built = series && series->BuildFiles(list_.Source(), list_.List());
  if (!CancelRequest) {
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
  if (TSeriesWork* series = list_.Services().Series) series->MergeFiles(list_.Source());
}

bool TListUpdates::CompleteBuild() {
  CancelRequest = false;
  list_.LastFailure.clear();
  loading_.LoadNames();
  if (!CancelRequest) CreateOrRefresh();
  if (CancelRequest) return list_.LastFailure.empty();
  const std::string today = TodayText();
  if (MiscDown.NamesDownloadDate != today) {
    MiscDown.NamesDownloadDate = today;
    SetupFile().DownChanged = true;
  }
  return list_.LastFailure.empty();
}

void TListUpdates::OfferBuild() {
  const TMasterFile& source = list_.SourceRecord();
  if (list_.Source() < 1 || list_.Unattended || BatchMode) return;
  const std::string files = "[" + SeriesPrefix(source) + "a01" + DottedExtension(fkCompanies) +
                            ", etc]     to store all the names and prices.";
  const int count = list_.Count();
  if (list_.AutoUpdate && count > 0) {
    if (TaskMsgDlg("Refresh List / Files",
                   "The download list already has " + std::to_string(count) +
                       " names in it.\r\rThis will:\r\r  -  Add any missing code names / share "
                       "names to the download list.\r\r  -  Create/update set of Companies "
                       "files " +
                       files + "\r\rDo you want to continue?",
                   false, MsgKind::Confirmation, mbYesNo) == mrYes)
      CompleteBuild();
  } else if (list_.AutoUpdate) {
    CompleteBuild();
  } else if (count == 0 &&
             TaskMsgDlg("Complete Build",
                        "To update from an external data source you need:\r\r  -  Download "
                        "list of code names / share names.\r\r  -  Set of Companies files " +
                            files + "\r\rDo you want to create these automatically?",
                        false, MsgKind::Confirmation, mbYesNo) == mrYes) {
    CompleteBuild();
  }
}

}  // namespace tw
