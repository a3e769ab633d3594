// The sorts of the transactions and dividends and the transaction date
// order, all ascending and repeatable: each sort starts from record order
// (or, for the dividends, keeps equal records in place), so the same sort
// run twice gives the same order.
#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "base/TextCompare.h"
#include "data/Portfolio.h"

namespace tw {

namespace {

int Sign(double difference) { return (difference > 0) - (difference < 0); }

bool IsSortKey(char letter) { return letter == 'A' || letter == 'D' || letter == 'R'; }

std::string_view NameOf(const TSecurities& securities, int n) {
  return n >= 1 && n <= securities.Count() ? std::string_view(securities.Rec(n).Name) : "";
}

// Three-way comparison of two transactions by one sort letter; under 'A'
// the transactions of one security stay together even when another
// security has the same name.
int CompareTransactions(char letter, const TTransactionRec& a, const TTransactionRec& b,
                        const TSecurities& securities) {
  switch (letter) {
    case 'A':
      if (int c = CompareText(NameOf(securities, a.Security), NameOf(securities, b.Security)))
        return c;
      return Sign(a.Security - b.Security);
    case 'D':
      return Sign(a.DateSerial - b.DateSerial);
    case 'R':
      return CompareText(a.Reference, b.Reference);
    default:
      return 0;
  }
}

int CompareDividends(char letter, const TDividendRec& a, const TDividendRec& b,
                     const TSecurities& securities) {
  switch (letter) {
    case 'A':
      return CompareText(NameOf(securities, a.Security), NameOf(securities, b.Security));
    case 'D':
      return Sign(a.DateSerial - b.DateSerial);
    case 'R':
      return CompareText(a.Reference, b.Reference);
    default:
      return 0;
  }
}

std::vector<int> RecordOrder(int count) {
  std::vector<int> records(count);
  std::iota(records.begin(), records.end(), 1);
  return records;
}

// A transaction's place in a date order, with what moving its day's sales
// needs, so that the records themselves are not read again.
struct DatedRecord {
  double serial;
  int time;
  int record;
  int security;
  bool sale;
};

DatedRecord DatedRecordOf(const TTransactions& transactions, int record) {
  const TTransactionRec& t = transactions.Rec(record);
  return {t.DateSerial, t.Time, record, t.Security, t.TransType == 'S'};
}

// Room for MoveSalesBehindDay, kept from one day to the next.
struct DayScratch {
  std::vector<bool> done;
  std::vector<size_t> places;
  std::vector<DatedRecord> records;
};

// Within one day's records: each security's sales move behind its other
// transactions of the day, in the places that security already holds, so
// the units bought that day are there to be sold.
void MoveSalesBehindDay(std::span<DatedRecord> day, DayScratch& scratch) {
  std::vector<bool>& done = scratch.done;
  std::vector<size_t>& places = scratch.places;
  std::vector<DatedRecord>& records = scratch.records;
  done.assign(day.size(), false);
  for (size_t i = 0; i < day.size(); ++i) {
    if (done[i]) continue;
    places.clear();
    for (size_t k = i; k < day.size(); ++k) {
      if (day[k].security != day[i].security) continue;
      places.push_back(k);
      done[k] = true;
    }
    if (places.size() < 2) continue;
    records.clear();
    for (size_t place : places) records.push_back(day[place]);
    std::stable_partition(records.begin(), records.end(),
                          [](const DatedRecord& r) { return !r.sale; });
    for (size_t k = 0; k < places.size(); ++k) day[places[k]] = records[k];
  }
}

// Applies MoveSalesBehindDay to every day of a date-sorted order where a
// sale comes before another transaction; where every sale already follows
// the day's other transactions, nothing would move. Such a day has a sale
// right before another transaction somewhere, so one look at each pair of
// neighbours finds them all.
void MoveSalesBehindEachDay(std::vector<DatedRecord>& order) {
  DayScratch scratch;
  for (size_t k = 0; k + 1 < order.size(); ++k) {
    const DatedRecord& a = order[k];
    const DatedRecord& b = order[k + 1];
    if (!(a.sale & !b.sale & (a.serial == b.serial))) continue;
    size_t first = k;
    while (first > 0 && order[first - 1].serial == a.serial) --first;
    size_t last = k + 2;
    while (last < order.size() && order[last].serial == a.serial) ++last;
    MoveSalesBehindDay(std::span(order).subspan(first, last - first), scratch);
    k = last - 1;
  }
}

std::vector<int> RecordsOf(const std::vector<DatedRecord>& order) {
  std::vector<int> records;
  records.reserve(order.size());
  for (const DatedRecord& dated : order) records.push_back(dated.record);
  return records;
}

}  // namespace

void TPortfolio::RebuildDateOrder() {
  const int count = Transactions.Count();
  if (count == 0) return;
  std::vector<DatedRecord> order;
  order.reserve(count);
  for (int n = 1; n <= count; ++n) order.push_back(DatedRecordOf(Transactions, n));
  const auto earlier = [](const DatedRecord& a, const DatedRecord& b) {
    if (a.serial != b.serial) return a.serial < b.serial;
    if (a.time != b.time) return a.time < b.time;
    return a.record < b.record;
  };
  // Transactions are mostly entered as they happen: then nothing moves.
  if (!std::is_sorted(order.begin(), order.end(), earlier))
    std::sort(order.begin(), order.end(), earlier);
  MoveSalesBehindEachDay(order);
  Transactions.Order(2).Assign(RecordsOf(order));
}

void TPortfolio::SortTransactions(int table, int& pos) {
  if (table < 1 || table > TTransactions::kTables) return;
  TPortfolioSortState& state = Transactions.Sort;
  state.BeginSort(true);
  const int count = Transactions.Count();
  if (count == 0 || !IsSortKey(state.Letter)) return;
  TPortfolioOrderTable& orderTable = Transactions.Order(table);
  const int tracked = orderTable.At(pos);
  std::vector<int> order = RecordOrder(count);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const TTransactionRec& x = Transactions.Rec(a);
    const TTransactionRec& y = Transactions.Rec(b);
    if (int c = CompareTransactions(state.Letter, x, y, Securities)) return c < 0;
    return CompareTransactions(state.PreviousLetter, x, y, Securities) < 0;
  });
  if (state.Letter == 'D') {
    std::vector<DatedRecord> dated;
    dated.reserve(order.size());
    for (int record : order) dated.push_back(DatedRecordOf(Transactions, record));
    MoveSalesBehindEachDay(dated);
    order = RecordsOf(dated);
  }
  orderTable.Assign(order);
  if (pos >= 1 && pos <= count) pos = orderTable.PositionOf(tracked, count);
}

void TPortfolio::SortDividends(int& pos) {
  TPortfolioSortState& state = Dividends.Sort;
  state.BeginSort(true);
  const int count = Dividends.Count();
  if (count == 0 || !IsSortKey(state.Letter)) return;
  const TDividendRec tracked = Dividends.Rec(pos);
  std::vector<TDividendRec> records;
  records.reserve(count);
  for (int n = 1; n <= count; ++n) records.push_back(Dividends.Rec(n));
  std::stable_sort(records.begin(), records.end(),
                   [&](const TDividendRec& x, const TDividendRec& y) {
                     if (int c = CompareDividends(state.Letter, x, y, Securities)) return c < 0;
                     return CompareDividends(state.PreviousLetter, x, y, Securities) < 0;
                   });
  for (int n = 1; n <= count; ++n) Dividends.Rec(n) = std::move(records[n - 1]);
  if (pos < 1 || pos > count) return;
  for (int n = 1; n <= count; ++n) {
    if (SameDividend(Dividends.Rec(n), tracked)) {
      pos = n;
      return;
    }
  }
}

}  // namespace tw
