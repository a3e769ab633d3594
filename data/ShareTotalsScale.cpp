#include "data/ShareTotalsScale.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tw {

namespace {

// Beyond these the shares would lose precision or overflow.
constexpr double kSmallestFactor = 1e-100;
constexpr double kLargestFactor = 1e100;

}  // namespace

void TShareTotalsScale::Reset(std::size_t positions) {
  slots_.assign(positions, Slot{});
  smallest_.clear();
  smallest_.reserve(positions);
  factor_ = 1;
  weightFactor_ = 1;
  weighted_ = 0;
  count_ = 0;
  scaling_ = 0;
}

void TShareTotalsScale::Insert(std::size_t k, double value, double weight) {
  Slot& slot = slots_[k];
  slot = {value / factor_, weight / weightFactor_, value, scaling_, slot.stamp + 1, true};
  ++count_;
  weighted_ += slot.weight * slot.share;
  smallest_.push_back({slot.share, k, slot.stamp});
  std::push_heap(smallest_.begin(), smallest_.end(), std::greater<>());
}

void TShareTotalsScale::Remove(std::size_t k) {
  Slot& slot = slots_[k];
  if (!slot.held) return;
  slot.held = false;
  ++slot.stamp;
  weighted_ -= slot.weight * slot.share;
  if (--count_ == 0) Clear();
}

void TShareTotalsScale::Multiply(double factor) {
  if (factor == 1) return;
  ++scaling_;
  weightFactor_ /= factor;
  if (factor > 0 && std::isfinite(factor)) {
    factor_ *= factor;
    KeepFactorInRange();
  } else {
    Rebase(factor);
  }
}

void TShareTotalsScale::Shrink(double kept) {
  if (kept != 1) ++scaling_;
  if (!(kept > 0)) {
    Clear();
    return;
  }
  factor_ *= kept;
  while (!smallest_.empty()) {
    const Entry top = smallest_.front();
    if (IsCurrent(top) && Value(top.position) >= kEmptyLot) break;
    std::pop_heap(smallest_.begin(), smallest_.end(), std::greater<>());
    smallest_.pop_back();
    if (IsCurrent(top)) Remove(top.position);
  }
  KeepFactorInRange();
}

void TShareTotalsScale::Rebase(double factor) {
  const double scale = factor_ * factor;
  std::size_t current = 0;
  weighted_ = 0;
  for (const Entry& entry : smallest_) {
    if (!IsCurrent(entry)) continue;
    Slot& slot = slots_[entry.position];
    slot.share *= scale;
    slot.weight *= weightFactor_;
    weighted_ += slot.weight * slot.share;
    smallest_[current++] = {slot.share, entry.position, entry.stamp};
  }
  smallest_.resize(current);
  std::make_heap(smallest_.begin(), smallest_.end(), std::greater<>());
  factor_ = 1;
  weightFactor_ = 1;
}

void TShareTotalsScale::KeepFactorInRange() {
  const auto outOfRange = [](double factor) {
    const double size = std::fabs(factor);
    return size < kSmallestFactor || size > kLargestFactor;
  };
  if (outOfRange(factor_) || outOfRange(weightFactor_)) Rebase(1);
}

void TShareTotalsScale::Clear() {
  for (const Entry& entry : smallest_) {
    if (!IsCurrent(entry)) continue;
    slots_[entry.position].held = false;
    ++slots_[entry.position].stamp;
  }
  smallest_.clear();
  factor_ = 1;
  weightFactor_ = 1;
  weighted_ = 0;
  count_ = 0;
}

}  // namespace tw
