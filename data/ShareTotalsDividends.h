#pragma once
// The dividends of a run of securities, each security's in date order with
// running gross totals, so that what a security was paid in any period
// takes two searches instead of a pass over every dividend.
#include <cstddef>
#include <vector>

namespace tw {

class TDividends;

class TShareTotalsDividends {
 public:
  // The dividends of securities first..last; the others are left out.
  TShareTotalsDividends(const TDividends& dividends, int first, int last);

  // Where the last look-up of a walk through one security's dividends
  // ended. A look-up starts there and steps to its dates, so a walk whose
  // periods follow one another costs steps in proportion to the dividends
  // it passes, however many the security has.
  class TCursor {
    friend class TShareTotalsDividends;
    bool set_ = false;
    std::size_t from_ = 0, to_ = 0;
  };

  // The gross amount paid to security n after `after` and not after upTo;
  // 0 for a security outside first..last. The look-up starts from where
  // the cursor's last one (of the same security) ended.
  double PaidBetween(int n, double after, double upTo, TCursor& cursor) const;

 private:
  struct Paid {
    double Date;
    double Gross;
    double Before;  // gross of the security's dividends before this one
  };

  // The first position of [begin, end) dated after date, stepped to from
  // guess (which lies in [begin, end]).
  std::size_t FirstAfter(std::size_t begin, std::size_t end, double date, std::size_t guess) const;

  int first_;
  std::vector<Paid> paid_;          // by security, then date
  std::vector<std::size_t> start_;  // where each security's begin, and the end
  std::vector<double> total_;       // each security's gross in all
};

}  // namespace tw
