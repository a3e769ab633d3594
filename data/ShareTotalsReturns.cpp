#include "data/ShareTotalsReturns.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Numbers.h"

namespace tw {

namespace {

constexpr double kRateTolerance = 0.00001;  // of the value
constexpr int kMaxTrials = 51;
constexpr double kLargestRate = 9999900;

double Clamped(double percent) { return std::clamp(percent, -kReturnLimit, kReturnLimit); }

// The value less what the flows become at the rate whose powers are given.
double GrowthError(std::span<const TReturnFlow> flows, double value, const TPowers& powers) {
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
// last one tried. A trial is begun (Begin), its error worked out from the
// powers of the rate (Powers) and then taken (Take), so that the searches
// can take their trials side by side (AnnualReturnsOfEach).
class RateSearch {
 public:
  RateSearch(std::span<const TReturnFlow> flows, double value, double simple, std::size_t index)
      : flows_(flows), value_(value), simple_(simple), rate_(simple), index_(index) {}

  // False when the trials have run out.
  bool Begin() { return ++trial_ < kMaxTrials; }
  TPowers Powers() const { return TPowers(1 + rate_ / 100); }
  double Error(const TPowers& powers) const { return GrowthError(flows_, value_, powers); }
  // The error of the rate tried gives the next rate; false once the search
  // is over.
  bool Take(double error) {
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

// Searches still going, each taking a trial a round. Each step of a round
// is taken for every search before the next step: the steps of one search
// wait on each other, those of different searches do not, and so the
// processor works on many searches at once.
class RateSearches {
 public:
  explicit RateSearches(std::span<TAnnualReturns> answers) : answers_(answers) {}
  void Add(const RateSearch& search) { going_.push_back(search); }
  void Run() {
    while (!going_.empty()) {
      Keep([](RateSearch& search, std::size_t) { return search.Begin(); });
      powers_.clear();
      for (const RateSearch& search : going_) powers_.push_back(search.Powers());
      errors_.resize(going_.size());
      for (std::size_t i = 0; i < going_.size(); ++i) errors_[i] = going_[i].Error(powers_[i]);
      Keep([this](RateSearch& search, std::size_t i) { return search.Take(errors_[i]); });
    }
  }

 private:
  // The searches for which step is true go on; the rest give their answers.
  template <class Step>
  void Keep(Step step) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < going_.size(); ++i) {
      if (step(going_[i], i)) {
        going_[kept++] = going_[i];
      } else {
        answers_[going_[i].Index()].Compound = going_[i].Rate();
      }
    }
    going_.erase(going_.begin() + static_cast<std::ptrdiff_t>(kept), going_.end());
  }

  std::span<TAnnualReturns> answers_;
  std::vector<RateSearch> going_;
  std::vector<TPowers> powers_;
  std::vector<double> errors_;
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
  const TReturnsQuestion question{flows, value};
  TAnnualReturns answer;
  AnnualReturnsOfEach({&question, 1}, {&answer, 1});
  return answer;
}

void AnnualReturnsOfEach(std::span<const TReturnsQuestion> questions,
                         std::span<TAnnualReturns> answers) {
  RateSearches searches(answers);
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const TReturnsQuestion& question = questions[i];
    if (BeginReturns(question.Flows, question.Value, answers[i]))
      searches.Add(RateSearch(question.Flows, question.Value, answers[i].Simple, i));
  }
  searches.Run();
  for (TAnnualReturns& answer : answers) answer = Clamped(answer);
}

double DividendYield(const std::vector<TReturnFlow>& flows) {
  TYieldSums sums;
  for (const TReturnFlow& flow : flows) sums.Add(flow);
  return sums.Yield();
}

double TYieldSums::Yield() const { return Weights == 0 ? 0 : Clamped(100 * Weighted / Weights); }

}  // namespace tw
