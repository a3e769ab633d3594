/*
 * Builds the current summary in the Normal, Detailed or PE style. BuildCurrentSummary has
 * TShareTotals work out the holdings up to the chosen date, lets TBuilder print them, and then
 * computes again without a limit if there was one. TBuilder settles its flags first and gives
 * BuildSubdividedList the callbacks that select, print and total the securities; the grand value
 * that comes back is the starting sum of the bank section. Titles, body lines, rules and totals
 * are put out cell by cell, so a column added to a style must be added in all of them.
 */
#include "reports/CurrentSummaryReport.h"

#include <charconv>
#include <cmath>

#include "base/DateSerial.h"
#include "base/TextHelpers.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "reports/ReportRatioText.h"
#include "reports/SubdividedList.h"

namespace tw {
namespace {

// Slots of TReportTotals. The last two are weighted sums that are filled and used only in the PE
// style.
enum Total { tCost, tValue, tGain, tValueYield, tValuePerPE };

constexpr double kCostEpsilon = 0.005;
constexpr std::size_t kBankDescriptionChars = 24;

// A gain of 50 on a cost of 200 gives 25. A cost within 0.005 of zero gives 0, which avoids a
// division by zero and meaninglessly large percentages.
double Percent(double gain, double cost) {
  return std::fabs(cost) > kCostEpsilon ? gain / cost * 100 : 0;
}

std::string Fixed(double value, int decimals) {
  // Long enough for the largest double, which has 309 digits before the point in fixed notation.
  char buffer[400];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  return std::string(buffer, end);
}

class TBuilder {
 public:
  TBuilder(TReportContent& r, const TPortfolio& p, const TCurrentSummaryChoices& c,
           const TPortReportOptions& o, const TBankAccount& bank)
      : r_(r), p_(p), c_(c), o_(o), bank_(bank), w_(o.MoneyWidth()) {}

  void Build() {
    // A style number outside the known ones prints as Normal.
    style_ = c_.SummaryStyle >= kStyleNormal && c_.SummaryStyle <= kStylePE ? c_.SummaryStyle
                                                                            : kStyleNormal;
    detailed_ = style_ == kStyleDetailed;
    // Checked here again because the choices keep the remembered tick for bank files even when a
    // single type or a date is chosen.
    showBanks_ = c_.ShowBankFiles && c_.AllEntries && c_.Scope.SecurityTypeNo == 0 &&
                 p_.BankFiles.Count() > 0;
    // One bank file with a rate other than 1 is enough to add the currency line to the titles.
    // Without a bank section the loop does not run.
    for (int n = 1; showBanks_ && n <= p_.BankFiles.Count(); ++n)
      if (p_.BankFiles.Rec(n).Factor != 1) baseLine_ = true;
    // The PE style is printed undivided even when a subdivision was chosen.
    divided_ = c_.SubdivideIndex == 1 && style_ != kStylePE;
    Heading();
    Titles();
    MeasuringLine();
    const TReportTotals grand = BuildSubdividedList(r_, List());
    if (showBanks_) BankSection(grand[tValue]);
    // The name and the number held, and the indent cell in front of them when divided.
    r_.LeadingColumns = 2 + (divided_ ? 1 : 0);
  }

 private:
  // Describes the list by callbacks, which hold this builder and so may be used only while it
  // lives. Items are positions in the sorted order, not record numbers; SecurityAt translates
  // them.
  TSubdividedList List() {
    TSubdividedList list;
    list.Divided = divided_;
    list.Groups = divided_ ? p_.Instruments.Count() : 1;
    list.Items = p_.Securities.Count();
    list.GroupName = [this](int g) { return p_.Instruments.Rec(GroupType(g)).Name; };
    list.Listed = [this](int g, int pos) {
      const int n = SecurityAt(pos);
      // A security with no holding at the chosen date is left out. In a divided report it is
      // listed only under its own type, and in both cases it must lie within the chosen scope.
      return p_.Securities.Rec(n).Holding != 0 &&
             (!divided_ || p_.Securities.Rec(n).SecurityType == GroupType(g)) &&
             InScopeTypeAndSectors(c_.Scope, p_, n);
    };
    list.Print = [this](int pos, TReportTotals& totals) { Line(SecurityAt(pos), totals); };
    list.Rule = [this](int kind, bool grand) { RuleLine(kind, grand && kind == 2 && showBanks_); };
    list.Total = [this](const TReportTotals& totals, bool) { TotalLine(totals); };
    return list;
  }

  // The securities in the Securities window's order.
  int SecurityAt(int pos) const { return p_.Securities.Order(3).At(pos); }
  int GroupType(int g) const { return p_.Instruments.Order().At(g); }

  // --- Headings.

  void Label(const char* label, int width) {
    r_.AddUpperLabel(label, width);
    r_.AddUpperLabel(":", 2);
  }
  // Takes the same 18 + 2 + 17 = 37 characters as the type label, its colon and its text, so the
  // second label starts at the same place on each heading line.
  void BlankLabels() {
    r_.AddUpperText("", 18);
    r_.AddUpperText("", 2);
    r_.AddUpperText("", 17);
  }
  void Money(double amount) {
    if (detailed_)
      r_.AddUpperNumber(11, 2, amount);
    else
      r_.AddUpperNumber(9, 0, amount);
  }

  void Heading() {
    Label("Type of security", 18);
    r_.AddUpperText(c_.ChoiceNames[kChoiceType], 17);
    Label("Date of prices", 17);
    r_.AddUpperRight(p_.PriceDate, detailed_ ? 14 : 12);
    r_.EndUpperLine();
    BlankLabels();
    // The line is ended whether or not the costs are shown, so the heading keeps its height.
    if (c_.ShowDividendsAndCosts) {
      Label("Dealing costs", 18);
      Money(p_.TotalDealingCosts);
    }
    r_.EndUpperLine();
    BlankLabels();
    if (c_.ShowDividendsAndCosts) {
      Label("Dividends", 18);
      Money(p_.Dividends.OrdinaryTotal);
    }
    r_.EndUpperLine();
    if (!c_.AllEntries) {
      Label("Entries to", 18);
      r_.AddUpperText(c_.UpToDateText, 17);
      r_.EndUpperLine();
    }
    r_.EndUpperLine();
  }

  // "\x02" asks for an empty left-aligned title, since "" among the later titles is put out
  // right-aligned. "\x01" for m2 means there is no second cell at all, which "" could not say
  // because it is a real, blank title.
  void TitleLine(std::initializer_list<std::string_view> right, std::string_view m1,
                 std::string_view m2 = "\x01") {
    if (divided_) r_.AddTitleLeft("");
    bool first = true;
    for (std::string_view title : right) {
      if (first)
        r_.AddTitleLeft(title);
      else if (title == "\x02")
        r_.AddTitleLeft("");
      else
        r_.AddTitleRight(title);
      first = false;
    }
    r_.AddTitleCellM(m1);
    if (m2 != "\x01") r_.AddTitleCellM(m2);
    r_.EndTitleLine();
  }

  void Titles() {
    switch (style_) {
      case kStyleDetailed:
        TitleLine({"", "Number", "\x02", "First", "Purch", "Total", "Price", "Value"}, "Gain");
        TitleLine({"Security", "Held", "\x02", "Bought", "Price", "Cost", "Now", "Now"}, "(%)");
        break;
      case kStylePE:
        TitleLine({"", "Number", "First", "Purch", "Total", "P/E", "Yld", "Price", "Value"},
                  "Potl");
        TitleLine({"Security", "Held", "Bought", "Price", "Cost", "Ratio", "(%)", "Now", "Now"},
                  "Gain");
        break;
      default:
        TitleLine({"", "Number", "First", "Purch", "Total", "Price", "Value"}, "Gain", "Gain");
        TitleLine({"Security", "Held", "Bought", "Price", "Cost", "Now", "Now"}, "", "(%)");
        break;
    }
    if (baseLine_) BaseCurrencyLine();
  }

  // The base currency's tag under the money columns.
  void BaseCurrencyLine() {
    const std::string tag = p_.BaseCurrencyTag();
    if (divided_) r_.AddTitleLeft("");
    r_.AddTitleLeft("");
    // The cells between the name and the total cost: held, first bought and average price, and in
    // Detailed also the gap after the number held.
    const int before = style_ == kStyleDetailed ? 4 : 3;
    for (int i = 0; i < before; ++i) r_.AddTitleRight("");
    r_.AddTitleRight(tag);  // total cost
    r_.AddTitleRight("");
    if (style_ == kStylePE) {
      r_.AddTitleRight("");
      r_.AddTitleRight("");
    }
    r_.AddTitleRight(tag);                                // value
    // Detailed shows its gain only as a percentage, so that column gets no currency.
    if (style_ != kStyleDetailed) r_.AddTitleCellM(tag);  // gain
    r_.EndTitleLine();
  }

  // --- Body.

  void Cells(const std::string& name, double held, const std::string& firstBought, double average,
             double cost, double price, double value, double pe, double yield) {
    const double gain = value - cost;
    if (divided_) r_.AddBodyText("", 3);
    // The cell is one character wider than the longest name it can hold, which keeps a space
    // before the number held.
    r_.AddBodyText(name.substr(0, o_.NameChars), o_.NameChars + 1);
    switch (style_) {
      case kStyleDetailed:
        r_.AddBodyNumber(11, 3, held);
        r_.AddBodyText("", 3);
        r_.AddBodyDateE(firstBought, 0);
        r_.AddBodyNumber(11, 3, average);
        // Three more characters than in the other styles, for the point and two decimals.
        r_.AddBodyNumber(w_ + 3, 2, cost);
        r_.AddBodyNumber(10, 3, price);
        r_.AddBodyNumber(w_ + 3, 2, value);
        r_.AddBodyNumberTrailMinus(6, 1, Percent(gain, cost));
        break;
      case kStylePE:
        r_.AddBodyNumber(8, 0, held);
        r_.AddBodyDateE(firstBought, 0);
        r_.AddBodyNumber(7, 0, average);
        r_.AddBodyNumber(w_, 0, cost);
        r_.AddBodyNumber(6, 1, pe);
        r_.AddBodyNumber(6, 1, yield);
        r_.AddBodyNumber(6, 0, price);
        r_.AddBodyNumber(w_, 0, value);
        r_.AddBodyNumberTrailMinus(w_, 0, gain);
        break;
      default:
        r_.AddBodyNumber(8, 0, held);
        r_.AddBodyDateE(firstBought, 0);
        r_.AddBodyNumber(7, 0, average);
        r_.AddBodyNumber(w_, 0, cost);
        r_.AddBodyNumber(6, 0, price);
        r_.AddBodyNumber(w_, 0, value);
        r_.AddBodyNumberTrailMinus(w_, 0, gain);
        r_.AddBodyNumberTrailMinus(6, 1, Percent(gain, cost));
        break;
    }
  }

  // Goes through Cells so that the hidden line has exactly the columns and widths of the style's
  // real lines; the blanks in rule and total lines are given no width of their own.
  void MeasuringLine() {
    Cells("", 0, "", 0, 0, 0, 0, 0, 0);
    r_.EndBodyLineHidden();
  }

  void Line(int n, TReportTotals& totals) {
    const TSecurityRec& s = p_.Securities.Rec(n);
    // The price applies to PriceUnit shares: 200 held at 150 with a unit of 100 comes to 300,
    // before ValueInBase is applied.
    const double value = ValueInBase(p_, s, s.Holding * s.Price / s.PriceUnit);
    Cells(s.Name, s.Holding, s.HoldingFirstBought, s.AveragePrice, s.BookCost, s.Price, value,
          s.PERatio, s.Yield);
    r_.EndBodyLine();
    totals[tCost] += s.BookCost;
    totals[tValue] += value;
    if (style_ == kStylePE) {
      // Each yield is weighted by the holding's value, so that a large holding counts for more in
      // the total line. Only a P/E above zero is divided by.
      totals[tValueYield] += value * s.Yield;
      if (s.PERatio > 0) totals[tValuePerPE] += value / s.PERatio;
    }
  }

  void LeadingBlanks(int count) {
    if (divided_) r_.AddBodyText("", 0);
    for (int i = 0; i < count; ++i) r_.AddBodyText("", 0);
  }

  // valueBlank: the grand total's double rule leaves the value column to
  // the bank lines' own rules.
  void RuleLine(int kind, bool valueBlank) {
    // Skips the cells before the total cost: name, held, first bought and average price, and in
    // Detailed the gap as well.
    LeadingBlanks(style_ == kStyleDetailed ? 5 : 4);
    r_.AddBodyRule(kind);  // total cost
    r_.AddBodyText("", 0);
    if (style_ == kStylePE) {
      r_.AddBodyRule(kind);  // yield
      r_.AddBodyText("", 0);
    }
    if (valueBlank)
      r_.AddBodyText("", 0);
    else
      r_.AddBodyRule(kind);
    r_.AddBodyRuleMark(kind);
    // Normal alone has two gain columns, the amount and the percentage.
    if (style_ == kStyleNormal) r_.AddBodyRuleMark(kind);
    r_.EndBodyLine();
  }

  void TotalLine(const TReportTotals& totals) {
    // The gain and its percentage are worked out from the summed cost and value, not by averaging
    // the lines' percentages.
    const double cost = totals[tCost], value = totals[tValue], gain = value - cost;
    LeadingBlanks(style_ == kStyleDetailed ? 5 : 4);
    switch (style_) {
      case kStyleDetailed:
        r_.AddBodyNumber(w_ + 3, 2, cost);
        r_.AddBodyText("", 0);
        r_.AddBodyNumber(w_ + 3, 2, value);
        r_.AddBodyNumberTrailMinus(6, 1, Percent(gain, cost));
        break;
      case kStylePE:
        r_.AddBodyNumber(w_, 0, cost);
        // Holdings of 100 at P/E 10 and 300 at P/E 30 add 10 + 10 = 20 to the sum, so the total
        // shows 400 / 20 = 20.
        r_.AddBodyNumber(6, 1, totals[tValuePerPE] > 0 ? value / totals[tValuePerPE] : 0);
        // Values of 100 yielding 4 and 300 yielding 2 make 1000 / 400 = 2.5. With no value at all
        // the yield is 0.
        r_.AddBodyNumber(6, 1, value != 0 ? totals[tValueYield] / value : 0);
        r_.AddBodyText("", 0);
        r_.AddBodyNumber(w_, 0, value);
        r_.AddBodyNumberTrailMinus(w_, 0, gain);
        break;
      default:
        r_.AddBodyNumber(w_, 0, cost);
        r_.AddBodyText("", 0);
        r_.AddBodyNumber(w_, 0, value);
        r_.AddBodyNumberTrailMinus(w_, 0, gain);
        r_.AddBodyNumberTrailMinus(6, 1, Percent(gain, cost));
        break;
    }
    r_.EndBodyLine();
  }

  // --- Associated Bank files.

  void MoneyCell(double amount) {
    if (detailed_)
      r_.AddBodyNumberTrailMinus(w_ + 3, 2, amount);
    else
      r_.AddBodyNumberTrailMinus(w_, 0, amount);
  }

  // The style's number doubles as the count of cells to skip, so renumbering the styles would move
  // the bank figures out of the value column. BankRule and the total line in BankSection depend on
  // it too.
  int BankBlanks() const { return style_; }  // 1 Normal, 2 Detailed, 3 PE

  void BankLine(const TAssocFile& link, double& total) {
    TBankFileSummary summary;
    bank_.ReadSummaryOfFile(link.FileName, summary);
    const double rate = link.Factor;
    // The rate is local units per base unit: a balance of 150 at 1.5 counts as 100. A rate of zero
    // or less makes it 0.
    const double balance = rate > 0 ? summary.Balance / rate : 0;
    const std::string description(TrimSpaces(summary.Description));
    if (divided_) r_.AddBodyText("", 3);
    r_.AddBodyCellT(link.FileName, 12);
    r_.AddBodyCellV(": " + description.substr(0, kBankDescriptionChars), 0);
    for (int i = 0; i < BankBlanks(); ++i) r_.AddBodyText("", 0);
    if (rate != 1) {
      // Rates above 50 need fewer decimals: 150.5 prints as "150.5", 1.5 as "1.500". At a rate of
      // 1, two empty cells take the place of this double one.
      r_.AddBodySpan2("[" + Fixed(rate, rate > 50 ? 1 : 3) + " " + summary.CurrencySymbol + "/" +
                          p_.Currencies.BaseSymbol() + "]",
                      0);
    } else {
      r_.AddBodyText("", 0);
      r_.AddBodyText("", 0);
    }
    MoneyCell(balance);
    r_.EndBodyLine();
    total += balance;
  }

  void BankRule(int kind) {
    // Six blanks in Normal, seven in Detailed and eight in PE put the rule under the value column;
    // LeadingBlanks adds the indent cell of a divided report.
    LeadingBlanks(2 + 3 + style_);
    r_.AddBodyRule(kind);
    r_.EndBodyLine();
  }

  // total arrives as the value of the listed securities, and BankLine adds each balance to it, so
  // the last line is the worth of shares and cash together.
  void BankSection(double total) {
    r_.EndBodyLine();
    r_.AddBodyBoldLeft("Bank Accounts:", 0);
    r_.EndBodyLine();
    for (int n = 1; n <= p_.BankFiles.Count(); ++n) BankLine(p_.BankFiles.Rec(n), total);
    BankRule(1);
    if (divided_) r_.AddBodyText("", 0);
    r_.AddBodyBoldLeft("Total", 0);
    for (int i = 0; i < 1 + 3 + style_; ++i) r_.AddBodyText("", 0);
    MoneyCell(total);
    r_.EndBodyLine();
    BankRule(2);
  }

  TReportContent& r_;
  const TPortfolio& p_;
  const TCurrentSummaryChoices& c_;
  const TPortReportOptions& o_;
  const TBankAccount& bank_;
  const int w_;
  // Build sets these before it prints anything, and the line helpers rely on them.
  int style_ = kStyleNormal;
  bool detailed_ = false, showBanks_ = false, baseLine_ = false, divided_ = false;
};

// Today's date when no date was given; all dates when the text is none.
double DateLimit(TCurrentSummaryChoices& c, const TPortReportOptions& o) {
  if (c.AllEntries) return kNoDateLimit;
  // Stored in the choices because the heading prints this text. They are BuildCurrentSummary's own
  // copy, so the caller's choices keep their empty date.
  if (c.UpToDateText.empty()) c.UpToDateText = o.Today;
  const double serial = DateTextToSerial(c.UpToDateText);
  return serial == 0 ? kNoDateLimit : serial;
}

}  // namespace

void BuildCurrentSummary(TReportContent& content, TPortfolio& portfolio,
                         TCurrentSummaryChoices choices, const TPortReportOptions& options,
                         const TBankAccount& bank) {
  ResolveChoices(choices, portfolio);
  const double limit = DateLimit(choices, options);
  TShareTotals totals(portfolio);
  // Must precede the builder, which takes holdings, costs and average prices straight from the
  // security records.
  totals.ComputeAll(limit, 0);
  TBuilder(content, portfolio, choices, options, bank).Build();
  // Brings the records back to all entries, so that the portfolio does not keep figures cut off at
  // the report's date.
  if (limit != kNoDateLimit) totals.ComputeAll(kNoDateLimit, 0);
}

}  // namespace tw
