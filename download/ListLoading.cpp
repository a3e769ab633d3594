#include "download/ListLoading.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

#include "base/DateSerial.h"
#include "base/MessageBox.h"
#include "base/Numbers.h"
#include "base/TextCompare.h"
#include "companies/CopyDatesValues.h"
#include "data/DownloadListRecord.h"
#include "download/DatedFiles.h"
#include "download/DayFiles.h"
#include "download/ListProgress.h"
#include "download/ListPurge.h"
#include "download/MasterListReader.h"
#include "download/PriceValue.h"
#include "services/GenSwitch.h"
#include "settings/OptDownload.h"
#include "settings/SetupFile.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

constexpr int kLinesPerStep = 200;
constexpr int kMostLinesPerStep = 100;
constexpr int kUnsortedLinesPerStep = 10;

// Entry numbers by code, first entry first where a code is held twice, so
// that every line of a file is a binary search whatever the list's order.
// Codes match as their keys: a file in fixed columns pads them.
class TCodeIndex {
 public:
  explicit TCodeIndex(const std::vector<TDownloadRec>& entries) {
    entries_.reserve(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
      entries_.emplace_back(CodeKey(entries[k].Code), static_cast<int>(k) + 1);
    // A list in code order (the order updates are quickest in) is one
    // already.
    if (!std::is_sorted(entries_.begin(), entries_.end(), Less))
      std::stable_sort(entries_.begin(), entries_.end(), Less);
  }
  // -1 when no entry has the code.
  int Find(std::string_view text) const {
    const std::string_view code = CodeKey(text);
    const auto at = std::lower_bound(
        entries_.begin(), entries_.end(), code,
        [](const TEntry& e, std::string_view c) { return CompareText(e.first, c) < 0; });
    return at != entries_.end() && SameText(at->first, code) ? at->second : -1;
  }

 private:
  using TEntry = std::pair<std::string, int>;
  static bool Less(const TEntry& a, const TEntry& b) { return CompareText(a.first, b.first) < 0; }
  std::vector<TEntry> entries_;
};

// The list's entries, read once, while a price file goes into them: at
// each Flush the day's values of those changed go onto the entries as the
// list then holds them (TDownloadList::PutDayValues), so whatever another
// writer changed meanwhile stays, and only while the list is still at the
// date the reading gave it: once another run has given it another day,
// nothing more is written over that day's prices. Edits that are held are
// never written: the caller takes them.
class TEntryEdits {
 public:
  TEntryEdits(TDownloadList& list, std::string date, bool held)
      : list_(list),
        date_(std::move(date)),
        entries_(list.GetRecords(1, list.Count())),
        changed_(entries_.size()),
        held_(held) {}
  const std::vector<TDownloadRec>& Entries() const { return entries_; }
  std::vector<TDownloadRec> TakeEntries() { return std::move(entries_); }
  // Another run gave the list another date while these went into it.
  bool Overtaken() const { return overtaken_; }
  // Entry n (from 1), to be changed.
  TDownloadRec& Edit(int n) {
    const int k = n - 1;
    if (!changed_[k]) {
      changed_[k] = true;
      pending_.push_back(k);
    }
    return entries_[k];
  }
  // A write that fails leaves those entries as they were on disc, as a
  // failed PutRecord does.
  void Flush() {
    if (held_ || overtaken_ || pending_.empty()) return;
    overtaken_ = list_.PutDayValues(date_, entries_, pending_).code() == StatusCode::ChangedOnDisc;
    for (const int k : pending_) changed_[k] = false;
    pending_.clear();
  }

 private:
  TDownloadList& list_;
  std::string date_;
  std::vector<TDownloadRec> entries_;
  std::vector<bool> changed_;
  std::vector<int> pending_;  // the changed ones, not yet written
  bool held_;
  bool overtaken_ = false;
};

// The values of a line after its code, as many as values holds: each the
// text between tabs (the rest of the line for the last), 0 where the line
// ends before it or it is no number. An empty one, a price the file gave
// as no number, is no value that day.
void ValuesOf(std::string_view line, std::span<double> values) {
  std::size_t tab = line.find('\t');
  for (double& value : values) {
    value = 0;
    if (tab == std::string_view::npos) continue;
    line.remove_prefix(tab + 1);
    tab = line.find('\t');
    const std::string_view text = line.substr(0, tab);
    bool valid = false;
    const double read = ReadListValue(text, valid);
    if (text.empty())
      value = kNoListValue;
    else if (valid)
      value = read;
  }
}

// The values of an entry that a line of the data feed gives, in the
// line's order, and which of them is the close.
struct TLineValues {
  std::array<double*, 5> At{};
  std::size_t Count = 0;
  std::size_t Close = 0;
};

TLineValues LineValuesOf(TDownloadRec& entry, int dataFeed) {
  switch (dataFeed) {
    case dfOCHLV:
      return {{&entry.Open, &entry.Price, &entry.High, &entry.Low, &entry.Volume}, 5, 1};
    case dfCloseVolume:
      return {{&entry.Price, &entry.Volume}, 2, 0};
    default:
      return {{&entry.Price}, 1, 0};
  }
}

// The entry's values that the source's lines give become kNoListValue.
void MarkNoValues(TDownloadRec& entry, int dataFeed) {
  const TLineValues values = LineValuesOf(entry, dataFeed);
  for (std::size_t k = 0; k < values.Count; ++k) *values.At[k] = kNoListValue;
}

// A new day: an entry the day's file lacks has no price that day, as one
// whose line could not be read, so that the updates keep the prices their
// files hold for it, where a 0 would value a holding at nothing. A line of
// the file sets the values it gives; the others stay 0.
void ClearForNewDay(TEntryEdits& edits, int dataFeed) {
  TDownloadRec unpriced;
  MarkNoValues(unpriced, dataFeed);
  const std::vector<TDownloadRec>& entries = edits.Entries();
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const auto cleared = [&](double TDownloadRec::*value) {
      return entries[k].*value == unpriced.*value;
    };
    if (std::all_of(kListValues.begin(), kListValues.end(), cleared)) continue;
    TDownloadRec& entry = edits.Edit(static_cast<int>(k) + 1);
    for (double TDownloadRec::*value : kListValues) entry.*value = unpriced.*value;
  }
  edits.Flush();
}

// Why a file's reading stopped when another run gave the list another
// day meanwhile.
TPriceRead OvertakenRead(const std::string& path, const std::string& date) {
  return {TPriceRead::Result::Overtaken,
          "While " + fs::path(path).filename().string() +
              " was being read, another run of the program gave the download list the date " +
              date + " and its prices. The list keeps them; the rest of the file was not read "
              "into it."};
}

std::string WithExtension(const TMasterDetails& layout) {
  return layout.FileName + "." + layout.Extension;
}

}  // namespace

void TListLoading::OfferSortByCode() {
  if (list_.Unattended || list_.List().GetSortMode() == 'F') return;
  if (TaskMsgDlg("Sort Download List",
                 "This update will be MUCH quicker if you sort the download list into Code order "
                 "first.\r\rDo you want to sort the list into Code order?",
                 false, MsgKind::Confirmation, mbYesNo) == mrYes)
    list_.SortBy('F');
}

std::string TListLoading::ExpectedFileName() {
  return tw::ExpectedFileName(list_.List().GetListDate(), list_.SourceRecord().DateStyle);
}

TPriceRead TListLoading::ReadPriceFile(const std::string& path, TEarlierFile earlier,
                                       TListProgress* progress) {
  return Read(path, list_.List().GetListDate(), earlier, progress, nullptr);
}

TPriceRead TListLoading::ReadPriceDay(const std::string& path, const std::string& since,
                                      TEarlierFile earlier, TPriceDay& day,
                                      TListProgress* progress) {
  return Read(path, since, earlier, progress, &day);
}

TPriceRead TListLoading::Read(const std::string& path, const std::string& listDate,
                              TEarlierFile earlier, TListProgress* progress, TPriceDay* held) {
  using Result = TPriceRead::Result;
  TDownloadList& list = list_.List();
  TMasterListReader reader(MasterFiles);
  std::string fileDate;
  const int dataFeed = list_.SourceRecord().DataFeed;
  const int kind = dataFeed + 1;
  if (const TStatus status = reader.ReadMasterListOf(path, kind, list_.Source(), fileDate);
      !status.ok())
    return {Result::Unreadable, "Cannot read " + path + ": " + status.Text() + "."};
  // An empty file, an error page or a file of another layout reads as lines
  // whose values are all 0: such a file brings no prices.
  if (!HoldsEntries(reader.List, kind))
    return {Result::Empty, "No prices were read from " + path +
                               ": it holds no line of codes and prices in the layout of " +
                               list_.SourceRecord().Name + " (it may be empty or an error page)."};
  const TLinesWithoutPrice& noPrice = reader.LeftOut.NoPrice;
  const std::string leftOut =
      LinesLeftOutText(static_cast<int>(noPrice.Codes.size()), noPrice.First,
                       fs::path(path).filename().string(), "a code and prices");

  const double fileSerial = DateTextToSerial(fileDate);
  const double listSerial = DateTextToSerial(listDate);
  if (fileSerial <= 0 && listSerial <= 0)
    return {Result::Undated, "The prices of " + path +
                                 " carry no date: neither its name nor its first line reads as "
                                 "a date."};
  bool dateChanged = false;
  if (fileSerial > listSerial) {
    dateChanged = true;
  } else if (fileSerial > 0 && fileSerial < listSerial) {
    if (earlier == TEarlierFile::Skip || list_.Unattended) return {Result::Skipped, {}};
    const int answer = TaskMsgDlg(
        "Earlier Date",
        "The date of the price file is " + fileDate + ".\r\rThe date of the download list is " +
            listDate + ".\r\rDo you want to change the date of the list to " + fileDate + "?",
        false, MsgKind::Confirmation, mbYesNoCancel);
    if (answer != mrYes && answer != mrNo) return {Result::Cancelled, {}};
    dateChanged = answer == mrYes;
  }
  const std::string& date = dateChanged ? fileDate : listDate;
  if (dateChanged && !held &&
      list.MoveListDate(listDate, fileDate).code() == StatusCode::ChangedOnDisc)
    return OvertakenRead(path, list.GetListDate());
  TEntryEdits edits(list, date, held != nullptr);
  if (list_.ClearOnNewDate) {
    if (dateChanged) {
      ClearForNewDay(edits, dataFeed);
      list_.PricesChanged = true;
      list_.ReloadRows();
    }
    list_.ClearOnNewDate = false;
  }
  list_.View().ShowHeader();

  list_.ReadLines = std::move(reader.List);
  // Most files come in code order.
  if (!std::is_sorted(list_.ReadLines.begin(), list_.ReadLines.end()))
    std::sort(list_.ReadLines.begin(), list_.ReadLines.end());
  const int lines = static_cast<int>(list_.ReadLines.size());
  const int most = list.GetSortMode() == 'F' ? kMostLinesPerStep : kUnsortedLinesPerStep;
  const int step = std::clamp(10 * (lines / kLinesPerStep), 1, most);
  const TCodeIndex index(edits.Entries());
  // An entry whose line gave no close has no values that day, unless
  // another line of the file gives it some, or a file read before gave it
  // the day's price.
  for (const std::string& code : noPrice.Codes)
    if (const int n = index.Find(code);
        n > 0 && (dateChanged || !HasListPrice(edits.Entries()[n - 1])))
      MarkNoValues(edits.Edit(n), dataFeed);
  for (int i = 1; i <= lines && !run_.Cancel.Requested() && !edits.Overtaken(); ++i) {
    const std::string& line = list_.ReadLines[i - 1];
    const int n = index.Find(CodeOfLine(line));
    if (n < 0) continue;
    StoreLine(edits.Edit(n), line);
    list_.PricesChanged = true;
    if (i % step == 0 || i == lines) {
      edits.Flush();
      if (!progress || progress->Due() || i == lines) {
        if (progress) progress->Item(i, lines);
        list_.GoToRecord(n);
        list_.ReloadRows();
        list_.ShowStatus();
      }
      RunGoesOn(run_, run_.Progress);
    }
  }
  edits.Flush();
  if (edits.Overtaken()) return OvertakenRead(path, list.GetListDate());
  if (held) *held = {date, edits.TakeEntries()};
  TPriceRead read;
  read.LeftOut = leftOut;
  return read;
}

void TListLoading::StoreLine(TDownloadRec& entry, const std::string& line) {
  const TLineValues values = LineValuesOf(entry, list_.SourceRecord().DataFeed);
  std::array<double, 5> read{};
  ValuesOf(line, std::span(read).first(values.Count));
  // Its entry was given no values with the lines left out.
  if (!IsListValue(read[values.Close])) return;
  for (std::size_t k = 0; k < values.Count; ++k) *values.At[k] = read[k];
}

std::string TListLoading::NamesMissing(const TNameDialogAnswer& file) {
  TMasterListReader reader(MasterFiles);
  return ReadListFile(list_, file, reader);
}

bool TListLoading::ConnectionMissing() {
  TConnectionChecks& connection = list_.Services().Connection;
  if (!connection.ConnectionMissing()) return false;
  if (connection.AskConnectionSettings())
    connection.ShowDownloadOptions(MiscDown.UseSecondConnection ? 2 : 1);
  return true;
}

TDownloadOutcome TListLoading::Downloaded(const TDownloadOutcome& outcome) {
  if (outcome.CredentialsChanged) SetupFile().DownChanged = true;
  if (outcome.Failed) run_.Cancel.Request();
  return outcome;
}

TDownloadOutcome TListLoading::LoadPrices() {
  const TMasterFile& source = list_.SourceRecord();
  if (source.Method != dmInternet) return {};
  if (ConnectionMissing()) return {true, false, "the internet connection is not set up", {}};
  TListServices& services = list_.Services();
  if (source.DaysAvailable < 2) {
    const std::string name = source.PriceFile.FileName.empty()
                                 ? services.Days.LatestDayFileName(source)
                                 : WithExtension(source.PriceFile);
    return Downloaded(services.Downloads.PriceFile(list_.Source(), name, TMissingDays::Fail));
  }
  std::vector<std::string> days;
  if (!services.Dialogs || !services.Dialogs->ChooseDaysToLoad(list_.Source(), days)) return {};
  return Downloaded(services.Downloads.PriceFiles(list_.Source(), days, TMissingDays::Fail));
}

TDownloadOutcome TListLoading::LoadNames() {
  run_.Cancel.Clear();
  const TMasterFile& source = list_.SourceRecord();
  if (source.Method != dmInternet) return {};
  if (ConnectionMissing()) {
    run_.Cancel.Request();
    return {true, false, "the internet connection is not set up", {}};
  }
  return Downloaded(
      list_.Services().Downloads.NamesFile(list_.Source(), WithExtension(source.NameFile)));
}

void TListLoading::UpdateList() {
  run_.Cancel.Clear();
  OfferSortByCode();
  list_.EndModes();
  TNameDialogRequest request;
  request.Mode = TNameDialogMode::UpdateList;
  request.Source = list_.Source();
  TDownloadList::ClearRecord(request.Entry);
  request.ReferenceName = ExpectedFileName();
  TNameDialogAnswer answer;
  if (!list_.AskName(request, answer)) {
    if (list_.List().GetSortMode() == 'M') list_.ReloadRows();
    return;
  }
  {
    TListProgress progress(list_.View(), "Update prices", !list_.Unattended);
    list_.ClearOnNewDate = true;
    if (answer.AllFiles) {
      UpdateFromAllFiles(answer, progress);
    } else {
      progress.File(1, 1, answer.FileName);
      const TPriceRead read = ReadPriceFile((fs::path(answer.Folder) / answer.FileName).string(),
                                            TEarlierFile::Ask, &progress);
      if (!read.Why.empty())
        list_.Warn(read.Outcome == TPriceRead::Result::Overtaken ? "Update Download List"
                                                                  : "No Prices Read",
                   read.Why);
      if (!read.LeftOut.empty()) list_.Warn("Update Download List", read.LeftOut);
    }
  }
  list_.PricesChanged = true;
  list_.LoadPriceDataList();
  list_.ShowChange();
}

// Oldest first by the dates in the names, so that a file never puts older
// prices over newer ones; files older than the list are passed over.
void TListLoading::UpdateFromAllFiles(const TNameDialogAnswer& answer, TListProgress& progress) {
  const TMasterFile& source = list_.SourceRecord();
  std::vector<std::string> files =
      ListDatedFiles(answer.Folder, source.PriceFile.Extension, source.DateStyle);
  if (source.DateStyle > 0) std::reverse(files.begin(), files.end());
  int skipped = 0;
  std::string problems;
  const int n = static_cast<int>(files.size());
  for (int i = 0; i < n && !run_.Cancel.Requested(); ++i) {
    progress.File(i + 1, n, files[i]);
    const TPriceRead read =
        ReadPriceFile((fs::path(answer.Folder) / files[i]).string(), TEarlierFile::Skip, &progress);
    if (read.Outcome == TPriceRead::Result::Skipped) ++skipped;
    if (!read.Why.empty()) problems += "\r\r" + read.Why;
    if (!read.LeftOut.empty()) problems += "\r\r" + read.LeftOut;
    if (read.Outcome == TPriceRead::Result::Overtaken) break;
  }
  if (skipped > 0)
    problems += "\r\r" + std::to_string(skipped) + (skipped == 1 ? " file was" : " files were") +
                " skipped: older than the list's date " + list_.List().GetListDate() + ".";
  if (!problems.empty()) list_.Warn("Update Download List", problems.substr(2));
}

void TListLoading::PurgeList() {
  run_.Cancel.Clear();
  if (list_.Count() == 0 || !list_.OnEntry()) return;
  list_.EndModes();
  TNameDialogRequest request;
  request.Mode = TNameDialogMode::Purge;
  request.Source = list_.Source();
  TDownloadList::ClearRecord(request.Entry);
  TNameDialogAnswer answer;
  if (!list_.AskName(request, answer)) return;
  TListPurge(list_, run_).Purge(answer, "Purge download list");
  list_.LayOut();
  list_.GoToRecord(std::min(list_.CurrentRecord(), std::max(list_.Count(), 1)));
  list_.ShowChange();
}

void TListLoading::ViewDownloadLog() {
  const std::string path = (fs::path(list_.SourceRecord().Path) / kLogName).string();
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    list_.Warn("Cannot Find Log File", "Cannot find file " + path);
    return;
  }
  GenSwitch().Launchers.OpenInNotepad(path);
}

}  // namespace tw
