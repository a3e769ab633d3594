/*
 * Keeps a portfolio's securities in an array of records, with three tables that list record
 * numbers in display order. Adding and deleting change the records, the count and every table
 * together, while SetCount touches only the records and the count. Sorting rewrites one table and
 * moves no record, so record numbers survive a sort but not a deletion. The look-ups ignore the
 * tables and scan the records by number.
 */
#include "data/Securities.h"

#include <algorithm>
#include <numeric>

#include "base/TextCompare.h"

namespace tw {

namespace {

// A text shorter than chars comes back whole; the result is a view into the caller's text, not a
// copy.
std::string_view Cut(std::string_view text, size_t chars) { return text.substr(0, chars); }

}  // namespace

void ClearSecurityRecord(TSecurityRec& security) {
  // Copied from one cleared record, so that the texts keep their memory:
  // a load clears every security it held before reading the new ones.
  static const TSecurityRec cleared = [] {
    TSecurityRec record;
    record.Price = 0.000001;
    record.PreviousPrice = 0.000001;
    return record;
  }();
  security = cleared;
}

namespace {

TSecurityRec ClearedSecurity() {
  TSecurityRec security;
  ClearSecurityRecord(security);
  return security;
}

}  // namespace

// One element more than the capacity lets record numbers index the vector directly, with 0 as the
// scratch record.
TSecurities::TSecurities()
    : Records_(kCapacity + 1, ClearedSecurity()),
      Orders_{TPortfolioOrderTable(kCapacity), TPortfolioOrderTable(kCapacity),
              TPortfolioOrderTable(kCapacity)} {
  Clear();
}

void TSecurities::Clear() {
  SetCount(0);
  // SetCount(0) clears from record 1 up, so record 0 needs its own clearing.
  ClearSecurityRecord(Records_[0]);
  for (TPortfolioOrderTable& order : Orders_) order.Reset();
  for (TPortfolioSortState& state : SortStates_) state = TPortfolioSortState{};
  StopMethod = 0;
  StopPercent = 0;
  SimpleReturn = CompoundReturn = HeldDividendYield = SoldDividendYield = 0;
}

void TSecurities::SetCount(int count) {
  count = std::clamp(count, 0, kCapacity);
  // Runs only when the count shrinks: going from 10 to 7 clears 8, 9 and 10.
  for (int n = count + 1; n <= Count_; ++n) ClearSecurityRecord(Records_[n]);
  Count_ = count;
}

TPortfolioSortState& TSecurities::SortState(int t) {
  return SortStates_[std::clamp(t, 1, kTables) - 1];
}

const TPortfolioSortState& TSecurities::SortState(int t) const {
  return SortStates_[std::clamp(t, 1, kTables) - 1];
}

void TSecurities::InsertSecurity(int pos) {
  if (Count_ >= kCapacity) return;
  ++Count_;
  ClearSecurityRecord(Records_[Count_]);
  // Count_ is already raised here, so it is both the new total and the new record's number.
  for (TPortfolioOrderTable& order : Orders_) order.InsertAt(pos, Count_, Count_);
}

void TSecurities::DeleteSecurity(int n) {
  if (n < 1 || n > Count_) return;
  // Deleting 3 of 5 copies 4 to 3 and 5 to 4, then clears 5, so every number above n drops by one.
  for (int i = n; i < Count_; ++i) Records_[i] = Records_[i + 1];
  ClearSecurityRecord(Records_[Count_]);
  // The tables are given the count from before the deletion, so Count_ must drop only afterwards.
  for (TPortfolioOrderTable& order : Orders_) order.RemoveRecord(n, Count_);
  --Count_;
}

void TSecurities::ExchangeOrder(int t, int& pos, int pos2) {
  if (t < 1 || t > kTables) return;
  Order(t).Exchange(pos, pos2, Count_);
}

void TSecurities::SortOrder(int t, int& pos) {
  if (t < 1 || t > kTables) return;
  char letter = 'A';
  if (t > 1) {
    TPortfolioSortState& state = SortState(t);
    state.BeginSort(false);
    letter = state.Letter;
  }
  if (letter != 'A' && letter != 'C') return;
  // Noted before Assign replaces the order, since pos would then lead to another record.
  const int tracked = Order(t).At(pos);
  // Sorting from record order (not from the table's present order) makes
  // the same sort give the same order every time.
  std::vector<int> records(Count_);
  std::iota(records.begin(), records.end(), 1);
  // Equal keys stay in record order: names Oak, Elm, Elm in records 1 to 3 give 2, 3, 1.
  std::stable_sort(records.begin(), records.end(), [&](int a, int b) {
    const TSecurityRec& x = Records_[a];
    const TSecurityRec& y = Records_[b];
    return letter == 'A' ? CompareText(x.Name, y.Name) < 0 : CompareText(x.Code, y.Code) < 0;
  });
  Order(t).Assign(records);
  if (pos >= 1 && pos <= Count_) pos = Order(t).PositionOf(tracked, Count_);
}

int TSecurities::FindByName(std::string_view name, std::string_view except) const {
  for (int n = 1; n <= Count_; ++n) {
    const std::string& own = Records_[n].Name;
    // The exception goes by text, not by record number, so every security bearing that name is
    // passed over.
    if (SameText(own, name) && !SameText(own, except)) return n;
  }
  return 0;
}

int TSecurities::FindByCode(std::string_view code, std::string_view except) const {
  for (int n = 1; n <= Count_; ++n) {
    const std::string& own = Records_[n].Code;
    if (SameText(own, code) && !SameText(own, except)) return n;
  }
  return 0;
}

bool TSecurities::NameUsedElsewhere(std::string_view newName, std::string_view oldName) const {
  return FindByName(Cut(newName, TSecurityRec::kNameChars),
                    Cut(oldName, TSecurityRec::kNameChars)) > 0;
}

bool TSecurities::CodeUsedElsewhere(std::string_view newCode, std::string_view oldCode) const {
  return FindByCode(Cut(newCode, TSecurityRec::kCodeChars),
                    Cut(oldCode, TSecurityRec::kCodeChars)) > 0;
}

bool TSecurities::NameUsedWithType(std::string_view name, int type, int ownType,
                                   std::string_view oldName) const {
  for (int n = 1; n <= Count_; ++n) {
    const TSecurityRec& security = Records_[n];
    if (!SameText(security.Name, name) || security.SecurityType != type) continue;
    // The record's type equals type here, so comparing type with ownType tells whether it has the
    // edited security's own type.
    if (!SameText(security.Name, oldName) || type != ownType) return true;
  }
  return false;
}

void TSecurities::ResetAlertFlag1(int n) {
  // A number out of range is ignored, whereas Rec would turn it into record 0.
  if (n >= 1 && n <= Count_) Records_[n].StopMark = 0;
}

void TSecurities::ResetAlertFlag2(int n) {
  if (n >= 1 && n <= Count_) Records_[n].TargetMark = 0;
}

}  // namespace tw
