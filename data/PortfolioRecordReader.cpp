#include "data/PortfolioRecordReader.h"

#include <algorithm>

#include "core/DateSerial.h"
#include "core/TextReader.h"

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

void ReadExchangeFields(TPortfolioLineReader& f, TTransactionRec& t) {
  for (int& other : t.OtherSecurity) other = f.Integer();
  for (double& quantity : t.ExchangeQuantity) quantity = f.Real();
  for (double& amount : t.ExchangeAmount) amount = f.Real();
  for (int i = 0; i < 5; ++i) t.ExchangeRatio[i] = f.Real();
  t.ExchangeRatio[5] = f.Real();
}

// A flag of a type of security: anything but 1 is 0.
int Flag(TPortfolioLineReader& f) { return f.Integer() == 1 ? 1 : 0; }

}  // namespace

void ReadSecurityRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TSecurityRec& s) {
  ClearSecurityRecord(s);
  const bool full = v.Number >= 6;
  if (v.Number <= 4) {
    s.Name = f.Text(TSecurityRec::kNameChars);
    s.Price = f.Real();
    s.PERatio = f.Real();
    s.Yield = f.Real();
    s.StopPrice = f.Real();
    s.StopPercent = f.Real();
    s.MaximumPrice = f.Real();
  } else {
    if (full) s.Code = f.Text(TSecurityRec::kCodeChars);
    s.Name = f.Text(TSecurityRec::kNameChars);
    s.Price = f.Real();
    s.PreviousPrice = full ? f.Real() : s.Price;
    s.PriceUnit = f.Integer();
    s.BookCost = f.Real();
    s.Holding = f.Real();
    s.PERatio = f.Real();
    s.Yield = f.Real();
    s.StopPrice = f.Real();
    s.StopPercent = f.Real();
    s.MaximumPrice = f.Real();
    if (full) {
      f.Real();  // the upper price level is not kept
      s.HighestPrice = f.Real();
    }
    s.LowerPriceLevel = f.Real();
    s.SecurityType = f.Integer();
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
  ClearTransactionRecord(t);
  const int version = v.Number;
  const bool gatedByRevision = version == 6;
  t.Security = SecurityNumber(f);
  t.TransType = TTransactions::ValidType(f.Char());
  t.DateText = f.Text(kDateChars);
  if (version >= 6) {
    t.BankDateText = f.Text(kDateChars);
    t.Time = f.Integer();
  }
  if (version >= 7 || (gatedByRevision && v.RevisionAbove('B'))) {
    t.Reference = f.Text(TTransactionRec::kReferenceChars);
    t.OtherName = f.Text(TTransactionRec::kNameChars);
    t.OtherCode = f.Text(TTransactionRec::kCodeChars);
  }
  t.Number = f.Real();
  t.Price = f.Real();
  t.Total = f.Real();
  if (version >= 5) {
    t.SecondTotal = f.Real();
    t.BankState = f.Integer();
  } else {
    f.Skip(1);
    t.SecondTotal = t.Total;
  }
  t.LinkedFile = f.Text(TTransactionRec::kFileChars);
  t.PostingMark = f.Text(1);
  if (version >= 6) {
    if (!gatedByRevision || v.RevisionAbove('C')) {
      t.PurchaseDate = f.Text(kDateChars);
      t.PurchaseTime = f.Integer();
    }
    if (!gatedByRevision || v.RevisionAbove('A')) ReadExchangeFields(f, t);
    if (v.RevisionAbove('A')) t.TransferDate = f.Text(kDateChars);
    if (v.RevisionAbove('B')) t.TreatAsSale = f.Integer();
  }
  if (version < 7 && t.TransType == 'L') t.TreatAsSale = 2;
  if (t.BankDateText.empty()) t.BankDateText = t.DateText;
  if (t.LinkedFile.empty()) t.LinkedFile = "-";
  t.DateSerial = DateTextToSerial(t.DateText);
  t.BankDateSerial = DateTextToSerial(t.BankDateText);
  t.PurchaseSerial = DateTextToSerial(t.PurchaseDate);
}

void ReadDividendRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TDividendRec& d) {
  ClearDividendRecord(d);
  d.Security = SecurityNumber(f);
  d.DateText = f.Text(kDateChars);
  if (v.Number >= 7 || (v.Number == 6 && v.RevisionAbove('B')))
    d.Reference = f.Text(TDividendRec::kReferenceChars);
  if (v.Number >= 5) {
    d.ForeignNet = f.Real();
    d.ForeignTax = f.Real();
  }
  d.NetDividend = f.Real();
  d.TaxCredit = f.Real();
  if (v.Number >= 7) {
    d.Equalisation = f.Real();
    d.PurchaseDate = f.Text(kDateChars);
    d.PurchaseTime = f.Integer();
  }
  d.NumberHeld = f.Real();
  d.Kind = f.Char() == 'C' ? 'C' : 'O';
  d.BankFile = f.Text(TDividendRec::kFileChars);
  f.Skip(1);
  if (d.BankFile.empty()) d.BankFile = "-";
  d.DateSerial = DateTextToSerial(d.DateText);
  d.PurchaseSerial = DateTextToSerial(d.PurchaseDate);
}

void ReadTypeRecord(TPortfolioLineReader& f, const TPortfolioVersion& v, TInstrumentRec& type) {
  ClearTypeRecord(type);
  type.Name = f.Text(TInstrumentRec::kNameChars);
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
  ClearCurrencyRecord(c);
  c.Name = f.Text(TCurrencyRec::kNameChars);
  c.SecondName = f.Text(TCurrencyRec::kNameChars);
  c.Symbol = f.Text(TCurrencyRec::kSymbolChars);
  c.MinorSymbol = f.Text(TCurrencyRec::kSymbolChars);
  c.MinorUnits = std::clamp(f.Integer(), 0, 255);
  c.Rate = f.Real();
  c.PreviousRate = c.Rate;
  const int rates = v.Number >= 6 ? TCurrencyRec::kTaxRates : 3;
  for (int i = 0; i < rates; ++i) c.TaxRate[i] = f.Real();
  c.MarginalTax = f.Real();
  c.VAT = f.Real();
  c.StampDutyBuy = f.Real();
  c.StampDutySell = f.Real();
  c.StampDutyStep = f.Real();
  f.Skip(2);
}

void ReadAssocFileRecord(TPortfolioLineReader& f, TAssocFile& file) {
  ClearAssocFile(file);
  file.FileName = f.Line();
  file.Factor = f.Real();
}

}  // namespace tw
