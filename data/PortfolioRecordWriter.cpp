#include "data/PortfolioRecordWriter.h"

#include "base/TextReader.h"
#include "data/PortfolioLineReader.h"

namespace tw {

namespace {

constexpr int kPricePlaces = 3;

}  // namespace

void WriteSecurityRecord(TTextWriter& f, const TSecurityRec& s) {
  f.WriteLine(s.Code);
  f.WriteLine(s.Name);
  f.WriteReal(s.Price, kPricePlaces);
  f.WriteReal(s.PreviousPrice, 3);
  f.WriteInteger(s.PriceUnit);
  f.WriteReal(s.BookCost, 2);
  f.WriteReal(s.Holding, 3);
  f.WriteReal(s.PERatio, 3);
  f.WriteReal(s.Yield, 3);
  f.WriteReal(s.StopPrice, 3);
  f.WriteReal(s.StopPercent, 3);
  f.WriteReal(s.MaximumPrice, 3);
  f.WriteReal(s.UpperPriceLevel, 3);
  f.WriteReal(s.HighestPrice, 3);
  f.WriteReal(s.LowerPriceLevel, 3);
  f.WriteInteger(s.SecurityType);
  f.WriteInteger(s.BusinessSector);
  f.WriteInteger(s.GeographicSector);
  f.WriteInteger(s.Currency);
  f.WriteBool(s.PriceUpdated);
  f.WriteLine();
}

void WriteTransactionRecord(TTextWriter& f, const TTransactionRec& t) {
  // A takeover's entry in the acquiring security carries a share of cost
  // that needs more places than money.
  const int totalDecimals = t.TransType == 'k' ? 6 : 2;
  f.WriteInteger(t.Security);
  f.WriteLine(std::string(1, t.TransType));
  // What a load makes of an empty bank date and linked file is written, so
  // that a file saves as it loads.
  f.WriteLine(t.DateText);
  f.WriteLine(t.BankDateText.empty() ? t.DateText : t.BankDateText);
  f.WriteInteger(t.Time);
  f.WriteLine(t.Reference);
  f.WriteLine(t.OtherName);
  f.WriteLine(t.OtherCode);
  f.WriteReal(t.Number, 3);
  f.WriteReal(t.Price, 3);
  f.WriteReal(t.Total, totalDecimals);
  f.WriteReal(t.SecondTotal, totalDecimals);
  f.WriteInteger(t.BankState);
  f.WriteLine(t.LinkedFile.empty() ? "-" : t.LinkedFile);
  f.WriteLine(t.PostingMark);
  f.WriteLine(t.PurchaseDate);
  f.WriteInteger(t.PurchaseTime);
  for (int other : t.OtherSecurity) f.WriteInteger(other);
  for (double quantity : t.ExchangeQuantity) f.WriteReal(quantity, 3);
  f.WriteReal(t.ExchangeAmount[0], 2);
  for (int i = 1; i < 5; ++i) f.WriteReal(t.ExchangeAmount[i], 3);
  for (double ratio : t.ExchangeRatio) f.WriteReal(ratio, 8);
  f.WriteLine(t.TransferDate);
  f.WriteInteger(t.TreatAsSale);
}

void WriteDividendRecord(TTextWriter& f, const TDividendRec& d) {
  f.WriteInteger(d.Security);
  f.WriteLine(d.DateText);
  f.WriteLine(d.Reference);
  f.WriteReal(d.ForeignNet, 2);
  f.WriteReal(d.ForeignTax, 2);
  f.WriteReal(d.NetDividend, 2);
  f.WriteReal(d.TaxCredit, 2);
  f.WriteReal(d.Equalisation, 2);
  f.WriteLine(d.PurchaseDate);
  f.WriteInteger(d.PurchaseTime);
  f.WriteReal(d.NumberHeld, 3);
  f.WriteLine(std::string(1, d.Kind));
  f.WriteLine(d.BankFile.empty() ? "-" : d.BankFile);
  f.WriteLine();
}

void WriteTypeRecord(TTextWriter& f, const TInstrumentRec& type) {
  f.WriteLine(type.Name);
  f.WriteInteger(type.IncludeCosts);
  f.WriteInteger(type.ShowNumber);
  f.WriteInteger(type.BuyInPence);
  f.WriteInteger(type.DividendTaxRate);
  f.WriteInteger(type.CGTScale);
  WriteBlankLines(2, f);
}

void WriteCurrencyRecord(TTextWriter& f, const TCurrencyRec& c) {
  f.WriteLine(c.Name);
  f.WriteLine(c.SecondName);
  f.WriteLine(c.Symbol);
  f.WriteLine(c.MinorSymbol);
  f.WriteInteger(c.MinorUnits);
  f.WriteReal(c.Rate, 3);
  for (double rate : c.TaxRate) f.WriteReal(rate, 2);
  f.WriteReal(c.MarginalTax, 2);
  f.WriteReal(c.VAT, 2);
  f.WriteReal(c.StampDutyBuy, 2);
  f.WriteReal(c.StampDutySell, 2);
  f.WriteReal(c.StampDutyStep, 1);
  WriteBlankLines(2, f);
}

void WriteAssocFileRecord(TTextWriter& f, const TAssocFile& file) {
  f.WriteLine(file.FileName);
  f.WriteReal(file.Factor, 3);
}

double PriceAsKept(double price) {
  TTextWriter written;
  written.WriteReal(price, kPricePlaces);
  TTextReader file(written.Finish().Bytes);
  TPortfolioLineReader read(file);
  return read.Real(kPricePlaces);
}

}  // namespace tw
