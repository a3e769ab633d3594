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
double GrowthError(std::span<const TReturnFlow> flows, double value, double rate) {
  const TPowers powers(1 + rate / 100);
  double grown = 0;
  // Lots of one day lie side by side and share their power.
  double years = std::numeric_limits<double>::quiet_NaN();
  double power = 0;
  for (const TReturnFlow& flow : flows) {
    if (flow.Years != years) {
      years = flow.Years;
      power = powers.Of(years);
    }
    grown += flow.Amount * power;
  }
  return value - grown;
}

// Secant search from the simple return, a trial at a time; its rate is the
// last one tried.
class RateSearch {
 public:
  RateSearch(std::span<const TReturnFlow> flows, double value, double simple, std::size_t index)
      : flows_(flows), value_(value), simple_(simple), rate_(simple), index_(index) {}

  // Tries the next rate; false once the search is over.
  bool Step() {
    if (++trial_ >= kMaxTrials) return false;
    const double error = GrowthError(flows_, value_, rate_);
    if (std::fabs(error / value_) < kRateTolerance) return false;
    double next;
    if (trial_ == 1) {
      next = simple_ != 0 ? simple_ / 2 : 1.0;
    } else if (error != previousError_) {
      next = rate_ - (rate_ - previousRate_) * error / (error - previousError_);
    } else {
      next = rate_;
    }
    if (!std::isfinite(next) || std::fabs(next) > kLargestRate) return false;
    // A rate that no longer moves gives the same error at every later
    // trial, and so stays until the trials run out.
    if (next == rate_) {
      rate_ = next;
      return false;
    }
    previousRate_ = rate_;
    previousError_ = error;
    rate_ = next;
    return true;
  }
  double Rate() const { return rate_; }
  std::size_t Index() const { return index_; }

 private:
  std::span<const TReturnFlow> flows_;
  double value_;
  double simple_;
  double rate_;
  std::size_t index_;  // of the question
  int trial_ = 0;
  double previousRate_ = 0;
  double previousError_ = 0;
};

// The simple return into result; true when the compound return is to be
// searched for, false when result is already the answer but for the
// clamping.
bool BeginReturns(std::span<const TReturnFlow> flows, double value, TAnnualReturns& result) {
  double amounts = 0;
  double amountYears = 0;
  for (const TReturnFlow& flow : flows) {
    amounts += flow.Amount;
    amountYears += flow.Amount * flow.Years;
  }
  if (amounts == 0 && value > 0.01) {
    result = {kReturnLimit, kReturnLimit};
    return false;
  }
  result = {};
  if (amountYears != 0) result.Simple = (value - amounts) / amountYears * 100;
  return amounts > 0.001 && value > 0.001 && result.Simple != 0;
}

TAnnualReturns Clamped(const TAnnualReturns& returns) {
  return {Clamped(returns.Simple), Clamped(returns.Compound)};
}

}  // namespace

TAnnualReturns AnnualReturns(const std::vector<TReturnFlow>& flows, double value) {
  TAnnualReturns result;
  if (BeginReturns(flows, value, result)) {
    RateSearch search(flows, value, result.Simple, 0);
    while (search.Step()) {
    }
    result.Compound = search.Rate();
  }
  return Clamped(result);
}

void AnnualReturnsOfEach(std::span<const TReturnsQuestion> questions,
                         std::span<TAnnualReturns> answers) {
  std::vector<RateSearch> searching;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const TReturnsQuestion& question = questions[i];
    if (BeginReturns(question.Flows, question.Value, answers[i]))
      searching.emplace_back(question.Flows, question.Value, answers[i].Simple, i);
  }
  while (!searching.empty()) {
    std::size_t going = 0;
    for (RateSearch& search : searching) {
      if (search.Step()) {
        searching[going++] = search;
      } else {
        answers[search.Index()].Compound = search.Rate();
      }
    }
    searching.erase(searching.begin() + static_cast<std::ptrdiff_t>(going), searching.end());
  }
  for (TAnnualReturns& answer : answers) answer = Clamped(answer);
}

double DividendYield(const std::vector<TReturnFlow>& flows) {
  TYieldSums sums;
  for (const TReturnFlow& flow : flows) sums.Add(flow);
  return sums.Yield();
}

double TYieldSums::Yield() const { return Weights == 0 ? 0 : Clamped(100 * Weighted / Weights); }

}  // namespace tw
