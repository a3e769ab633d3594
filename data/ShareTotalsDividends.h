#pragma once
// The dividends of a run of securities, each security's in date order with
// running gross totals, so that what a security was paid in any period
// takes two searches instead of a pass over every dividend.
#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace tw {

class TDividends;

class TShareTotalsDividends {
 public:
  struct Paid {
    double Date;
    double Gross;
    double Before;  // gross of the security's dividends before this one
  };

  // One security's dividends in date order, looked up by a walk through
  // them: each look-up starts where the last one ended and steps to its
  // dates, so a walk whose periods follow one another costs steps in
  // proportion to the dividends it passes, however many there are.
  class TWalk {
   public:
    TWalk() = default;
    TWalk(std::span<const Paid> paid, double total) : paid_(paid), total_(total) {}

    // The gross amount paid after `after` and not after upTo.
    double PaidBetween(double after, double upTo) {
      if (!set_) {
        set_ = true;
        from_ = ByDate(after);
        to_ = ByDate(upTo);
      }
      from_ = FirstAfter(after, from_);
      // Nothing is paid in a period that ends before it begins.
      to_ = std::max(from_, FirstAfter(upTo, to_));
      return Before(to_) - Before(from_);
    }

   private:
    std::size_t ByDate(double date) const {
      return static_cast<std::size_t>(
          std::ranges::upper_bound(paid_, date, {}, &Paid::Date) - paid_.begin());
    }
    // The first position dated after date, stepped to from guess.
    std::size_t FirstAfter(double date, std::size_t at) const {
      while (at > 0 && paid_[at - 1].Date > date) --at;
      while (at < paid_.size() && paid_[at].Date <= date) ++at;
      return at;
    }
    double Before(std::size_t at) const { return at == paid_.size() ? total_ : paid_[at].Before; }

    std::span<const Paid> paid_;
    double total_ = 0;
    bool set_ = false;
    std::size_t from_ = 0, to_ = 0;
  };

  // The dividends of securities first..last; the others are left out.
  TShareTotalsDividends(const TDividends& dividends, int first, int last);

  // A walk through the dividends of security n; one without dividends for
  // a security outside first..last.
  TWalk Of(int n) const;

 private:
  int first_;
  std::vector<Paid> paid_;          // by security, then date
  std::vector<std::size_t> start_;  // where each security's begin, and the end
  std::vector<double> total_;       // each security's gross in all
};

}  // namespace tw
