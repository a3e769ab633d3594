/*
 * Writes the summary of associated files into a TReportContent in a single pass led by
 * TBuilder::Build. Each listed file is read into a TFileSummary, its figure is divided by the
 * entry's rate to reach the base currency, and the result is both printed and added to the list's
 * total. One rate other than 1 adds a column of local values to the whole report, so the row
 * helpers consult local_ to put out the right number of cells. The lists must be printed before
 * the exchange rates, which use the descriptions and symbols that List leaves in the entries.
 */
#include "reports/AssocFilesReport.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/TextHelpers.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileNames.h"
#include "reports/PortReportOptions.h"

namespace tw {
namespace {

constexpr char kNotFound[] = "[File not found]";
constexpr int kBlankWidth = 2, kNameWidth = 12, kColonWidth = 2, kDescriptionWidth = 25,
              kTagWidth = 5;

// What one associated file is worth, in its own currency.
struct TFileSummary {
  // These defaults stand when the name is refused before reading, so such a file still gets its
  // line and adds 0 to the totals.
  std::string Description = kNotFound;
  std::string Symbol = "?";
  double Value = 0;
};

// A damaged file's figure never reaches a cell as NaN or infinity.
double Finite(double value) { return std::isfinite(value) ? value : 0; }

// "[" + symbol + "]", at most four characters and always closed.
std::string Tag(const std::string& symbol) { return "[" + symbol.substr(0, 2) + "]"; }

std::string Description(std::string_view text) {
  // Trimmed before it is cut, so leading spaces do not use up the permitted characters.
  return std::string(TrimSpaces(text).substr(0, TAssocFile::kDescriptionChars));
}

// The rate in ten characters with three decimals.
std::string RateText(double rate) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, Finite(rate), std::chars_format::fixed, 3).ptr;
  std::string text(buffer, end);
  // 1.25 becomes "1.250" and gets five spaces in front. A text already longer than ten characters
  // is kept whole.
  return text.size() < 10 ? std::string(10 - text.size(), ' ') + text : text;
}

TFileSummary ReadPortfolioFile(const std::string& name) {
  TFileSummary read;
  if (!IsPlainBaseName(name)) return read;
  const TPortfolioSummary summary = TPortfolio::ReadSummaryOfFile(name);
  read.Description = Description(summary.Description);
  read.Symbol = summary.Symbol;
  read.Value = Finite(summary.TotalValue);
  return read;
}

TFileSummary ReadBankFile(const TBankAccount& bank, const std::string& name) {
  TFileSummary read;
  if (!IsPlainBaseName(name)) return read;
  TBankFileSummary summary;
  bank.ReadSummaryOfFile(name, summary);
  read.Description = Description(summary.Description);
  read.Symbol = summary.CurrencySymbol;
  read.Value = Finite(summary.Balance);
  return read;
}

class TBuilder {
 public:
  // With ValueDigits 7, number_ is 7 + 3 + 2 = 12, and column_ is 14 when commas are shown or 12
  // when not. local_ looks at both lists whatever the content chosen, so a bank rate alone also
  // gives the portfolios-only report its [Local] column.
  TBuilder(TReportContent& r, TPortfolio& p, int content, const TPortReportOptions& o,
           const TBankAccount& bank)
      : r_(r),
        p_(p),
        bank_(bank),
        showPortfolios_(content != kAssocBanksOnly),
        showBanks_(content != kAssocPortfoliosOnly),
        both_(content == kAssocPortfolioAndBank),
        number_(o.ValueDigits + 3 + 2),
        column_(number_ + (r.ShowCommas ? 2 : 0)),
        local_(AnyRateNotOne(p.PortfolioFiles) || AnyRateNotOne(p.BankFiles)),
        baseSymbol_(p.Currencies.BaseSymbol().substr(0, 2)),
        baseTag_(Tag(baseSymbol_)) {}

  void Build() {
    Titles();
    MeasuringLine();
    double portfolios = 0, banks = 0;
    if (showPortfolios_) {
      portfolios = CurrentPortfolio();
      portfolios += List(p_.PortfolioFiles, false);
      TotalLine(1, portfolios);
    }
    // An empty bank list prints neither heading nor total.
    const bool bankLines = showBanks_ && p_.BankFiles.Count() > 0;
    if (bankLines) {
      r_.EndBodyLine();
      r_.AddBodyBoldLeft("Bank Accounts:", 0);
      r_.EndBodyLine();
      banks = List(p_.BankFiles, true);
      TotalLine(1, banks);
    }
    // The grand total appears only when bank lines were printed; without them the portfolios'
    // total already says it all.
    if (both_ && bankLines) TotalLine(1, portfolios + banks);
    RuleLine(2);
    if (local_) ExchangeRates();
    // The five cells that FileCells puts out on a line.
    r_.LeadingColumns = 5;
  }

 private:
  // A rate of exactly 1 stands for a file already in the base currency; List and Rates make the
  // same test.
  static bool AnyRateNotOne(const TAssocFiles& files) {
    for (int n = 1; n <= files.Count(); ++n)
      if (files.Rec(n).Factor != 1) return true;
    return false;
  }

  // Each title line needs as many cells as the measuring line: five for the file, then three money
  // columns with local values or two without. The second line, which tells the two Value columns
  // apart by currency, is needed only with local values.
  void Titles() {
    for (const char* title : {"", "File", "  ", "Description", ""}) r_.AddTitleLeft(title);
    if (local_) r_.AddTitleRight("Value");
    r_.AddTitleRight("Value");
    r_.AddTitleRight("Total");
    r_.EndTitleLine();
    if (!local_) return;
    for (int i = 0; i < 5; ++i) r_.AddTitleLeft("");
    r_.AddTitleRight("[Local]");
    r_.AddTitleRight(baseTag_);
    r_.AddTitleRight(baseTag_);
    r_.EndTitleLine();
  }

  // Stays in the report as an empty line; it fixes every column's width.
  void MeasuringLine() {
    FileCells("", "", "", "");
    MoneyColumns(0);
    r_.EndBodyLine();
  }

  void FileCells(const std::string& name, const char* colon, const std::string& description,
                 const std::string& tag) {
    r_.AddBodyText("", kBlankWidth);
    r_.AddBodyText(name, kNameWidth);
    r_.AddBodyText(colon, kColonWidth);
    r_.AddBodyText(description, kDescriptionWidth);
    r_.AddBodyText(tag, kTagWidth);
  }

  // The empty cells of the money columns before the one in use.
  void MoneyColumns(int before) {
    for (int i = 0; i < (local_ ? 3 : 2) - before; ++i) r_.AddBodyText("", column_);
  }
  void Money(double value) { r_.AddBodyNumberTrailMinus(number_, 2, value); }

  double CurrentPortfolio() {
    r_.EndBodyLine();
    r_.AddBodyBoldLeft("Portfolios:", 0);
    r_.EndBodyLine();
    // Has to run before TotalValue is read, so that the figure reflects the portfolio as it is
    // now.
    p_.ComputeTotals();
    const double value = Finite(p_.TotalValue);
    const TCurrentFile& current = Current(fkPortfolio);
    FileCells(current.Name, ":", Description(current.Description), local_ ? baseTag_ : "    ");
    // The current portfolio is valued in the base currency, so its local cell stays empty.
    if (local_) r_.AddBodyText("", column_);
    Money(value);
    r_.AddBodyText("", column_);
    r_.EndBodyLine();
    return value;
  }

  // One line per entry; the entries keep what was read. Returns the total.
  double List(TAssocFiles& files, bool bank) {
    double total = 0;
    for (int n = 1; n <= files.Count(); ++n) {
      TAssocFile& entry = files.Rec(n);
      const TFileSummary read =
          bank ? ReadBankFile(bank_, entry.FileName) : ReadPortfolioFile(entry.FileName);
      // Kept in the entry because Rates prints both later without reading the file again.
      entry.Description = read.Description;
      entry.ShortMark = read.Symbol;
      FileCells(entry.FileName, ":", read.Description, local_ ? Tag(read.Symbol) : "");
      double value = read.Value;
      if (local_) {
        // The local column is filled only where it differs from the base value; the else branch
        // keeps the cell count equal.
        if (entry.Factor != 1)
          Money(value);
        else
          r_.AddBodyText("", column_);
        // The rate is local units per base unit: 150 at a rate of 1.5 counts as 100. A rate of
        // zero or less gives 0 instead of a division, and Finite catches an overflow from a very
        // small rate.
        value = entry.Factor > 0 ? Finite(value / entry.Factor) : 0;
      }
      Money(value);
      r_.EndBodyLine();
      total += value;
    }
    return total;
  }

  // Empty cells up to the Total column: seven with local values, six without. Their width is 0
  // because the measuring line has already set the columns.
  void Leading() {
    for (int i = 0; i < 5; ++i) r_.AddBodyText("", 0);
    for (int i = 0; i < (local_ ? 2 : 1); ++i) r_.AddBodyText("", 0);
  }
  void RuleLine(int kind) {
    Leading();
    r_.AddBodyRule(kind);
    r_.EndBodyLine();
  }
  void TotalLine(int rule, double total) {
    RuleLine(rule);
    Leading();
    Money(total);
    r_.EndBodyLine();
  }

  void ExchangeRates() {
    r_.EndBodyLine();
    r_.AddBodyBoldLeft("Exchange Rates:", 0);
    r_.EndBodyLine();
    if (showPortfolios_) Rates(p_.PortfolioFiles, "Portfolios:");
    if (showBanks_) Rates(p_.BankFiles, "Bank Accounts:");
  }

  void Rates(const TAssocFiles& files, const char* heading) {
    if (files.Count() == 0) return;
    r_.EndBodyLine();
    bool first = true;
    for (int n = 1; n <= files.Count(); ++n) {
      const TAssocFile& entry = files.Rec(n);
      // The heading waits for the first entry that is printed, so a list whose rates are all 1
      // shows no heading.
      if (entry.Factor == 1) continue;
      if (first) {
        r_.AddBodyBoldLeft(heading, 0);
        r_.EndBodyLine();
        first = false;
      }
      r_.AddBodyText("", kBlankWidth);
      r_.AddBodyText(entry.FileName, kNameWidth);
      r_.AddBodyText(":", kColonWidth);
      r_.AddBodyText(entry.Description, kDescriptionWidth);
      // A rate of 1.5 with the marks "A" for the file and "B" for the base ends in "1.500  [A/B]".
      r_.AddBodyText(RateText(entry.Factor) + "  [" + entry.ShortMark + "/" + baseSymbol_ + "]", 0);
      r_.EndBodyLine();
    }
  }

  TReportContent& r_;
  TPortfolio& p_;
  const TBankAccount& bank_;
  const bool showPortfolios_, showBanks_, both_;
  // The money cells' width, and their columns' with room for the commas.
  const int number_, column_;
  // The order of these members matters: column_ is worked out from number_, and baseTag_ from
  // baseSymbol_.
  const bool local_;
  const std::string baseSymbol_, baseTag_;
};

}  // namespace

void BuildAssocFilesReport(TReportContent& content, TPortfolio& portfolio, int assocFilesContent,
                           const TPortReportOptions& options, const TBankAccount& bank) {
  TBuilder(content, portfolio, assocFilesContent, options, bank).Build();
}

}  // namespace tw
