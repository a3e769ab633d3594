// The look-ups and the ordering of a download list: binary searches while
// the list is sorted by their key, scans otherwise, the move of one entry to
// its sorted place and the sort on disc. Every comparison is the program's
// one text comparison, so an entry is always found where the sort put it.
#include <algorithm>
#include <cmath>

#include "core/MasterFiles.h"
#include "core/TextCompare.h"
#include "data/DownloadList.h"

namespace tw {

namespace {

bool IsLookupText(std::string_view text) { return !text.empty() && text != "-"; }

const std::string& KeyOf(const TDownloadRec& record, char mode) {
  return mode == 'A' ? record.Name : record.Code;
}

const std::string& TieKeyOf(const TDownloadRec& record, char mode) {
  return mode == 'A' ? record.Code : record.Name;
}

// 'A' orders by name then code, 'F' by code then name.
int CompareEntries(const TDownloadRec& a, const TDownloadRec& b, char mode) {
  const int main = CompareText(KeyOf(a, mode), KeyOf(b, mode));
  return main != 0 ? main : CompareText(TieKeyOf(a, mode), TieKeyOf(b, mode));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

}  // namespace

bool TDownloadList::IsSortedBy(char mode) {
  const TDownloadRec header = Fetch(0);
  return header.Name == std::string(1, mode) && header.Price > 0.5;
}

bool TDownloadList::FindBy(char mode, std::string_view text, int& n) {
  // The first entry not below the text, so that a code held twice is found
  // at the same entry as by a scan.
  int lo = 1;
  if (!Open()) {
    n = lo;
    return false;
  }
  int hi = lastRecord_ + 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (CompareText(KeyOf(Peek(mid), mode), text) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  n = lo;
  return lo <= lastRecord_ && SameText(KeyOf(Peek(lo), mode), text);
}

bool TDownloadList::FindByCode(std::string_view code, int& n) { return FindBy('F', code, n); }
bool TDownloadList::FindByName(std::string_view name, int& n) { return FindBy('A', name, n); }

int TDownloadList::IndexBy(char mode, std::string_view text) {
  if (!IsLookupText(text) || !Open()) return -1;
  if (IsSortedBy(mode)) {
    int n = 0;
    return FindBy(mode, text, n) ? n : -1;
  }
  for (int n = 1; n <= lastRecord_; ++n)
    if (SameText(KeyOf(Peek(n), mode), text)) return n;
  return -1;
}

int TDownloadList::IndexOfCode(std::string_view code) { return IndexBy('F', code); }
int TDownloadList::IndexOfName(std::string_view name) { return IndexBy('A', name); }

std::string TDownloadList::CodeOfName(std::string_view name) { return CodeAt(IndexOfName(name)); }
std::string TDownloadList::NameOfCode(std::string_view code) { return NameAt(IndexOfCode(code)); }

bool TDownloadList::FindCodePrefix(std::string_view text, int& n) {
  const int exact = IndexOfCode(text);
  if (exact > 0) {
    n = exact;
    return true;
  }
  const int start = InList(n) ? n : 1;
  for (int step = 0; Open() && step < lastRecord_; ++step) {
    const int k = (start - 1 + step) % lastRecord_ + 1;
    if (StartsWith(Peek(k).Code, text)) {
      n = k;
      return true;
    }
  }
  n = -1;
  return false;
}

int TDownloadList::FindRecord(const TDownloadRec& record) {
  int found = -1;
  if (IsLookupText(record.Code) && Open()) {
    const int start = InList(currentRecord_) ? currentRecord_ : 1;
    for (int step = 0; step < lastRecord_ && found < 0; ++step) {
      const int k = (start - 1 + step) % lastRecord_ + 1;
      if (SameText(Peek(k).Code, record.Code)) found = k;
    }
  }
  currentRecord_ = found;
  return found;
}

void TDownloadList::MoveToSortedPlace(int n) {
  const char mode = GetSortMode();
  TDownloadRecordBytes moving;
  if (mode == 'M' || !Open() || !InList(n) || !file_.Read(n, moving).ok()) return;
  const TDownloadRec record = DecodeDownloadRecord(moving);
  // The first other entry that sorts after the record; the record goes just
  // before it, or to the end when there is none.
  int place = lastRecord_;
  for (int k = 1; k <= lastRecord_; ++k) {
    if (k != n && CompareEntries(Peek(k), record, mode) > 0) {
      place = k > n ? k - 1 : k;
      break;
    }
  }
  if (place == n) return;
  // The record keeps a spare copy past the last one until it is back in the
  // list, and goes into the one free place wherever the move stopped: a
  // failing disc can leave an entry twice but never lose one.
  const int spare = lastRecord_ + 1;
  if (!file_.Write(spare, moving).ok()) return;
  int hole = n;
  ShiftRecords(place, n, hole);
  if (file_.Write(hole, moving).ok()) file_.Truncate(spare);
  Refresh();
}

TStatus TDownloadList::Sort(int& current, TDownloadListSortGauge* gauge) {
  const char mode = GetSortMode();
  if (mode == 'M') return TStatus::Ok();
  if (!Open()) return TStatus::Of(StatusCode::Refused, "the download list is not open");
  TStatus status;
  if (lastRecord_ > 1) {
    if (gauge) {
      gauge->Show();
      gauge->SetFileLabel(MasterFiles.Sources[source_].Name + " download list");
      gauge->SetOrderLabel(mode == 'A' ? "Name" : "Code");
    }
    const int step = std::clamp(lastRecord_ / 20, 1, 100);
    const bool tracked = InList(current);
    const TDownloadRec remembered = tracked ? Fetch(current) : TDownloadRec{};
    status = QuickSort(1, lastRecord_, mode, step, gauge);
    current = 1;
    for (int k = 1; tracked && k <= lastRecord_; ++k) {
      const TDownloadRec entry = Peek(k);
      if (entry.Code == remembered.Code && entry.Name == remembered.Name) {
        current = k;
        break;
      }
    }
    if (gauge) gauge->Hide();
  }
  if (status.ok()) SetSorted(true);
  return status;
}

TStatus TDownloadList::QuickSort(int first, int last, char mode, int step,
                                 TDownloadListSortGauge* gauge) {
  // Recurses into the smaller part and loops over the larger, so the depth
  // stays logarithmic whatever the order on disc.
  while (first < last) {
    if (gauge && last % step == 0)
      gauge->SetPercent(static_cast<int>(std::lround(100.0 * last / lastRecord_)));
    const TDownloadRec pivot = Peek((first + last) / 2);
    int i = first;
    int j = last;
    while (i <= j) {
      while (i < last && CompareEntries(Peek(i), pivot, mode) < 0) ++i;
      while (j > first && CompareEntries(Peek(j), pivot, mode) > 0) --j;
      if (i <= j)
        if (TStatus status = Swap(i++, j--); !status.ok()) return status;
    }
    const bool lowerIsSmaller = j - first < last - i;
    const TStatus status = lowerIsSmaller ? QuickSort(first, j, mode, step, gauge)
                                          : QuickSort(i, last, mode, step, gauge);
    if (!status.ok()) return status;
    if (lowerIsSmaller)
      first = i;
    else
      last = j;
  }
  return TStatus::Ok();
}

}  // namespace tw
