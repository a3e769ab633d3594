#include "data/PortfolioRecordReader.h"

#include <algorithm>

#include "base/DateSerial.h"
#include "base/LineWords.h"
#include "base/TextReader.h"

namespace tw {

namespace {

constexpr size_t kDateChars = 7;

// A security number as the file stores it, bounded like a count.
int SecurityNumber(TPortfolioLineReader& f) {
  return ClampCount(f.Count(), TSecurities::kCapacity);
}

// The stop-loss kind follows from what is stored: a stop price, else a
// stop percent, else none (and then no stale stop figures either).
void DeriveStopKind(TSecurityRec& s) {
  if (s.StopPrice > 0) {
    s.StopKind = 1;
  } else if (s.StopPercent > 0) {
    s.StopKind = 2;
  } else {
    s.StopKind = 0;
    s.StopPrice = s.StopPercent = s.MaximumPrice = 0;
  }
}

// The exchange fields of every transaction that is no exchange, as they
// are written.
constexpr std::string_view kNoExchange =
    "0\r\n0\r\n0\r\n0\r\n"
    "0.000\r\n0.000\r\n0.000\r\n0.000\r\n0.000\r\n"
    "0.00\r\n0.000\r\n0.000\r\n0.000\r\n0.000\r\n"
    "0.00000000\r\n0.00000000\r\n0.00000000\r\n0.00000000\r\n0.00000000\r\n0.00000000\r\n";

void ReadExchangeFields(TPortfolioLineReader& f, TTransactionRec& t) {
  if (f.Lines(kNoExchange)) {
    t.OtherSecurity = {};
    t.ExchangeQuantity = {};
    t.ExchangeAmount = {};
    t.ExchangeRatio = {};
    return;
  }
  for (int& other : t.OtherSecurity) other = f.Integer();
  for (double& quantity : t.ExchangeQuantity) quantity = f.Real(3);
  t.ExchangeAmount[0] = f.Real(2);
  for (int i = 1; i < 5; ++i) t.ExchangeAmount[i] = f.Real(3);
  for (double& ratio : t.ExchangeRatio) ratio = f.Real(8);
}

// The fields after a transaction's bank date as the current layout writes
// them for most transactions: no time of day, reference or former name and
// code.
constexpr linewords::TWordLine kNoTimeNorReference{"0\r\n\r\n\r\n\r\n"};

// The fields after a transaction's second total as the current layout
// writes them for most transactions: no bank state, linked file, posting
// mark, purchase date or time, exchange, transfer date or sale treatment.
constexpr std::string_view kPlainTail =
    "0\r\n-\r\n\r\n\r\n0\r\n"
    "0\r\n0\r\n0\r\n0\r\n"
    "0.000\r\n0.000\r\n0.000\r\n0.000\r\n0.000\r\n"
    "0.00\r\n0.000\r\n0.000\r\n0.000\r\n0.000\r\n"
    "0.00000000\r\n0.00000000\r\n0.00000000\r\n0.00000000\r\n0.00000000\r\n0.00000000\r\n"
    "\r\n0\r\n";

// The fields kPlainTail stands for, as reading them one by one sets them.
void SetPlainTail(TTransactionRec& t) {
  t.BankState = 0;
  t.LinkedFile = "-";
  t.PostingMark.clear();
  t.PurchaseDate.clear();
  t.PurchaseTime = 0;
  t.OtherSecurity = {};
  t.ExchangeQuantity = {};
  t.ExchangeAmount = {};
  t.ExchangeRatio = {};
  t.TransferDate.clear();
  t.TreatAsSale = 0;
}

// The fields after a transaction's second total, one by one.
void ReadTail(TPortfolioLineReader& f, const TPortfolioVersion& v, TTransactionRec& t) {
  const int version = v.Number;
  const bool gatedByRevision = version == 6;
  if (version >= 5) t.BankState = f.Integer();
  f.Text(t.LinkedFile, TTransactionRec::kFileChars);
  f.Text(t.PostingMark, 1);
  if (version >= 6) {
    if (!gatedByRevision || v.RevisionAbove('C')) {
      f.Text(t.PurchaseDate, kDateChars);
      t.PurchaseTime = f.Integer();
    }
    if (!gatedByRevision || v.RevisionAbove('A')) ReadExchangeFields(f, t);
    if (v.RevisionAbove('A')) f.Text(t.TransferDate, kDateChars);
    if (v.RevisionAbove('B')) t.TreatAsSale = f.Integer();
  }
}

// The lines of a dividend of the current layout that mostly hold the same
// bytes: no reference and no foreign income after the date; no
// equalisation, purchase date or time after the amounts; an ordinary
// dividend posted to no Bank file, and the spare line, after the number
// held.
constexpr linewords::TWordLine kNoReferenceNorForeignIncome{"\r\n0.00\r\n0.00\r\n"};
constexpr linewords::TWordLine kNoEqualisation{"0.00\r\n\r\n0\r\n"};
constexpr linewords::TWordLine kOrdinaryWithoutBankFile{"O\r\n-\r\n\r\n"};

// The day serial of a date field that is mostly empty.
double SerialOf(const std::string& date) { return date.empty() ? 0 : DateTextToSerial(date); }

// The fields after a security's holding as the current layouts write them
// for most securities: no P/E ratio, yield, stop, price levels or highest
// price.
constexpr std::string_view kNoRatiosStopsNorLevels =
    "0.000\r\n0.000\r\n0.000\r\n0.000\r\n0.000\r\n0.000\r\n0.000\r\n0.000\r\n";

// The fields after a security's type as most are written: no sectors, the
// base currency, a price not updated, and the spare line.
constexpr std::string_view kBaseCurrencyNotUpdated = "0\r\n0\r\n0\r\nFALSE\r\n\r\n";

// A security's ratios, stops and levels: in one compare when they hold
// the usual zeros (kNoRatiosStopsNorLevels), else one by one. The upper
// price level is not kept.
void ReadRatiosStopsAndLevels(TPortfolioLineReader& f, bool full, TSecurityRec& s) {
  if (full && f.Lines(kNoRatiosStopsNorLevels)) {
    s.PERatio = s.Yield = s.StopPrice = s.StopPercent = s.MaximumPrice = 0;
    s.HighestPrice = s.LowerPriceLevel = 0;
    return;
  }
  s.PERatio = f.Real(3);
  s.Yield = f.Real(3);
  s.StopPrice = f.Real(3);
  s.StopPercent = f.Real(3);
  s.MaximumPrice = f.Real(3);
  if (full) {
    f.Real(3);
    s.HighestPrice = f.Real(3);
  }
  s.LowerPriceLevel = f.Real(3);
}

// A flag of a type of security: anything but 1 is 0.
int Flag(TPortfolioLineReader& f) { return f.Integer() == 1 ? 1 : 0; }

}  // namespace

void ReadSecurityRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TSecurityRec& s) {
  const bool full = v.Number >= 6;
  if (v.Number <= 4) {
    f.Text(s.Name, TSecurityRec::kNameChars);
    s.Price = f.Real(3);
    s.PERatio = f.Real(3);
    s.Yield = f.Real(3);
    s.StopPrice = f.Real(3);
    s.StopPercent = f.Real(3);
    s.MaximumPrice = f.Real(3);
  } else {
    if (full) f.Text(s.Code, TSecurityRec::kCodeChars);
    f.Text(s.Name, TSecurityRec::kNameChars);
    s.Price = f.Real(3);
    s.PreviousPrice = full ? f.Real(3) : s.Price;
    s.PriceUnit = f.Integer();
    s.BookCost = f.Real(2);
    s.Holding = f.Real(3);
    ReadRatiosStopsAndLevels(f, full, s);
    s.SecurityType = f.Integer();
    if (f.Lines(kBaseCurrencyNotUpdated)) {
      s.Currency = 0;
      s.PriceUpdated = false;
      return DeriveStopKind(s);
    }
    f.Integer();  // the sector numbers are not kept
    f.Integer();
    s.Currency = f.Integer();
  }
  if (v.Number <= 4) s.PreviousPrice = s.Price;
  s.PriceUpdated = f.Bool();
  f.Skip(1);
  DeriveStopKind(s);
}

void ReadTransactionRecord(TPortfolioLineReader& f, const TPortfolioVersion& v,
                           TTransactionRec& t) {
  const int version = v.Number;
  // Files of the current layout store every field; the working fields of
  // the holding totals start at zero.
  const bool currentLayout = version >= 7 && v.RevisionAbove('B');
  if (!currentLayout) ClearTransactionRecord(t);
  t.Gain = t.RemainingNumber = t.RemainingTotal = t.ScaledNumber = 0;
  t.Security = SecurityNumber(f);
  t.TransType = TTransactions::ValidType(f.Char());
  t.DateSerial = f.Date(t.DateText);
  const double bankSerial = version >= 6 ? f.Date(t.BankDateText) : 0;
  if (currentLayout && f.Lines(kNoTimeNorReference)) {
    t.Time = 0;
    t.Reference.clear();
    t.OtherName.clear();
    t.OtherCode.clear();
  } else {
    if (version >= 6) t.Time = f.Integer();
    if (version >= 7 || (version == 6 && v.RevisionAbove('B'))) {
      f.Text(t.Reference, TTransactionRec::kReferenceChars);
      f.Text(t.OtherName, TTransactionRec::kNameChars);
      f.Text(t.OtherCode, TTransactionRec::kCodeChars);
    }
  }
  // A takeover's entry in the acquiring security carries a share of cost
  // that needs more places than money.
  const int totalDecimals = t.TransType == 'k' ? 6 : 2;
  t.Number = f.Real(3);
  t.Price = f.Real(3);
  t.Total = f.Real(totalDecimals);
  if (version >= 5) {
    t.SecondTotal = f.Real(totalDecimals);
  } else {
    f.Skip(1);
    t.SecondTotal = t.Total;
  }
  if (currentLayout && f.Lines(kPlainTail)) {
    SetPlainTail(t);
  } else {
    ReadTail(f, v, t);
  }
  if (version < 7 && t.TransType == 'L') t.TreatAsSale = 2;
  if (t.BankDateText.empty()) {
    t.BankDateText = t.DateText;
    t.BankDateSerial = t.DateSerial;
  } else {
    t.BankDateSerial = bankSerial;
  }
  if (t.LinkedFile.empty()) t.LinkedFile = "-";
  t.PurchaseSerial = SerialOf(t.PurchaseDate);
}

void ReadDividendRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TDividendRec& d) {
  // Files of the current layout store every field; most of their
  // dividends are the same bytes around the date and the amounts.
  const bool currentLayout = v.Number >= 7;
  if (!currentLayout) ClearDividendRecord(d);
  d.Security = SecurityNumber(f);
  d.DateSerial = f.Date(d.DateText);
  if (currentLayout && f.Lines(kNoReferenceNorForeignIncome)) {
    d.Reference.clear();
    d.ForeignNet = d.ForeignTax = 0;
  } else {
    if (currentLayout || (v.Number == 6 && v.RevisionAbove('B')))
      f.Text(d.Reference, TDividendRec::kReferenceChars);
    if (v.Number >= 5) {
      d.ForeignNet = f.Real(2);
      d.ForeignTax = f.Real(2);
    }
  }
  d.NetDividend = f.Real(2);
  d.TaxCredit = f.Real(2);
  if (currentLayout && f.Lines(kNoEqualisation)) {
    d.Equalisation = 0;
    d.PurchaseDate.clear();
    d.PurchaseTime = 0;
  } else if (currentLayout) {
    d.Equalisation = f.Real(2);
    f.Text(d.PurchaseDate, kDateChars);
    d.PurchaseTime = f.Integer();
  }
  d.NumberHeld = f.Real(3);
  if (f.Lines(kOrdinaryWithoutBankFile)) {
    d.Kind = 'O';
    d.BankFile = "-";
  } else {
    d.Kind = f.Char() == 'C' ? 'C' : 'O';
    f.Text(d.BankFile, TDividendRec::kFileChars);
    f.Skip(1);
    if (d.BankFile.empty()) d.BankFile = "-";
  }
  d.PurchaseSerial = SerialOf(d.PurchaseDate);
}

void ReadTypeRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TInstrumentRec& type) {
  f.Text(type.Name, TInstrumentRec::kNameChars);
  type.IncludeCosts = Flag(f);
  type.ShowNumber = Flag(f);
  type.BuyInPence = Flag(f);
  type.PriceUnit = type.BuyInPence == 1 ? 100 : 1;
  type.DividendTaxRate = f.Integer();
  if (type.DividendTaxRate < 1 || type.DividendTaxRate > TCurrencyRec::kTaxRates)
    type.DividendTaxRate = 1;
  // Rate 3 of older files became rate 4 when the rates were renumbered.
  if (v.Number < 7 && type.DividendTaxRate == 3) type.DividendTaxRate = 4;
  type.CGTScale = f.Integer();
  if (type.CGTScale < 0 || type.CGTScale > 2) type.CGTScale = 0;
  f.Skip(2);
}

void ReadCurrencyRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TCurrencyRec& c) {
  f.Text(c.Name, TCurrencyRec::kNameChars);
  f.Text(c.SecondName, TCurrencyRec::kNameChars);
  f.Text(c.Symbol, TCurrencyRec::kSymbolChars);
  f.Text(c.MinorSymbol, TCurrencyRec::kSymbolChars);
  c.MinorUnits = std::clamp(f.Integer(), 0, 255);
  c.Rate = f.Real(3);
  c.PreviousRate = c.Rate;
  const int rates = v.Number >= 6 ? TCurrencyRec::kTaxRates : 3;
  for (int i = 0; i < rates; ++i) c.TaxRate[i] = f.Real(2);
  c.MarginalTax = f.Real(2);
  c.VAT = f.Real(2);
  c.StampDutyBuy = f.Real(2);
  c.StampDutySell = f.Real(2);
  c.StampDutyStep = f.Real(1);
  f.Skip(2);
}

void ReadAssocFileRecord(TPortfolioLineReader& f, TAssocFile& file) {
  file.FileName = f.Line();
  file.Factor = f.Real(3);
}

}  // namespace tw
