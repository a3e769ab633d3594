#include "data/ShareTotalsLots.h"

#include <utility>

#include "data/Transactions.h"

namespace tw {

namespace {

// The smallest date a lot can have: 0 is no date.
constexpr double kAnyDate = 1;

}  // namespace

void TShareTotalsLots::Start(std::span<const int> lots) {
  lots_ = lots;
  entered_ = 0;
  placed_ = 0;
  placing_ = false;
  earliest_ = 0;
  consolidations_.clear();
}

void TShareTotalsLots::Enter() { ++entered_; }

void TShareTotalsLots::Place() {
  if (!placing_) {
    units_.Reset(lots_.size());
    costs_.Reset(lots_.size());
    placing_ = true;
  }
  for (; placed_ < entered_; ++placed_) {
    const TTransactionRec& lot = Lot(placed_);
    if (!IsLot(lot.TransType)) continue;
    units_.Insert(placed_, lot.Number, lot.Price);
    costs_.Insert(placed_, lot.Total);
  }
}

double TShareTotalsLots::PurchaseValue() {
  Place();
  return units_.WeightedSum();
}

void TShareTotalsLots::Sell(double kept) {
  Place();
  units_.Shrink(kept);
  costs_.Shrink(kept);
}

void TShareTotalsLots::Consolidate(double date, double factor) {
  consolidations_.push_back({entered_, date, factor});
  if (factor == 1) return;
  // The lots of the consolidation's own day keep their units: they are
  // taken out while the factor applies and put back as they were.
  Place();
  std::vector<std::pair<std::size_t, double>> sameDay;
  for (std::size_t k = entered_; k > 0 && Lot(k - 1).DateSerial >= date; --k) {
    if (!units_.Holds(k - 1)) continue;
    sameDay.emplace_back(k - 1, units_.Value(k - 1));
    units_.Remove(k - 1);
  }
  units_.Multiply(factor);
  for (const auto& [k, units] : sameDay) units_.Insert(k, units, Lot(k).Price);
}

const TTransactionRec* TShareTotalsLots::EarliestHeld() {
  Place();
  for (; earliest_ < entered_; ++earliest_) {
    const TTransactionRec& lot = Lot(earliest_);
    if (units_.Holds(earliest_) && lot.DateSerial >= kAnyDate) return &lot;
  }
  return nullptr;
}

void TShareTotalsLots::Finish() {
  if (placing_) Place();
  for (std::size_t k = 0; k < entered_; ++k) {
    TTransactionRec& lot = Lot(k);
    if (IsDisposal(lot.TransType)) continue;
    if (!IsLot(lot.TransType)) {
      lot.RemainingNumber = lot.RemainingTotal = 0;
    } else if (placing_) {
      lot.RemainingNumber = units_.Value(k);
      lot.RemainingTotal = costs_.Value(k);
    } else {
      lot.RemainingNumber = lot.Number;
      lot.RemainingTotal = lot.Total;
    }
  }
  ScaleNumbers();
}

// Going back from the last transaction, each takes the factors of the
// consolidations after its day.
void TShareTotalsLots::ScaleNumbers() {
  double factor = 1;
  auto later = consolidations_.rbegin();
  for (std::size_t k = entered_; k-- > 0;) {
    TTransactionRec& t = Lot(k);
    for (; later != consolidations_.rend() && later->position > k && later->date > t.DateSerial;
         ++later)
      factor *= later->factor;
    t.ScaledNumber *= factor;
  }
}

}  // namespace tw
