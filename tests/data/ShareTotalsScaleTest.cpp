// The running factor of the holding walk's lots against plain values
// multiplied one by one, over random runs of inserts, removals, sales and
// consolidations (which keep each value's weighted worth): among them
// factors that turn the order of the values,
// sales of everything, and in extreme runs factors and values that take the
// common factor out of its range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "data/ShareTotalsScale.h"

namespace tw {
namespace {

constexpr std::size_t kPositions = 24;

struct Plain {
  bool held = false;
  double value = 0;
  double weight = 0;
  bool scaled = false;  // since it was inserted
};

class RandomRun {
 public:
  RandomRun(std::uint64_t seed, bool extreme) : random_(seed), extreme_(extreme) {}

  void Step() {
    switch (random_() % 4) {
      case 0:
        return Insert(random_() % kPositions);
      case 1:
        return Remove(random_() % kPositions);
      case 2:
        return Shrink(Pick({1.0, 0.5, 0.0, 1e-3, Between(0, 1)}));
      default:
        return Multiply(extreme_ ? Pick({-1.5, 1e-60, 1e60}) : Pick({2.0, -1.5, Between(0.1, 10)}));
    }
  }

  // Every value as the scale gives it beside the plain one.
  void Compare(const std::string& where) {
    double weighted = 0;
    for (std::size_t k = 0; k < kPositions; ++k) {
      const Plain& p = plain_[k];
      ASSERT_EQ(scale_.Holds(k), p.held) << where << ", position " << k;
      if (!p.held) {
        EXPECT_EQ(scale_.Value(k), 0) << where;
      } else if (p.scaled) {
        EXPECT_NEAR(scale_.Value(k), p.value, 1e-9 * std::fabs(p.value)) << where;
      } else {
        EXPECT_EQ(scale_.Value(k), p.value) << where << ": read back as inserted";
      }
      if (p.held) weighted += p.weight * p.value;
    }
    // The sum rounds as the largest terms it has held do, which extreme
    // runs make huge.
    if (!extreme_) EXPECT_NEAR(scale_.WeightedSum(), weighted, 1e-12 * (1 + largest_)) << where;
  }

 private:
  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  double Pick(std::initializer_list<double> choices) {
    return choices.begin()[random_() % choices.size()];
  }

  void Insert(std::size_t k) {
    if (plain_[k].held) return;
    const double value = Pick({0.0, -3.0, extreme_ ? 1e150 : 1e6, Between(0.001, 5000)});
    const double weight = Between(0, 3000);
    scale_.Insert(k, value, weight);
    plain_[k] = {true, value, weight, false};
    largest_ = std::max(largest_, std::fabs(weight * value));
  }
  void Remove(std::size_t k) {
    scale_.Remove(k);
    plain_[k].held = false;
    ForgetLargestWhenEmpty();
  }
  void Shrink(double kept) {
    scale_.Shrink(kept);
    for (Plain& p : plain_) {
      if (!p.held) continue;
      p.value *= kept;
      p.scaled |= kept != 1;
      p.held = kept > 0 && p.value >= kEmptyLot;
    }
    largest_ *= kept;
    ForgetLargestWhenEmpty();
  }
  // A factor that would take a value or a weight held past the range of
  // doubles becomes a small one. The weights go the other way, so that
  // weight * value stays.
  void Multiply(double factor) {
    const auto outOfRange = [](double x) { return x != 0 && (x < 1e-200 || x > 1e200); };
    for (const Plain& p : plain_) {
      if (p.held &&
          (outOfRange(std::fabs(p.value * factor)) || outOfRange(std::fabs(p.weight / factor))))
        factor = 2;
    }
    scale_.Multiply(factor);
    for (Plain& p : plain_) {
      p.value *= factor;
      p.weight /= factor;
      p.scaled = true;
    }
  }

  void ForgetLargestWhenEmpty() {
    if (std::none_of(plain_.begin(), plain_.end(), [](const Plain& p) { return p.held; }))
      largest_ = 0;
  }

  std::mt19937_64 random_;
  const bool extreme_;
  double largest_ = 0;  // the largest weight * value held since none was
  TShareTotalsScale scale_{kPositions};
  std::vector<Plain> plain_ = std::vector<Plain>(kPositions);
};

TEST(ShareTotalsScale, FollowsValuesMultipliedOneByOne) {
  for (std::uint64_t seed = 1; seed <= 600; ++seed) {
    RandomRun run(seed, seed % 2 == 0);
    for (int step = 1; step <= 60; ++step) {
      run.Step();
      run.Compare("seed " + std::to_string(seed) + ", step " + std::to_string(step));
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace tw
