#include "data/ShareTotalsReturns.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Numbers.h"

namespace tw {

namespace {

constexpr double kRateTolerance = 0.00001;  // of the value
constexpr int kMaxTrials = 51;
constexpr double kLargestRate = 9999900;

double Clamped(double percent) { return std::clamp(percent, -kReturnLimit, kReturnLimit); }

// The value less what the flows become at rate percent a year.
double GrowthError(const std::vector<TReturnFlow>& flows, double value, double rate) {
  const double base = 1 + rate / 100;
  double grown = 0;
  // Lots of one day lie side by side and share their power.
  double years = std::numeric_limits<double>::quiet_NaN();
  double power = 0;
  for (const TReturnFlow& flow : flows) {
    if (flow.Years != years) {
      years = flow.Years;
      power = PowerOf(base, years);
    }
    grown += flow.Amount * power;
  }
  return value - grown;
}

// Secant search from the simple return; the result is the last rate tried.
double CompoundRate(const std::vector<TReturnFlow>& flows, double value, double simple) {
  double previousRate = 0;
  double previousError = 0;
  double rate = simple;
  for (int trial = 1;; ++trial) {
    if (trial >= kMaxTrials) return rate;
    const double error = GrowthError(flows, value, rate);
    if (std::fabs(error / value) < kRateTolerance) return rate;
    double next;
    if (trial == 1) {
      next = simple != 0 ? simple / 2 : 1.0;
    } else if (error != previousError) {
      next = rate - (rate - previousRate) * error / (error - previousError);
    } else {
      next = rate;
    }
    if (!std::isfinite(next) || std::fabs(next) > kLargestRate) return rate;
    // A rate that no longer moves gives the same error at every later
    // trial, and so stays until the trials run out.
    if (next == rate) return next;
    previousRate = rate;
    previousError = error;
    rate = next;
  }
}

}  // namespace

TAnnualReturns AnnualReturns(const std::vector<TReturnFlow>& flows, double value) {
  double amounts = 0;
  double amountYears = 0;
  for (const TReturnFlow& flow : flows) {
    amounts += flow.Amount;
    amountYears += flow.Amount * flow.Years;
  }
  if (amounts == 0 && value > 0.01) return {kReturnLimit, kReturnLimit};
  TAnnualReturns result;
  if (amountYears != 0) result.Simple = (value - amounts) / amountYears * 100;
  if (amounts > 0.001 && value > 0.001 && result.Simple != 0)
    result.Compound = CompoundRate(flows, value, result.Simple);
  return {Clamped(result.Simple), Clamped(result.Compound)};
}

double DividendYield(const std::vector<TReturnFlow>& flows) {
  TYieldSums sums;
  for (const TReturnFlow& flow : flows) sums.Add(flow);
  return sums.Yield();
}

double TYieldSums::Yield() const { return Weights == 0 ? 0 : Clamped(100 * Weighted / Weights); }

}  // namespace tw
