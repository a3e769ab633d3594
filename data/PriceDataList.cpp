#include "data/PriceDataList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TextCompare.h"
#include "settings/OptDownload.h"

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
  std::size_t place;
};

// Keys in the order of their heads, keys of equal heads in the order they
// stand: a radix sort by byte from the last, which passes over a byte that
// every head shares.
void SortByHeads(std::vector<TSortKey>& keys) {
  std::array<std::array<std::size_t, 256>, 8> counts{};
  for (const TSortKey& key : keys)
    for (int b = 0; b < 8; ++b) ++counts[b][key.head >> (8 * b) & 0xFF];
  std::vector<TSortKey> spare(keys.size());
  for (int b = 0; b < 8; ++b) {
    std::array<std::size_t, 256>& starts = counts[b];
    if (starts[keys.front().head >> (8 * b) & 0xFF] == keys.size()) continue;
    std::size_t at = 0;
    for (std::size_t& start : starts) at += std::exchange(start, at);
    for (const TSortKey& key : keys) spare[starts[key.head >> (8 * b) & 0xFF]++] = key;
    keys.swap(spare);
  }
}

// The places of the records in the order of their keys without regard to
// case; records of equal keys in the order they stand. Each key is folded
// once, so that the sort compares plain bytes as CompareText compares
// folded ones: first their heads, then what follows where heads are equal.
std::vector<std::size_t> StableOrder(const std::vector<TPriceDataRec>& records,
                                     TPriceDataSort key) {
  std::string keysEndToEnd;
  for (const TPriceDataRec& record : records) keysEndToEnd += KeyOf(record, key);
  const std::string folded = FoldCaseText(keysEndToEnd);
  std::vector<std::string_view> texts;
  std::vector<TSortKey> keys;
  texts.reserve(records.size());
  keys.reserve(records.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    texts.push_back(std::string_view(folded).substr(at, KeyOf(records[i], key).size()));
    keys.push_back({HeadOf(texts.back()), i});
    at += texts.back().size();
  }
  SortByHeads(keys);
  const auto byText = [&texts](const TSortKey& a, const TSortKey& b) {
    return texts[a.place] < texts[b.place];
  };
  for (auto run = keys.begin(); run != keys.end();) {
    const auto end =
        std::find_if(run, keys.end(), [&](const TSortKey& k) { return k.head != run->head; });
    if (end - run > 1 && !std::is_sorted(run, end, byText)) std::stable_sort(run, end, byText);
    run = end;
  }
  std::vector<std::size_t> order;
  order.reserve(keys.size());
  for (const TSortKey& sortKey : keys) order.push_back(sortKey.place);
  return order;
}

// Asks for the cache lines of a record before it is needed.
void Prefetch(const TPriceDataRec& record) {
  const char* bytes = reinterpret_cast<const char*>(&record);
  for (std::size_t line = 0; line < sizeof(TPriceDataRec); line += 64)
    __builtin_prefetch(bytes + line);
}

// Moves the record at order[k] to place k for every k, one cycle of the
// order at a time: each record moves once, within the list, so that no
// second list of them is made (fresh memory costs more than the moves).
// The records a few steps further along the cycle are asked for meanwhile,
// as they stand anywhere in the list.
void PutInOrder(std::vector<TPriceDataRec>& records, std::vector<std::size_t> order) {
  constexpr int kAhead = 4;
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    std::size_t ahead = order[start];
    for (int step = 0; step < kAhead; ++step) Prefetch(records[ahead = order[ahead]]);
    TPriceDataRec held = std::move(records[start]);
    std::size_t to = start;
    while (order[to] != start) {
      Prefetch(records[ahead = order[ahead]]);
      const std::size_t from = order[to];
      records[to] = std::move(records[from]);
      order[to] = to;
      to = from;
    }
    records[to] = std::move(held);
    order[to] = to;
  }
}

// Each text cut to the length of its field; the code kept as codes match,
// so that it sorts, is found and is handed on as its key.
void CutToFields(TPriceDataRec& record) {
  if (const std::string_view key = CodeKey(record.Code); key.size() != record.Code.size())
    record.Code = std::string(key);
  Cut(record.File, FileLength);
  Cut(record.Name, NameLength);
  Cut(record.Code, CodeLength);
  Cut(record.Date, DateLength);
  Cut(record.SecondText, ShortStringLength);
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
  CutToFields(records_.emplace_back(record));
}

void TPriceDataList::AddRecord(TPriceDataRec&& record) {
  if (sortedBy_ != pdsNone) remembered_ = sortedBy_;
  sortedBy_ = pdsNone;
  CutToFields(records_.emplace_back(std::move(record)));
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
  PutInOrder(records_, StableOrder(records_, key));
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

bool TPriceDataList::FindByCode(std::string_view code, int& i) {
  return FindBy(pdsCode, CodeKey(code), i);
}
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

int TPriceDataList::IndexOfCode(std::string_view code) { return IndexBy(pdsCode, CodeKey(code)); }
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
  values.Price = i >= 0 ? EntryAt(i).Price : 0;
  return i >= 0;
}

bool TPriceDataList::GetPriceOfName(std::string_view name, TPriceLookup& values) {
  values = TPriceLookup{};
  const int i = IndexOfName(name);
  values.Price = i >= 0 ? EntryAt(i).Price : 0;
  return i >= 0;
}

bool TPriceDataList::GetPriceOfCodeOrName(std::string_view name, std::string_view code,
                                          TPriceLookup& values) {
  if (MatchByCode() && !code.empty() && GetPriceOfCode(code, values)) return true;
  return GetPriceOfName(name, values);
}

TPriceDataList& NamesIndex() {
  static TPriceDataList list;
  return list;
}

}  // namespace tw
