/*
 * Fills a portfolio with a random but repeatable trading history. GeneratePortfolio checks the
 * shape and then runs a Generator, which adds the securities, draws sorted dates for deals and
 * dividends and merges the two lists in date order. Each deal updates the running holdings, and
 * these decide what the next deal or dividend may be, so records have to be made in date order.
 * All random choices come from one seeded engine: adding, dropping or reordering a draw changes
 * everything generated after it.
 */
#include "support/PortfolioGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/DateSerial.h"
#include "base/Numbers.h"
#include "data/Portfolio.h"

namespace tw::test {

namespace {

// Added to the total of purchases and sales alike, in the unit of the total, which is a hundredth
// of units times price.
constexpr double kDealingCost = 12.5;

// Works through one history for one portfolio. The vectors are indexed by security number, which
// starts at 1, so they have one element more than there are securities and element 0 stays unused.
class Generator {
 public:
  // The last date is the day before the price date, so that every record is dated earlier than the
  // prices.
  Generator(TPortfolio& p, const TPortfolioShape& shape)
      : p_(p),
        shape_(shape),
        random_(shape.Seed),
        first_(DateTextToSerial(kGeneratedFrom)),
        last_(DateTextToSerial(kGeneratedPriceDate) - 1),
        holding_(shape.Securities + 1, 0),
        basePrice_(shape.Securities + 1, 0),
        heldSlot_(shape.Securities + 1, -1),
        lastSale_(shape.Securities + 1, 0) {}

  void Run() {
    p_.Clear();
    AddSecurities();
    const std::vector<double> deals = SortedDates(shape_.Transactions, first_);
    // Dividends start once something is held.
    const std::vector<double> payments =
        SortedDates(shape_.Dividends, deals.empty() ? first_ : deals.front());
    size_t d = 0;
    // The strict comparison puts a dividend dated the same day as a deal after that deal. As
    // dividends start no earlier than the first deal, a security has been bought before the first
    // one is paid.
    for (double date : deals) {
      while (d < payments.size() && payments[d] < date) PayDividend(payments[d++]);
      Deal(date);
    }
    while (d < payments.size()) PayDividend(payments[d++]);
    p_.PriceDate = kGeneratedPriceDate;
    p_.RebuildDateOrder();
  }

 private:
  // A number from 0 to n - 1; n must be at least 1, since the distribution needs a range that is
  // not empty.
  long long Below(long long n) {
    return std::uniform_int_distribution<long long>(0, n - 1)(random_);
  }
  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  static double Pence(double price) { return std::round(price * 100) / 100; }

  void AddSecurities() {
    for (int n = 1; n <= shape_.Securities; ++n) {
      p_.Securities.InsertSecurity(n);
      TSecurityRec& s = p_.Securities.Rec(n);
      s.Name = "Company " + std::to_string(n);
      s.Code = "C" + std::to_string(n);
      basePrice_[n] = Pence(Between(50, 3000));
      s.Price = s.PreviousPrice = basePrice_[n];
    }
  }

  // Both ends count: the offset runs from 0 to last_ - from, hence the + 1. Sorting is what lets
  // Run merge the lists in one pass.
  std::vector<double> SortedDates(int count, double from) {
    std::vector<double> dates(count);
    for (double& date : dates) date = from + static_cast<double>(Below(last_ - from + 1));
    std::sort(dates.begin(), dates.end());
    return dates;
  }

  // Appends a record and fills in what all deals share; the caller still has to call Set for the
  // type, units and amounts.
  TTransactionRec& NewTransaction(int n, double date) {
    TTransactions& transactions = p_.Transactions;
    transactions.InsertTransaction(transactions.Count() + 1);
    TTransactionRec& t = transactions.Rec(transactions.Count());
    t.Security = n;
    t.DateSerial = t.BankDateSerial = date;
    t.DateText = t.BankDateText = SerialToDateText(date);
    t.LinkedFile = "-";
    return t;
  }

  // Half the deals are in what is held, the others in any security traded.
  int PickSecurity() {
    if (!held_.empty() && Below(2) == 0) return held_[Below(held_.size())];
    // Capping at the number of securities keeps the pick valid when Traded is larger: 500 traded
    // out of 50 gives 1 to 50.
    return static_cast<int>(1 + Below(std::min(shape_.Traded, shape_.Securities)));
  }

  // A purchase when nothing is held; otherwise mostly purchases and sales,
  // some rights and scrip issues, and now and then a consolidation.
  void Deal(double date) {
    const int n = PickSecurity();
    TTransactionRec& t = NewTransaction(n, date);
    const long long held = holding_[n];
    const double price = Pence(basePrice_[n] * Between(0.7, 1.3));
    // A roll of 0 forces a purchase when nothing is held. Otherwise 55 in 100 are purchases, 28
    // sales, 7 rights issues, 9 scrip issues and 1 a consolidation.
    const long long roll = held > 0 ? Below(100) : 0;
    if (roll < 55) {
      Set(t, 'B', 10 + Below(4991), price, kDealingCost);
    } else if (roll < 83) {
      // A single unit can only be sold whole, as Below(held - 1) would have an empty range. A part
      // sale takes 1 to held - 1 units, so it never empties the holding.
      const bool whole = held < 2 || Below(10) < 3;
      Set(t, 'S', -(whole ? held : 1 + Below(held - 1)), price, kDealingCost);
      lastSale_[n] = date;
    } else if (roll < 90) {
      // One new unit for every four held, rounded up: 10 held gives 13 / 4 = 3.
      Set(t, 'R', (held + 3) / 4, Pence(price * 0.8), 0);
    } else if (roll < 99 || lastSale_[n] == date) {
      // Also in place of a consolidation on a day with a sale: the walk
      // would take the consolidation first, and the sale could then exceed
      // the holding.
      Set(t, 'C', std::max(1LL, held / 20), 0, 0);
    } else {
      static constexpr long long kRatios[] = {2, 5, 10};
      // A consolidation records the units left, not the change, so it calls Hold itself and
      // returns early. With 1000 held and a ratio of 5, Number is 200 and the holding changes by
      // -800. At least one unit is kept.
      const long long kept = std::max(1LL, held / kRatios[Below(3)]);
      Set(t, 'N', kept, 0, 0);
      Hold(n, kept - held);
      return;
    }
    Hold(n, static_cast<long long>(t.Number));
  }

  // Units are negative for a sale, so costs reduce the proceeds: 1000 units at 250 total 2512.50
  // when bought and -2487.50 when sold.
  static void Set(TTransactionRec& t, char code, long long units, double price, double costs) {
    t.TransType = code;
    t.Number = static_cast<double>(units);
    t.Price = price;
    t.Total = t.SecondTotal = RoundMoney(t.Number * price / 100 + costs);
  }

  // Changes a holding and keeps held_ in step, so that PickSecurity and PayDividend can draw from
  // it directly.
  void Hold(int n, long long change) {
    const bool before = holding_[n] > 0;
    holding_[n] += change;
    const bool after = holding_[n] > 0;
    if (after && !before) {
      heldSlot_[n] = static_cast<int>(held_.size());
      held_.push_back(n);
    } else if (before && !after) {
      // The last entry fills the gap, which avoids shifting the rest: selling out 4 from {4, 7, 9}
      // leaves {9, 7}. When n is itself the last entry, moved equals n, so its slot must be set to
      // -1 after the move.
      const int moved = held_.back();
      held_[heldSlot_[n]] = moved;
      heldSlot_[moved] = heldSlot_[n];
      held_.pop_back();
      heldSlot_[n] = -1;
      lastSold_ = n;
    }
  }

  // A half-yearly dividend of 1% to 3% on a security held; when everything
  // has just been sold, the last one sold pays it.
  void PayDividend(double date) {
    // Security 1 stands in when nothing has ever been sold, as in a shape without deals.
    const int n = held_.empty() ? std::max(lastSold_, 1) : held_[Below(held_.size())];
    TDividends& dividends = p_.Dividends;
    dividends.InsertDividend(dividends.Count() + 1);
    TDividendRec& d = dividends.Rec(dividends.Count());
    d.Security = n;
    d.DateSerial = date;
    d.DateText = SerialToDateText(date);
    const double value = static_cast<double>(std::max(holding_[n], 100LL)) * basePrice_[n] / 100;
    // Half a year's share of the yearly rate: a value of 2500 pays 12.50 to 37.50. The minimum
    // keeps a tiny holding from paying nothing.
    d.NetDividend = std::max(0.01, RoundMoney(value * Between(0.005, 0.015)));
    d.TaxCredit = RoundMoney(d.NetDividend / 9);
    d.BankFile = "-";
  }

  TPortfolio& p_;
  const TPortfolioShape shape_;
  std::mt19937_64 random_;
  const double first_;
  const double last_;
  std::vector<long long> holding_;
  std::vector<double> basePrice_;
  std::vector<int> held_;      // securities held now, in no order
  std::vector<int> heldSlot_;  // each one's place in held_, -1 when not held
  std::vector<double> lastSale_;
  int lastSold_ = 0;
};

void CheckCount(const char* what, int asked, int capacity) {
  if (asked < 0 || asked > capacity)
    throw std::invalid_argument("a Portfolio holds 0 to " + std::to_string(capacity) + " " + what +
                                ", not " + std::to_string(asked));
}

void CheckFits(const TPortfolioShape& shape) {
  CheckCount("transactions", shape.Transactions, TTransactions::kCapacity);
  CheckCount("dividends", shape.Dividends, TDividends::kCapacity);
  CheckCount("securities", shape.Securities, TSecurities::kCapacity);
  // Traded matters only when there are records to make, so an empty portfolio passes with no
  // securities at all.
  if (shape.Transactions + shape.Dividends > 0 && (shape.Securities < 1 || shape.Traded < 1))
    throw std::invalid_argument("transactions and dividends need a security to trade");
}

}  // namespace

void GeneratePortfolio(TPortfolio& p, const TPortfolioShape& shape) {
  // The check must come first, as the Generator sizes its vectors from the number of securities.
  CheckFits(shape);
  Generator(p, shape).Run();
}

}  // namespace tw::test
