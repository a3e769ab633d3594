#pragma once
// Values that grow and shrink together: the units (or the costs) of the
// lots of one holding walk. Each value is kept as its share of a common
// factor, so scaling all of them costs no more than scaling one, and the
// smallest are found first when a scaling takes them below kEmptyLot.
// Each value has a weight (a lot's price per unit), kept the same way.
// Values are addressed by position 0..positions-1; a value never scaled
// since it was inserted reads back exactly.
#include <cstddef>
#include <vector>

namespace tw {

// A lot with less than this left (units or pounds) is used up.
inline constexpr double kEmptyLot = 0.0001;

class TShareTotalsScale {
 public:
  explicit TShareTotalsScale(std::size_t positions = 0) { Reset(positions); }
  // Holds nothing again, with positions 0..positions-1; the room taken
  // before is kept for them.
  void Reset(std::size_t positions);

  bool Holds(std::size_t k) const { return slots_[k].held; }
  // 0 for a position not held.
  double Value(std::size_t k) const {
    const Slot& slot = slots_[k];
    if (!slot.held) return 0;
    return slot.insertedAt == scaling_ ? slot.inserted : slot.share * factor_;
  }
  // The sum of weight * value over the values held, to the rounding of
  // the largest terms it has held since the scale was last empty.
  double WeightedSum() const { return weighted_ * factor_ * weightFactor_; }

  // Position k (not held) takes a value, with a weight for WeightedSum.
  void Insert(std::size_t k, double value, double weight = 0);
  // Position k is no longer held; nothing when it was not.
  void Remove(std::size_t k);
  // Every value held is multiplied by factor (any finite number) and its
  // weight divided by it, so that WeightedSum stays as it was: the units
  // of a consolidation, each worth the units it replaced.
  void Multiply(double factor);
  // Every value held is multiplied by kept (0 to 1); those that fall below
  // kEmptyLot, and every one for 0, are then removed.
  void Shrink(double kept);

 private:
  struct Slot {
    double share = 0;
    double weight = 0;        // its share of weightFactor_
    double inserted = 0;      // the value as inserted
    unsigned insertedAt = 0;  // scaling_ when inserted
    unsigned stamp = 0;
    bool held = false;
  };
  struct Entry {
    double share;
    std::size_t position;
    unsigned stamp;  // the entry is stale once the position's stamp moved on
    bool operator>(const Entry& other) const { return share > other.share; }
  };

  // Multiplies every share by the common factor and by factor, and every
  // weight by the weights' factor, both of which start again from 1: when
  // they would lose precision, and for a factor that would turn the order
  // of the values.
  void Rebase(double factor);
  void KeepFactorInRange();
  // Removes every value.
  void Clear();
  bool IsCurrent(const Entry& entry) const { return slots_[entry.position].stamp == entry.stamp; }

  std::vector<Slot> slots_;
  std::vector<Entry> smallest_;  // a heap with the smallest share on top
  double factor_ = 1;
  double weightFactor_ = 1;
  double weighted_ = 0;  // sum of weight * share
  std::size_t count_ = 0;
  unsigned scaling_ = 0;  // scalings so far
};

}  // namespace tw
