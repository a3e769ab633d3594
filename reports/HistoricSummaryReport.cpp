/*
 * Builds a table of the securities sold in a period, reading sale figures that are first worked
 * out on the portfolio's own records. BuildHistoricSummary narrows those figures to the period,
 * runs the builder, then puts the all-dates figures back. The builder settles style and division
 * first, writes headings, titles and a hidden measuring line, and hands BuildSubdividedList
 * callbacks that pick and print securities and add up totals. Titles, cells, rules and totals are
 * written by separate methods that must keep the same columns for each style.
 */
#include "reports/HistoricSummaryReport.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "reports/HeadingLine.h"
#include "reports/SubdividedList.h"

namespace tw {
namespace {

// Positions of the running sums in TReportTotals. The gain has none, because TotalLine derives it
// from these two.
enum Total { tCost, tProceeds };

// Costs no further than this from 0 give a percentage of 0 instead of a division by almost
// nothing.
constexpr double kCostEpsilon = 0.005;
// Wide enough for "Date range (sales)" and the gap before its colon.
constexpr int kLabelWidth = 19;

// A column title: its text and how it stands over its column.
struct TTitle {
  std::string_view Text;
  char Align = 'R';  // 'L' left, 'R' right, 'M' centred
};

class TBuilder {
 public:
  TBuilder(TReportContent& r, const TPortfolio& p, const THistoricSummaryChoices& c,
           const TPortReportOptions& o)
      : r_(r), p_(p), c_(c), o_(o), w_(o.MoneyWidth()) {}

  void Build() {
    // A style outside 1 to 3 is built as Normal: 0 and 4 both become 1. The later methods test
    // style_, not the raw choice.
    style_ = c_.SummaryStyle >= kStyleNormal && c_.SummaryStyle <= kStyleExtended ? c_.SummaryStyle
                                                                                  : kStyleNormal;
    // Extended is built as one list even when SubdivideIndex is 1, so none of its lines gets the
    // extra group cell.
    divided_ = c_.SubdivideIndex == 1 && style_ != kStyleExtended;
    Heading();
    Titles();
    MeasuringLine();
    BuildSubdividedList(r_, List());
    r_.LeadingColumns = divided_ ? 3 : 2;
  }

 private:
  // The callbacks capture this, so the list must not be used after the builder is gone.
  TSubdividedList List() {
    TSubdividedList list;
    list.Divided = divided_;
    list.DoubleRule = false;
    list.Groups = divided_ ? p_.Instruments.Count() : 1;
    list.Items = p_.Securities.Count();
    list.GroupName = [this](int g) { return p_.Instruments.Rec(GroupType(g)).Name; };
    // Undivided, the group is not looked up at all. A security must also have sales in the period
    // and pass the scope's limits.
    list.Listed = [this](int g, int pos) {
      const int n = SecurityAt(pos);
      return (!divided_ || p_.Securities.Rec(n).SecurityType == GroupType(g)) && Sold(n) &&
             InScopeTypeAndSectors(c_.Scope, p_, n);
    };
    list.Print = [this](int pos, TReportTotals& totals) { Line(SecurityAt(pos), totals); };
    list.Rule = [this](int kind, bool) { RuleLine(kind); };
    list.Total = [this](const TReportTotals& totals, bool) { TotalLine(totals); };
    return list;
  }

  // The securities in the Securities window's order.
  int SecurityAt(int pos) const { return p_.Securities.Order(3).At(pos); }
  // Turns a group's display position into the record number that SecurityType holds.
  int GroupType(int g) const { return p_.Instruments.Order().At(g); }

  // Whether security n had sales in the period.
  bool Sold(int n) const {
    // Needs the period's totals already computed. Either sum is enough, so units that cost 0 but
    // sold for 50 count. Both limits are inclusive: with serials 100 to 200, a last sale on 200 is
    // listed and one on 201 is not.
    const TSecurityRec& s = p_.Securities.Rec(n);
    return (s.SoldCost != 0 || s.SoldProceeds != 0) && s.TransactionCount > 0 &&
           s.LastSoldSerial >= c_.Period.DateFromSerial &&
           s.LastSoldSerial <= c_.Period.DateToSerial;
  }

  // --- Headings.

  void Heading() {
    AddHeadingLine(r_, "Type of security", kLabelWidth, c_.ChoiceNames[kChoiceType], 17);
    AddHeadingLine(r_, "Date range (sales)", kLabelWidth, PeriodCaption(c_.Period), 17);
    // Ends a line without cells, which leaves a gap below the heading.
    r_.EndUpperLine();
  }

  // When divided, an empty title comes first to match the group cell that Cells puts before the
  // name. An Align other than 'L' or 'M' counts as right.
  void TitleLine(std::initializer_list<TTitle> titles) {
    if (divided_) r_.AddTitleLeft("");
    for (const TTitle& title : titles) {
      if (title.Align == 'L')
        r_.AddTitleLeft(title.Text);
      else if (title.Align == 'M')
        r_.AddTitleCellM(title.Text);
      else
        r_.AddTitleRight(title.Text);
    }
    r_.EndTitleLine();
  }

  // Each style has two title lines whose entries follow the cell order in Cells. A column added to
  // one must be added to the other, and to the blank counts used by the rule and total lines.
  void Titles() {
    switch (style_) {
      case kStyleDetailed:
        TitleLine({{"", 'L'},
                   {"Number"},
                   {"", 'L'},
                   {"First"},
                   {"Purch"},
                   {"Total"},
                   {"Date"},
                   {"Price"},
                   {"Total"}});
        TitleLine({{"Security", 'L'},
                   {"Sold"},
                   {"", 'L'},
                   {"Bought"},
                   {"Price"},
                   {"Cost"},
                   {"Sold"},
                   {"Sold"},
                   {"Recd"}});
        break;
      case kStyleExtended:
        TitleLine({{"", 'L'},
                   {"Number"},
                   {"First"},
                   {"Purch"},
                   {"Total"},
                   {"Date"},
                   {"Price"},
                   {"Total"},
                   {"Actl", 'M'}});
        TitleLine({{"Security", 'L'},
                   {"Sold"},
                   {"Bought"},
                   {"Price"},
                   {"Cost"},
                   {"Sold"},
                   {"Sold"},
                   {"Recd"},
                   {"Gain", 'M'}});
        break;
      default:
        TitleLine({{"", 'L'},
                   {"Number"},
                   {"First"},
                   {"Total"},
                   {"Date"},
                   {"Total"},
                   {"Actl", 'M'},
                   {"Gain", 'M'}});
        TitleLine({{"Security", 'L'},
                   {"Sold"},
                   {"Bought"},
                   {"Cost"},
                   {"Sold"},
                   {"Recd"},
                   {"Gain", 'M'},
                   {"(%)", 'M'}});
        break;
    }
  }

  // --- Body.

  void Cells(const TSecurityRec& s) {
    const double gain = s.SoldProceeds - s.SoldCost;
    // Cost 200 and proceeds 250 give a gain of 50 and 25 percent.
    const double percent = std::fabs(s.SoldCost) > kCostEpsilon ? gain / s.SoldCost * 100 : 0;
    if (divided_) r_.AddBodyText("", 3);
    // The name is cut to NameChars, and the one extra character of width keeps it apart from the
    // next column.
    r_.AddBodyText(s.Name.substr(0, o_.NameChars), o_.NameChars + 1);
    switch (style_) {
      case kStyleDetailed:
        r_.AddBodyNumber(11, 3, s.SoldNumber);
        r_.AddBodyText("", 3);
        r_.AddBodyDateE(s.SoldFirstBought, 0);
        r_.AddBodyNumber(11, 3, s.SoldBuyPrice);
        // Three more than w_ makes room for the point and two decimals: ValueDigits 6 gives w_ 7
        // and a width of 10.
        r_.AddBodyNumber(w_ + 3, 2, s.SoldCost);
        r_.AddBodyDateE(s.LastSold, 0);
        r_.AddBodyNumber(10, 3, s.SoldSellPrice);
        r_.AddBodyNumber(w_ + 3, 2, s.SoldProceeds);
        break;
      case kStyleExtended:
        r_.AddBodyNumber(8, 0, s.SoldNumber);
        r_.AddBodyDateE(s.SoldFirstBought, 0);
        r_.AddBodyNumber(7, 0, s.SoldBuyPrice);
        r_.AddBodyNumber(w_, 0, s.SoldCost);
        r_.AddBodyDateE(s.LastSold, 0);
        r_.AddBodyNumber(6, 0, s.SoldSellPrice);
        r_.AddBodyNumber(w_, 0, s.SoldProceeds);
        r_.AddBodyNumberTrailMinus(w_, 0, gain);
        break;
      default:
        r_.AddBodyNumber(8, 0, s.SoldNumber);
        r_.AddBodyDateE(s.SoldFirstBought, 0);
        r_.AddBodyNumber(w_, 0, s.SoldCost);
        r_.AddBodyDateE(s.LastSold, 0);
        r_.AddBodyNumber(w_, 0, s.SoldProceeds);
        r_.AddBodyNumberTrailMinus(w_, 0, gain);
        r_.AddBodyNumberTrailMinus(6, 1, percent);
        break;
    }
  }

  // Fixes the body's column widths without showing a line.
  void MeasuringLine() {
    // A default record passes through the same Cells as a real one, so the hidden line has the
    // right cells for the chosen style and division.
    Cells(TSecurityRec{});
    r_.EndBodyLineHidden();
  }

  // The sums take the full values, not the printed ones: in Normal style two costs of 10.4 show no
  // decimals but add 20.8.
  void Line(int n, TReportTotals& totals) {
    const TSecurityRec& s = p_.Securities.Rec(n);
    Cells(s);
    r_.EndBodyLine();
    totals[tCost] += s.SoldCost;
    totals[tProceeds] += s.SoldProceeds;
  }

  // The empty cells before the total cost: group, name and the columns
  // before it.
  void LeadingBlanks() {
    if (divided_) r_.AddBodyText("", 0);
    // Counts the cells between name and cost: number, blank, date and price when Detailed; number,
    // date and price when Extended; number and date when Normal. The loop adds one for the name.
    const int before = style_ == kStyleDetailed ? 4 : style_ == kStyleExtended ? 3 : 2;
    for (int i = 0; i < 1 + before; ++i) r_.AddBodyText("", 0);
  }
  // The empty cells between the total cost and the total received.
  void MiddleBlanks() {
    // The last sale's date stands here, followed by the selling price except in Normal.
    const int between = style_ == kStyleNormal ? 1 : 2;
    for (int i = 0; i < between; ++i) r_.AddBodyText("", 0);
  }

  // Fills the same cells as Cells. Normal undivided gives 3 blanks, a rule, 1 blank, a rule and 2
  // marks for gain and percentage, 8 in all.
  void RuleLine(int kind) {
    LeadingBlanks();
    r_.AddBodyRule(kind);
    MiddleBlanks();
    r_.AddBodyRule(kind);
    if (style_ != kStyleDetailed) r_.AddBodyRuleMark(kind);
    if (style_ == kStyleNormal) r_.AddBodyRuleMark(kind);
    r_.EndBodyLine();
  }

  // The percentage comes from the summed cost and gain, not from averaging the lines: costs 100
  // and 300 with gains 50 and 30 give 80 / 400, or 20, where the lines' 50 and 10 would average
  // 30.
  void TotalLine(const TReportTotals& totals) {
    const double cost = totals[tCost], proceeds = totals[tProceeds], gain = proceeds - cost;
    const int decimals = style_ == kStyleDetailed ? 2 : 0;
    const int width = style_ == kStyleDetailed ? w_ + 3 : w_;
    LeadingBlanks();
    r_.AddBodyNumber(width, decimals, cost);
    MiddleBlanks();
    r_.AddBodyNumber(width, decimals, proceeds);
    if (style_ != kStyleDetailed) r_.AddBodyNumberTrailMinus(w_, 0, gain);
    if (style_ == kStyleNormal) r_.AddBodyNumberTrailMinus(6, 1, cost != 0 ? gain / cost * 100 : 0);
    r_.EndBodyLine();
  }

  TReportContent& r_;
  const TPortfolio& p_;
  const THistoricSummaryChoices& c_;
  const TPortReportOptions& o_;
  const int w_;
  int style_ = kStyleNormal;
  bool divided_ = false;
};

}  // namespace

void BuildHistoricSummary(TReportContent& content, TPortfolio& portfolio,
                          THistoricSummaryChoices choices, const TPortReportOptions& options) {
  // Works on the by-value copy, so nothing it changes reaches the caller's choices.
  ResolveChoices(choices, portfolio);
  const TReportPeriod& period = choices.Period;
  const THoldingDates sales{.Limit = period.DateToSerial, .From = period.DateFromSerial};
  TShareTotals totals(portfolio);
  // Must precede Build, since Sold and Cells read the figures this leaves in the security records.
  totals.ComputeAll(sales);
  TBuilder(content, portfolio, choices, options).Build();
  // Only after Build, which still needs the period's figures. Skipped when the period had neither
  // limit, as the first pass then covered all dates.
  if (sales.Limit != kNoDateLimit || sales.From != 0) totals.ComputeAll(THoldingDates{});
}

}  // namespace tw
