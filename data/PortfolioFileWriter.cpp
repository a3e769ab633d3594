#include "data/PortfolioFileWriter.h"

#include "base/FileKinds.h"
#include "base/TextWriter.h"
#include "data/Portfolio.h"
#include "data/PortfolioRecordWriter.h"

namespace tw {

namespace {

void WriteOrderTable(TTextWriter& f, const TPortfolioOrderTable& order, int count) {
  for (int record : order.Entries(count)) f.WriteInteger(record);
}

void WriteSecurities(TTextWriter& f, const TSecurities& securities) {
  const int count = securities.Count();
  f.WriteInteger(count);
  for (int n = 1; n <= count; ++n) WriteSecurityRecord(f, securities.Rec(n));
  for (int t = 1; t <= TSecurities::kTables; ++t) WriteOrderTable(f, securities.Order(t), count);
  f.WriteLine(securities.SortState(2).FlagLine());
  f.WriteLine(securities.SortState(3).FlagLine());
  f.WriteInteger(securities.StopMethod);
  f.WriteReal(securities.StopPercent, 3);
}

// In display order: the file keeps the order the user sees.
void WriteTransactions(TTextWriter& f, const TTransactions& transactions) {
  const int count = transactions.Count();
  f.WriteInteger(count);
  for (int pos = 1; pos <= count; ++pos)
    WriteTransactionRecord(f, transactions.Rec(transactions.Order(1).At(pos)));
  f.WriteLine(transactions.Sort.FlagLine());
}

void WriteDividends(TTextWriter& f, const TDividends& dividends) {
  f.WriteLine(dividends.DeleteBeforeDate);
  f.WriteInteger(dividends.Count());
  for (int n = 1; n <= dividends.Count(); ++n) WriteDividendRecord(f, dividends.Rec(n));
  f.WriteLine(dividends.Sort.FlagLine());
}

void WriteTypes(TTextWriter& f, const TInstruments& types) {
  f.WriteInteger(types.Count());
  for (int n = 1; n <= types.Count(); ++n) WriteTypeRecord(f, types.Rec(n));
  WriteOrderTable(f, types.Order(), types.Count());
  f.WriteLine(types.Sort.FlagLine());
  WriteBlankLines(2, f);
}

// Two sections kept for lists this edition does not use, then the currency.
void WriteReservedSectionsAndCurrency(TTextWriter& f, const TCurrencies& currencies) {
  for (int section = 0; section < 2; ++section) {
    f.WriteLine("0");
    f.WriteLine();
    f.WriteLine("M");
    WriteBlankLines(2, f);
  }
  f.WriteInteger(currencies.Count());
  WriteCurrencyRecord(f, currencies.Base());
  f.WriteInteger(0);  // the currencies' order table: the base currency alone
  f.WriteLine(currencies.Sort.FlagLine());
  WriteBlankLines(2, f);
}

void WriteAssocFiles(TTextWriter& f, const TAssocFiles& files) {
  f.WriteInteger(files.Count());
  for (int n = 1; n <= files.Count(); ++n) WriteAssocFileRecord(f, files.Rec(n));
  f.WriteLine(files.Sort.FlagLine());
  WriteBlankLines(2, f);
}

}  // namespace

TFileBytes PortfolioFileBytes(TPortfolio& p, const TDataFileHeader& header) {
  p.RunPendingSorts();
  p.ComputeTotals();
  TTextWriter f;
  WriteDataFileHeader(f, fkPortfolio, header);
  f.WriteLine(p.Currencies.Base().Name);
  f.WriteLine(p.Currencies.Base().Symbol);
  f.WriteReal(p.TotalCost, 2);
  f.WriteReal(p.TotalValue, 2);
  f.WriteLine(p.TotalsFile);
  f.WriteLine(p.OwnYear ? "C" : "");
  f.WriteInteger(p.YearEndMonth);
  WriteSecurities(f, p.Securities);
  f.WriteLine(p.PriceDate);
  f.WriteLine(p.PreviousPriceDate);
  WriteTransactions(f, p.Transactions);
  f.WriteLine(p.PriceDate);
  WriteDividends(f, p.Dividends);
  WriteTypes(f, p.Instruments);
  WriteReservedSectionsAndCurrency(f, p.Currencies);
  f.WriteReal(p.TotalDealingCosts, 2);
  f.WriteReal(p.Dividends.OrdinaryTotal, 2);
  WriteBlankLines(2, f);
  WriteAssocFiles(f, p.PortfolioFiles);
  WriteAssocFiles(f, p.BankFiles);
  return f.Finish();
}

}  // namespace tw
