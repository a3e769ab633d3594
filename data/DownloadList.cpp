#include "data/DownloadList.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "core/DiscNames.h"
#include "core/FileOps.h"
#include "core/Folders.h"
#include "core/GenSwitch.h"
#include "core/MasterFiles.h"
#include "core/MessageBox.h"
#include "core/OptDownload.h"
#include "core/PathUtils.h"
#include "core/SafeFile.h"
#include "data/PriceDataList.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr int BlockRecords = 200;
constexpr char ListExtension[] = ".ms3";

std::string ListFileOf(const TMasterFile& source) {
  if (source.ListFile.empty()) return {};
  return (fs::path(source.Path) / (source.ListFile + ListExtension)).string();
}

// A list file installed with the program gives a new source its codes and
// names; an existing list is never replaced by it. Without a copy the
// source starts an empty list.
void CopyInstalledList(const std::string& listFileName) {
  const fs::path installed = fs::path(InstalledDataPath()) / fs::path(listFileName).filename();
  std::string bytes;
  if (!Files().Exists(listFileName) && ReadWholeFile(installed, bytes).ok())
    WriteFileSafely(listFileName, bytes);
}

TDownloadRec NewHeader() {
  TDownloadRec header;
  header.Code = std::string(NoListDate);
  header.Name = "F";
  header.Price = 1.0;
  return header;
}

}  // namespace

TDownloadList& DownloadList() {
  static TDownloadList list;
  return list;
}

void TDownloadList::SelectSource(int n) {
  if (n <= 0 || n > TMasterFiles::kCapacity || n == source_) return;
  source_ = n;
  SetFileName(n);
  LoadPriceDataList();
}

void TDownloadList::SetFileName(int n) {
  Close();
  openFailureShown_ = false;
  listFileName_ = ListFileOf(MasterFiles.Sources[n]);
  if (!listFileName_.empty()) {
    ForceFolders(fs::path(listFileName_).parent_path().string());
    CopyInstalledList(listFileName_);
  }
  Open();
}

bool TDownloadList::Open() {
  if (!Selected()) return false;
  if (file_.IsOpen()) {
    Refresh();
    return true;
  }
  TStatus status = listFileName_.empty() ? TStatus::FromErrno(ENOENT) : file_.Open(listFileName_);
  if (status.ok() && file_.RecordCount() == 0) {
    status = file_.Truncate(0);
    if (status.ok()) status = file_.Write(0, EncodeDownloadRecord(NewHeader()));
    if (!status.ok()) file_.Close();
  }
  if (!status.ok()) {
    // Once per file: every record operation of a window would ask again.
    // The idle refresh of the list windows never asks.
    if (!openFailureShown_ && !GenSwitch().InIdle) {
      TaskMsgDlg(
          "Cannot Open List",
          "Cannot open download list [" + ShownDiscName(listFileName_) + "]: " + status.Text(),
          false, MsgKind::Warning, mbOK);
      openFailureShown_ = true;
    }
    return false;
  }
  openFailureShown_ = false;
  GenSwitch().SetBusy(true);
  Refresh();
  currentRecord_ = -1;
  return true;
}

void TDownloadList::Close() {
  if (!file_.IsOpen()) return;
  file_.Close();
  GenSwitch().SetBusy(false);
}

void TDownloadList::Deselect() {
  Close();
  source_ = -1;
}

void TDownloadList::Refresh() { lastRecord_ = std::max(0, file_.RecordCount() - 1); }

bool TDownloadList::ReadBytes(int n, TDownloadRecordBytes& bytes) {
  return n >= 0 && n <= lastRecord_ && file_.Read(n, bytes).ok();
}

TDownloadRec TDownloadList::Fetch(int n) {
  TDownloadRecordBytes bytes;
  if (!Open() || !ReadBytes(n, bytes)) return TDownloadRec{};
  return DecodeDownloadRecord(bytes);
}

TDownloadRec TDownloadList::Peek(int n) const {
  TDownloadRecordBytes bytes;
  return file_.Read(n, bytes).ok() ? DecodeDownloadRecord(bytes) : TDownloadRec{};
}

void TDownloadList::Store(int n, const TDownloadRec& record) {
  if (Open() && n >= 0 && n <= lastRecord_) file_.Write(n, EncodeDownloadRecord(record));
}

void TDownloadList::ReadRecord(int n) {
  buffer_ = Fetch(n);
  currentRecord_ = n;
}

void TDownloadList::WriteRecord(int n) { Store(n, buffer_); }

void TDownloadList::GetRecord(int n, TDownloadRec& record) {
  ReadRecord(n);
  record = buffer_;
}

void TDownloadList::PutRecord(int n, const TDownloadRec& record) {
  buffer_ = record;
  WriteRecord(n);
}

void TDownloadList::AppendRecord() {
  if (Open() && lastRecord_ < DownloadListCapacity) Append();
}

TStatus TDownloadList::Append() {
  TStatus status = file_.Write(lastRecord_ + 1, EncodeDownloadRecord(TDownloadRec{}));
  if (!status.ok()) return status;
  Refresh();
  currentRecord_ = lastRecord_;
  return status;
}

int TDownloadList::Count() {
  if (!Selected()) return 0;
  if (file_.IsOpen()) {
    Refresh();
  } else {
    // Counted without opening, so a closed list is not reopened just to
    // show its size.
    FileInfo info;
    const bool known = Files().Stat(listFileName_, info) == 0 && info.type == FileInfo::Type::File;
    lastRecord_ = known ? std::max(0, static_cast<int>(info.size / DownloadRecordSize) - 1) : 0;
  }
  return lastRecord_;
}

std::string TDownloadList::GetListDate() { return Fetch(0).Code.substr(0, NoListDate.size()); }

void TDownloadList::SetListDate(std::string_view date) {
  TDownloadRec header = Fetch(0);
  header.Code = std::string(date.substr(0, NoListDate.size()));
  Store(0, header);
}

bool TDownloadList::IsSorted() { return Fetch(0).Price > 0.5; }

void TDownloadList::SetSorted(bool sorted) {
  TDownloadRec header = Fetch(0);
  header.Price = sorted ? 1.0 : 0.0;
  Store(0, header);
}

char TDownloadList::GetSortMode() {
  const std::string mode = Fetch(0).Name;
  if (mode.size() == 1 && (mode[0] == 'A' || mode[0] == 'F')) return mode[0];
  return 'M';
}

void TDownloadList::SetSortMode(char mode) {
  TDownloadRec header = Fetch(0);
  header.Name = std::string(1, mode);
  Store(0, header);
}

std::string TDownloadList::CodeAt(int n) { return InList(n) ? Fetch(n).Code : std::string(); }
std::string TDownloadList::NameAt(int n) { return InList(n) ? Fetch(n).Name : std::string(); }

double TDownloadList::GetValue(int n, double TDownloadRec::*field) {
  return InList(n) ? Fetch(n).*field : 0.0;
}

double TDownloadList::GetPrice(int n) { return GetValue(n, &TDownloadRec::Price); }
double TDownloadList::GetOpen(int n) { return GetValue(n, &TDownloadRec::Open); }
double TDownloadList::GetHigh(int n) { return GetValue(n, &TDownloadRec::High); }
double TDownloadList::GetLow(int n) { return GetValue(n, &TDownloadRec::Low); }
double TDownloadList::GetVolume(int n) { return GetValue(n, &TDownloadRec::Volume); }

void TDownloadList::SetCode(int n, std::string_view code) {
  ReadRecord(n);
  buffer_.Code = std::string(code.substr(0, DownloadCodeLength));
  WriteRecord(n);
}

void TDownloadList::SetName(int n, std::string_view name) {
  ReadRecord(n);
  buffer_.Name = std::string(name.substr(0, DownloadNameLength));
  WriteRecord(n);
}

void TDownloadList::SetValue(int n, double TDownloadRec::*field, double value) {
  ReadRecord(n);
  buffer_.*field = value;
  WriteRecord(n);
}

void TDownloadList::SetPrice(int n, double value) { SetValue(n, &TDownloadRec::Price, value); }
void TDownloadList::SetOpen(int n, double value) { SetValue(n, &TDownloadRec::Open, value); }
void TDownloadList::SetHigh(int n, double value) { SetValue(n, &TDownloadRec::High, value); }
void TDownloadList::SetLow(int n, double value) { SetValue(n, &TDownloadRec::Low, value); }
void TDownloadList::SetVolume(int n, double value) { SetValue(n, &TDownloadRec::Volume, value); }

TStatus TDownloadList::InsertRecord(int n) {
  if (!Open()) return TStatus::Of(StatusCode::Refused, "the download list is not open");
  if (n < 1 || n > lastRecord_ + 1 || lastRecord_ >= DownloadListCapacity)
    return TStatus::Of(StatusCode::Refused);
  if (TStatus status = Append(); !status.ok()) return status;
  int hole = n;
  TStatus status = ShiftRecords(n, lastRecord_, hole);
  if (!status.ok()) file_.Write(hole, EncodeDownloadRecord(TDownloadRec{}));
  return status;
}

TStatus TDownloadList::DeleteRecord(int n) {
  if (!Open()) return TStatus::Of(StatusCode::Refused, "the download list is not open");
  if (!InList(n)) return TStatus::Of(StatusCode::Refused);
  int hole = n;
  TStatus status = ShiftRecords(lastRecord_, n, hole);
  // Until the last entry has moved down, the last record is still needed.
  if (status.ok()) status = file_.Truncate(lastRecord_);
  Refresh();
  currentRecord_ = -1;
  return status;
}

TStatus TDownloadList::MoveBlock(int a, int b) {
  int hole = 0;
  return ShiftRecords(a, b, hole);
}

TStatus TDownloadList::ShiftRecords(int a, int b, int& hole) {
  hole = b;
  if (!Open()) return TStatus::Of(StatusCode::Refused, "the download list is not open");
  if (a == b || std::min(a, b) < 0 || std::max(a, b) > lastRecord_) return TStatus::Ok();
  std::vector<unsigned char> block(static_cast<size_t>(BlockRecords) * DownloadRecordSize);
  if (a < b) {
    // Upwards, from the top down, so no record is overwritten before it moved.
    for (int top = b - 1; top >= a; top -= BlockRecords) {
      const int first = std::max(a, top - BlockRecords + 1);
      if (TStatus status = MoveOneBlock(first, top - first + 1, first + 1, block); !status.ok())
        return status;
      hole = first;
    }
  } else {
    for (int first = b + 1; first <= a; first += BlockRecords) {
      const int count = std::min(BlockRecords, a - first + 1);
      if (TStatus status = MoveOneBlock(first, count, first - 1, block); !status.ok())
        return status;
      hole = first + count - 1;
    }
  }
  return TStatus::Ok();
}

TStatus TDownloadList::MoveOneBlock(int first, int count, int to,
                                    std::vector<unsigned char>& block) {
  if (TStatus status = file_.ReadBlock(first, count, block.data()); !status.ok()) return status;
  TStatus status = file_.WriteBlock(to, count, block.data());
  // The records the write overwrote are back where they were; only the one
  // already copied away before this block holds a stale copy.
  if (!status.ok()) file_.WriteBlock(first, count, block.data());
  return status;
}

TStatus TDownloadList::ExchangeRecords(int& n, int m) {
  if (!Open() || !InList(n) || !InList(m)) return TStatus::Of(StatusCode::Refused);
  TStatus status = Swap(n, m);
  if (status.ok()) n = m;
  return status;
}

TStatus TDownloadList::Swap(int n, int m) {
  TDownloadRecordBytes first;
  TDownloadRecordBytes second;
  TStatus status = file_.Read(n, first);
  if (status.ok()) status = file_.Read(m, second);
  if (status.ok()) status = file_.Write(n, second);
  if (!status.ok()) return status;
  status = file_.Write(m, first);
  if (!status.ok()) file_.Write(n, first);
  return status;
}

void TDownloadList::LoadPriceDataList() { LoadPriceDataList(DownloadPriceList()); }

void TDownloadList::LoadPriceDataList(TPriceDataList& target) {
  if (listFileName_.empty() || !IsFixedDrive(listFileName_)) return;
  target.Clear();
  if (!Open()) return;
  std::vector<unsigned char> block(static_cast<size_t>(BlockRecords) * DownloadRecordSize);
  TDownloadRecordBytes bytes;
  for (int first = 1; first <= lastRecord_; first += BlockRecords) {
    const int count = std::min(BlockRecords, lastRecord_ - first + 1);
    if (!file_.ReadBlock(first, count, block.data()).ok()) break;
    for (int k = 0; k < count; ++k) {
      std::copy_n(block.begin() + k * DownloadRecordSize, DownloadRecordSize, bytes.begin());
      const TDownloadRec entry = DecodeDownloadRecord(bytes);
      TPriceDataRec record;
      record.Name = entry.Name;
      record.Code = entry.Code;
      record.Price = entry.Price;
      record.Kind = 0;
      target.AddRecord(record);
    }
  }
  if (MiscDown.UpdateByCode)
    target.SortByCode();
  else
    target.SortByName();
  Close();
}

}  // namespace tw
