#include "data/ShareTotals.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/DateSerial.h"
#include "data/Portfolio.h"
#include "data/ShareTotalsDividends.h"
#include "data/ShareTotalsLots.h"
#include "settings/OptPresentation.h"

namespace tw {

namespace {

constexpr double kDaysPerYear = 365.25;
constexpr double kNoHolding = 0.0005;  // a holding below this many units is none
constexpr const char* kNoDate = "       ";

// A date kept by a holding walk: that of the transaction taken last, whose
// text is copied once the walk is over.
struct KeptDate {
  const TTransactionRec* from = nullptr;
  double& serial;

  // Takes the transaction's date when it is earlier (later), or when none
  // is kept yet.
  void TakeEarlier(const TTransactionRec& t) {
    if (serial == 0 || t.DateSerial < serial) Take(t);
  }
  void TakeLater(const TTransactionRec& t) {
    if (serial == 0 || t.DateSerial > serial) Take(t);
  }
  void Take(const TTransactionRec& t) {
    from = &t;
    serial = t.DateSerial;
  }
  // The text of the date taken last into text; nothing when none was.
  void CopyTo(std::string& text) const {
    if (from) text = from->DateText;
  }
};

// Resets every working field that a holding walk computes.
void ClearWorkingFields(TSecurityRec& s) {
  s.TransactionCount = 0;
  s.HoldingFirstBought.clear();
  s.HoldingFirstSerial = 0;
  s.Holding = s.AveragePrice = s.BookCost = 0;
  s.HeldDividends = s.SoldDividends = s.HeldDividendYield = 0;
  s.SimpleReturn = s.CompoundReturn = s.SoldDividendYield = 0;
  s.SoldFirstBought.clear();
  s.LastSold.clear();
  s.SoldFirstBoughtSerial = s.LastSoldSerial = 0;
  s.SoldNumber = s.SoldBuyPrice = s.SoldSellPrice = s.SoldCost = s.SoldProceeds = 0;
  s.DemergedValue = s.TakeOverUnits = s.TakeOverPrice = s.TakeOverValue = 0;
  s.TransferUnits = s.TransferPrice = s.TransferValue = 0;
  s.RecentLots = false;
}

double Ratio(double part, double whole) { return whole != 0 ? part / whole : 0; }

// One pass over a security's transactions in date order that leaves its
// holding in the security record and each lot's remains in its
// transaction.
class HoldingWalk {
 public:
  HoldingWalk(TSecurityRec& security, TTransactions& transactions, std::span<const int> lots,
              const THoldingDates& dates, TShareTotalsLots& open)
      : s_(security), transactions_(transactions), lots_(lots), dates_(dates), open_(open) {
    open_.Start(lots);
  }

  void Run() {
    ClearWorkingFields(s_);
    for (size_t i = 0; i < lots_.size(); ++i) {
      TTransactionRec& t = Lot(i);
      if (t.DateSerial > dates_.Limit) break;
      t.RemainingNumber = t.ScaledNumber = t.Number;
      t.RemainingTotal = t.Total;
      t.Gain = 0;
      Take(t);
      open_.Enter();
      if (IsDisposal(t.TransType) && InPeriod(t)) {
        s_.SoldProceeds -= t.Total;
        lastSold_.TakeLater(t);
      }
      ++s_.TransactionCount;
    }
    open_.Finish();
    Finish();
  }

 private:
  TTransactionRec& Lot(size_t k) { return transactions_.Rec(lots_[k]); }
  bool InPeriod(const TTransactionRec& t) const { return t.DateSerial >= dates_.From; }

  void Take(TTransactionRec& t) {
    switch (t.TransType) {
      case 'N':
        Consolidate(t);
        break;
      case 'E':
      case 'K':
        Exchange(t);
        break;
      case 'e':
      case 'k':
      case 't':
        break;
      case 'T':
        Transfer(t);
        break;
      case 'S':
        Sell(t);
        break;
      case 'L':
      case 'A':
        DisposeWithoutUnits(t);
        break;
      default:
        Add(t);
        break;
    }
  }

  // The earlier lots take the new number of units in proportion, each
  // keeping its cost and purchase value. Only a consolidation of nothing
  // held (or into nothing) adds units of its own.
  void Consolidate(TTransactionRec& t) {
    const double factor = s_.Holding != 0 ? t.Number / s_.Holding : 0;
    t.ScaledNumber = factor != 0 ? 0 : t.Number - s_.Holding;
    open_.Consolidate(t.DateSerial, factor != 0 ? factor : 1);
    s_.Holding = t.Number;
  }

  // A demerger or takeover keeps exchange ratio 0 of the cost; the rest
  // passes to the other securities.
  void Exchange(const TTransactionRec& t) {
    const double kept = t.ExchangeRatio[0];
    const double passed = s_.BookCost * (1 - kept);
    purchaseValue_ *= kept;
    disposalBuyValue_ *= kept;
    s_.BookCost *= kept;
    if (t.TransType == 'E') {
      s_.DemergedValue += passed;
    } else {
      s_.TakeOverUnits += s_.Holding;
      s_.TakeOverValue += passed;
    }
  }

  void Transfer(const TTransactionRec& t) {
    s_.Holding += t.Number;
    s_.TransferUnits -= t.Number;
    s_.TransferValue -= t.Total;
    s_.BookCost += t.Total;
  }

  // Every lot gives up the same share of its units and cost. Only a sale
  // dated from From on counts in the disposals' figures, with the purchase
  // value and first date of the units it took, whenever they were bought.
  void Sell(TTransactionRec& t) {
    if (s_.Holding <= 0) return;
    const double held = s_.Holding;
    const double sold = std::clamp(-t.Number, 0.0, held);
    const double kept = (held - sold) / held;
    const double released = s_.BookCost * sold / held;
    if (InPeriod(t)) {
      if (const TTransactionRec* first = open_.EarliestHeld()) soldFirstBought_.TakeEarlier(*first);
      disposalBuyValue_ += open_.PurchaseValue() * sold / held;
      s_.SoldCost += released;
      s_.SoldNumber -= t.Number;
      saleValue_ -= t.Price * t.Number;
    }
    open_.Sell(kept);
    s_.HoldingFirstSerial = 0;
    if (const TTransactionRec* first = open_.EarliestHeld())
      holdingFirstBought_.TakeEarlier(*first);
    t.Gain = -t.Total - released;
    purchaseValue_ *= kept;
    s_.BookCost *= kept;
    s_.Holding -= sold;
  }

  // Rights sold and capital repayments: proceeds without units, as much
  // cost as proceeds, so they show no gain.
  void DisposeWithoutUnits(const TTransactionRec& t) {
    s_.BookCost += t.Total;
    if (!InPeriod(t)) return;
    soldFirstBought_.TakeEarlier(t);
    s_.SoldCost -= t.Total;
    s_.SoldNumber -= t.Number;
  }

  // Purchases and the other additions; part payments and reinvested
  // accumulation dividends add cost but no units.
  void Add(const TTransactionRec& t) {
    if (t.TransType != 'P' && t.TransType != 'M') s_.Holding += t.Number;
    purchaseValue_ += t.Price * t.Number;
    s_.BookCost += t.Total;
    holdingFirstBought_.TakeEarlier(t);
  }

  void Finish() {
    if (std::fabs(s_.Holding) < kNoHolding) s_.Holding = 0;
    holdingFirstBought_.CopyTo(s_.HoldingFirstBought);
    soldFirstBought_.CopyTo(s_.SoldFirstBought);
    lastSold_.CopyTo(s_.LastSold);
    if (s_.HoldingFirstSerial == 0) s_.HoldingFirstBought = kNoDate;
    s_.AveragePrice = Ratio(purchaseValue_, s_.Holding);
    s_.SoldBuyPrice = Ratio(disposalBuyValue_, s_.SoldNumber);
    s_.SoldSellPrice = Ratio(saleValue_, s_.SoldNumber);
    s_.TransferPrice = Ratio(s_.TransferValue, s_.TransferUnits) * s_.PriceUnit;
    s_.TakeOverPrice = Ratio(s_.TakeOverValue, s_.TakeOverUnits) * s_.PriceUnit;
  }

  TSecurityRec& s_;
  TTransactions& transactions_;
  const std::span<const int> lots_;
  const THoldingDates dates_;
  TShareTotalsLots& open_;
  double purchaseValue_ = 0;     // price * units of the units held
  double disposalBuyValue_ = 0;  // purchase value of the units sold from From on
  double saleValue_ = 0;         // price * units of the disposals from From on
  KeptDate holdingFirstBought_{nullptr, s_.HoldingFirstSerial};
  KeptDate soldFirstBought_{nullptr, s_.SoldFirstBoughtSerial};
  KeptDate lastSold_{nullptr, s_.LastSoldSerial};
};

double ValueOf(const TSecurityRec& security) {
  return security.PriceUnit != 0 ? security.Holding * security.Price / security.PriceUnit : 0;
}

// The record numbers of the transactions in date order, grouped by
// security 1..count, so that each security's are found without a pass over
// all of them.
class LotsBySecurity {
 public:
  LotsBySecurity(const TTransactions& transactions, int count) : start_(count + 2) {
    // Each transaction's security read once: the records lie far apart.
    std::vector<int> securityAt(transactions.Count() + 1);
    for (int pos = 1; pos <= transactions.Count(); ++pos) {
      const int n = transactions.InDateOrder(pos).Security;
      securityAt[pos] = n >= 1 && n <= count ? n : 0;
      if (securityAt[pos] != 0) ++start_[n + 1];
    }
    for (int n = 1; n <= count + 1; ++n) start_[n] += start_[n - 1];
    records_.resize(start_.back());
    std::vector<int> next(start_.begin(), start_.end() - 1);
    for (int pos = 1; pos <= transactions.Count(); ++pos)
      if (securityAt[pos] != 0) records_[next[securityAt[pos]]++] = transactions.Order(2).At(pos);
  }

  std::span<const int> Of(int n) const {
    return {records_.data() + start_[n], records_.data() + start_[n + 1]};
  }
  std::size_t Count() const { return records_.size(); }

 private:
  std::vector<int> start_;  // where each security's records begin, and the end
  std::vector<int> records_;
};

// Asks for the fields of a security's lots that the totals read and write,
// ahead of their walk: the lots lie scattered over the transactions, and
// waiting for each in turn costs more than the work on it.
void FetchAhead(const TTransactions& transactions, std::span<const int> lots) {
  for (const int record : lots) {
    const TTransactionRec& t = transactions.Rec(record);
    __builtin_prefetch(&t.TransType);
    __builtin_prefetch(&t.DateSerial, 1);
    __builtin_prefetch(&t.RemainingTotal, 1);
  }
}

// The dividend-yield walk of a security's units still held, or of those it
// sold: the units and cost of its lots that count, and what they earned.
// Units are counted in those of the last consolidation (the scaled
// numbers), whatever the units were when the lot was bought.
template <bool Sold>
class YieldWalk {
 public:
  explicit YieldWalk(double stepDate) : stepDate_(stepDate) {}

  // A lot taking part joins the units and cost.
  void Count(const TTransactionRec& t) {
    if (IsSale(t)) return;
    units_ += Units(t);
    cost_ += Cost(t);
  }
  // Units that cost nothing earn nothing.
  bool Earning() const { return cost_ > 0; }
  // The day after which lot t earns.
  double Start(const TTransactionRec& t) const {
    return t.DateSerial - (t.DateSerial == stepDate_ ? 1 : 0);
  }
  // Lot t, going back from the last, earns `paid` over `years`, a yearly
  // rate of `rate`; number is that of the lots up to it.
  void Earn(const TTransactionRec& t, double paid, double number, double years, double rate) {
    // Scaled numbers seldom add up to exactly nothing: a holding sold
    // out is one below kNoHolding.
    if (number > kNoHolding) earned_ += paid * units_ / number;
    if (cost_ > 0.001) flows_.Add({cost_, years, rate});
    if (IsSale(t)) return;
    units_ = t.TransType == 'C'
                 ? (number > kNoHolding ? (number - t.ScaledNumber) * units_ / number : 0)
                 : units_ - Units(t);
    cost_ -= Cost(t);
  }
  double Earned() const { return earned_; }
  const TYieldSums& Flows() const { return flows_; }

 private:
  static bool IsSale(const TTransactionRec& t) { return t.TransType == 'S'; }
  static double Units(const TTransactionRec& t) {
    return Sold ? t.ScaledNumber - t.RemainingNumber : t.RemainingNumber;
  }
  static double Cost(const TTransactionRec& t) {
    return Sold ? t.Total - t.RemainingTotal : t.RemainingTotal;
  }

  const double stepDate_;  // a lot of this day earns from the day before
  double units_ = 0;
  double cost_ = 0;
  // Kept here rather than in the records while the walk runs, so that
  // each step adds to a register instead of to memory.
  double earned_ = 0;
  TYieldSums flows_;
};

}  // namespace

TShareTotals::TShareTotals(TPortfolio& portfolio)
    : Portfolio_(portfolio), open_(portfolio.Transactions) {}

std::vector<int> TShareTotals::LotsOf(int n) const {
  const TTransactions& transactions = Portfolio_.Transactions;
  std::vector<int> lots;
  for (int pos = 1; pos <= transactions.Count(); ++pos) {
    const int record = transactions.Order(2).At(pos);
    if (transactions.Rec(record).Security == n) lots.push_back(record);
  }
  return lots;
}

void TShareTotals::Walk(int n, const Lots& lots, const THoldingDates& dates) {
  HoldingWalk(Portfolio_.Securities.Rec(n), Portfolio_.Transactions, lots, dates, open_).Run();
}

void TShareTotals::ComputeSecurity(int n) {
  if (n < 1 || n > Portfolio_.Securities.Count()) return;
  Walk(n, LotsOf(n), THoldingDates{});
}

void TShareTotals::ComputeSecurityFull(int n, double limit, double from) {
  if (n < 1 || n > Portfolio_.Securities.Count()) return;
  const std::vector<int> lots = LotsOf(n);
  Walk(n, lots, THoldingDates{limit, from});
  Flows flows;
  ComputePerformance(n, lots, TShareTotalsDividends(Portfolio_.Dividends, n, n), ValuationOf(limit),
                     flows);
  SetReturns(flows);
}

void TShareTotals::ComputeAll(double limit, double from) {
  TSecurities& securities = Portfolio_.Securities;
  const TTransactions& transactions = Portfolio_.Transactions;
  const int count = securities.Count();
  // Each security's transactions and dividends gathered once, so that the
  // whole computation grows with the number of transactions, not with its
  // square.
  const LotsBySecurity lotsOf(transactions, count);
  const TShareTotalsDividends dividends(Portfolio_.Dividends, 1, count);
  const Valuation valuation = ValuationOf(limit);

  Flows flows;
  flows.returns.reserve(lotsOf.Count());
  flows.owners.reserve(count);
  double value = 0;
  for (int n = 1; n <= count; ++n) {
    if (n < count) FetchAhead(transactions, lotsOf.Of(n + 1));
    Walk(n, lotsOf.Of(n), THoldingDates{limit, from});
    ComputePerformance(n, lotsOf.Of(n), dividends, valuation, flows);
    value += ValueOf(securities.Rec(n));
  }
  SetReturns(flows);
  const TAnnualReturns returns = AnnualReturns(flows.returns, std::max(value, 0.0));
  securities.SimpleReturn = returns.Simple;
  securities.CompoundReturn = returns.Compound;
  securities.HeldDividendYield = flows.held.Yield();
  securities.SoldDividendYield = flows.sold.Yield();
}

void TShareTotals::ComputePerformance(int n, const Lots& lots,
                                      const TShareTotalsDividends& dividends,
                                      const Valuation& valuation, Flows& flows) {
  TSecurityRec& security = Portfolio_.Securities.Rec(n);
  const std::size_t first = flows.returns.size();
  AddReturnFlows(security, lots, valuation, flows.returns);
  flows.owners.push_back(
      {n, first, flows.returns.size() - first, std::max(ValueOf(security), 0.0)});
  TYieldSums held, sold;
  AddYieldFlows(n, lots, dividends, valuation.date, held, sold);
  security.HeldDividendYield = held.Yield();
  security.SoldDividendYield = sold.Yield();
  flows.held.Add(held);
  flows.sold.Add(sold);
}

void TShareTotals::SetReturns(const Flows& flows) {
  std::vector<TReturnsQuestion> questions;
  questions.reserve(flows.owners.size());
  for (const Flows::Owner& owner : flows.owners)
    questions.push_back({std::span(flows.returns).subspan(owner.first, owner.count), owner.value});
  std::vector<TAnnualReturns> answers(questions.size());
  AnnualReturnsOfEach(questions, answers);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    TSecurityRec& security = Portfolio_.Securities.Rec(flows.owners[i].security);
    security.SimpleReturn = answers[i].Simple;
    security.CompoundReturn = answers[i].Compound;
  }
}

TShareTotals::Valuation TShareTotals::ValuationOf(double limit) const {
  return {limit, std::min(limit, DateTextToSerial(Portfolio_.PriceDate))};
}

void TShareTotals::AddReturnFlows(TSecurityRec& security, const Lots& lots,
                                  const Valuation& valuation,
                                  std::vector<TReturnFlow>& flows) const {
  security.RecentLots = true;
  for (int record : lots) {
    const TTransactionRec& t = Portfolio_.Transactions.Rec(record);
    if (t.DateSerial > valuation.limit) break;
    if (t.TransType == 'S' || t.TransType == 'L') continue;
    double days = std::max(valuation.date - t.DateSerial, 0.0);
    if (days < MiscPres.MinDays) days = 0;
    if (days > 0) security.RecentLots = false;
    if (t.RemainingTotal > 0.001) flows.push_back({t.RemainingTotal, days / kDaysPerYear, 0});
  }
}

void TShareTotals::AddYieldFlows(int n, const Lots& lots, const TShareTotalsDividends& dividends,
                                 double valuation, TYieldSums& held, TYieldSums& sold) const {
  TSecurityRec& security = Portfolio_.Securities.Rec(n);
  const TTransactions& transactions = Portfolio_.Transactions;
  // The lots dated up to the valuation date take part, rights sold aside.
  const auto takesPart = [](const TTransactionRec& t) { return t.TransType != 'L'; };
  YieldWalk<false> heldWalk(security.HoldingFirstSerial);
  YieldWalk<true> soldWalk(security.SoldFirstBoughtSerial);
  std::size_t dated = 0;
  bool anySale = false;
  double number = 0, total = 0;
  for (; dated < lots.size(); ++dated) {
    const TTransactionRec& t = transactions.Rec(lots[dated]);
    if (t.DateSerial > valuation) break;
    anySale = anySale || t.TransType == 'S';
    if (!takesPart(t)) continue;
    heldWalk.Count(t);
    soldWalk.Count(t);
    number += t.ScaledNumber;
    total += t.Total;
  }
  const Lots taken = lots.first(dated);
  const bool heldEarns = heldWalk.Earning();
  // Units sold earn nothing without a sale.
  const bool soldEarns = anySale && soldWalk.Earning();

  // From the last lot back, each lot earns the dividends paid between its
  // date and the next lot's date. The walks mostly start their periods on
  // the same day, and then share what was paid and its rate.
  double end = valuation;
  TShareTotalsDividends::TWalk paidTo = dividends.Of(n);
  for (auto it = taken.rbegin(); it != taken.rend() && (heldEarns || soldEarns); ++it) {
    const TTransactionRec& t = transactions.Rec(*it);
    if (!takesPart(t)) continue;
    const double years = std::max(end - t.DateSerial, 0.0) / kDaysPerYear;
    bool found = false;
    double start = 0, paid = 0, rate = 0;
    const auto periodFrom = [&](double from) {
      if (found && from == start) return;
      found = true;
      start = from;
      paid = paidTo.PaidBetween(start, end);
      rate = total > 0 && years > 0 ? paid / total / years : 0;
    };
    if (heldEarns) {
      periodFrom(heldWalk.Start(t));
      heldWalk.Earn(t, paid, number, years, rate);
    }
    if (soldEarns) {
      periodFrom(soldWalk.Start(t));
      soldWalk.Earn(t, paid, number, years, rate);
    }
    number -= t.ScaledNumber;
    total -= t.Total;
    end = t.DateSerial;
  }
  security.HeldDividends = heldWalk.Earned();
  security.SoldDividends = soldWalk.Earned();
  held = heldWalk.Flows();
  sold = soldWalk.Flows();
}

TShareTotals& ShareTotals() {
  static TShareTotals totals(Portfolio());
  return totals;
}

}  // namespace tw
