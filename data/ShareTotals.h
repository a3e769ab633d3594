#pragma once
// The holding totals: from the transactions and dividends of a portfolio,
// each security's holding (number held, book cost, lots still held, first
// purchase), its disposals with their realised gains, its transfers, and
// the performance figures of each security and of the whole portfolio
// (simple and compound annual return, dividend yields of the units held
// and of the units sold). Results go into the working fields of the
// security and transaction records and the portfolio-wide fields of
// TSecurities. Transactions are always taken in the date order (table 2).
// A sale takes the same share of every lot still held; a lot is used up,
// and only that lot, once what is left of it falls below 0.0001. A
// consolidation changes the units of the earlier lots, never what they
// cost nor their purchase value, and is no lot itself, so that the lots'
// units add up to the holding. A lot
// counts in the returns once held for the presentation option MinDays.
// ComputeAll takes time in proportion to the transactions and dividends,
// however they are spread over the securities.
#include <cstddef>
#include <span>
#include <vector>

#include "data/ShareTotalsLots.h"
#include "data/ShareTotalsReturns.h"

namespace tw {

class TPortfolio;
class TShareTotalsDividends;
struct TSecurityRec;
struct TTransactionRec;

// A date limit meaning "all dates".
inline constexpr double kNoDateLimit = 99999;

// The dates of a computation by name, so that they cannot be swapped:
// transactions after Limit are left out; the sale figures (number sold,
// purchase and sale prices, cost, proceeds, first bought and last sold)
// are those of the disposals dated from From on, whenever the units they
// took were bought.
struct THoldingDates {
  double Limit = kNoDateLimit;
  double From = 0;
};

class TShareTotals {
 public:
  explicit TShareTotals(TPortfolio& portfolio);

  // The holding walk of security n over all dates.
  void ComputeSecurity(int n);
  // The holding walk, returns and dividend yields of security n.
  void ComputeSecurityFull(int n, double limit, double from);
  void ComputeSecurityFull(int n, const THoldingDates& dates) {
    ComputeSecurityFull(n, dates.Limit, dates.From);
  }
  // ComputeSecurityFull for every security, then the portfolio's figures.
  void ComputeAll(double limit, double from);
  void ComputeAll(const THoldingDates& dates) { ComputeAll(dates.Limit, dates.From); }

 private:
  // Record numbers of one security's transactions in date order.
  using Lots = std::span<const int>;
  // The flows of a run of securities, each security's return flows side by
  // side; their returns are searched for together (SetReturns).
  struct Flows {
    struct Owner {
      int security;
      std::size_t first;  // of its return flows
      std::size_t count;
      double value;
    };
    std::vector<TReturnFlow> returns;
    std::vector<Owner> owners;
    TYieldSums held;
    TYieldSums sold;
  };

  // The date limit of a computation and the day its holdings are valued:
  // the price date, or the limit when that is earlier.
  struct Valuation {
    double limit;
    double date;
  };

  std::vector<int> LotsOf(int n) const;
  void Walk(int n, const Lots& lots, const THoldingDates& dates);
  // Yields of security n; its flows are added to flows.
  void ComputePerformance(int n, const Lots& lots, const TShareTotalsDividends& dividends,
                          const Valuation& valuation, Flows& flows);
  // The simple and compound returns of each security of flows.
  void SetReturns(const Flows& flows);
  void AddReturnFlows(TSecurityRec& security, const Lots& lots, const Valuation& valuation,
                      std::vector<TReturnFlow>& flows) const;
  // The dividend-yield flows of the units held and of those sold; the
  // dividends they earned go into the security's held and sold dividends.
  void AddYieldFlows(int n, const Lots& lots, const TShareTotalsDividends& dividends,
                     double valuation, TYieldSums& held, TYieldSums& sold) const;
  Valuation ValuationOf(double limit) const;

  TPortfolio& Portfolio_;
  // The lots of the security being walked, kept for the room.
  TShareTotalsLots open_;
};

// The holding totals of the current Portfolio file.
TShareTotals& ShareTotals();

}  // namespace tw
