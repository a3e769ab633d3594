/*
 * Lists each type of security with its settings, below a legend that explains the column letters.
 * TypeLine writes both the hidden measuring line and the visible ones, so their cells agree.
 */
#include "reports/InstrumentsReport.h"

#include <algorithm>

#include "data/Portfolio.h"

namespace tw {
namespace {

constexpr int kNameWidth = 20;
constexpr int kMarkWidth = 6;
constexpr int kRateWidth = 5;

struct TLegendLine {
  const char* code;
  const char* meaning;
};
constexpr TLegendLine kLegend[] = {{"D:", "Include dealing costs"},
                                   {"N:", "Include number bought"},
                                   {"P:", "Price is in currency/100 (eg. pence, cents)"},
                                   {"T:", "Dividend tax rate [%]"}};

void Legend(TReportContent& r) {
  for (const TLegendLine& line : kLegend) {
    r.AddUpperText("", 4);
    r.AddUpperLabel(line.code, 3);
    r.AddUpperText(line.meaning, 50);
    r.EndUpperLine();
  }
  // An empty line separates the legend from the table.
  r.EndUpperLine();
}

double DividendTaxRate(const TPortfolio& p, const TInstrumentRec& type) {
  // Rate numbers count from 1 while the table is indexed from 0: 0 is raised to 1 and picks the
  // first rate, and a number above kTaxRates picks the last.
  const int number = std::clamp(type.DividendTaxRate, 1, TCurrencyRec::kTaxRates);
  return p.Currencies.Base().TaxRate[number - 1];
}

void TypeLine(TReportContent& r, const TPortfolio& p, const TInstrumentRec& type) {
  r.AddBodyText(type.Name, kNameWidth);
  // The order must match the D, N and P titles.
  for (int flag : {type.IncludeCosts, type.ShowNumber, type.BuyInPence})
    r.AddBodyText(flag ? "Yes" : " - ", kMarkWidth);
  r.AddBodyNumber(kRateWidth, 2, DividendTaxRate(p, type));
}

}  // namespace

void BuildInstrumentsReport(TReportContent& r, const TPortfolio& p) {
  Legend(r);
  for (const char* title : {"Name", " D", " N", " P", " T"}) r.AddTitleLeft(title);
  r.EndTitleLine();
  // Record 0 only supplies the measuring line; the listed types start at 1.
  TypeLine(r, p, p.Instruments.Rec(0));
  r.EndBodyLineHidden();
  const TInstruments& types = p.Instruments;
  for (int pos = 1; pos <= types.Count(); ++pos) {
    TypeLine(r, p, types.Rec(types.Order().At(pos)));
    r.EndBodyLine();
  }
}

}  // namespace tw
