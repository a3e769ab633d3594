#pragma once
// The dividends of a run of securities, each security's in date order with
// running gross totals, so that what a security was paid in any period
// takes two binary searches instead of a pass over every dividend.
#include <cstddef>
#include <vector>

namespace tw {

class TDividends;

class TShareTotalsDividends {
 public:
  // The dividends of securities first..last; the others are left out.
  TShareTotalsDividends(const TDividends& dividends, int first, int last);

  // The gross amount paid to security n after `after` and not after upTo;
  // 0 for a security outside first..last.
  double PaidBetween(int n, double after, double upTo) const;

 private:
  struct Paid {
    double Date;
    double Gross;
    double Before;  // gross of the security's dividends before this one
  };

  int first_;
  std::vector<Paid> paid_;          // by security, then date
  std::vector<std::size_t> start_;  // where each security's begin, and the end
  std::vector<double> total_;       // each security's gross in all
};

}  // namespace tw
