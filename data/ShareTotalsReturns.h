#pragma once
// The rate-of-return arithmetic of the holding totals, apart from the
// records it is taken from: cash flows in, percentages out.
#include <cstddef>
#include <span>
#include <vector>

namespace tw {

// Returns and yields are kept within this many percent either way.
inline constexpr double kReturnLimit = 9999.9;

// Money put in `Years` before the valuation date; for the dividend yields
// also the yearly rate of dividends it earned.
struct TReturnFlow {
  double Amount = 0;
  double Years = 0;
  double Rate = 0;
};

struct TAnnualReturns {
  double Simple = 0;    // percent a year
  double Compound = 0;  // percent a year
};

// Simple and compound annual return of the flows against the value they
// have become. Flows without time (B = 0) give a simple return of 0; no
// money in but a value gives 9999.9 for both; the compound rate is searched
// by the secant method so that the flows grown at it equal the value.
TAnnualReturns AnnualReturns(const std::vector<TReturnFlow>& flows, double value);

// Flows and the value they have become, for AnnualReturnsOfEach.
struct TReturnsQuestion {
  std::span<const TReturnFlow> Flows;
  double Value = 0;
};

// AnnualReturns of each question into the answer of the same index, the
// same to the last bit. The compound searches take their trials in turn,
// one of each search per round: a trial waits on the one before it, and
// the processor works on the next search's trial meanwhile.
void AnnualReturnsOfEach(std::span<const TReturnsQuestion> questions,
                         std::span<TAnnualReturns> answers);

// The flows' dividend rates weighted by amount * years, in percent; 0 when
// the weights add up to 0.
double DividendYield(const std::vector<TReturnFlow>& flows);

// The same gathered flow by flow, without keeping the flows.
struct TYieldSums {
  double Weighted = 0;  // amount * years * rate
  double Weights = 0;   // amount * years
  void Add(const TReturnFlow& flow) {
    Weighted += flow.Amount * flow.Years * flow.Rate;
    Weights += flow.Amount * flow.Years;
  }
  void Add(const TYieldSums& other) {
    Weighted += other.Weighted;
    Weights += other.Weights;
  }
  double Yield() const;
};

}  // namespace tw
