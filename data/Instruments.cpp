#include "data/Instruments.h"

#include <algorithm>
#include <numeric>

#include "base/TextCompare.h"

namespace tw {

namespace {

struct DefaultType {
  const char* name;
  int costs, showNumber, pence, taxRate, cgtScale;
};

constexpr DefaultType kDefaultTypes[] = {
    {"Share", 1, 1, 1, 2, 1}, {"AIM Share", 1, 1, 1, 2, 2}, {"Unit trust", 0, 1, 1, 2, 1},
    {"Gilt", 0, 0, 0, 1, 0},  {"NISA", 1, 1, 1, 4, 0},
};

}  // namespace

void ClearTypeRecord(TInstrumentRec& type) { type = TInstrumentRec{}; }

TInstruments::TInstruments() : Records_(kCapacity + 1), Order_(kCapacity) { Clear(); }

void TInstruments::Clear() {
  SetCount(0);
  ClearTypeRecord(Records_[0]);
  Order_.Reset();
  Sort = TPortfolioSortState{};
}

TInstrumentRec& TInstruments::Rec(int n) { return Records_[n >= 0 && n <= kCapacity ? n : 0]; }

const TInstrumentRec& TInstruments::Rec(int n) const {
  return Records_[n >= 0 && n <= kCapacity ? n : 0];
}

void TInstruments::SetCount(int count) {
  count = std::clamp(count, 0, kCapacity);
  for (int n = count + 1; n <= Count_; ++n) ClearTypeRecord(Records_[n]);
  Count_ = count;
}

void TInstruments::InsertType(int pos) {
  if (Count_ >= kCapacity) return;
  ++Count_;
  ClearTypeRecord(Records_[Count_]);
  Order_.InsertAt(pos, Count_, Count_);
}

void TInstruments::DeleteType(int n) {
  if (n < 1 || n > Count_) return;
  for (int i = n; i < Count_; ++i) Records_[i] = Records_[i + 1];
  ClearTypeRecord(Records_[Count_]);
  Order_.RemoveRecord(n, Count_);
  --Count_;
}

void TInstruments::ExchangeOrder(int& pos, int pos2) { Order_.Exchange(pos, pos2, Count_); }

void TInstruments::SortTypes(int& pos) {
  Sort.BeginSort(false);
  if (Sort.Letter != 'A') return;
  const int tracked = Order_.At(pos);
  std::vector<int> records(Count_);
  std::iota(records.begin(), records.end(), 1);
  std::stable_sort(records.begin(), records.end(), [this](int a, int b) {
    return CompareText(Records_[a].Name, Records_[b].Name) < 0;
  });
  Order_.Assign(records);
  if (pos >= 1 && pos <= Count_) pos = Order_.PositionOf(tracked, Count_);
}

bool TInstruments::NameUsedElsewhere(std::string_view newName, std::string_view oldName) const {
  newName = newName.substr(0, TInstrumentRec::kNameChars);
  oldName = oldName.substr(0, TInstrumentRec::kNameChars);
  for (int n = 1; n <= Count_; ++n) {
    const std::string& name = Records_[n].Name;
    if (SameText(name, newName) && !SameText(name, oldName)) return true;
  }
  return false;
}

void TInstruments::InstallDefaultTypes() {
  SetCount(0);
  for (const DefaultType& preset : kDefaultTypes) {
    TInstrumentRec& type = Records_[++Count_];
    type.Name = preset.name;
    type.IncludeCosts = preset.costs;
    type.ShowNumber = preset.showNumber;
    type.BuyInPence = preset.pence;
    type.PriceUnit = preset.pence == 1 ? 100 : 1;
    type.DividendTaxRate = preset.taxRate;
    type.CGTScale = preset.cgtScale;
  }
  Order_.Reset();
}

}  // namespace tw
