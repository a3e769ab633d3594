// The Portfolio printer of twdump: the file as the program loads it,
// header, securities, transactions in date order, dividends, holdings and
// the other collections.
#include <memory>
#include <string>

#include "data/DataFileHeader.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "tools/dump/DumpText.h"
#include "tools/dump/Dumpers.h"

namespace tw::dump {

namespace {

// Security numbers count from 1. A transaction or dividend may carry a number outside the list,
// such as 0, so the range is checked before Rec is called, and the row still prints with
// "(missing)".
std::string Name(const TPortfolio& p, int security) {
  return security >= 1 && security <= p.Securities.Count() ? p.Securities.Rec(security).Name
                                                           : "(missing)";
}

// The flag line goes through Utf8 so that NUL and control bytes in it show as visible signs.
std::string Flags(const TPortfolioSortState& state) { return Utf8(state.FlagLine()); }

// Draws on two sources: h has what the reader returned about the file itself, while p has the
// loaded dates and totals. A width of 1 asks Number for no padding, as these figures stand in
// running text and not in columns.
void PrintHeader(const TPortfolio& p, const TDataFileHeader& h, std::ostream& out) {
  const TCurrencyRec& base = p.Currencies.Base();
  out << "Version " << h.Version << " (tag \"" << h.Tag << "\", revision \"" << Utf8(h.Revision)
      << "\")\n"
      << "Description: " << Utf8(h.Description) << "   Locked: " << (h.Locked ? "yes" : "no")
      << "   Next: " << Utf8(h.NextFile) << "   Previous: " << Utf8(h.PreviousFile) << "\n"
      << "Currency: " << Utf8(base.Name) << " " << Utf8(base.Symbol) << " / "
      << Utf8(base.MinorSymbol) << "   Price date: " << p.PriceDate << " (previous "
      << p.PreviousPriceDate << ")   Totals file: " << Utf8(p.TotalsFile) << "\n"
      << "Total cost " << Number(p.TotalCost, 1, 2) << "   Total value "
      << Number(p.TotalValue, 1, 2) << "   Previous value " << Number(p.PreviousTotalValue, 1, 2)
      << "   Dealing costs " << Number(p.TotalDealingCosts, 1, 2) << "   Ordinary dividends "
      << Number(p.Dividends.OrdinaryTotal, 1, 2) << "\n";
}

void PrintTaxRates(const TCurrencyRec& base, std::ostream& out) {
  out << "Tax rates (%): VAT " << Number(base.VAT, 1, 2) << "   Stamp duty buy "
      << Number(base.StampDutyBuy, 1, 2) << ", sell " << Number(base.StampDutySell, 1, 2)
      << ", step " << Number(base.StampDutyStep, 1, 2) << "   Marginal "
      << Number(base.MarginalTax, 1, 2) << "   Dividend rates";
  // Continues the line begun above, one rate after another, however many TaxRate holds.
  for (double rate : base.TaxRate) out << " " << Number(rate, 1, 2);
  out << "\n";
}

// Prints the records by number first, then the sort tables, whose entries are those same record
// numbers and can be looked up in the rows above.
void PrintSecurities(const TPortfolio& p, std::ostream& out) {
  const TSecurities& s = p.Securities;
  out << "\nSecurities (" << s.Count() << "), sort flags " << Flags(s.SortState(2)) << " "
      << Flags(s.SortState(3)) << "\n"
      << "    n Code             Name                     Type Unit      Price   Previous\n";
  for (int n = 1; n <= s.Count(); ++n) {
    const TSecurityRec& r = s.Rec(n);
    // The widths here must match the heading: n fills columns 1 to 5, Code starts at 7, Name at 24
    // and Type at 49. Changing one width means moving the heading text too.
    out << Number(n, 5, 0) << " " << Column(r.Code, 16) << " " << Column(r.Name, 24) << " "
        << Number(r.SecurityType, 4, 0) << " " << Number(r.PriceUnit, 4, 0) << " "
        << Number(r.Price, 10, 3) << " " << Number(r.PreviousPrice, 10, 3) << "\n";
  }
  for (int t = 1; t <= TSecurities::kTables; ++t) {
    out << "  order " << t << ":";
    // Entries is given the number of securities, so a table is listed for as many places as there
    // are records.
    for (int record : s.Order(t).Entries(s.Count())) out << " " << record;
    out << "\n";
  }
}

void PrintTransactions(const TPortfolio& p, std::ostream& out) {
  const TTransactions& t = p.Transactions;
  out << "\nTransactions (" << t.Count() << "), in date order, sort flags " << Flags(t.Sort) << "\n"
      << "  Date    Time Security                 Type     Number      Price      Total"
         "       Gain  Remaining  Linked file\n";
  // pos is a place in the date order, not a record number, so it is not printed: a reader could
  // take it for one.
  for (int pos = 1; pos <= t.Count(); ++pos) {
    const TTransactionRec& r = t.InDateOrder(pos);
    // TransType is a single character; building a string of length 1 keeps it even when it is NUL,
    // which Utf8 then shows as "-". The security is stored as a number and turned into its name by
    // Name.
    out << "  " << Column(r.DateText, 7) << Number(r.Time, 5, 0) << " "
        << Column(Name(p, r.Security), 24) << " " << Column(std::string(1, r.TransType), 4)
        << Number(r.Number, 10, 3) << " " << Number(r.Price, 10, 3) << " " << Number(r.Total, 10, 2)
        << " " << Number(r.Gain, 10, 2) << " " << Number(r.RemainingNumber, 10, 3) << "  "
        << Utf8(r.LinkedFile) << "\n";
  }
}

void PrintDividends(const TPortfolio& p, std::ostream& out) {
  const TDividends& d = p.Dividends;
  out << "\nDividends (" << d.Count() << "), delete before " << d.DeleteBeforeDate
      << ", sort flags " << Flags(d.Sort) << "\n"
      << "  Date    Security                 Kind        Net Tax credit   Foreign       Held"
         "  Bank file\n";
  // Unlike the transactions, these rows go by record number and not through a date-order lookup.
  for (int n = 1; n <= d.Count(); ++n) {
    const TDividendRec& r = d.Rec(n);
    // The Foreign column is the sum of the net amount and the tax: 85 net with 15 tax shows
    // 100.00.
    out << "  " << Column(r.DateText, 7) << " " << Column(Name(p, r.Security), 24) << " "
        << Column(std::string(1, r.Kind), 4) << Number(r.NetDividend, 10, 2) << " "
        << Number(r.TaxCredit, 10, 2) << " " << Number(r.ForeignNet + r.ForeignTax, 9, 2) << " "
        << Number(r.NumberHeld, 10, 3) << "  " << Utf8(r.BankFile) << "\n";
  }
}

// Prints figures already stored in the security records and works out none of them, so it shows
// what the load left there. Every security gets a row, also one with a holding of zero.
void PrintHoldings(const TPortfolio& p, std::ostream& out) {
  const TSecurities& s = p.Securities;
  out << "\nHoldings\n"
      << "  Security                      Held   Book cost  Avg price  First    Sold  Simple %"
         " Compound %  Yield %\n";
  for (int n = 1; n <= s.Count(); ++n) {
    const TSecurityRec& r = s.Rec(n);
    out << "  " << Column(r.Name, 24) << Number(r.Holding, 10, 3) << " "
        << Number(r.BookCost, 11, 2) << " " << Number(r.AveragePrice, 10, 3) << "  "
        << Column(r.HoldingFirstBought, 7) << Number(r.SoldNumber, 8, 0) << " "
        << Number(r.SimpleReturn, 9, 2) << " " << Number(r.CompoundReturn, 10, 2) << " "
        << Number(r.HeldDividendYield, 8, 2) << "\n";
  }
  // These returns and yields are fields of the securities collection as a whole, not sums or
  // averages of the rows above.
  out << "  Portfolio: simple " << Number(s.SimpleReturn, 1, 2) << "%, compound "
      << Number(s.CompoundReturn, 1, 2) << "%, yield of units held "
      << Number(s.HeldDividendYield, 1, 2) << "%, of units sold "
      << Number(s.SoldDividendYield, 1, 2) << "%\n";
}

void PrintTypes(const TPortfolio& p, std::ostream& out) {
  const TInstruments& types = p.Instruments;
  out << "\nTypes of security (" << types.Count() << ")\n"
      << "    n Name             Costs Number Pence Tax rate CGT\n";
  for (int pos = 1; pos <= types.Count(); ++pos) {
    // Rows follow the order table, but the n printed is the record number. With an order of 3, 1,
    // 2 the first column reads 3, 1, 2.
    const int n = types.Order().At(pos);
    const TInstrumentRec& r = types.Rec(n);
    out << Number(n, 5, 0) << " " << Column(r.Name, 16) << Number(r.IncludeCosts, 6, 0)
        << Number(r.ShowNumber, 7, 0) << Number(r.BuyInPence, 6, 0)
        << Number(r.DividendTaxRate, 9, 0) << Number(r.CGTScale, 4, 0) << "\n";
  }
}

// Serves both the Portfolio and the Bank lists, which differ only in title. An empty list still
// prints its title with (0).
void PrintAssocFiles(const char* title, const TAssocFiles& files, std::ostream& out) {
  out << "\n" << title << " (" << files.Count() << ")\n";
  for (int n = 1; n <= files.Count(); ++n)
    out << "  " << Utf8(files.Rec(n).FileName) << "  factor " << Number(files.Rec(n).Factor, 1, 3)
        << "\n";
}

// Unlike the other sections, this one leaves out even its title when there is nothing to show.
// Entries are listed after all the accounts and name theirs by the stored account value, not by
// the account's name.
void PrintEmbeddedBank(const TPortfolioEmbeddedBank& bank, std::ostream& out) {
  if (bank.Empty()) return;
  out << "\nBank accounts kept in the file (" << bank.Accounts.size() << ")\n";
  for (const TEmbeddedBankAccount& account : bank.Accounts)
    out << "  " << Column(account.Name, 20) << Number(account.OpeningBalance, 12, 2) << "\n";
  for (const TEmbeddedBankEntry& entry : bank.Entries)
    out << "  account " << entry.Account << "  " << Column(entry.Date, 7) << "  "
        << Column(entry.Text, 24) << Number(entry.Amount, 12, 2) << "\n";
}

}  // namespace

// Loads the whole file before printing, so a failed load leaves out untouched and gives one line
// on err. The section printers take the portfolio as const and share no other state, so their
// order matters only for the layout.
int DumpPortfolio(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  // Read as a work copy: the file's own dates and rates are shown, not the
  // options' ones.
  auto p = std::make_unique<TPortfolio>();
  // The portfolio is filled in place, while the status and the file's header come back in the
  // result; the header is needed below by PrintHeader.
  const TPortfolioLoadResult result = ReadPortfolioFile(*p, path);
  if (!result.Status.ok()) {
    err << path.string() << ": " << result.Status.Describe() << "\n";
    return 1;
  }
  PrintHeader(*p, result.Header, out);
  PrintTaxRates(p->Currencies.Base(), out);
  PrintSecurities(*p, out);
  PrintTransactions(*p, out);
  PrintDividends(*p, out);
  PrintHoldings(*p, out);
  PrintTypes(*p, out);
  PrintAssocFiles("Associated Portfolio files", p->PortfolioFiles, out);
  PrintAssocFiles("Associated Bank files", p->BankFiles, out);
  PrintEmbeddedBank(p->EmbeddedBank, out);
  return 0;
}

}  // namespace tw::dump
