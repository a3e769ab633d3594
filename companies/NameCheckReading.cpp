/*
 * Turns the data files of a folder into name-check entries. ReadFiles runs the loop for both
 * kinds, with the progress, Cancel and the messages, and calls back to add the entries of one file
 * at a time. For Companies files the callback takes the prices from a batch set up over the same
 * file list, so one index serves both. For Portfolio files it reads each file in its turn or uses
 * the loaded one. A file that cannot be read ends only its own callback, and the loop goes on.
 */
#include "companies/NameCheckReading.h"

#include <algorithm>
#include <filesystem>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/OpenFailure.h"
#include "base/PathUtils.h"
#include "base/TextCompare.h"
#include "companies/KindFiles.h"
#include "companies/LatestPricesBatch.h"
#include "data/Companies.h"
#include "data/NamedFiles.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "portfolio/NameCodeLookup.h"
#include "portfolio/PortSwitch.h"
#include "settings/OptDownload.h"

namespace tw {

namespace {

namespace fs = std::filesystem;

std::string EntryFileName(const fs::path& path) {
  return NormalisePathCase(FileNameNoExt(path.filename().string()));
}

// A file that is damaged or may not be read is named with the reason, so
// that the user knows the list leaves its entries out. One of another kind
// is no file of the check's (the Portfolio reader warns of the oldest
// versions itself), and one gone since the folder was listed never was.
void TellUnread(const fs::path& path, const TStatus& why) {
  if (why.code() == StatusCode::NotFound || why.code() == StatusCode::WrongKind) return;
  TellOpenFailure(path.string(), why);
}

void AddCompaniesFile(TSelectedList& lists, const fs::path& path, const TLatestPrices& prices,
                      TAllData& list) {
  if (!prices.Status.ok()) return TellUnread(path, prices.Status);
  // One record serves the whole file: file, date and serial are set once, and the loop overwrites
  // only what differs from name to name.
  TAllDataRec record;
  record.File = EntryFileName(path);
  record.Date = prices.DateText;
  // A file without a date gets serial 0, so that the date column can still be sorted by number.
  record.Values[1] = prices.DateText == "-" ? 0 : DateTextToSerial(prices.DateText);
  for (const TLatestPriceEntry& entry : prices.Entries) {
    if (TPortSwitch::IsSpecialName(entry.Name)) continue;
    record.Name = entry.Name;
    record.Codes[0] = entry.Code;
    record.Values[0] = entry.Price;
    record.Values[2] = OnDownloadList(lists, entry.Name, entry.Code) ? 1 : 0;
    list.AddRecord(record);
  }
}

void AddSecurity(TSelectedList& lists, const std::string& file, const TSecurityRec& security,
                 TAllData& list) {
  TAllDataRec record;
  record.File = file;
  record.Name = security.Name;
  record.Codes[0] = security.Code;
  // The index is asked with both name and code; an empty answer is what the "no Companies file"
  // filter looks for.
  record.Codes[1] = NamesIndex().FileOfCodeOrName(security.Name, security.Code);
  record.Values[0] = security.Price;
  record.Values[1] = security.Holding;
  record.Values[2] = OnDownloadList(lists, security.Name, security.Code) ? 1 : 0;
  list.AddRecord(record);
}

void AddPortfolioFile(TSelectedList& lists, const fs::path& path, TAllData& list) {
  const std::string file = EntryFileName(path);
  if (IsOpenFilePath(fkPortfolio, path)) {
    // The loaded portfolio is taken from memory, so the check sees changes that are not saved yet.
    // Its securities count from 1.
    const TSecurities& securities = Portfolio().Securities;
    for (int n = 1; n <= securities.Count(); ++n) AddSecurity(lists, file, securities.Rec(n), list);
    return;
  }
  TPortfolioSecurities read;
  if (const TStatus status = TPortfolio::ReadSecuritiesOfFile(path, read); !status.ok())
    return TellUnread(path, status);
  for (const TSecurityRec& security : read.Records) AddSecurity(lists, file, security, list);
}

void WarnIncomplete(const char* kindWords) {
  TaskMsgDlg("Incomplete List",
             std::string("You pressed Cancel while the files were being loaded.\r\r"
                         "The list of ") +
                 kindWords + " files will be incomplete.",
             false, MsgKind::Warning, mbOK);
}

// An empty grid alone would not tell the user whether the check found
// nothing wrong or found nothing to check.
void SayNoFiles(int kind, const char* kindWords) {
  TaskMsgDlg("No Data Files",
             std::string("There are no ") + kindWords + " files in " + DataPaths[kind] + ".", false,
             MsgKind::Information, mbOK);
}

// addFile(k) adds the entries of files[k].
template <typename AddFile>
bool ReadFiles(int kind, const char* kindWords, const std::vector<fs::path>& files,
               TCheckProgress& progress, AddFile addFile) {
  // An empty folder still returns true after its message, as nothing was cut short.
  if (files.empty()) SayNoFiles(kind, kindWords);
  progress.SetMaximum(static_cast<int>(files.size()));
  for (std::size_t k = 0; k < files.size(); ++k) {
    progress.SetFileName(files[k].filename().string());
    progress.StepProgress();
    addFile(k);
    // Cancel is looked at only after a file has been added, so no file is left half in the list.
    // Pressed during the last file, it still gives false and the warning.
    if (progress.Cancelled()) {
      WarnIncomplete(kindWords);
      return false;
    }
  }
  return true;
}

}  // namespace

bool OnDownloadList(TSelectedList& lists, const std::string& name, const std::string& code) {
  TPriceDataList* list = CurrentSourcePrices(lists);
  if (!list) return false;
  // Asks for the other half of the pair, the name of a code or the code of a name; an empty answer
  // counts as not on the list.
  if (MiscDown.UpdateByCode) return !list->NameOfCode(code).empty();
  return !list->CodeOfName(name).empty();
}

bool ReadCompaniesEntries(TCompanies& companies, TSelectedList& lists, TCheckProgress& progress,
                          TAllData& list) {
  list.Clear();
  const std::vector<fs::path> files = FilesOfKindIn(DataPaths[fkCompanies], fkCompanies);
  TLatestPricesBatch batch(companies, KeptLatestPrices(), files, TLatestPricesBatch::kNoDateLimit);
  const bool whole = ReadFiles(fkCompanies, "Companies", files, progress, [&](std::size_t k) {
    AddCompaniesFile(lists, files[k], batch.Take(k), list);
  });
  // Also reached after Cancel, when files from the stopping point on have not been taken from the
  // batch.
  batch.Finish();
  return whole;
}

bool ReadPortfolioEntries(TSelectedList& lists, TCheckProgress& progress, TAllData& list) {
  list.Clear();
  const std::vector<fs::path> files = FilesOfKindIn(DataPaths[fkPortfolio], fkPortfolio);
  return ReadFiles(fkPortfolio, "Portfolio", files, progress,
                   [&](std::size_t k) { AddPortfolioFile(lists, files[k], list); });
}

}  // namespace tw
