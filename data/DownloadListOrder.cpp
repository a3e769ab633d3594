// The look-ups and the ordering of a download list: binary searches while
// the list is sorted by their key, scans otherwise, the move of one entry to
// its sorted place and the sort. Every comparison is the program's
// one text comparison, so an entry is always found where the sort put it.
#include <algorithm>
#include <cmath>

#include "base/TextCompare.h"
#include "data/DownloadList.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

bool IsLookupText(std::string_view text) { return !text.empty() && text != "-"; }

// A name as it stands; a code as codes match, without the blanks of a
// fixed column that the list keeps as read.
std::string_view KeyOf(const TDownloadRec& record, char mode) {
  return mode == 'A' ? std::string_view(record.Name) : CodeKey(record.Code);
}

std::string_view TieKeyOf(const TDownloadRec& record, char mode) {
  return mode == 'A' ? CodeKey(record.Code) : std::string_view(record.Name);
}

// 'A' orders by name then code, 'F' by code then name.
int CompareEntries(const TDownloadRec& a, const TDownloadRec& b, char mode) {
  const int main = CompareText(KeyOf(a, mode), KeyOf(b, mode));
  return main != 0 ? main : CompareText(TieKeyOf(a, mode), TieKeyOf(b, mode));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

// Where entry n goes so that the list stays in its order: just before the
// first other entry that sorts after it, or last. The place is counted
// with entry n taken out.
int SortedPlaceOf(const std::vector<TDownloadRecordBytes>& records, int n, char mode) {
  const TDownloadRec record = DecodeDownloadRecord(records[n]);
  const int last = static_cast<int>(records.size()) - 1;
  for (int k = 1; k <= last; ++k)
    if (k != n && CompareEntries(DecodeDownloadRecord(records[k]), record, mode) > 0)
      return k > n ? k - 1 : k;
  return last;
}

// An entry as the sort compares it, with the bytes it is written back as
// (so the flag byte and every other byte move with it).
struct SortEntry {
  TDownloadRec record;
  TDownloadRecordBytes bytes;
};

// Sorts entries[first..last]. Recurses into the smaller part and loops over
// the larger, so the depth stays logarithmic whatever the order.
void QuickSort(std::vector<SortEntry>& entries, int first, int last, char mode, int step,
               TDownloadListSortGauge* gauge) {
  const int total = static_cast<int>(entries.size()) - 1;
  while (first < last) {
    if (gauge && last % step == 0)
      gauge->SetPercent(static_cast<int>(std::lround(100.0 * last / total)));
    const TDownloadRec pivot = entries[(first + last) / 2].record;
    int i = first;
    int j = last;
    while (i <= j) {
      while (i < last && CompareEntries(entries[i].record, pivot, mode) < 0) ++i;
      while (j > first && CompareEntries(entries[j].record, pivot, mode) > 0) --j;
      if (i <= j) std::swap(entries[i++], entries[j--]);
    }
    if (j - first < last - i) {
      QuickSort(entries, first, j, mode, step, gauge);
      first = i;
    } else {
      QuickSort(entries, i, last, mode, step, gauge);
      last = j;
    }
  }
}

// Sorts records 1 onwards; the header stays first.
void SortEntries(std::vector<TDownloadRecordBytes>& records, char mode,
                 TDownloadListSortGauge* gauge) {
  std::vector<SortEntry> entries(records.size());
  for (std::size_t k = 1; k < records.size(); ++k)
    entries[k] = {DecodeDownloadRecord(records[k]), records[k]};
  const int last = static_cast<int>(records.size()) - 1;
  QuickSort(entries, 1, last, mode, std::clamp(last / 20, 1, 100), gauge);
  for (std::size_t k = 1; k < records.size(); ++k) records[k] = entries[k].bytes;
}

// The first entry with exactly the record's code and name; 1 when none.
int PlaceOf(const std::vector<TDownloadRecordBytes>& records, const TDownloadRec& wanted) {
  for (std::size_t k = 1; k < records.size(); ++k) {
    const TDownloadRec entry = DecodeDownloadRecord(records[k]);
    if (entry.Code == wanted.Code && entry.Name == wanted.Name) return static_cast<int>(k);
  }
  return 1;
}

void MarkSorted(TDownloadRecordBytes& header) {
  TDownloadRec decoded = DecodeDownloadRecord(header);
  decoded.Price = 1.0;
  header = EncodeDownloadRecord(decoded);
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

bool TDownloadList::FindByCode(std::string_view code, int& n) {
  return FindBy('F', CodeKey(code), n);
}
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

int TDownloadList::IndexOfCode(std::string_view code) { return IndexBy('F', CodeKey(code)); }
int TDownloadList::IndexOfName(std::string_view name) { return IndexBy('A', name); }

// The code a file takes from the list: its key, as the file matches it.
std::string TDownloadList::CodeOfName(std::string_view name) {
  return std::string(CodeKey(CodeAt(IndexOfName(name))));
}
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
    if (StartsWith(CodeKey(Peek(k).Code), text)) {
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
      if (SameCode(Peek(k).Code, record.Code)) found = k;
    }
  }
  currentRecord_ = found;
  return found;
}

TStatus TDownloadList::MoveToSortedPlace(int n) {
  if (TStatus status = OpenList(); !status.ok()) return status;
  if (!InList(n)) return TStatus::Of(StatusCode::Refused);
  return Reorder([n](TRecords& records) {
    const char mode = SortModeOf(DecodeDownloadRecord(records[0]));
    const int place = mode == 'M' ? n : SortedPlaceOf(records, n, mode);
    if (place == n) return false;
    const TDownloadRecordBytes moving = records[n];
    records.erase(records.begin() + n);
    records.insert(records.begin() + place, moving);
    return true;
  });
}

TStatus TDownloadList::Sort(int& current, TDownloadListSortGauge* gauge) {
  if (TStatus status = OpenList(); !status.ok()) return status;
  int found = current;
  TStatus status = Reorder([&](TRecords& records) {
    const char mode = SortModeOf(DecodeDownloadRecord(records[0]));
    if (mode == 'M') return false;
    const TRecords unsorted = records;
    const int entries = static_cast<int>(records.size()) - 1;
    if (entries > 1) {
      const bool tracked = current >= 1 && current <= entries;
      const TDownloadRec remembered =
          tracked ? DecodeDownloadRecord(records[current]) : TDownloadRec{};
      if (gauge) {
        gauge->Show();
        gauge->SetFileLabel(MasterFiles.Sources[source_].Name + " download list");
        gauge->SetOrderLabel(mode == 'A' ? "Name" : "Code");
      }
      SortEntries(records, mode, gauge);
      if (gauge) gauge->Hide();
      found = tracked ? PlaceOf(records, remembered) : 1;
    }
    MarkSorted(records[0]);
    // A list already in order is not written again.
    return records != unsorted;
  });
  if (status.ok()) current = found;
  return status;
}

}  // namespace tw
