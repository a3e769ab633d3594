/*
 * Turns the portfolio's transactions into the report's cells. BuildTransactionsReport settles the
 * choices and recomputes the holding totals, then a TBuilder decides which columns appear and adds
 * the heading, an optional holding summary, the letter legend, the titles and the body.
 * BuildSubdividedList drives the body and calls back into the builder for listed items, rules and
 * totals. No cell names its column, so title, measuring, item and total lines must add their cells
 * under the same flags and in the same sequence.
 */
#include "reports/TransactionsReport.h"

#include <cmath>
#include <string>

#include "base/Numbers.h"
#include "base/ReportChoices.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "reports/HeadingLine.h"
#include "reports/ReportRatioText.h"
#include "reports/SubdividedList.h"

namespace tw {
namespace {

constexpr int kLabelWidth = 17;
constexpr int kSummaryLabel = 11;
constexpr int kNumberWidth = 12;
constexpr int kPriceWidth = 9;
// A legend line ends after the entry that takes it past this length, so it can run longer than 60
// characters.
constexpr std::size_t kLegendBreak = 60;
constexpr char kDetailIndent[] = "                    ";  // 20 blanks

// Slots of TReportTotals; this report uses the first four of its thirteen.
enum Total { tCost, tReceived, tGain, tDealing };

// Records without a price of their own: their price cell is empty.
bool HasNoPriceCell(char type) {
  return std::string_view("KQMTtE").find(type) != std::string_view::npos;
}
// Records whose amount is no deal at a price: no dealing costs.
bool HasNoDealingCosts(char type) {
  return std::string_view("EKekQMTt").find(type) != std::string_view::npos;
}

// Builds one report: the show flags are set at the start of Build and only read after that. It
// keeps references to all its arguments, so they must outlive it.
class TBuilder {
 public:
  TBuilder(TReportContent& r, const TPortfolio& p, const TTransactionsChoices& c,
           const TPortReportOptions& o)
      : r_(r), p_(p), c_(c), o_(o), w_(o.MoneyWidth()) {}

  void Build() {
    showSecurity_ = c_.Scope.SecurityNo == 0;
    // The letter column would repeat itself when one type is chosen or the groups are types, so it
    // is left out then, and the legend with it.
    showType_ = c_.TransTypeIndex == 0 && c_.SubdivideIndex != 1;
    showGain_ = !showSecurity_;
    divided_ = c_.SubdivideIndex > 0;
    showReference_ = c_.ShowReference && AnyListedReference();
    Heading();
    // The summary covers the security's holding over all dates, so a limit on dates or type
    // suppresses it.
    if (c_.Period.DateMode == PeriodAll && c_.TransTypeIndex == 0 && !showSecurity_)
      HoldingSummary(p_.Securities.Rec(c_.Scope.SecurityNo));
    if (showType_) Legend();
    Titles();
    MeasuringLine();
    BuildSubdividedList(r_, List());
    r_.LeadingColumns = c_.SubdivideIndex + (showSecurity_ ? 1 : 0) + 2;
  }

 private:
  const TTransactionRec& At(int pos) const {
    return p_.Transactions.Rec(p_.Transactions.Order(1).At(pos));
  }
  const TSecurityRec& SecurityOf(const TTransactionRec& t) const {
    return p_.Securities.Rec(t.Security);
  }

  // The filters of the list, without the group test.
  bool Passes(const TTransactionRec& t) const {
    // TransTypeIndex 0 means all types, so index 3 stands for kTypeCodes[2]. Both end dates of the
    // period count as inside.
    return (c_.TransTypeIndex == 0 || t.TransType == kTypeCodes[c_.TransTypeIndex - 1]) &&
           InScopeTypeAndSectors(c_.Scope, p_, t.Security) &&
           (c_.Scope.SecurityNo == 0 || t.Security == c_.Scope.SecurityNo) &&
           t.DateSerial >= c_.Period.DateFromSerial && t.DateSerial <= c_.Period.DateToSerial;
  }

  bool InGroup(int group, const TTransactionRec& t) const {
    // Groups count from 1: by transaction type, group 1 is kTypeCodes[0]; by type of security, the
    // number goes through Instruments.Order(), so the groups follow that order and not the record
    // numbers.
    if (c_.SubdivideIndex == 1) return t.TransType == kTypeCodes[group - 1];
    if (c_.SubdivideIndex == 2)
      return SecurityOf(t).SecurityType == p_.Instruments.Order().At(group);
    return true;
  }

  // Looks only at transactions that pass the filters, so a reference on an unlisted one does not
  // bring in an empty column.
  bool AnyListedReference() const {
    for (int pos = 1; pos <= p_.Transactions.Count(); ++pos)
      if (Passes(At(pos)) && !At(pos).Reference.empty()) return true;
    return false;
  }

  // The callbacks capture this, so the list must be used while the builder lives, as Build does.
  // Groups without a listed transaction need no handling here, since BuildSubdividedList gives
  // them no heading.
  TSubdividedList List() {
    TSubdividedList list;
    list.Divided = divided_;
    list.Groups = c_.SubdivideIndex == 1   ? static_cast<int>(kTypeCodes.size())
                  : c_.SubdivideIndex == 2 ? p_.Instruments.Count()
                                           : 1;
    list.Items = p_.Transactions.Count();
    list.GroupName = [this](int g) {
      return c_.SubdivideIndex == 1 ? std::string(kTypeNames[g - 1])
                                    : p_.Instruments.Rec(p_.Instruments.Order().At(g)).Name;
    };
    list.Listed = [this](int g, int pos) { return InGroup(g, At(pos)) && Passes(At(pos)); };
    list.Print = [this](int pos, TReportTotals& totals) {
      const TTransactionRec& t = At(pos);
      Line(t);
      AddTotals(t, totals);
      if (c_.ShowTakeovers) DetailLines(t);
    };
    list.Rule = [this](int kind, bool) { RuleLine(kind); };
    list.Total = [this](const TReportTotals& totals, bool) { TotalLine(totals); };
    return list;
  }

  // --- Headings.

  void Heading() {
    AddHeadingLine(r_, "Transaction type", kLabelWidth, c_.ChoiceNames[kChoiceFirst], kLabelWidth);
    AddHeadingLine(r_, "Type of security", kLabelWidth, c_.ChoiceNames[kChoiceType], kLabelWidth);
    AddHeadingLine(r_, "Security", kLabelWidth, c_.ChoiceNames[kChoiceSecurity], kLabelWidth);
    AddHeadingLine(r_, "Date range", kLabelWidth, PeriodCaption(c_.Period), kLabelWidth);
    r_.EndUpperLine();
  }

  void SummaryTitles(std::initializer_list<std::string_view> titles, std::string_view last = {}) {
    for (std::string_view title : titles) r_.AddLowerTitleRight(title, 0);
    if (!last.empty()) r_.AddLowerTitleM(last, 0);
    r_.EndLowerLine();
    r_.ResetLowerWidths();
  }

  void SummaryTriple(const char* label, double number, double price, double cost) {
    SummaryTitles({"", "No", "Av B Pr", "Cost"});
    r_.AddLowerLabel(label, kSummaryLabel);
    r_.AddLowerNumber(kNumberWidth, 3, number);
    r_.AddLowerNumber(kPriceWidth, 2, price);
    r_.AddLowerNumber(w_ + 3, 2, cost);
    r_.EndLowerLine();
  }

  // Relies on the holding totals that ComputeAll has worked out before the builder runs. A part
  // with nothing in it gets neither titles nor a row.
  void HoldingSummary(const TSecurityRec& s) {
    if (s.TransferUnits != 0)
      SummaryTriple("Transfer: ", s.TransferUnits, s.TransferPrice, s.TransferValue);
    if (s.DemergedValue != 0) {
      SummaryTitles({"", "", "", "Cost"});
      r_.AddLowerLabel("Demerged: ", kSummaryLabel);
      r_.AddLowerText("", kNumberWidth);
      r_.AddLowerText("", kPriceWidth);
      r_.AddLowerNumber(w_ + 3, 2, s.DemergedValue);
      r_.EndLowerLine();
    }
    if (s.TakeOverUnits != 0)
      SummaryTriple("TakeOver: ", s.TakeOverUnits, s.TakeOverPrice, s.TakeOverValue);
    if (s.SoldProceeds != 0 && s.SoldNumber != 0) {
      SummaryTitles({"", "No", "Av B Pr", "Cost", "Av S Pr", "Recd"}, "Actl Gain");
      r_.AddLowerLabel("Historic: ", kSummaryLabel);
      r_.AddLowerNumber(kNumberWidth, 3, s.SoldNumber);
      r_.AddLowerNumber(kPriceWidth, 2, s.SoldBuyPrice);
      r_.AddLowerNumber(w_ + 3, 2, s.SoldCost);
      r_.AddLowerNumber(kPriceWidth, 2, s.SoldSellPrice);
      r_.AddLowerNumber(w_ + 3, 2, s.SoldProceeds);
      r_.AddLowerNumberTrailMinus(w_ + 5, 2, s.SoldProceeds - s.SoldCost);
      r_.EndLowerLine();
    }
    if (s.Holding != 0) {
      const double value = HoldingValue(s);
      SummaryTitles({"", "No", "Av B Pr", "Cost", "Pr Now", "Value"}, "Potl Gain");
      r_.AddLowerLabel("Current: ", kSummaryLabel);
      r_.AddLowerNumber(kNumberWidth, 3, s.Holding);
      r_.AddLowerNumber(kPriceWidth, 2, s.AveragePrice);
      r_.AddLowerNumber(w_ + 3, 2, s.BookCost);
      r_.AddLowerNumber(kPriceWidth, 2, s.Price);
      r_.AddLowerNumber(w_ + 3, 2, value);
      r_.AddLowerNumberTrailMinus(w_ + 5, 2, value - s.BookCost);
      r_.EndLowerLine();
    }
    r_.EndLowerLine();
    r_.ResetBodyWidths();
  }

  double HoldingValue(const TSecurityRec& s) const {
    return ValueInBase(p_, s, s.Holding * s.Price / s.PriceUnit);
  }

  void LegendLine(const std::string& text) {
    r_.AddLowerText("", 10);
    r_.AddLowerText(text, 0);
    r_.EndLowerLine();
  }

  void Legend() {
    std::string text;
    for (std::size_t i = 0; i < kTypeCodes.size(); ++i) {
      if (!text.empty()) text += "    ";
      text += std::string(1, kTypeCodes[i]) + ": " + std::string(kTypeNames[i]);
      if (text.size() > kLegendBreak) {
        LegendLine(text);
        text.clear();
      }
    }
    if (!text.empty()) LegendLine(text);
    r_.EndLowerLine();
  }

  // Each column's title is split over two lines, for example "Dealing" above "Costs". A column
  // added here needs its cell in MeasuringLine, Line and, if it is summed, in the rule and total
  // lines.
  void Titles() {
    for (int line = 1; line <= 2; ++line) {
      const bool first = line == 1;
      if (divided_) r_.AddTitleLeft("");
      if (showSecurity_) r_.AddTitleLeft(first ? "" : "Security");
      if (showType_) r_.AddTitleLeft("");
      r_.AddTitleLeft(first ? "Trans" : "Date");
      r_.AddTitleRight(first ? "" : "Price");
      r_.AddTitleRight(first ? "Number" : "Purch");
      r_.AddTitleRight(first ? "Number" : "Sold");
      if (c_.ShowDealCosts) r_.AddTitleRight(first ? "Dealing" : "Costs");
      r_.AddTitleRight(first ? "Total" : "Cost");
      r_.AddTitleRight(first ? "Total" : "Recd");
      if (showGain_) r_.AddTitleCellM(first ? "Actual" : "Gain");
      if (showReference_) {
        r_.AddTitleLeft("");
        r_.AddTitleLeft(first ? "" : "Reference");
      }
      r_.EndTitleLine();
    }
  }

  // --- Body.

  void LeadingCells(const TTransactionRec& t) {
    if (divided_) r_.AddBodyText("", 3);
    if (showSecurity_) r_.AddBodyText(SecurityOf(t).Name.substr(0, o_.NameChars), o_.NameChars + 1);
    if (showType_) {
      char letter = t.TransType;
      // A transaction with a transfer date shows its letter in lower case, so 'S' prints as "s:".
      if (!t.TransferDate.empty()) letter = static_cast<char>(std::tolower(letter));
      r_.AddBodyText(std::string(1, letter) + ":", 3);
    }
  }

  // A hidden line of every cell fixes the body's column widths.
  void MeasuringLine() {
    if (divided_) r_.AddBodyText("", 3);
    if (showSecurity_) r_.AddBodyText("", o_.NameChars + 1);
    if (showType_) r_.AddBodyText("", 3);
    r_.AddBodyDateE("", 0);
    r_.AddBodyNumber(kPriceWidth, 2, 0);
    r_.AddBodyNumber(kNumberWidth, 3, 0);
    r_.AddBodyNumber(kNumberWidth, 3, 0);
    if (c_.ShowDealCosts) r_.AddBodyNumber(w_ + 1, 2, 0);
    r_.AddBodyNumber(w_ + 3, 2, 0);
    r_.AddBodyNumber(w_ + 3, 2, 0);
    if (showGain_) r_.AddBodyNumberTrailMinus(w_ + 3, 2, 0);
    if (showReference_) {
      r_.AddBodyText("", 3);
      r_.AddBodyText("", TTransactionRec::kReferenceChars);
    }
    r_.EndBodyLineHidden();
  }

  // A positive amount in the first column of a pair, a negative one as its
  // size in the second, nothing for 0.
  void Pair(double amount, int width, int decimals, int blankWidth) {
    // The column carries the sign: -250 leaves the first cell blank and prints 250 in the second.
    if (amount > 0) {
      r_.AddBodyNumber(width, decimals, amount);
      r_.AddBodyText("", blankWidth);
    } else if (amount < 0) {
      r_.AddBodyText("", blankWidth);
      r_.AddBodyNumber(width, decimals, -amount);
    } else {
      r_.AddBodyText("", blankWidth);
      r_.AddBodyText("", blankWidth);
    }
  }

  // Adds the cells of one transaction in title order. The type letter decides which are filled,
  // but a figure that does not apply still gets a blank cell, which keeps the later ones in place.
  void Line(const TTransactionRec& t) {
    const TSecurityRec& s = SecurityOf(t);
    const char type = t.TransType;
    LeadingCells(t);
    r_.AddBodyDateE(t.DateText, 0);
    // A name change has no figures: after the date and a blank price cell the old name spans three
    // columns, and the return leaves out the rest of the line.
    if (type == 'X') {
      r_.AddBodyText("", 0);
      r_.AddBodySpan3("Name changed from: " + t.OtherName, 0);
      r_.EndBodyLine();
      return;
    }
    if (HasNoPriceCell(type))
      r_.AddBodyText("", kPriceWidth);
    else
      r_.AddBodyNumber(kPriceWidth, 2, t.Price);
    if (type == 'M') {
      r_.AddBodyText("", kNumberWidth);
      r_.AddBodyText("", kNumberWidth);
    } else {
      Pair(t.Number, kNumberWidth, 3, kNumberWidth);
    }
    if (c_.ShowDealCosts) {
      // The cost is what Total holds beyond number times price: 1000 bought at 250 with PriceUnit
      // 100 make 2500, so a Total of 2515 gives 15. For a sale both are negative, and -2485 less
      // -2500 is again 15. PriceUnit 0 prints "-" because the division is impossible.
      if (HasNoDealingCosts(type))
        r_.AddBodyText("", w_ + 1);
      else if (s.PriceUnit == 0)
        r_.AddBodyRight("-", w_ + 1);
      else
        r_.AddBodyNumber(w_ + 1, 2, t.Total - t.Number * t.Price / s.PriceUnit);
    }
    // For these types the amount stays in the cost column with its own sign, as in AddTotals,
    // instead of going through Pair.
    if (type == 'E' || type == 'Q') {
      r_.AddBodyNumber(w_ + 3, 2, t.Total);
      r_.AddBodyText("", 3);
    } else if (type == 'K' || type == 't') {
      r_.AddBodyText("", 3);
      r_.AddBodyText("", 3);
    } else {
      Pair(t.Total, w_ + 3, 2, 3);
    }
    if (showGain_) {
      if (type == 'S')
        r_.AddBodyNumberTrailMinus(w_ + 3, 2, t.Gain);
      else
        r_.AddBodyText("", 7);
    }
    if (showReference_) {
      r_.AddBodyText("", 3);
      r_.AddBodyText(t.Reference, TTransactionRec::kReferenceChars);
    }
    r_.EndBodyLine();
  }

  // K and t move holdings between securities or Portfolios without money.
  void AddTotals(const TTransactionRec& t, TReportTotals& totals) const {
    const char type = t.TransType;
    if (type == 'K' || type == 't') return;
    // A negative total is money received: subtracting -2485 raises the sum by 2485. E and Q go to
    // cost whatever their sign.
    if (type == 'E' || type == 'Q' || t.Total > 0)
      totals[tCost] += t.Total;
    else
      totals[tReceived] -= t.Total;
    if (type == 'S') totals[tGain] += t.Gain;
    const int units = SecurityOf(t).PriceUnit;
    // Each cost is rounded before it is added, so the total is a sum of rounded amounts. The test
    // on units keeps out the zero for which Line prints "-".
    if (c_.ShowDealCosts && units > 0 && !HasNoDealingCosts(type))
      totals[tDealing] += RoundMoney(t.Total - t.Number * t.Price / units);
  }

  // --- Takeover and demerger detail lines.

  void DetailLine(const std::string& text) {
    // Blanks fill the cells up to and including the date, so the text starts in the price column
    // and spans three.
    if (divided_) r_.AddBodyText("", 3);
    if (showSecurity_) r_.AddBodyText("", 0);
    if (showType_) r_.AddBodyText("", 3);
    r_.AddBodyText("", 0);
    r_.AddBodySpan3(text, 0);
    r_.EndBodyLine();
  }

  std::string Name(int security) const { return p_.Securities.Rec(security).Name; }

  std::string ForEvery(const char* kind, double ratio, const std::string& name) const {
    return std::string("    ") + kind + ": For every " + SharesText(ratio) + " in " + name;
  }
  std::string Receive(const std::string& what) const {
    return std::string(kDetailIndent) + "Receive    " + what;
  }
  std::string Proportion(const char* kind, double ratio) const {
    return std::string(kDetailIndent) + kind + " proportion of cost is " + RatioText(ratio);
  }

  // An exchange can be told from either side: for 'E' the terms run from the transaction's own
  // security to the other one, for 'e' and 'k' from the other to its own, so the two names change
  // places.
  void DetailLines(const TTransactionRec& t) {
    const std::string own = Name(t.Security), other = Name(t.OtherSecurity[0]);
    const auto& q = t.ExchangeQuantity;
    switch (t.TransType) {
      case 'E':
        DetailLine(ForEvery("Demerger", q[0], own));
        DetailLine(Receive(SharesText(q[1]) + " in " + other));
        DetailLine(Proportion("Retained", t.ExchangeRatio[0]));
        break;
      case 'e':
      case 'k': {
        const bool demerger = t.TransType == 'e';
        DetailLine(ForEvery(demerger ? "Demerger" : "TakeOver", q[0], other));
        DetailLine(Receive(SharesText(q[1]) + " in " + own));
        DetailLine(Proportion(demerger ? "Demerged" : "Taken over", t.ExchangeRatio[1]));
        break;
      }
      case 'K':
        TakeOverLines(t, own);
        break;
      default:
        break;
    }
  }

  // Quantity 0 is the holding the terms are based on. Quantities 1 to 4 pair with other securities
  // 0 to 3, so ExchangeQuantity[2] belongs to OtherSecurity[1]; one not above kRatioEpsilon gets
  // no line.
  void TakeOverLines(const TTransactionRec& t, const std::string& own) {
    DetailLine(ForEvery("TakeOver", t.ExchangeQuantity[0], own));
    for (int i = 1; i <= 4; ++i)
      if (t.ExchangeQuantity[i] > kRatioEpsilon)
        DetailLine(
            Receive(SharesText(t.ExchangeQuantity[i]) + " in " + Name(t.OtherSecurity[i - 1])));
    const double cash = t.ExchangeAmount[0];
    if (cash > kRatioEpsilon) {
      // The symbol follows the security's price unit: the base currency's own when PriceUnit is 1,
      // otherwise its minor one.
      const int units = SecurityOf(t).PriceUnit;
      const std::string symbol =
          units == 1 ? p_.Currencies.Base().Symbol : p_.Currencies.Base().MinorSymbol;
      DetailLine(Receive(RatioText(cash) + " " + symbol + " cash"));
    }
  }

  // --- Totals.

  void TotalLeadingCells() {
    if (divided_) r_.AddBodyText("", 0);
    if (showSecurity_) r_.AddBodyText("", 0);
    if (showType_) r_.AddBodyText("", 0);
    for (int i = 0; i < 4; ++i) r_.AddBodyText("", 0);  // date, price, bought, sold
  }

  // Rules stand only under the summed columns, in the order in which TotalLine prints them.
  void RuleLine(int kind) {
    TotalLeadingCells();
    if (c_.ShowDealCosts) r_.AddBodyRule(kind);
    r_.AddBodyRule(kind);
    r_.AddBodyRule(kind);
    if (showGain_) r_.AddBodyRuleMark(kind);
    r_.EndBodyLine();
  }

  void TotalLine(const TReportTotals& totals) {
    TotalLeadingCells();
    if (c_.ShowDealCosts) r_.AddBodyNumber(w_ + 1, 2, totals[tDealing]);
    r_.AddBodyNumber(w_ + 3, 2, totals[tCost]);
    r_.AddBodyNumber(w_ + 3, 2, totals[tReceived]);
    if (showGain_) r_.AddBodyNumberTrailMinus(w_ + 3, 2, totals[tGain]);
    r_.EndBodyLine();
  }

  TReportContent& r_;
  const TPortfolio& p_;
  const TTransactionsChoices& c_;
  const TPortReportOptions& o_;
  const int w_;
  bool showSecurity_ = true, showType_ = true, showGain_ = false, divided_ = false;
  bool showReference_ = false;
};

}  // namespace

// The choices arrive as a copy, so settling them here leaves the caller's unchanged. ComputeAll
// must run before the builder, whose holding summary reads the recomputed totals.
void BuildTransactionsReport(TReportContent& content, TPortfolio& portfolio,
                             TTransactionsChoices choices, const TPortReportOptions& options) {
  ResolveChoices(choices, portfolio);
  TShareTotals(portfolio).ComputeAll(kNoDateLimit, 0);
  TBuilder(content, portfolio, choices, options).Build();
}

}  // namespace tw
