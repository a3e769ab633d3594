#include "data/DownloadList.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/Folders.h"
#include "core/GenSwitch.h"
#include "core/MasterFiles.h"
#include "core/MessageBox.h"
#include "core/OptDownload.h"
#include "core/PathUtils.h"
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
// names; an existing list is never replaced by it.
void CopyInstalledList(const std::string& listFileName) {
  const fs::path installed = fs::path(InstalledDataPath()) / fs::path(listFileName).filename();
  std::error_code ignored;
  if (!fs::exists(listFileName, ignored) && fs::is_regular_file(installed, ignored))
    fs::copy_file(installed, listFileName, fs::copy_options::skip_existing, ignored);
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
  if (listFileName_.empty() || !file_.Open(listFileName_)) {
    // Once per file: every record operation of a window would ask again.
    // The idle refresh of the list windows never asks.
    if (!openFailureShown_ && !GenSwitch().InIdle) {
      TaskMsgDlg("Cannot Open List", "Cannot open download list [" + listFileName_ + "]", false,
                 MsgKind::Warning, mbOK);
      openFailureShown_ = true;
    }
    return false;
  }
  openFailureShown_ = false;
  GenSwitch().SetBusy(true);
  if (file_.RecordCount() == 0) {
    file_.Truncate(0);
    file_.Write(0, EncodeDownloadRecord(NewHeader()));
  }
  Refresh();
  currentRecord_ = -1;
  return true;
}

void TDownloadList::Close() {
  if (!file_.IsOpen()) return;
  file_.Close();
  GenSwitch().SetBusy(false);
}

void TDownloadList::Refresh() { lastRecord_ = std::max(0, file_.RecordCount() - 1); }

bool TDownloadList::ReadBytes(int n, TDownloadRecordBytes& bytes) {
  return n >= 0 && n <= lastRecord_ && file_.Read(n, bytes);
}

TDownloadRec TDownloadList::Fetch(int n) {
  TDownloadRecordBytes bytes;
  if (!Open() || !ReadBytes(n, bytes)) return TDownloadRec{};
  return DecodeDownloadRecord(bytes);
}

TDownloadRec TDownloadList::Peek(int n) const {
  TDownloadRecordBytes bytes;
  return file_.Read(n, bytes) ? DecodeDownloadRecord(bytes) : TDownloadRec{};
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
  if (!Open() || lastRecord_ >= DownloadListCapacity) return;
  if (!file_.Write(lastRecord_ + 1, EncodeDownloadRecord(TDownloadRec{}))) return;
  Refresh();
  currentRecord_ = lastRecord_;
}

int TDownloadList::Count() {
  if (!Selected()) return 0;
  if (file_.IsOpen()) {
    Refresh();
  } else {
    // Counted without opening, so a closed list is not reopened just to
    // show its size.
    std::error_code failed;
    const auto size = fs::file_size(listFileName_, failed);
    lastRecord_ = failed ? 0 : std::max(0, static_cast<int>(size / DownloadRecordSize) - 1);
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

void TDownloadList::InsertRecord(int n) {
  if (!Open() || n < 1 || n > lastRecord_ + 1 || lastRecord_ >= DownloadListCapacity) return;
  AppendRecord();
  MoveBlock(n, lastRecord_);
}

void TDownloadList::DeleteRecord(int n) {
  if (!Open() || !InList(n)) return;
  MoveBlock(lastRecord_, n);
  file_.Truncate(lastRecord_);
  Refresh();
  currentRecord_ = -1;
}

void TDownloadList::MoveBlock(int a, int b) {
  if (!Open() || a == b || std::min(a, b) < 0 || std::max(a, b) > lastRecord_) return;
  std::vector<unsigned char> block(static_cast<size_t>(BlockRecords) * DownloadRecordSize);
  if (a < b) {
    // Upwards, from the top down, so no record is overwritten before it moved.
    for (int top = b - 1; top >= a; top -= BlockRecords) {
      const int first = std::max(a, top - BlockRecords + 1);
      const int count = top - first + 1;
      if (!file_.ReadBlock(first, count, block.data()) ||
          !file_.WriteBlock(first + 1, count, block.data()))
        return;
    }
  } else {
    for (int first = b + 1; first <= a; first += BlockRecords) {
      const int count = std::min(BlockRecords, a - first + 1);
      if (!file_.ReadBlock(first, count, block.data()) ||
          !file_.WriteBlock(first - 1, count, block.data()))
        return;
    }
  }
}

void TDownloadList::ExchangeRecords(int& n, int m) {
  if (Open() && InList(n) && InList(m) && Swap(n, m)) n = m;
}

bool TDownloadList::Swap(int n, int m) {
  TDownloadRecordBytes first;
  TDownloadRecordBytes second;
  return file_.Read(n, first) && file_.Read(m, second) && file_.Write(n, second) &&
         file_.Write(m, first);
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
    if (!file_.ReadBlock(first, count, block.data())) break;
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
