#include "data/PriceDataList.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/OptDownload.h"
#include "core/TextCompare.h"

namespace tw {

namespace {

constexpr std::size_t FileLength = 16;
constexpr std::size_t NameLength = 24;
constexpr std::size_t CodeLength = 16;
constexpr std::size_t DateLength = 7;
constexpr std::size_t ShortStringLength = 255;

// A text cut to the length of its field, where it stands.
void Cut(std::string& text, std::size_t length) {
  if (text.size() > length) text.resize(length);
}

bool IsLookupText(std::string_view text) { return !text.empty() && text != "-"; }

const std::string& KeyOf(const TPriceDataRec& record, TPriceDataSort key) {
  switch (key) {
    case pdsFile:
      return record.File;
    case pdsName:
      return record.Name;
    case pdsCode:
      return record.Code;
    case pdsDate:
      return record.Date;
    default:
      return record.SecondText;
  }
}

// The first eight bytes of a folded key as one number, the first byte
// counting most and missing bytes as 0: keys whose heads differ stand in
// the order of their heads, so most compares need not look further.
std::uint64_t HeadOf(std::string_view text) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8; ++i)
    head = head << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  return head;
}

struct TSortKey {
  std::uint64_t head;
  std::string_view folded;
  std::size_t place;
};

// The places of the records in the order of their keys without regard to
// case; records of equal keys in the order they stand. Each key is folded
// once, so that the sort compares plain bytes as CompareText compares
// folded ones.
std::vector<std::size_t> StableOrder(const std::vector<TPriceDataRec>& records,
                                     TPriceDataSort key) {
  std::string keysEndToEnd;
  for (const TPriceDataRec& record : records) keysEndToEnd += KeyOf(record, key);
  const std::string folded = FoldCaseText(keysEndToEnd);
  std::vector<TSortKey> keys;
  keys.reserve(records.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string_view text =
        std::string_view(folded).substr(at, KeyOf(records[i], key).size());
    keys.push_back({HeadOf(text), text, i});
    at += text.size();
  }
  std::stable_sort(keys.begin(), keys.end(), [](const TSortKey& a, const TSortKey& b) {
    return a.head != b.head ? a.head < b.head : a.folded < b.folded;
  });
  std::vector<std::size_t> order;
  order.reserve(keys.size());
  for (const TSortKey& sortKey : keys) order.push_back(sortKey.place);
  return order;
}

// Prices are matched by code before name when the download option
// "Update by code" is on.
bool MatchByCode() { return MiscDown.UpdateByCode; }

}  // namespace

void ClearPriceDataRecord(TPriceDataRec& record) { record = TPriceDataRec{}; }

void TPriceDataList::Clear() {
  records_.clear();
  ClearPriceDataRecord(current_);
  sortedBy_ = pdsNone;
  remembered_ = pdsNone;
}

void TPriceDataList::Assign(const TPriceDataList& source) {
  if (this != &source) *this = source;
}

void TPriceDataList::AddRecord(const TPriceDataRec& record) {
  // Several additions in a row keep the sort of before the first one.
  if (sortedBy_ != pdsNone) remembered_ = sortedBy_;
  sortedBy_ = pdsNone;
  TPriceDataRec& packed = records_.emplace_back(record);
  Cut(packed.File, FileLength);
  Cut(packed.Name, NameLength);
  Cut(packed.Code, CodeLength);
  Cut(packed.Date, DateLength);
  Cut(packed.SecondText, ShortStringLength);
}

void TPriceDataList::Resort() {
  if (remembered_ != pdsNone) SortBy(remembered_);
  remembered_ = pdsNone;
}

void TPriceDataList::SortByFile() { SortBy(pdsFile); }
void TPriceDataList::SortByName() { SortBy(pdsName); }
void TPriceDataList::SortByCode() { SortBy(pdsCode); }
void TPriceDataList::SortByDate() { SortBy(pdsDate); }
void TPriceDataList::SortBySecondText() { SortBy(pdsSecondText); }

void TPriceDataList::SortBy(TPriceDataSort key) {
  if (sortedBy_ == key || records_.size() < 2) return;
  // Each record is moved once, to its place, rather than at every step of
  // the sort.
  std::vector<TPriceDataRec> sorted;
  sorted.reserve(records_.size());
  for (const std::size_t i : StableOrder(records_, key)) sorted.push_back(std::move(records_[i]));
  records_ = std::move(sorted);
  sortedBy_ = key;
}

const TPriceDataRec& TPriceDataList::Select(int i) {
  if (i >= 0 && i < Count())
    current_ = records_[i];
  else
    ClearPriceDataRecord(current_);
  return current_;
}

std::string TPriceDataList::FileAt(int i) { return Select(i).File; }
std::string TPriceDataList::NameAt(int i) { return Select(i).Name; }
std::string TPriceDataList::CodeAt(int i) { return Select(i).Code; }
int TPriceDataList::KindAt(int i) { return Select(i).Kind; }
std::string TPriceDataList::DateAt(int i) { return Select(i).Date; }
std::string TPriceDataList::SecondTextAt(int i) { return Select(i).SecondText; }
double TPriceDataList::PriceAt(int i) { return Select(i).Price; }

void TPriceDataList::SetPriceAt(int i, double price) {
  if (i < 0 || i >= Count()) return;
  records_[i].Price = price;
  current_ = records_[i];
}

bool TPriceDataList::FindBy(TPriceDataSort key, std::string_view text, int& i) {
  // The first entry not below the text, so that the binary search and a
  // linear scan agree even where a key occurs twice.
  auto place = std::lower_bound(records_.begin(), records_.end(), text,
                                [key](const TPriceDataRec& record, std::string_view wanted) {
                                  return CompareText(KeyOf(record, key), wanted) < 0;
                                });
  i = static_cast<int>(place - records_.begin());
  return place != records_.end() && CompareText(KeyOf(*place, key), text) == 0;
}

bool TPriceDataList::FindByCode(std::string_view code, int& i) { return FindBy(pdsCode, code, i); }
bool TPriceDataList::FindByName(std::string_view name, int& i) { return FindBy(pdsName, name, i); }

int TPriceDataList::IndexBy(TPriceDataSort key, std::string_view text) {
  if (!IsLookupText(text)) return -1;
  if (sortedBy_ == key) {
    int i = 0;
    return FindBy(key, text, i) ? i : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (SameText(KeyOf(records_[i], key), text)) return i;
  return -1;
}

int TPriceDataList::IndexOfCode(std::string_view code) { return IndexBy(pdsCode, code); }
int TPriceDataList::IndexOfName(std::string_view name) { return IndexBy(pdsName, name); }

int TPriceDataList::IndexOfFileAndName(std::string_view file, std::string_view name) {
  if (!IsLookupText(file) || !IsLookupText(name)) return -1;
  for (int i = 0; i < Count(); ++i)
    if (records_[i].File == file && records_[i].Name == name) return i;
  return -1;
}

std::string TPriceDataList::CodeOfName(std::string_view name) { return CodeAt(IndexOfName(name)); }
std::string TPriceDataList::NameOfCode(std::string_view code) { return NameAt(IndexOfCode(code)); }
std::string TPriceDataList::FileOfName(std::string_view name) { return FileAt(IndexOfName(name)); }
std::string TPriceDataList::FileOfCode(std::string_view code) { return FileAt(IndexOfCode(code)); }

std::string TPriceDataList::FileOfCodeOrName(std::string_view name, std::string_view code) {
  std::string file;
  if (MatchByCode() && !code.empty()) file = FileOfCode(code);
  if (file.empty()) file = FileOfName(name);
  return file;
}

double TPriceDataList::PriceOfCode(std::string_view code) {
  TPriceLookup values;
  return GetPriceOfCode(code, values) ? values.Price : -1.0;
}

double TPriceDataList::PriceOfName(std::string_view name) {
  TPriceLookup values;
  return GetPriceOfName(name, values) ? values.Price : -1.0;
}

double TPriceDataList::PriceOfCodeOrName(std::string_view name, std::string_view code) {
  TPriceLookup values;
  return GetPriceOfCodeOrName(name, code, values) ? values.Price : -1.0;
}

bool TPriceDataList::GetPriceOfCode(std::string_view code, TPriceLookup& values) {
  values = TPriceLookup{};
  const int i = IndexOfCode(code);
  values.Price = i >= 0 ? PriceAt(i) : 0;
  return i >= 0;
}

bool TPriceDataList::GetPriceOfName(std::string_view name, TPriceLookup& values) {
  values = TPriceLookup{};
  const int i = IndexOfName(name);
  values.Price = i >= 0 ? PriceAt(i) : 0;
  return i >= 0;
}

bool TPriceDataList::GetPriceOfCodeOrName(std::string_view name, std::string_view code,
                                          TPriceLookup& values) {
  if (MatchByCode() && !code.empty() && GetPriceOfCode(code, values)) return true;
  return GetPriceOfName(name, values);
}

TPriceDataList& DownloadPriceList() {
  static TPriceDataList list;
  return list;
}

TPriceDataList& NamesIndex() {
  static TPriceDataList list;
  return list;
}

}  // namespace tw
