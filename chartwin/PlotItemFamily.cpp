/*
 * Describes the plot items as a table, so that the chart window can handle them all with the same
 * code. Each row ties an item code to its field in a name's items, its menu item, the fields that
 * count as a change, and the functions that give its description, the prices it needs and its
 * hint. ShowItem finds a row by code and asks for the price count; SetPlotItem uses the row to
 * compare and store settings. The five averages are not in the table and have their own helpers at
 * the end.
 */
#include "chartwin/PlotItemFamily.h"

#include <algorithm>

namespace tw {

namespace {

using R = TPlotItemRow;

// Params count from 1, as do the other numbered fields of an item.
std::string P(const TItemRecord& item, int n) { return std::to_string(item.Params[n]); }

std::string ThePrice(const TItemRecord&) { return "the price"; }
// The functions from here on tell how many prices an item needs before ShowItem will draw it. They
// read the item's present parameters, so the answer moves with the settings: P1Plus1 turns a
// period of 12 into 13, and P1Plus2 turns 14 into 16.
int Two(const TItemRecord&) { return 2; }
int Ten(const TItemRecord&) { return 10; }
int P1(const TItemRecord& item) { return item.Params[1]; }
int P2(const TItemRecord& item) { return item.Params[2]; }
int P1Plus1(const TItemRecord& item) { return item.Params[1] + 1; }
int P1Plus2(const TItemRecord& item) { return item.Params[1] + 2; }
int P2Plus1(const TItemRecord& item) { return item.Params[2] + 1; }

// Builds the table, one row for each item. A row that ends after its count function has no hint,
// and UpdateItemCheck tests for that before calling it. The counts and switches in the middle
// steer SameComparedFields: set too low, a changed setting is stored but not drawn again.
std::vector<R> Rows() {
  using I = TNameItemsRecord;
  using C = TChartItem;
  std::vector<R> rows;
  auto add = [&rows](R row) { rows.push_back(row); };
  add({"PRI", &I::Price, C::Price, 0, 1, 1, 0, 0, false, false, TBlockKind::None, ThePrice, Two});
  add({"OCH", &I::OCHL, C::Ochl, 0, 2, 0, 0, 0, false, false, TBlockKind::Ochl, ThePrice, Two});
  add({"CND", &I::Candles, C::Candles, 0, 4, 0, 0, 0, false, false, TBlockKind::None, ThePrice,
       Two});
  // The period itself is enough here: a high from 50 asks for 50 prices, with none added.
  add({"HIG", &I::High, C::High, 1, 1, 1, 0, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a high from " + P(i, 1); }, P1,
       [](const TItemRecord& i) {
         return "Plot high for active name [high from " + P(i, 1) + "]";
       }});
  add({"LOW", &I::Low, C::Low, 1, 1, 1, 0, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a low from " + P(i, 1); }, P1,
       [](const TItemRecord& i) { return "Plot low for active name [low of " + P(i, 1) + "]"; }});
  add({"STP", &I::Stop, C::StopLoss, 1, 1, 1, 0, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a stop loss from " + P(i, 1); }, P1,
       [](const TItemRecord& i) {
         return "Plot stop loss for active name [" + P(i, 1) + "% below maximum]";
       }});
  // Goes by the second parameter, both in the description and in the count: with 9, 26 and 52 it
  // asks for 26 prices.
  add({"ICH", &I::Ichimoku, C::Ichimoku, 5, 5, 3, 0, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a Ichimoku cloud from " + P(i, 2); }, P2,
       [](const TItemRecord&) { return std::string("Plot Ichimoku cloud for active name"); }});
  add({"COM", &I::Comparison, C::Comparison, 0, 1, 1, 0, 0, false, false, TBlockKind::None,
       [](const TItemRecord&) { return std::string("a comparison"); }, Two});
  add({"ROC", &I::RateOfChange, C::RateOfChange, 3, 3, 3, 2, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a ROC oscillator for " + P(i, 1); }, P1Plus1,
       [](const TItemRecord& i) {
         return "Plot rate of change [ROC] oscillator for active name [ROC period " + P(i, 1) + "]";
       }});
  // The period is the second parameter here, not the first as in the ROC row, so the description,
  // count and hint all have to read that one.
  add({"MOM", &I::Momentum, C::Momentum, 4, 3, 3, 2, 0, true, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a momentum oscillator for " + P(i, 2); }, P2Plus1,
       [](const TItemRecord& i) {
         return "Plot Momentum oscillator for active name [Momentum period " + P(i, 2) + "]";
       }});
  add({"RSI", &I::RelativeStrength, C::Rsi, 3, 3, 3, 2, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a RSI oscillator for " + P(i, 1); }, P1Plus1,
       [](const TItemRecord& i) {
         return "Plot RSI oscillator for active name [RSI period " + P(i, 1) + "]";
       }});
  // The longer period decides, whichever parameter holds it: 12 and 26 need 27 prices, and so do
  // 26 and 12. The hint takes the type of average from SubKind.
  add({"MAC", &I::Macd, C::Macd, 3, 2, 1, 1, 0, true, true, TBlockKind::None,
       [](const TItemRecord& i) { return "a MACD oscillator for " + P(i, 1) + " and " + P(i, 2); },
       [](const TItemRecord& i) { return std::max(i.Params[1], i.Params[2]) + 1; },
       [](const TItemRecord& i) {
         return "Plot MACD oscillator for active name [" + std::string(AverageTypeWord(i.SubKind)) +
                " averages of " + P(i, 1) + " and " + P(i, 2) + "]";
       }});
  add({"MEI", &I::Meisels, C::Meisels, 3, 3, 3, 2, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a Meisels oscillator for " + P(i, 1); }, P1Plus2,
       [](const TItemRecord& i) {
         return "Plot Meisels oscillator for active name [period " + P(i, 1) + "]";
       }});
  // A period of 15 needs 3 * 15 - 1 = 44 prices. Three averages of 15, each taken of the one
  // before, have their first value at price 43, and a change between two values takes one more.
  add({"TRX", &I::Trix, C::Trix, 2, 2, 2, 1, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a Trix oscillator for " + P(i, 1); },
       [](const TItemRecord& i) { return 3 * i.Params[1] - 1; },
       [](const TItemRecord& i) {
         return "Plot Trix oscillator for active name [period " + P(i, 1) + "]";
       }});
  add({"WLM", &I::Williams, C::Williams, 3, 3, 3, 2, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a Williams oscillator for " + P(i, 1); }, P1Plus2,
       [](const TItemRecord& i) {
         return "Plot Williams oscillator for active name [period " + P(i, 1) + "]";
       }});
  add({"STO", &I::Stochastic, C::Stochastic, 3, 2, 2, 1, 0, false, false, TBlockKind::Stochastic,
       [](const TItemRecord& i) { return "a Stochastic oscillator for " + P(i, 1); }, P1Plus2,
       [](const TItemRecord& i) {
         return "Plot Stochastic oscillator for active name [period " + P(i, 1) + "]";
       }});
  add({"MFI", &I::MoneyFlow, C::MoneyFlow, 3, 3, 3, 2, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "a money flow index for " + P(i, 1); }, P1Plus1,
       [](const TItemRecord& i) {
         return "Plot money flow index for active name [period " + P(i, 1) + "]";
       }});
  add({"ARO", &I::Aroon, C::Aroon, 1, 2, 2, 0, 0, false, false, TBlockKind::None,
       [](const TItemRecord& i) { return "an Aroon oscillator for " + P(i, 1); }, P1Plus1,
       [](const TItemRecord&) { return std::string("Plot Aroon oscillator for active name"); }});
  add({"ACD", &I::AccumulationDistribution, C::AccumDist, 0, 1, 1, 0, 0, false, false,
       TBlockKind::None,
       [](const TItemRecord&) {
         return std::string("an Accumulation / Distribution Dist oscillator");
       },
       Two,
       [](const TItemRecord&) {
         return std::string("Plot Accumulation / Distribution oscillator for active name");
       }});
  // The count is a fixed 2 although the item has a parameter, so a longer period does not raise
  // the number of prices asked for.
  add({"FOR", &I::ForceIndex, C::ForceIndex, 1, 1, 1, 0, 0, false, false, TBlockKind::None,
       [](const TItemRecord&) { return std::string("a Force Index indicator"); }, Two,
       [](const TItemRecord&) {
         return std::string("Plot Force Index indicator for active name");
       }});
  add({"CMF", &I::ChaikinMoneyFlow, C::ChaikinMoney, 1, 1, 1, 0, 0, false, false, TBlockKind::None,
       [](const TItemRecord&) { return std::string("an ChaikinMoney indicator"); }, Two,
       [](const TItemRecord&) {
         return std::string("Plot Chaikin Money indicator for active name");
       }});
  add({"VOL", &I::Volume, C::Volume, 0, 2, 0, 0, 0, false, false, TBlockKind::None,
       [](const TItemRecord&) { return std::string("a Volume chart"); }, Two,
       [](const TItemRecord&) { return std::string("Plot Volume for active name"); }});
  // This diagram and the Kagi one ask for a fixed 10 prices, whatever their parameters.
  add({"PAF", &I::PointAndFigure, C::PointFigure, 2, 2, 1, 0, 1, false, false, TBlockKind::None,
       [](const TItemRecord&) { return std::string("a Point and Figure diagram"); }, Ten,
       [](const TItemRecord&) {
         return std::string("Plot Point and Figure diagram for active name");
       }});
  add({"KAG", &I::Kagi, C::Kagi, 1, 2, 0, 0, 2, false, false, TBlockKind::None,
       [](const TItemRecord&) { return std::string("a Kagi diagram"); }, Ten,
       [](const TItemRecord&) { return std::string("Plot Kagi diagram for active name"); }});
  return rows;
}

// Compares entries 1 to count and ignores the rest. A count of 0 gives true, and a count above N
// stops at N, so the arrays are not read past their end.
template <class T, std::size_t N>
bool SameFirst(const TOneBased<T, N>& a, const TOneBased<T, N>& b, int count) {
  for (int n = 1; n <= count && n <= static_cast<int>(N); ++n)
    if (a[n] != b[n]) return false;
  return true;
}

}  // namespace

const std::vector<TPlotItemRow>& PlotItemRows() {
  // Built on the first call and constant from then on, which is why the row pointers from
  // PlotItemRowOf stay valid.
  static const std::vector<TPlotItemRow> rows = Rows();
  return rows;
}

// The match is exact, and a code without a row gives null, which callers have to expect.
const TPlotItemRow* PlotItemRowOf(std::string_view code) {
  for (const TPlotItemRow& row : PlotItemRows())
    if (row.Code == code) return &row;
  return nullptr;
}

// Tells whether two versions of an item would be drawn alike, going only by what the row lists.
// Shown is not among the fields, so SetPlotItem and SetComparison compare it themselves. With
// Params at 1, a difference in Params[2] goes unnoticed.
bool SameComparedFields(const TPlotItemRow& row, const TItemRecord& a, const TItemRecord& b) {
  return SameFirst(a.Params, b.Params, row.Params) &&
         SameFirst(a.Colours, b.Colours, row.Colours) &&
         SameFirst(a.Styles, b.Styles, row.Styles) && SameFirst(a.Flags, b.Flags, row.Flags) &&
         SameFirst(a.Options, b.Options, row.Options) && (!row.Kind || a.Kind == b.Kind) &&
         (!row.SubKind || a.SubKind == b.SubKind);
}

// The OCHL and stochastic kinds are kept beside the items in the block, not in the item's own
// record. Every other row reads as 0, so SetPlotItem sees a change when it is given 1 for such a
// row.
uint8_t BlockKindOf(const TPlotItemRow& row, const TNameItemsRecord& block) {
  switch (row.Block) {
    case TBlockKind::Ochl:
      return block.OCHLKind;
    case TBlockKind::Stochastic:
      return block.StochasticKind;
    case TBlockKind::None:
      break;
  }
  return 0;
}

// Does nothing for a row without a block kind, so callers need not test for one.
void SetBlockKind(const TPlotItemRow& row, TNameItemsRecord& block, uint8_t kind) {
  if (row.Block == TBlockKind::Ochl) block.OCHLKind = kind;
  if (row.Block == TBlockKind::Stochastic) block.StochasticKind = kind;
}

TChartItem AverageItem(int n) {
  constexpr TChartItem items[] = {TChartItem::Average1, TChartItem::Average2, TChartItem::Average3,
                                  TChartItem::Average4, TChartItem::Bollinger};
  // Number 5 is the Bollinger item and shares the numbering of the averages: 3 gives items[2],
  // which is Average3. A number outside 1 to 5 gives None instead of reading outside the array.
  return n >= 1 && n <= 5 ? items[n - 1] : TChartItem::None;
}

std::string AverageDescription(const TAverageData& average) {
  return "an average of " + std::to_string(average.Period);
}

// One price more than the period: an average of 20 needs 21.
int AverageCount(const TAverageData& average) { return average.Period + 1; }

std::string_view AverageTypeWord(int type) {
  constexpr std::string_view words[] = {"simple", "exponential", "triangular", "weighted"};
  // A type outside 0 to 3 reads as simple, so a hint can be made from whatever value is stored.
  return type >= 0 && type <= 3 ? words[type] : words[0];
}

// For n = 2, type 1, Period 50 and Lagging set, the result is "Plot average for active name
// [exponential average of 50, lagging]". Number 5 changes only the opening words, in step with
// AverageItem.
std::string AverageHint(int n, const TAverageData& average) {
  return std::string(n == 5 ? "Plot Bollinger Bands" : "Plot average") + " for active name [" +
         std::string(AverageTypeWord(average.AverageType)) + " average of " +
         std::to_string(average.Period) + ", " + (average.Lagging ? "lagging" : "centred") + "]";
}

}  // namespace tw
