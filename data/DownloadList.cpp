/*
 * Keeps a price source's entries in a file of fixed-size records and gives other code single
 * fields, whole records or a price list made from them. Reading and changing calls open the file
 * on demand, and an open that finds it open already only counts its records again. Changes to one
 * record go through ChangeRecord, Store or AppendRecord and are written in place; insertions,
 * deletions and exchanges go through Reorder and Rewrite, which replace the whole file. Both ways
 * run inside Locked, which counts the records again, so places are checked against the file as it
 * stands then. lastRecord_ carries that count between the methods.
 */
#include "data/DownloadList.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/DiscNames.h"
#include "base/FileLocks.h"
#include "base/FileOps.h"
#include "base/Folders.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "base/SafeFile.h"
#include "base/SafeSave.h"
#include "base/TemporaryKept.h"
#include "base/TextCompare.h"
#include "data/DocumentHost.h"
#include "data/PriceDataList.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// Entries LoadPriceDataList reads at a time.
constexpr int BlockRecords = 200;
constexpr char ListExtension[] = ".ms3";

// An empty result means the source names no list; SetFileName then skips the folder work and
// OpenFile fails.
std::string ListFileOf(const TMasterFile& source) {
  if (source.ListFile.empty()) return {};
  return (fs::path(source.Path) / (source.ListFile + ListExtension)).string();
}

// A list file installed with the program gives a new source its codes and
// names; an existing list is never replaced by it. Without a copy the
// source starts an empty list.
void CopyInstalledList(const std::string& listFileName) {
  // Only the file name is taken from the source's path; the installed copy is looked for directly
  // in the installed data folder.
  const fs::path installed = fs::path(InstalledDataPath()) / fs::path(listFileName).filename();
  std::string bytes;
  // A copy that fails leaves the source without a list; Open then starts
  // an empty one, as for a source that never had one.
  if (!Files().Exists(listFileName) && ReadWholeFile(installed, bytes).ok())
    (void)WriteFileSafely(listFileName, bytes);
}

// An empty list starts as sorted by code: mode "F" in the name field and the flag 1.0 in the price
// field, which IsSorted reads as true.
TDownloadRec NewHeader() {
  TDownloadRec header;
  header.Code = std::string(NoListDate);
  header.Name = "F";
  header.Price = 1.0;
  return header;
}

}  // namespace

// The range is tested here because SetFileName uses n as an index without a test. source_ has to
// be set before the call, since the Open that ends SetFileName refuses while no source is
// selected.
void TDownloadList::SelectSource(int n) {
  if (n <= 0 || n > TMasterFiles::kCapacity || n == source_) return;
  source_ = n;
  SetFileName(n);
}

void TDownloadList::SetFileName(int n) {
  // The old file is let go while the list is still bound to it; Open would otherwise find a file
  // open and go on using it under the new name.
  Close();
  openFailureShown_ = false;
  listFileName_ = ListFileOf(MasterFiles.Sources[n]);
  if (!listFileName_.empty()) {
    ForceFolders(fs::path(listFileName_).parent_path().string());
    CopyInstalledList(listFileName_);
    // What a reordering stopped part-way left beside the list goes now.
    if (auto kept = RemoveStaleTemporaries(listFileName_, BackupFileName());
        kept && !DocumentHost().InIdle())
      TellTemporaryKept(*kept);
  }
  Open();
}

bool TDownloadList::Open() { return OpenList().ok(); }

TStatus TDownloadList::OpenList() {
  // Returned without a message: having no source selected is an ordinary state, not a failed open.
  if (!Selected()) return TStatus::Of(StatusCode::Refused, "no data source is selected");
  TStatus status;
  if (file_.IsOpen()) {
    // An open file is only counted again, which catches entries that another run added or removed.
    // If even that fails the file is closed, so the next call tries a full open.
    status = Refresh();
    if (!status.ok()) Close();
  } else {
    status = OpenFile();
    if (status.ok()) {
      openFailureShown_ = false;
      // Sent only when a closed file has been opened; Close sends the matching false, also only
      // when the file was open.
      DocumentHost().SetBusy(true);
      currentRecord_ = -1;
    }
  }
  if (!status.ok()) ReportOpenFailure(status);
  return status;
}

TStatus TDownloadList::OpenFile() {
  // A source without a list name fails as a missing file does, so the user gets a reason in the
  // usual form.
  if (listFileName_.empty()) return TStatus::FromErrno(ENOENT);
  TStatus status = file_.Open(listFileName_);
  int count = 0;
  if (status.ok()) status = file_.CountRecords(count);
  // Only a file known to hold no whole record gets a new header; one whose
  // size cannot be read is left as it is.
  if (status.ok() && count == 0) status = file_.Replace({EncodeDownloadRecord(NewHeader())});
  if (status.ok()) status = Refresh();
  // Closes file_ directly and not through Close(), because the busy signal has not been sent yet
  // at this point.
  if (!status.ok()) file_.Close();
  return status;
}

void TDownloadList::ReportOpenFailure(const TStatus& status) {
  // Once per file: every record operation of a window would ask again.
  // The idle refresh of the list windows never asks.
  if (openFailureShown_ || DocumentHost().InIdle()) return;
  TaskMsgDlg("Cannot Open List",
             "Cannot open download list [" + ShownDiscName(listFileName_) + "]: " + status.Text(),
             false, MsgKind::Warning, mbOK);
  openFailureShown_ = true;
}

void TDownloadList::Close() {
  if (!file_.IsOpen()) return;
  file_.Close();
  DocumentHost().SetBusy(false);
}

void TDownloadList::Deselect() {
  Close();
  source_ = -1;
}

TStatus TDownloadList::Refresh() {
  int count = 0;
  TStatus status = file_.CountRecords(count);
  // The header is not an entry: 5 records give 4. With only the header, or nothing, the result is
  // 0.
  if (status.ok()) lastRecord_ = std::max(0, count - 1);
  return status;
}

bool TDownloadList::ReadBytes(int n, TDownloadRecordBytes& bytes) {
  return n >= 0 && n <= lastRecord_ && file_.Read(n, bytes).ok();
}

// Open counts the records again on each call, so n is tested against the current file. For many
// entries GetRecords does this once.
TDownloadRec TDownloadList::Fetch(int n) {
  TDownloadRecordBytes bytes;
  if (!Open() || !ReadBytes(n, bytes)) return TDownloadRec{};
  return DecodeDownloadRecord(bytes);
}

// Neither opens the file nor tests n against lastRecord_; the caller has done both.
TDownloadRec TDownloadList::Peek(int n) const {
  TDownloadRecordBytes bytes;
  return file_.Read(n, bytes).ok() ? DecodeDownloadRecord(bytes) : TDownloadRec{};
}

void TDownloadList::Store(int n, const TDownloadRec& record) {
  // A record that cannot be written reads back as it was; the record
  // operations report nothing, as a failed read gives a cleared record.
  if (!Open()) return;
  (void)Locked([&] {
    // Tested under the lock, after Locked has counted again, as another run may have shortened the
    // list since Open.
    if (n < 0 || n > lastRecord_) return TStatus::Of(StatusCode::Refused);
    return file_.Write(n, EncodeDownloadRecord(record));
  });
}

// The list must be open already. The lock comes before the count, so the lastRecord_ that write
// sees cannot be changed by another run that takes the lock; held keeps it until write has
// returned.
TStatus TDownloadList::Locked(const std::function<TStatus()>& write) {
  TFileLocks held;
  if (TStatus status = file_.Lock(held); !status.ok()) return status;
  if (TStatus status = Refresh(); !status.ok()) return status;
  return write();
}

TStatus TDownloadList::Reorder(const std::function<bool(TRecords&)>& change,
                               const std::string& backup) {
  currentRecord_ = -1;
  // The count the caller tested its places against. Locked replaces lastRecord_ with a fresh one
  // before the comparison below, so the old value has to be saved first.
  const int checked = lastRecord_;
  return Locked([&] {
    if (lastRecord_ != checked)
      return TStatus::Of(StatusCode::Refused,
                         "another run of the program changed the list's entries meanwhile");
    return Rewrite(change, backup);
  });
}

// Reads the record afresh under the lock, so fields that change leaves alone keep what another run
// last wrote there. Record 0 is accepted, because the list date, sort mode and sorted flag are set
// through here too.
TStatus TDownloadList::ChangeRecord(int n, const std::function<void(TDownloadRec&)>& change) {
  if (TStatus status = OpenList(); !status.ok()) return status;
  return Locked([&] {
    TDownloadRecordBytes bytes;
    if (n < 0 || n > lastRecord_) return TStatus::Of(StatusCode::Refused);
    if (TStatus status = file_.Read(n, bytes); !status.ok()) return status;
    TDownloadRec record = DecodeDownloadRecord(bytes);
    change(record);
    return file_.Write(n, EncodeDownloadRecord(record));
  });
}

void TDownloadList::ReadRecord(int n) {
  buffer_ = Fetch(n);
  // Set after Fetch, because Fetch may open the file, and opening resets currentRecord_ to -1.
  currentRecord_ = n;
}

void TDownloadList::WriteRecord(int n) { Store(n, buffer_); }

void TDownloadList::GetRecord(int n, TDownloadRec& record) {
  ReadRecord(n);
  record = buffer_;
}

void TDownloadList::PutRecord(int n, const TDownloadRec& record) {
  // Replaces the buffer as well, so Buffer() shows the record even when it could not be written.
  buffer_ = record;
  WriteRecord(n);
}

std::vector<TDownloadRec> TDownloadList::GetRecords(int first, int last) {
  // Open stands first because it brings lastRecord_ up to date for the range test. Record 0 is
  // refused, so the header is never returned as an entry.
  if (!Open() || first < 1 || last < first || last > lastRecord_) return {};
  // Both ends count: 3 to 5 is 3 records, 249 bytes.
  const int count = last - first + 1;
  std::vector<unsigned char> block(static_cast<size_t>(count) * DownloadRecordSize);
  if (!file_.ReadBlock(first, count, block.data()).ok()) return {};
  std::vector<TDownloadRec> records(static_cast<size_t>(count));
  TDownloadRecordBytes bytes;
  for (int k = 0; k < count; ++k) {
    std::copy_n(block.begin() + k * DownloadRecordSize, DownloadRecordSize, bytes.begin());
    records[k] = DecodeDownloadRecord(bytes);
  }
  return records;
}

void TDownloadList::AppendRecord(const TDownloadRec& record) {
  if (!Open()) return;
  // A record that cannot be appended leaves the count as it was, which is
  // how the caller sees it; part of one past the last whole record is
  // never read.
  (void)Locked([&] {
    // Tested under the lock, so two runs appending at once cannot both take the last place. With
    // 5,999 entries the record goes in as number 6,000; the next is refused.
    if (lastRecord_ >= DownloadListCapacity) return TStatus::Of(StatusCode::Refused);
    TStatus status = file_.Write(lastRecord_ + 1, EncodeDownloadRecord(record));
    if (status.ok()) status = Refresh();
    if (status.ok()) currentRecord_ = lastRecord_;
    return status;
  });
}

int TDownloadList::Count() {
  if (!Selected()) return 0;
  if (file_.IsOpen()) {
    if (!Refresh().ok()) return 0;
  } else {
    // Counted without opening, so a closed list is not reopened just to
    // show its size.
    FileInfo info;
    const bool known = Files().Stat(listFileName_, info) == 0 && info.type == FileInfo::Type::File;
    // Whole records less the header: 249 bytes are 3 records and so 2 entries, and 250 bytes still
    // give 2. A missing file counts as 0.
    lastRecord_ = known ? std::max(0, static_cast<int>(info.size / DownloadRecordSize) - 1) : 0;
  }
  return lastRecord_;
}

std::string TDownloadList::DateOf(const TDownloadRec& header) {
  // The date is the first 7 characters of the code field, the length of NoListDate; anything after
  // them is ignored.
  return header.Code.substr(0, NoListDate.size());
}

void TDownloadList::SetDateOf(TDownloadRec& header, std::string_view date) {
  header.Code = std::string(date.substr(0, NoListDate.size()));
}

std::string TDownloadList::GetListDate() { return DateOf(Fetch(0)); }

void TDownloadList::SetListDate(std::string_view date) {
  (void)ChangeRecord(0, [date](TDownloadRec& header) { SetDateOf(header, date); });
}

// The flag is stored as 1.0 or 0.0; testing against the middle avoids relying on exact equality.
bool TDownloadList::IsSorted() { return Fetch(0).Price > 0.5; }

void TDownloadList::SetSorted(bool sorted) {
  (void)ChangeRecord(0, [sorted](TDownloadRec& header) { header.Price = sorted ? 1.0 : 0.0; });
}

char TDownloadList::SortModeOf(const TDownloadRec& header) {
  const std::string& mode = header.Name;
  // The field must be exactly one capital letter: "F" gives 'F', while an empty field, "f" or "FA"
  // all give 'M'.
  if (mode.size() == 1 && (mode[0] == 'A' || mode[0] == 'F')) return mode[0];
  return 'M';
}

char TDownloadList::GetSortMode() { return SortModeOf(Fetch(0)); }

void TDownloadList::SetSortMode(char mode) {
  (void)ChangeRecord(0, [mode](TDownloadRec& header) { header.Name = std::string(1, mode); });
}

std::string TDownloadList::CodeAt(int n) { return InList(n) ? Fetch(n).Code : std::string(); }
std::string TDownloadList::NameAt(int n) { return InList(n) ? Fetch(n).Name : std::string(); }

// One reader for all the numeric fields, chosen by member pointer. InList keeps record 0 out;
// otherwise a price asked for at 0 would be the header's sorted flag.
double TDownloadList::GetValue(int n, double TDownloadRec::*field) {
  return InList(n) ? Fetch(n).*field : 0.0;
}

double TDownloadList::GetPrice(int n) { return GetValue(n, &TDownloadRec::Price); }
double TDownloadList::GetOpen(int n) { return GetValue(n, &TDownloadRec::Open); }
double TDownloadList::GetHigh(int n) { return GetValue(n, &TDownloadRec::High); }
double TDownloadList::GetLow(int n) { return GetValue(n, &TDownloadRec::Low); }
double TDownloadList::GetVolume(int n) { return GetValue(n, &TDownloadRec::Volume); }

void TDownloadList::SetCode(int n, std::string_view code) {
  (void)ChangeRecord(n, [code](TDownloadRec& entry) {
    entry.Code = std::string(code.substr(0, DownloadCodeLength));
  });
}

void TDownloadList::SetName(int n, std::string_view name) {
  (void)ChangeRecord(n, [name](TDownloadRec& entry) {
    entry.Name = std::string(name.substr(0, DownloadNameLength));
  });
}

void TDownloadList::SetValue(int n, double TDownloadRec::*field, double value) {
  (void)ChangeRecord(n, [field, value](TDownloadRec& entry) { entry.*field = value; });
}

void TDownloadList::SetPrice(int n, double value) { SetValue(n, &TDownloadRec::Price, value); }
void TDownloadList::SetOpen(int n, double value) { SetValue(n, &TDownloadRec::Open, value); }
void TDownloadList::SetHigh(int n, double value) { SetValue(n, &TDownloadRec::High, value); }
void TDownloadList::SetLow(int n, double value) { SetValue(n, &TDownloadRec::Low, value); }
void TDownloadList::SetVolume(int n, double value) { SetValue(n, &TDownloadRec::Volume, value); }

TStatus TDownloadList::InsertRecord(int n, const TDownloadRec& record) {
  if (TStatus status = OpenList(); !status.ok()) return status;
  // n may be one past the last entry, which appends: with 3 entries, 4 is allowed and 5 is
  // refused. The capacity test comes before any reading of the whole list.
  if (n < 1 || n > lastRecord_ + 1 || lastRecord_ >= DownloadListCapacity)
    return TStatus::Of(StatusCode::Refused);
  return Reorder([n, &record](TRecords& records) {
    // Records include the header at index 0, so entry n sits at index n and no adjustment is
    // needed.
    records.insert(records.begin() + n, EncodeDownloadRecord(record));
    return true;
  });
}

TStatus TDownloadList::DeleteRecord(int n, std::string_view code) {
  if (TStatus status = OpenList(); !status.ok()) return status;
  bool found = false;
  const TStatus status = Reorder([&](TRecords& records) {
    // Looked up under the lock, so the index fits the records just read; n is only the first place
    // to try.
    const int at = EntryWithCode(n, code);
    found = at >= 1;
    if (found) records.erase(records.begin() + at);
    return found;
  });
  // When nothing is found the change reports false, and Rewrite then returns success without
  // writing. found tells that case from a real deletion.
  if (status.ok() && !found)
    return TStatus::Of(StatusCode::Refused,
                       "the list holds no entry " + std::string(code) +
                           " any more (another run of the program took it out)");
  return status;
}

TStatus TDownloadList::DeleteRecordsIf(const std::function<bool(const TDownloadRec&)>& doomed) {
  // No backup name, so the old list is not kept.
  return DeleteIf(doomed, {});
}

TStatus TDownloadList::PurgeRecordsIf(const std::function<bool(const TDownloadRec&)>& doomed) {
  return DeleteIf(doomed, BackupFileName());
}

TStatus TDownloadList::DeleteIf(const std::function<bool(const TDownloadRec&)>& doomed,
                                const std::string& backup) {
  if (TStatus status = OpenList(); !status.ok()) return status;
  return Reorder(
      [&doomed](TRecords& records) {
        // Starts after the header, which must stay first and is never shown to doomed. remove_if
        // keeps the order of those that stay.
        const auto gone = std::remove_if(records.begin() + 1, records.end(),
                                         [&doomed](const TDownloadRecordBytes& bytes) {
                                           return doomed(DecodeDownloadRecord(bytes));
                                         });
        // Nothing to remove: false stops Rewrite before it writes, so an earlier backup is not
        // replaced by a purge that changes nothing.
        if (gone == records.end()) return false;
        records.erase(gone, records.end());
        return true;
      },
      backup);
}

std::string TDownloadList::BackupFileName() const {
  if (listFileName_.empty()) return {};
  // The + 1 skips the dot, passing "ms3".
  return fs::path(listFileName_).replace_extension(BackupExtensionOf(ListExtension + 1)).string();
}

TStatus TDownloadList::ExchangeRecords(int& n, int m) {
  if (TStatus status = OpenList(); !status.ok()) return status;
  if (!InList(n) || !InList(m)) return TStatus::Of(StatusCode::Refused);
  TStatus status = Reorder([n, m](TRecords& records) {
    std::swap(records[n], records[m]);
    // Exchanging an entry with itself succeeds without writing the file.
    return n != m;
  });
  // n is moved only after the write succeeded, so on failure the caller still points at its own
  // entry.
  if (status.ok()) n = m;
  return status;
}

// Must run under the lock, with lastRecord_ fresh, as it decides how many records are read. change
// works on a copy in memory; lastRecord_ is updated only once the file has been replaced, so a
// failure leaves both as they were.
TStatus TDownloadList::Rewrite(const std::function<bool(TRecords&)>& change,
                               const std::string& backup, const TDiscStamp& expected) {
  currentRecord_ = -1;
  TRecords records;
  if (TStatus status = file_.ReadRecords(lastRecord_ + 1, records); !status.ok()) return status;
  if (!change(records)) return TStatus::Ok();
  if (TStatus status = file_.Replace(records, backup, expected); !status.ok()) return status;
  lastRecord_ = static_cast<int>(records.size()) - 1;
  return TStatus::Ok();
}

namespace {

TPriceDataRec PriceDataOf(const TDownloadRec& entry) {
  TPriceDataRec record;
  record.Name = entry.Name;
  record.Code = entry.Code;
  record.Price = entry.Price;
  record.Kind = 0;
  return record;
}

// The order has to follow the UpdateByCode setting, since prices are matched by the same key.
void SortForLookUp(TPriceDataList& target) {
  if (MiscDown.UpdateByCode)
    target.SortByCode();
  else
    target.SortByName();
}

}  // namespace

void TDownloadList::FillPriceDataList(std::span<const TDownloadRec> entries,
                                      TPriceDataList& target) {
  target.Clear();
  for (const TDownloadRec& entry : entries) target.AddRecord(PriceDataOf(entry));
  SortForLookUp(target);
}

void TDownloadList::TakePriceDataList(TPriceDataList&& prices, TPriceDataList& target) {
  // The same test as in LoadPriceDataList, so target is left alone in the same cases.
  if (listFileName_.empty() || !IsFixedDrive(listFileName_)) return;
  target = std::move(prices);
  Close();
}

void TDownloadList::LoadPriceDataList(TPriceDataList& target) {
  // Leaves target with what it had, for a list without a name or not on a fixed drive. Past this
  // point target is cleared, so a failed open leaves it empty.
  if (listFileName_.empty() || !IsFixedDrive(listFileName_)) return;
  target.Clear();
  if (!Open()) return;
  std::vector<unsigned char> block(static_cast<size_t>(BlockRecords) * DownloadRecordSize);
  TDownloadRecordBytes bytes;
  for (int first = 1; first <= lastRecord_; first += BlockRecords) {
    // The last block may be short: 450 entries are read as 200 from 1, 200 from 201 and 50 from
    // 401.
    const int count = std::min(BlockRecords, lastRecord_ - first + 1);
    if (!file_.ReadBlock(first, count, block.data()).ok()) break;
    for (int k = 0; k < count; ++k) {
      std::copy_n(block.begin() + k * DownloadRecordSize, DownloadRecordSize, bytes.begin());
      target.AddRecord(PriceDataOf(DecodeDownloadRecord(bytes)));
    }
  }
  // Sorted once, after all the blocks are in.
  SortForLookUp(target);
  Close();
}

}  // namespace tw
