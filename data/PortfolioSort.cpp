// The sorts of the transactions and dividends and the transaction date
// order, all ascending and repeatable: each sort starts from record order
// (or, for the dividends, keeps equal records in place), so the same sort
// run twice gives the same order.
#include <algorithm>
#include <numeric>
#include <vector>

#include "core/TextCompare.h"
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

// Within positions [first, last) of one day: each security's sales move
// behind its other transactions of the day, in the places that security
// already holds, so the units bought that day are there to be sold.
void MoveSalesBehindDay(std::vector<int>& order, size_t first, size_t last,
                        const TTransactions& transactions) {
  std::vector<bool> done(last - first, false);
  for (size_t i = first; i < last; ++i) {
    if (done[i - first]) continue;
    const int security = transactions.Rec(order[i]).Security;
    std::vector<size_t> places;
    for (size_t k = i; k < last; ++k) {
      if (transactions.Rec(order[k]).Security != security) continue;
      places.push_back(k);
      done[k - first] = true;
    }
    if (places.size() < 2) continue;
    std::vector<int> records;
    for (size_t place : places) records.push_back(order[place]);
    std::stable_partition(records.begin(), records.end(),
                          [&](int r) { return transactions.Rec(r).TransType != 'S'; });
    for (size_t k = 0; k < places.size(); ++k) order[places[k]] = records[k];
  }
}

// Applies MoveSalesBehindDay to every run of one day in a date-sorted order.
void MoveSalesBehindEachDay(std::vector<int>& order, const TTransactions& transactions) {
  size_t first = 0;
  while (first < order.size()) {
    const double day = transactions.Rec(order[first]).DateSerial;
    size_t last = first + 1;
    while (last < order.size() && transactions.Rec(order[last]).DateSerial == day) ++last;
    const auto isSale = [&](int record) { return transactions.Rec(record).TransType == 'S'; };
    if (last - first > 1 && std::any_of(order.begin() + first, order.begin() + last, isSale))
      MoveSalesBehindDay(order, first, last, transactions);
    first = last;
  }
}

}  // namespace

void TPortfolio::RebuildDateOrder() {
  const int count = Transactions.Count();
  if (count == 0) return;
  struct DateKey {
    double serial;
    int time;
    int record;
  };
  std::vector<DateKey> keys;
  keys.reserve(count);
  for (int n = 1; n <= count; ++n)
    keys.push_back({Transactions.Rec(n).DateSerial, Transactions.Rec(n).Time, n});
  const auto earlier = [](const DateKey& a, const DateKey& b) {
    if (a.serial != b.serial) return a.serial < b.serial;
    if (a.time != b.time) return a.time < b.time;
    return a.record < b.record;
  };
  // Transactions are mostly entered as they happen: then nothing moves.
  if (!std::is_sorted(keys.begin(), keys.end(), earlier))
    std::sort(keys.begin(), keys.end(), earlier);
  std::vector<int> order;
  order.reserve(count);
  for (const DateKey& key : keys) order.push_back(key.record);
  MoveSalesBehindEachDay(order, Transactions);
  Transactions.Order(2).Assign(order);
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
  if (state.Letter == 'D') MoveSalesBehindEachDay(order, Transactions);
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
