// ComputeAll set against a plain walk written here: every sale scales every
// earlier lot one by one, every consolidation every earlier lot (its units
// up, its price per unit down, its cost as it was), and every lot looks
// through all of its security's dividends. Slow and plainly
// right; the program's walk must give the same figures on generated
// portfolios whose transactions crowd onto a few securities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/DateSerial.h"
#include "base/Numbers.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "settings/OptPresentation.h"
#include "support/PortfolioGenerator.h"

namespace tw {
namespace {

constexpr double kUsedUp = 0.0001;
constexpr double kNoHolding = 0.0005;  // units
constexpr double kDaysPerYear = 365.25;

struct RefLot {
  int record;
  const TTransactionRec* t;
  double units;  // left of the lot
  double price;  // per unit, as the consolidations since left it
  double cost;
  bool held;  // not used up
  // The units it added, in those of the last consolidation.
  double scaledNumber;
  double gain = 0;
  bool IsSale() const { return t->TransType == 'S'; }
};

struct RefSecurity {
  std::vector<RefLot> lots;  // date order, up to the date limit
  double holding = 0;
  double bookCost = 0;
  double disposalValue = 0;  // purchase value of the units sold from the from-date on
  double unitsDisposed = 0;
  double firstHeld = 0;  // serials; 0 none
  double firstSold = 0;
  double heldDividends = 0;
  double soldDividends = 0;
};

void Sale(RefSecurity& r, RefLot& sale, double from) {
  if (r.holding <= 0) return;
  const double sold = std::clamp(-sale.t->Number, 0.0, r.holding);
  const double kept = (r.holding - sold) / r.holding;
  const bool inPeriod = sale.t->DateSerial >= from;
  if (inPeriod) r.unitsDisposed -= sale.t->Number;
  for (RefLot& lot : r.lots) {
    if (lot.IsSale()) continue;
    if (lot.held && inPeriod) {
      r.disposalValue += lot.price * lot.units * sold / r.holding;
      const double date = lot.t->DateSerial;
      if (date > 0 && (r.firstSold == 0 || date < r.firstSold)) r.firstSold = date;
    }
    if (lot.held) {
      lot.units *= kept;
      if (lot.units < kUsedUp) {
        lot.units = 0;
        lot.held = false;
      }
    }
    lot.cost *= kept;
    if (lot.cost < kUsedUp) lot.cost = 0;
  }
  sale.gain = -sale.t->Total - r.bookCost * sold / r.holding;
  r.bookCost *= kept;
  r.holding -= sold;
}

// The consolidation itself is no lot: it adds units only when nothing was
// held.
void Consolidation(RefSecurity& r, RefLot& consolidation) {
  const TTransactionRec& t = *consolidation.t;
  const double factor = r.holding != 0 ? t.Number / r.holding : 0;
  for (RefLot& lot : r.lots) {
    if (factor == 0 || lot.t->DateSerial >= t.DateSerial) continue;
    lot.scaledNumber *= factor;
    if (lot.IsSale() || lot.t->TransType == 'N') continue;
    lot.units *= factor;
    lot.price /= factor;
  }
  consolidation.units = consolidation.cost = 0;
  consolidation.held = false;
  consolidation.scaledNumber = factor != 0 ? 0 : t.Number - r.holding;
  r.holding = t.Number;
}

// Purchases, rights and scrip issues, sales and consolidations: what the
// generator makes.
RefSecurity Walk(const TPortfolio& p, const std::vector<int>& records, const THoldingDates& dates) {
  RefSecurity r;
  for (int record : records) {
    const TTransactionRec& t = p.Transactions.Rec(record);
    if (t.DateSerial > dates.Limit) break;
    RefLot lot{record, &t, t.Number, t.Price, t.Total, t.TransType != 'S', t.Number};
    if (lot.IsSale()) {
      Sale(r, lot, dates.From);
    } else if (t.TransType == 'N') {
      Consolidation(r, lot);
    } else {
      r.holding += t.Number;
      r.bookCost += t.Total;
    }
    r.lots.push_back(lot);
  }
  if (std::fabs(r.holding) < kNoHolding) r.holding = 0;
  for (const RefLot& lot : r.lots) {
    if (lot.held) {
      r.firstHeld = lot.t->DateSerial;
      break;
    }
  }
  return r;
}

// The dividend-yield walk of the units held (or sold), backwards from the
// valuation date; each lot sums the dividends paid from its date to the
// next lot's.
void AddYieldFlows(RefSecurity& r, const std::vector<const TDividendRec*>& dividends,
                   double valuation, bool sold, std::vector<TReturnFlow>& flows) {
  std::vector<const RefLot*> taken;
  for (const RefLot& lot : r.lots)
    if (lot.t->DateSerial <= valuation) taken.push_back(&lot);
  if (sold && std::none_of(taken.begin(), taken.end(), [](auto* l) { return l->IsSale(); })) return;
  const auto units = [sold](const RefLot& l) { return sold ? l.scaledNumber - l.units : l.units; };
  const auto cost = [sold](const RefLot& l) { return sold ? l.t->Total - l.cost : l.cost; };
  double R = 0, C = 0, N = 0, T = 0;
  for (const RefLot* lot : taken) {
    if (!lot->IsSale()) {
      R += units(*lot);
      C += cost(*lot);
    }
    N += lot->scaledNumber;
    T += lot->t->Total;
  }
  double& earned = sold ? r.soldDividends : r.heldDividends;
  if (C <= 0) return;
  const double stepDate = sold ? r.firstSold : r.firstHeld;
  double end = valuation;
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
    const RefLot& lot = **it;
    const double date = lot.t->DateSerial;
    const double start = date - (date == stepDate ? 1 : 0);
    double paid = 0;
    for (const TDividendRec* d : dividends) {
      if (d->DateSerial <= start || d->DateSerial > end) continue;
      paid += d->Gross();
      if (N > kNoHolding) earned += d->Gross() * R / N;
    }
    const double years = std::max(end - date, 0.0) / kDaysPerYear;
    if (C > 0.001) flows.push_back({C, years, T > 0 && years > 0 ? paid / T / years : 0});
    if (!lot.IsSale()) {
      R = lot.t->TransType == 'C' ? (N > kNoHolding ? (N - lot.scaledNumber) * R / N : 0)
                                  : R - units(lot);
      C -= cost(lot);
    }
    N -= lot.scaledNumber;
    T -= lot.t->Total;
    end = date;
  }
}

void AddReturnFlows(const RefSecurity& r, double valuation, std::vector<TReturnFlow>& flows) {
  for (const RefLot& lot : r.lots) {
    if (lot.IsSale()) continue;
    double days = std::max(valuation - lot.t->DateSerial, 0.0);
    if (days < MiscPres.MinDays) days = 0;
    if (lot.cost > 0.001) flows.push_back({lot.cost, days / kDaysPerYear, 0});
  }
}

double ValueOf(const TSecurityRec& s, double holding) {
  return s.PriceUnit != 0 ? holding * s.Price / s.PriceUnit : 0;
}

// Mismatches between the program's figures and the reference, worded for
// the failure message.
class Comparison {
 public:
  void Check(const std::string& what, int record, double actual, double expected) {
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= tolerance) return;
    if (++count_ <= 10)
      text_ << what << " of " << record << ": " << actual << ", expected " << expected << "\n";
  }
  bool Empty() const { return count_ == 0; }
  std::string Text() const { return std::to_string(count_) + " mismatches\n" + text_.str(); }

 private:
  int count_ = 0;
  std::ostringstream text_;
};

// Runs ComputeAll on p and compares every figure that the walk, the
// returns and the yields give with the reference.
void CompareWithReference(TPortfolio& p, const THoldingDates& dates, Comparison& c) {
  TShareTotals(p).ComputeAll(dates);
  const double valuation = std::min(dates.Limit, DateTextToSerial(p.PriceDate));
  std::vector<std::vector<int>> recordsOf(p.Securities.Count() + 1);
  for (int pos = 1; pos <= p.Transactions.Count(); ++pos) {
    const int record = p.Transactions.Order(2).At(pos);
    recordsOf[p.Transactions.Rec(record).Security].push_back(record);
  }
  std::vector<std::vector<const TDividendRec*>> dividendsOf(p.Securities.Count() + 1);
  for (int d = 1; d <= p.Dividends.Count(); ++d)
    dividendsOf[p.Dividends.Rec(d).Security].push_back(&p.Dividends.Rec(d));

  std::vector<TReturnFlow> returns, held, sold;
  double value = 0;
  for (int n = 1; n <= p.Securities.Count(); ++n) {
    const TSecurityRec& s = p.Securities.Rec(n);
    RefSecurity r = Walk(p, recordsOf[n], dates);
    std::vector<TReturnFlow> ownReturns, ownHeld, ownSold;
    AddReturnFlows(r, valuation, ownReturns);
    AddYieldFlows(r, dividendsOf[n], valuation, false, ownHeld);
    AddYieldFlows(r, dividendsOf[n], valuation, true, ownSold);
    for (const RefLot& lot : r.lots) {
      c.Check("remaining number", lot.record, lot.t->RemainingNumber, lot.units);
      c.Check("remaining total", lot.record, lot.t->RemainingTotal, lot.cost);
      c.Check("scaled number", lot.record, lot.t->ScaledNumber, lot.scaledNumber);
      c.Check("gain", lot.record, lot.t->Gain, lot.gain);
    }
    c.Check("holding", n, s.Holding, r.holding);
    c.Check("book cost", n, s.BookCost, r.bookCost);
    c.Check("average buy price of disposals", n, s.SoldBuyPrice,
            r.unitsDisposed != 0 ? r.disposalValue / r.unitsDisposed : 0);
    c.Check("first purchase", n, s.HoldingFirstSerial, r.firstHeld);
    c.Check("earliest sold lot", n, s.SoldFirstBoughtSerial, r.firstSold);
    c.Check("held dividends", n, s.HeldDividends, r.heldDividends);
    c.Check("sold dividends", n, s.SoldDividends, r.soldDividends);
    c.Check("held dividend yield", n, s.HeldDividendYield, DividendYield(ownHeld));
    c.Check("sold dividend yield", n, s.SoldDividendYield, DividendYield(ownSold));
    c.Check("simple return", n, s.SimpleReturn,
            AnnualReturns(ownReturns, std::max(ValueOf(s, r.holding), 0.0)).Simple);
    value += ValueOf(s, r.holding);
    returns.insert(returns.end(), ownReturns.begin(), ownReturns.end());
    held.insert(held.end(), ownHeld.begin(), ownHeld.end());
    sold.insert(sold.end(), ownSold.begin(), ownSold.end());
  }
  c.Check("portfolio's simple return", 0, p.Securities.SimpleReturn,
          AnnualReturns(returns, std::max(value, 0.0)).Simple);
  c.Check("portfolio's held dividend yield", 0, p.Securities.HeldDividendYield,
          DividendYield(held));
  c.Check("portfolio's sold dividend yield", 0, p.Securities.SoldDividendYield,
          DividendYield(sold));
}

TEST(ShareTotalsReference, ComputeAllMatchesThePlainWalkOnConcentratedPortfolios) {
  // Full portfolios of 2,500 transactions, and many smaller ones for the
  // variety of their histories; mostly on ten and fifty securities, some
  // on one, whose plain walk is the slow one.
  const THoldingDates part{.Limit = DateTextToSerial("30Jun10"),
                           .From = DateTextToSerial("01Jan08")};
  TPortfolio p;
  for (int seed = 1; seed <= 200; ++seed) {
    const int transactions = seed <= 20 ? 2500 : 250;
    const int traded = seed % 10 == 0 ? 1 : seed % 2 == 0 ? 10 : 50;
    test::GeneratePortfolio(p, {.Transactions = transactions,
                                .Dividends = transactions,
                                .Securities = 50,
                                .Traded = traded,
                                .Seed = std::uint64_t(seed)});
    Comparison c;
    CompareWithReference(p, seed % 3 == 0 ? part : THoldingDates{}, c);
    ASSERT_TRUE(c.Empty()) << "seed " << seed << ", " << transactions << " transactions on "
                           << traded << " securities: " << c.Text();
  }
}

// The compound return the plain way: the secant search from the simple
// return, every flow grown afresh at every trial, until the error is
// within 0.001% of the value or the 51st trial.
double PlainCompoundReturn(const std::vector<TReturnFlow>& flows, double value) {
  double amounts = 0, amountYears = 0;
  for (const TReturnFlow& flow : flows) {
    amounts += flow.Amount;
    amountYears += flow.Amount * flow.Years;
  }
  if (amounts == 0 && value > 0.01) return kReturnLimit;
  const double simple = amountYears != 0 ? (value - amounts) / amountYears * 100 : 0;
  if (amounts <= 0.001 || value <= 0.001 || simple == 0) return 0;
  const auto error = [&](double rate) {
    double grown = 0;
    for (const TReturnFlow& flow : flows)
      grown += flow.Amount * PowerOf(1 + rate / 100, flow.Years);
    return value - grown;
  };
  double rate = simple, previousRate = 0, previousError = 0;
  for (int trial = 1;; ++trial) {
    const double e = error(rate);
    if (std::fabs(e / value) < 0.00001 || trial == 51) break;
    const double next = trial == 1 ? simple / 2
                        : e != previousError
                            ? rate - (rate - previousRate) * e / (e - previousError)
                            : rate;
    if (!std::isfinite(next) || std::fabs(next) > 9999900) break;
    previousRate = rate;
    previousError = e;
    rate = next;
  }
  return std::clamp(rate, -kReturnLimit, kReturnLimit);
}

// The return flows of security n as the program's walk left its lots.
std::vector<TReturnFlow> ReturnFlowsOfLots(const TPortfolio& p, int n, double valuation) {
  std::vector<TReturnFlow> flows;
  for (int pos = 1; pos <= p.Transactions.Count(); ++pos) {
    const TTransactionRec& t = p.Transactions.InDateOrder(pos);
    if (t.Security != n || t.TransType == 'S' || t.TransType == 'L') continue;
    double days = std::max(valuation - t.DateSerial, 0.0);
    if (days < MiscPres.MinDays) days = 0;
    if (t.RemainingTotal > 0.001) flows.push_back({t.RemainingTotal, days / kDaysPerYear, 0});
  }
  return flows;
}

TEST(ShareTotalsReference, CompoundReturnsAreThoseOfThePlainSearch) {
  TPortfolio p;
  for (int seed = 1; seed <= 300; ++seed) {
    test::GeneratePortfolio(p, {.Transactions = 250,
                                .Dividends = 250,
                                .Securities = 50,
                                .Traded = seed % 2 == 0 ? 10 : 50,
                                .Seed = std::uint64_t(seed)});
    TShareTotals(p).ComputeAll(THoldingDates{});
    const double valuation = DateTextToSerial(p.PriceDate);
    std::vector<TReturnFlow> all;
    double value = 0;
    for (int n = 1; n <= p.Securities.Count(); ++n) {
      const TSecurityRec& s = p.Securities.Rec(n);
      const std::vector<TReturnFlow> flows = ReturnFlowsOfLots(p, n, valuation);
      ASSERT_EQ(s.CompoundReturn, PlainCompoundReturn(flows, std::max(ValueOf(s, s.Holding), 0.0)))
          << "seed " << seed << ", security " << n;
      value += ValueOf(s, s.Holding);
      all.insert(all.end(), flows.begin(), flows.end());
    }
    ASSERT_EQ(p.Securities.CompoundReturn, PlainCompoundReturn(all, std::max(value, 0.0)))
        << "seed " << seed;
  }
}

}  // namespace
}  // namespace tw
