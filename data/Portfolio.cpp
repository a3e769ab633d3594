/*
 * Holds the operations that span a portfolio's collections: clearing, pending sorts, totals,
 * deletions and tax rates. Securities and types are referred to by their 1-based number, so
 * deleting one means renumbering what refers to it. The totals all rest on one conversion of a
 * security's worth into the base currency, and take the stored records and rates as they stand
 * when called.
 */
#include "data/Portfolio.h"

#include <algorithm>

#include "base/Numbers.h"
#include "data/PortfolioRecordWriter.h"
#include "settings/OptOperation.h"
#include "settings/OptTaxCosts.h"

namespace tw {

namespace {

bool IsExchange(char code) { return code == 'E' || code == 'K' || code == 'e' || code == 'k'; }

bool HasNoOwnPrice(char code) {
  return IsExchange(code) || code == 'Q' || code == 'M' || code == 'T' || code == 't';
}

// Value, previous value and cost of one security in the base currency.
struct SecurityWorth {
  double value = 0;
  double previousValue = 0;
  double cost = 0;
};

// A holding of 200 at price 150 with price unit 100 is worth 300, and at a rate of 1.5 that makes
// 200 in the base currency. Currency 0 is the base and is not converted. A price unit below 1
// leaves both values at 0 but still counts the cost.
SecurityWorth WorthOf(const TSecurityRec& security, const TCurrencies& currencies) {
  SecurityWorth worth;
  if (security.PriceUnit >= 1) {
    worth.value = security.Holding * security.Price / security.PriceUnit;
    worth.previousValue = security.Holding * security.PreviousPrice / security.PriceUnit;
  }
  worth.cost = security.BookCost;
  if (security.Currency > 0) {
    const double rate = currencies.RateOf(security.Currency);
    if (rate > 0) {
      worth.value /= rate;
      worth.previousValue /= rate;
      worth.cost /= rate;
    } else {
      // Without a usable rate the cost is dropped too, as an amount in a foreign currency must not
      // be added to a base currency total.
      worth = SecurityWorth{};
    }
  }
  return worth;
}

}  // namespace

TPortfolio::TPortfolio() { Clear(); }

void TPortfolio::Clear() {
  ClearForReader();
  Transactions.SetCount(0);
  Dividends.SetCount(0);
}

void TPortfolio::ClearForReader() {
  TotalCost = TotalValue = PreviousTotalValue = TotalDealingCosts = 0;
  PriceDate.clear();
  PreviousPriceDate.clear();
  TotalsFile = "totals";
  OwnYear = false;
  PricesNotCopied = false;
  YearEndMonth = 3;
  List.clear();
  EmbeddedBank = TPortfolioEmbeddedBank{};
  Securities.Clear();
  Transactions.ClearForReader();
  Dividends.ClearForReader(DeletionDates.DiviDate);
  Instruments.Clear();
  Instruments.InstallDefaultTypes();
  Currencies.Clear();
  PortfolioFiles.Clear();
  BankFiles.Clear();
}

void TPortfolio::RunPendingSorts() {
  int pos = 1;
  if (Transactions.Sort.ResortNeeded) SortTransactions(1, pos);
  if (Dividends.Sort.ResortNeeded) SortDividends(pos);
  // Both flags are read before table 1 is sorted, so a pending sort of table 2 or 3 is not lost
  // whatever that sort does to them. Table 1 has no test of its own here: it is sorted only ahead
  // of the others.
  const bool table2 = Securities.SortState(2).ResortNeeded;
  const bool table3 = Securities.SortState(3).ResortNeeded;
  if (table2 || table3) Securities.SortOrder(1, pos);
  if (table2) Securities.SortOrder(2, pos);
  if (table3) Securities.SortOrder(3, pos);
  if (Instruments.Sort.ResortNeeded) Instruments.SortTypes(pos);
  if (PortfolioFiles.Sort.ResortNeeded) PortfolioFiles.SortFiles(pos);
  if (BankFiles.Sort.ResortNeeded) BankFiles.SortFiles(pos);
}

void TPortfolio::ComputeTotals() {
  TotalCost = TotalValue = PreviousTotalValue = 0;
  for (int n = 1; n <= Securities.Count(); ++n) {
    const TSecurityRec& security = Securities.Rec(n);
    // A security no longer held is left out altogether, including any book cost still in its
    // record.
    if (security.Holding == 0) continue;
    const SecurityWorth worth = WorthOf(security, Currencies);
    TotalCost += worth.cost;
    TotalValue += worth.value;
    PreviousTotalValue += worth.previousValue;
  }
}

double TPortfolio::TotalValueAsSaved() const {
  double total = 0;
  for (int n = 1; n <= Securities.Count(); ++n) {
    // A copy, so that rounding the price for this sum leaves the record and the stored totals
    // untouched.
    TSecurityRec security = Securities.Rec(n);
    if (security.Holding == 0) continue;
    security.Price = PriceAsKept(security.Price);
    total += WorthOf(security, Currencies).value;
  }
  return total;
}

void TPortfolio::ComputePreviousValue() {
  PreviousTotalValue = 0;
  for (int n = 1; n <= Securities.Count(); ++n) {
    const TSecurityRec& security = Securities.Rec(n);
    if (security.Holding != 0) PreviousTotalValue += WorthOf(security, Currencies).previousValue;
  }
}

// With 100 at price 250, price unit 100 and a total of 262.50, the bare amount is 250 and the
// costs are 12.50. A number out of range or a price unit of 0 or less gives 0, so adding or
// subtracting then changes nothing.
double TPortfolio::DealingCostsOf(int n) const {
  if (n < 1 || n > Transactions.Count()) return 0;
  const TTransactionRec& t = Transactions.Rec(n);
  // Records without a price of their own (exchanges, transfers, capital
  // repayments, accumulations) would count their whole amount as costs.
  if (HasNoOwnPrice(t.TransType) || t.Security < 1 || t.Security > Securities.Count()) return 0;
  const int priceUnit = Securities.Rec(t.Security).PriceUnit;
  if (priceUnit <= 0) return 0;
  return t.Total - RoundMoney(t.Number * t.Price / priceUnit);
}

void TPortfolio::AddDealingCosts(int n) { TotalDealingCosts += DealingCostsOf(n); }

// The costs are worked out from the record as it is now, so call this before the transaction or
// its security's price unit is changed, and AddDealingCosts afterwards; otherwise the total
// drifts.
void TPortfolio::SubtractDealingCosts(int n) { TotalDealingCosts -= DealingCostsOf(n); }

void TPortfolio::DeleteSecurity(int n) {
  if (n < 1 || n > Securities.Count()) return;
  Securities.DeleteSecurity(n);
  Transactions.DeleteForSecurity(n);
  Dividends.DeleteForSecurity(n);
  // Runs over the transactions that remain. When security 3 is deleted, a link to 5 becomes 4, and
  // an exchange's link to 3 becomes 0.
  for (int i = 1; i <= Transactions.Count(); ++i) {
    TTransactionRec& t = Transactions.Rec(i);
    for (int& other : t.OtherSecurity) {
      if (other > n) {
        --other;
      } else if (other == n && IsExchange(t.TransType)) {
        other = 0;
      }
    }
  }
}

void TPortfolio::DeleteSecurityIfUnused(int n) {
  if (Transactions.CountForSecurity(n) == 0 && Dividends.CountForSecurity(n) == 0)
    DeleteSecurity(n);
}

void TPortfolio::DeleteType(int n) {
  if (n < 1 || n > Instruments.Count()) return;
  Instruments.DeleteType(n);
  for (int i = 1; i <= Securities.Count(); ++i) {
    // A reference, so the assignments below change the security itself. Deleting type 4 turns 4
    // into 1 and 6 into 5, and leaves 2 alone.
    int& type = Securities.Rec(i).SecurityType;
    if (type == n) {
      type = 1;
    } else if (type > n) {
      --type;
    }
  }
}

std::string TPortfolio::CurrencyTag(int n) const {
  if (n == -1) return "   ";
  std::string tag = "[" + Currencies.SymbolOfCurrency(n) + "]";
  // Cutting to four first keeps the unsigned subtraction below from wrapping round. "USD" gives
  // "[USD", losing its closing bracket, and "$" gives " [$]".
  if (tag.size() > 4) tag.resize(4);
  return std::string(4 - tag.size(), ' ') + tag;
}

// Overwrites the base currency's six rates with the options' values; TaxRatesToOptions copies the
// same six the other way.
void TPortfolio::TaxRatesToPortfolio() {
  TCurrencyRec& base = Currencies.Base();
  base.VAT = TaxRates.VAT;
  base.StampDutyBuy = TaxRates.StampDutyBuy;
  base.StampDutySell = TaxRates.StampDutySell;
  base.StampDutyStep = TaxRates.StampDutyStep;
  base.MarginalTax = TaxRates.MarginalTax;
  base.TaxRate = TaxRates.TaxRate;
}

// Const for the portfolio only: the program-wide TaxRates are overwritten.
void TPortfolio::TaxRatesToOptions() const {
  const TCurrencyRec& base = Currencies.Base();
  TaxRates.VAT = base.VAT;
  TaxRates.StampDutyBuy = base.StampDutyBuy;
  TaxRates.StampDutySell = base.StampDutySell;
  TaxRates.StampDutyStep = base.StampDutyStep;
  TaxRates.MarginalTax = base.MarginalTax;
  TaxRates.TaxRate = base.TaxRate;
}

TPortfolio& Portfolio() {
  // Made on the first call, when its constructor runs Clear and so takes DeletionDates as they are
  // at that moment.
  static TPortfolio portfolio;
  return portfolio;
}

}  // namespace tw
