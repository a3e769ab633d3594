/*
 * Builds the report in one pass of TBuilder: Build settles which columns appear, writes the
 * heading and titles, adds hidden lines for the widths, then hands the walk over the dividends to
 * BuildSubdividedList. That walk calls back through the functions set up in List. Its Listed
 * callback stores the current group in group_, which UkLine and ForeignLine read to decide which
 * part of a dividend is printed and totalled. Titles, detail lines, rules and totals each add
 * their cells column by column under the same flags, so a column change must be made in all of
 * them.
 */
#include "reports/DividendsReport.h"

#include <string>

#include "data/Portfolio.h"
#include "reports/HeadingLine.h"
#include "reports/PortReportChoices.h"
#include "reports/SubdividedList.h"

namespace tw {
namespace {

constexpr int kLabelWidth = 17;
constexpr int kGroupWidth = 3;
constexpr int kKindWidth = 3;
constexpr int kHeldWidth = 10;
constexpr char kForeignName[] = "  -  [FID]";
// Each amount is nudged up once more before the number cell adds its own
// nudge and rounds, so that this report shows 2.34492 as 2.35.
constexpr double kNudge = 0.00005;

// These values are the positions in the form's subdivision box, where 0 means not divided.
constexpr int kByDividendType = 1;
constexpr int kByTypeOfSecurity = 2;
// Divided by dividend type, groups 1..3 are the dividend types 1..3.
constexpr int kForeignGroup = kDiviForeign;

// Positions of the two sums in TReportTotals; gross is not kept, as it is their sum.
enum Total { tTax, tDividend };

// Both ends of the period are included. A "Foreign Income" choice passes every 'O' dividend in
// scope here, with or without a foreign part; ForeignLine sorts those out later.
bool PassesChoices(const TPortfolio& p, const TDividendsChoices& c, const TDividendRec& d) {
  const bool anyType = c.DividendType == kDiviAll;
  return (anyType || d.Kind == DiviKindLetter(c.DividendType)) &&
         InScopeTypeAndSectors(c.Scope, p, d.Security) &&
         (c.Scope.SecurityNo == 0 || d.Security == c.Scope.SecurityNo) &&
         d.DateSerial >= c.Period.DateFromSerial && d.DateSerial <= c.Period.DateToSerial;
}

class TBuilder {
 public:
  TBuilder(TReportContent& r, const TPortfolio& p, const TDividendsChoices& c,
           const TPortReportOptions& o)
      : r_(r), p_(p), c_(c), o_(o), w_(o.MoneyWidth() + 3) {}

  void Build() {
    divided_ = c_.SubdivideIndex > 0;
    showName_ = c_.Scope.SecurityNo == 0;
    // The kind cell is dropped when one type is chosen or when the group already tells the type.
    showKind_ = c_.DividendType == kDiviAll && c_.SubdivideIndex != kByDividendType;
    scrip_ = c_.DividendType == kDiviScrip;
    referenced_ = c_.ShowReference && CountReferences(p_, c_) > 0;
    Heading();
    Titles();
    // Must run before the walk, while group_ is still 0.
    Lines(TDividendRec(), false);
    BuildSubdividedList(r_, List());
    r_.LeadingColumns = c_.SubdivideIndex + 2 + (showName_ ? 1 : 0);
  }

 private:
  // The callbacks capture this builder, so the list must not outlive it.
  TSubdividedList List() {
    TSubdividedList list;
    list.Divided = divided_;
    list.Groups = c_.SubdivideIndex == kByDividendType     ? 3
                  : c_.SubdivideIndex == kByTypeOfSecurity ? p_.Instruments.Count()
                                                           : 1;
    list.Items = p_.Dividends.Count();
    // Groups count from 1. For dividend types, group 1 gives "Ordinary", as entry 0 is "All
    // Entries"; for types of security, g is a place in the display order and has to be turned into
    // a record number.
    list.GroupName = [this](int g) {
      return c_.SubdivideIndex == kByDividendType
                 ? std::string(kDiviTypeNames[g])
                 : p_.Instruments.Rec(p_.Instruments.Order().At(g)).Name;
    };
    // The walk asks about a dividend just before it prints it, so the group
    // asked about is the one its lines go into.
    list.Listed = [this](int g, int pos) {
      group_ = g;
      const TDividendRec& d = p_.Dividends.Rec(pos);
      // Divided by dividend type, one 'O' dividend can be listed twice, in group 1 for its UK part
      // and in group 3 for its foreign part. With tax credit 10, net 90, foreign tax 5 and foreign
      // net 20, group 1 adds 10 and 90 and group 3 adds 5 and 20, so nothing is counted twice.
      return InGroup(d) && PassesChoices(p_, c_, d) && (UkLine() || ForeignLine(d));
    };
    list.Print = [this](int pos, TReportTotals& totals) {
      const TDividendRec& d = p_.Dividends.Rec(pos);
      Lines(d, true);
      // Uses the same two tests as Lines, so the totals hold just the amounts printed.
      if (UkLine()) {
        totals[tTax] += d.TaxCredit;
        totals[tDividend] += d.NetDividend;
      }
      if (ForeignLine(d)) {
        totals[tTax] += d.ForeignTax;
        totals[tDividend] += d.ForeignNet;
      }
    };
    list.Rule = [this](int kind, bool) { RuleLine(kind); };
    list.Total = [this](const TReportTotals& totals, bool grand) { TotalLine(totals, grand); };
    return list;
  }

  bool ByDividendType() const { return c_.SubdivideIndex == kByDividendType; }

  bool InGroup(const TDividendRec& d) const {
    // Groups 1 and 3 both match 'O' here; UkLine and ForeignLine tell them apart.
    if (ByDividendType()) return d.Kind == DiviKindLetter(group_);
    if (c_.SubdivideIndex == kByTypeOfSecurity)
      return p_.Securities.Rec(d.Security).SecurityType == p_.Instruments.Order().At(group_);
    return true;
  }

  // Whether a dividend of the current group shows its UK part, and its
  // foreign-income part.
  bool UkLine() const {
    return c_.DividendType != kDiviForeign && !(ByDividendType() && group_ == kForeignGroup);
  }
  // The part of the test that needs no record, so that it can also serve the blank one. Choosing
  // "Ordinary" or "Scrip" rules foreign lines out altogether.
  bool ForeignLinePossible() const {
    return (!ByDividendType() || group_ == kForeignGroup) &&
           (c_.DividendType == kDiviAll || c_.DividendType == kDiviForeign);
  }
  bool ForeignLine(const TDividendRec& d) const {
    return ForeignLinePossible() && d.Kind == 'O' && d.ForeignNet > 0;
  }

  // --- Headings.

  void Heading() {
    AddHeadingLine(r_, "Dividend type", kLabelWidth, c_.ChoiceNames[kChoiceFirst], kLabelWidth);
    AddHeadingLine(r_, "Type of security", kLabelWidth, c_.ChoiceNames[kChoiceType], kLabelWidth);
    AddHeadingLine(r_, "Security", kLabelWidth, c_.ChoiceNames[kChoiceSecurity], kLabelWidth);
    AddHeadingLine(r_, "Date range", kLabelWidth, PeriodCaption(c_.Period), kLabelWidth);
    r_.EndUpperLine();
  }

  // Each title is split over two lines, such as "Number" above "Held". For scrip dividends only
  // the wording of the two amount columns changes; the cells below hold the same fields.
  void Titles() {
    for (int line = 1; line <= 2; ++line) {
      const bool first = line == 1;
      if (divided_) r_.AddTitleLeft("");
      if (showName_) r_.AddTitleLeft(first ? "" : "Security");
      if (showKind_) r_.AddTitleLeft("");
      r_.AddTitleRight(first ? "" : "Date");
      if (c_.ShowHeld) r_.AddTitleRight(first ? "Number" : "Held");
      if (c_.ShowGross) r_.AddTitleRight(first ? "Gross" : "Amount");
      if (scrip_) {
        r_.AddTitleRight(first ? "Notnl" : "Tax");
        r_.AddTitleRight(first ? "Cash" : "Equiv");
      } else {
        r_.AddTitleRight(first ? "Tax" : "Cred");
        r_.AddTitleRight(first ? "Div" : "Paid");
      }
      if (referenced_) {
        r_.AddTitleLeft("");
        r_.AddTitleLeft(first ? "" : "Reference");
      }
      r_.EndTitleLine();
    }
  }

  // --- Body.

  void Money(double value) { r_.AddBodyNumber(w_, 2, value + kNudge); }

  void EndLine(bool real) {
    if (real)
      r_.EndBodyLine();
    else
      r_.EndBodyLineHidden();
  }

  // A dividend's UK line and foreign-income line, as far as the choices
  // and the current group show them. The blank record (real false) writes
  // hidden lines that fix the column widths.
  void Lines(const TDividendRec& d, bool real) {
    const std::string& name = p_.Securities.Rec(d.Security).Name;
    if (UkLine()) {
      LeadingCells(name.substr(0, o_.NameChars), std::string(1, d.Kind) + ":", d);
      if (c_.ShowGross) Money(d.TaxCredit + d.NetDividend);
      Money(d.TaxCredit);
      Money(d.NetDividend);
      if (c_.ShowReference) {
        r_.AddBodyText("", kKindWidth);
        r_.AddBodyText(d.Reference, TDividendRec::kReferenceChars);
      }
      EndLine(real);
    }
    // The blank record has no foreign amount to test, so its hidden line depends only on whether
    // such lines can occur.
    if (real ? ForeignLine(d) : ForeignLinePossible()) {
      // In an undivided list of all types the foreign line comes straight after the UK line of the
      // same dividend, so a marker stands in for the repeated name.
      const bool marked = c_.DividendType == kDiviAll && c_.SubdivideIndex == 0;
      LeadingCells(marked ? std::string(kForeignName) : name.substr(0, o_.NameChars), "F:", d);
      if (c_.ShowGross) Money(d.ForeignTax + d.ForeignNet);
      Money(d.ForeignTax);
      Money(d.ForeignNet);
      EndLine(real);
    }
  }

  void LeadingCells(const std::string& name, const std::string& kind, const TDividendRec& d) {
    if (divided_) r_.AddBodyText("", kGroupWidth);
    // One character wider than the longest cut name, which keeps a gap before the next column.
    if (showName_) r_.AddBodyText(name, o_.NameChars + 1);
    if (showKind_) r_.AddBodyText(kind, kKindWidth);
    r_.AddBodyDateE(d.DateText, 0);
    if (c_.ShowHeld) r_.AddBodyNumber(kHeldWidth, 0, d.NumberHeld);
  }

  // --- Totals.

  void TotalLeadingCells(const std::string& label) {
    // Adds one cell for each cell of LeadingCells, under the same flags, so that rules and totals
    // fall under their amounts. Without a name column there is no place for the label, and it is
    // left out.
    if (divided_) r_.AddBodyText("", 0);
    if (showName_) {
      if (label.empty())
        r_.AddBodyText("", 0);
      else
        r_.AddBodyBoldLeft(label, 0);
    }
    if (showKind_) r_.AddBodyText("", 0);
    r_.AddBodyText("", 0);  // date
    if (c_.ShowHeld) r_.AddBodyText("", 0);
  }

  void RuleLine(int kind) {
    TotalLeadingCells("");
    // Rules go under the amount columns only: gross when shown, then tax and dividend.
    if (c_.ShowGross) r_.AddBodyRule(kind);
    r_.AddBodyRule(kind);
    r_.AddBodyRule(kind);
    r_.EndBodyLine();
  }

  void TotalLine(const TReportTotals& totals, bool grand) {
    TotalLeadingCells(grand ? "Total:" : "Sub Total:");
    // Gross is derived here as in the detail lines: sums of 10 tax and 90 dividend show 100.
    if (c_.ShowGross) Money(totals[tTax] + totals[tDividend]);
    Money(totals[tTax]);
    Money(totals[tDividend]);
    r_.EndBodyLine();
  }

  TReportContent& r_;
  const TPortfolio& p_;
  const TDividendsChoices& c_;
  const TPortReportOptions& o_;
  const int w_;
  bool divided_ = false, showName_ = true, showKind_ = true, scrip_ = false;
  bool referenced_ = false;
  int group_ = 0;  // the group being walked; 0 before the walk
};

}  // namespace

// Record numbers run from 1 to Count, and the scan covers them all whatever the division.
int CountReferences(const TPortfolio& portfolio, const TDividendsChoices& choices) {
  int count = 0;
  for (int n = 1; n <= portfolio.Dividends.Count(); ++n) {
    const TDividendRec& d = portfolio.Dividends.Rec(n);
    if (!d.Reference.empty() && PassesChoices(portfolio, choices, d)) ++count;
  }
  return count;
}

void BuildDividendsReport(TReportContent& content, const TPortfolio& portfolio,
                          TDividendsChoices choices, const TPortReportOptions& options) {
  // Works on the by-value copy, so the caller's choices stay as they are. It has to come before
  // the build, because a security reset to 0 brings the name column back.
  ResolveChoices(choices, portfolio);
  TBuilder(content, portfolio, choices, options).Build();
}

}  // namespace tw
