/*
 * Maintains a fixed array of broker entries in which slots 1 to Count_ are in use and slot 0 stays
 * blank as the answer for invalid numbers. Texts are cut on the way in, by SetBroker and
 * AddBroker. Neither of them sorts, so a caller wanting name order has to call SortBrokers
 * afterwards.
 */
#include "settings/DealCosts.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/TextCompare.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

// Brokers live in the settings files, so their texts are cut as those keep
// them.
TDealCostRec Capped(TDealCostRec broker) {
  broker.Name = SettingText(broker.Name, TDealCostRec::kNameChars);
  broker.Currency = SettingText(broker.Currency, TDealCostRec::kCurrencyChars);
  return broker;
}

}  // namespace

void ClearBroker(TDealCostRec& broker) { broker = TDealCostRec{}; }

void TDealCosts::Clear() {
  for (TDealCostRec& broker : Brokers_) ClearBroker(broker);
  Count_ = 0;
  SortOrder = 'M';
}

const TDealCostRec& TDealCosts::Broker(int n) const {
  return n >= 1 && n <= Count_ ? Brokers_[n] : Brokers_[0];
}

void TDealCosts::SetBroker(int n, const TDealCostRec& broker) {
  if (n >= 1 && n <= Count_) Brokers_[n] = Capped(broker);
}

void TDealCosts::InsertBroker(int pos) {
  if (Count_ >= kCapacity || pos < 1 || pos > Count_ + 1) return;
  // Copies from the end down, so no entry is overwritten before it has moved: with 3 entries and
  // pos 2, entry 3 goes to 4, then 2 to 3.
  for (int i = Count_; i >= pos; --i) Brokers_[i + 1] = Brokers_[i];
  ClearBroker(Brokers_[pos]);
  ++Count_;
}

void TDealCosts::DeleteBroker(int n) {
  if (n < 1 || n > Count_) return;
  for (int i = n; i < Count_; ++i) Brokers_[i] = Brokers_[i + 1];
  // Equality compares the whole array, unused slots included, so a leftover here would make
  // otherwise equal lists differ.
  ClearBroker(Brokers_[Count_]);
  --Count_;
}

void TDealCosts::ExchangeBrokers(int& pos, int pos2) {
  if (pos < 1 || pos > Count_ || pos2 < 1 || pos2 > Count_) return;
  std::swap(Brokers_[pos], Brokers_[pos2]);
  pos = pos2;
}

void TDealCosts::SortBrokers(int& pos) {
  if (SortOrder != 'A') return;
  std::array<int, kCapacity + 1> from{};  // from[k]: the entry that ends at k
  std::iota(from.begin(), from.end(), 0);
  std::stable_sort(from.begin() + 1, from.begin() + 1 + Count_, [this](int a, int b) {
    return CompareText(Brokers_[a].Name, Brokers_[b].Name) < 0;
  });
  const auto before = Brokers_;
  // Reads from the copy because these assignments overwrite entries still needed. Names C, A, B
  // give from = 0, 2, 3, 1, so a pos of 1 becomes 3.
  for (int k = 1; k <= Count_; ++k) Brokers_[k] = before[from[k]];
  if (pos >= 1 && pos <= Count_)
    pos = static_cast<int>(std::find(from.begin(), from.end(), pos) - from.begin());
}

bool TDealCosts::AddBroker(const TDealCostRec& broker) {
  if (Count_ >= kCapacity) return false;
  Brokers_[++Count_] = Capped(broker);
  return true;
}

}  // namespace tw
