#include "data/AllData.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "base/TextCompare.h"

namespace tw {

namespace {

constexpr std::size_t FileLength = 16;
constexpr std::size_t NameLength = 24;
constexpr std::size_t CodeLength = 16;
constexpr std::size_t DateLength = 7;

bool InRange(int k, int columns) { return k >= 1 && k <= columns; }

// Orders by a main key, then by a text key within equal main keys; a
// stable sort keeps the order of addition for rows equal in both. The rows
// are large, so their places are sorted and each row then moves once.
template <typename Compare>
void SortRows(std::vector<TAllDataRec>& rows, Compare compareMain,
              std::string TAllDataRec::*secondary) {
  std::vector<std::uint32_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t i, std::uint32_t j) {
    const TAllDataRec& a = rows[i];
    const TAllDataRec& b = rows[j];
    const int main = compareMain(a, b);
    if (main != 0) return main < 0;
    return CompareText(a.*secondary, b.*secondary) < 0;
  });
  // Each cycle of the permutation in turn: its first row aside, the others
  // each one step along, the first into the gap; a place done points to
  // itself.
  for (std::uint32_t k = 0; k < order.size(); ++k) {
    if (order[k] == k) continue;
    TAllDataRec first = std::move(rows[k]);
    std::uint32_t at = k;
    while (order[at] != k) {
      const std::uint32_t next = order[at];
      rows[at] = std::move(rows[next]);
      order[at] = at;
      at = next;
    }
    rows[at] = std::move(first);
    order[at] = at;
  }
}

}  // namespace

void TAllData::Clear() {
  records_.clear();
  current_ = TAllDataRec{};
  flags_ = SortFlags{};
}

void TAllData::Assign(const TAllData& source) {
  if (this != &source) *this = source;
}

void TAllData::AddRecord(TAllDataRec record) {
  flags_ = SortFlags{};
  auto cut = [](std::string& text, std::size_t length) {
    if (text.size() > length) text.resize(length);
  };
  cut(record.File, FileLength);
  cut(record.Name, NameLength);
  for (auto& code : record.Codes) cut(code, CodeLength);
  cut(record.Date, DateLength);
  records_.push_back(std::move(record));
}

const TAllDataRec& TAllData::Select(int i) {
  if (i >= 0 && i < Count())
    current_ = records_[i];
  else
    current_ = TAllDataRec{};
  return current_;
}

std::string TAllData::FileAt(int i) { return Select(i).File; }
std::string TAllData::NameAt(int i) { return Select(i).Name; }
std::string TAllData::CodeAt(int i) { return Select(i).Codes[0]; }
std::string TAllData::ListCodeAt(int i) { return Select(i).Codes[1]; }
std::string TAllData::DateAt(int i) { return Select(i).Date; }
double TAllData::PriceAt(int i) { return Select(i).Values[0]; }
double TAllData::Value2At(int i) { return Select(i).Values[1]; }
double TAllData::Value3At(int i) { return Select(i).Values[2]; }

void TAllData::SortByFile() {
  if (flags_.ByFile) return;
  SortRows(
      records_,
      [](const TAllDataRec& a, const TAllDataRec& b) { return CompareText(a.File, b.File); },
      &TAllDataRec::Name);
  flags_ = SortFlags{};
  flags_.ByFile = true;
}

void TAllData::SortByName() {
  if (flags_.ByName) return;
  SortRows(
      records_,
      [](const TAllDataRec& a, const TAllDataRec& b) { return CompareText(a.Name, b.Name); },
      &TAllDataRec::File);
  flags_ = SortFlags{};
  flags_.ByName = true;
}

void TAllData::SortByCodeColumn(int k) {
  if (!InRange(k, AllDataCodeColumns) || flags_.ByCode[k - 1]) return;
  const int column = k - 1;
  SortRows(
      records_,
      [column](const TAllDataRec& a, const TAllDataRec& b) {
        return CompareText(a.Codes[column], b.Codes[column]);
      },
      &TAllDataRec::File);
  flags_ = SortFlags{};
  flags_.ByCode[column] = true;
}

void TAllData::SortByValueColumn(int k) {
  if (!InRange(k, AllDataValueColumns)) return;
  const int column = k - 1;
  const bool descending = !flags_.Descending[column];
  SortRows(
      records_,
      [column, descending](const TAllDataRec& a, const TAllDataRec& b) {
        const double x = a.Values[column];
        const double y = b.Values[column];
        const int order = (x < y) ? -1 : (y < x ? 1 : 0);
        return descending ? -order : order;
      },
      &TAllDataRec::File);
  flags_ = SortFlags{};
  flags_.Descending[column] = descending;
}

bool TAllData::IsSortedDescending(int k) const {
  return InRange(k, AllDataValueColumns) && flags_.Descending[k - 1];
}

}  // namespace tw
