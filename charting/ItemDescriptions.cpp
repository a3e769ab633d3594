/*
 * Builds the header descriptions and legends of chart items from their stored settings. A code
 * first passes ItemDrawsNothing, which gives an empty text for items with nothing to draw, and
 * then TextsOf, which makes both texts at once so that the callers just pick one. Legends are put
 * after a name and cut to the caption length, while descriptions are joined uncut for the shown
 * items. Trend legends take a separate path that adds the yearly growth between the trend's two
 * points.
 */
#include "charting/ItemDescriptions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/DateSerial.h"
#include "base/NumberFormat.h"
#include "charting/ItemRecord.h"
#include "charting/PlotAccumDist.h"
#include "charting/PlotAroon.h"
#include "charting/PlotChaikinMoney.h"
#include "charting/PlotForceIndex.h"
#include "charting/PlotIchimoku.h"
#include "charting/PlotMoneyFlow.h"
#include "charting/PlotTrix.h"
#include "charting/PlotVolume.h"

namespace tw {

namespace {

std::string Number(int32_t n) { return std::to_string(n); }

std::string Position(bool lagging) { return lagging ? "lagging" : "centred"; }

// Types other than 1, 2 and 3, unknown ones included, read as a plain average.
std::string_view KindWord(uint8_t averageType) {
  switch (averageType) {
    case 1:
      return "Exp ave";
    case 2:
      return "Tri ave";
    case 3:
      return "Wgt ave";
    default:
      return "Ave";
  }
}

// An item that needs volumes counts as drawing nothing, just like one that reports itself empty.
bool DrawsNothing(const TPlotItem& item) { return item.Empty() || item.NeedsVolumes(); }

// The texts of one item: its header description, and what its legend adds
// after the name (nothing for items whose legend is the name alone).
struct TItemTexts {
  std::string Description;
  std::string LegendTail;
};

TItemTexts SameTexts(std::string text) { return {text, text}; }

// The numbers appear in the opposite order to their storage: Params[2] is the period and Params[1]
// the average.
std::string MomentumText(const TItemRecord& r) {
  return ": Momentum; Period " + Number(r.Params[2]) + "; Ave " + Number(r.Params[1]) + "; " +
         Position(r.Kind == 1);
}

// Only a SubKind of 1 is named exponential; other values read as a plain average.
std::string MacdText(const TItemRecord& r) {
  return ": MACD [" + std::string(r.SubKind == 1 ? "Exp ave" : "Ave") + " of " +
         Number(r.Params[1]) + " and " + Number(r.Params[2]) + "; " + Position(r.Kind == 1) + "]";
}

// The last average, at index kNameAverages, is described as SD bands, but its legend has the same
// form as the others. The kind and position of the average appear only in the legend.
TItemTexts AverageTexts(const TAverageData& a, int index) {
  const std::string period = Number(a.Period);
  std::string description =
      index == kNameAverages ? ": SD bands (Ave of " + period + ")" : ": Ave of " + period;
  return {description, ": " + std::string(KindWord(a.AverageType)) + " of " + period + "; " +
                           Position(a.Lagging == 1)};
}

// None for an unknown code or average.
std::optional<TItemTexts> TextsOf(const TPlotNameData& items, std::string_view code, int average,
                                  std::string_view compared) {
  namespace c = itemcode;
  const TNameItemsRecord& r = items.Items;
  // Appends Params[1], the setting that the single-number items show.
  auto from = [](std::string_view words, const TItemRecord& item) {
    return std::string(words) + Number(item.Params[1]);
  };
  // An empty tail leaves the legend as the name alone, while the description still says what the
  // item is.
  if (code == c::Price) return TItemTexts{": Price", ""};
  if (code == c::OCHL) return TItemTexts{": OCHL", ""};
  if (code == c::Candles) return TItemTexts{": Candlesticks", ""};
  // The index is checked before the record is read, so an average outside the range ends as an
  // empty text rather than a bad access.
  if (code == c::Average)
    return items.Averages.Holds(average)
               ? std::optional(AverageTexts(items.Averages[average], average))
               : std::nullopt;
  if (code == c::High) return SameTexts(from(": High from ", r.High));
  if (code == c::Low) return SameTexts(from(": Low from ", r.Low));
  // The per cent sign is added to the legend only.
  if (code == c::StopLoss)
    return TItemTexts{from(": Stop Loss of ", r.Stop), from(": Stop of ", r.Stop) + "%"};
  if (code == c::Ichimoku) return SameTexts(": Ichimoku clouds");
  if (code == c::Comparison)
    return TItemTexts{": Compared with " + std::string(compared), " / " + std::string(compared)};
  if (code == c::RateOfChange) return SameTexts(from(": ROC from ", r.RateOfChange));
  if (code == c::Momentum) return SameTexts(MomentumText(r.Momentum));
  if (code == c::RelativeStrength) return SameTexts(from(": RSI from ", r.RelativeStrength));
  if (code == c::Macd) return SameTexts(MacdText(r.Macd));
  if (code == c::Meisels) return SameTexts(from(": Meisels from ", r.Meisels));
  if (code == c::Trix) return SameTexts(from(": Trix indicator from ", r.Trix));
  if (code == c::Williams)
    return TItemTexts{from(": Williams indicator from ", r.Williams),
                      from(": Williams %R from ", r.Williams)};
  if (code == c::Stochastic)
    return TItemTexts{from(": Stochastic indicator from ", r.Stochastic),
                      from(": Stochastic %K from ", r.Stochastic)};
  if (code == c::MoneyFlow)
    return TItemTexts{from(": Money Flow index from ", r.MoneyFlow),
                      from(": Money Flow from ", r.MoneyFlow)};
  if (code == c::Aroon)
    return TItemTexts{from(": Aroon oscillator from ", r.Aroon),
                      from(": Aroon oscillator [", r.Aroon) + " days]"};
  if (code == c::AccumDist) return SameTexts(": Accumulation / Distribution oscillator");
  if (code == c::ForceIndex) return SameTexts(from(": Force index indicator from ", r.ForceIndex));
  if (code == c::ChaikinMoney)
    return SameTexts(from(": Chaikin Money indicator from ", r.ChaikinMoneyFlow));
  if (code == c::Volume) return SameTexts(": Volume");
  if (code == c::PointFigure) return TItemTexts{": Point+Figure", ""};
  if (code == c::Kagi) return TItemTexts{": Kagi", ""};
  return std::nullopt;
}

// Limits the length in bytes and leaves shorter texts as they are.
std::string Cut(std::string text) {
  if (text.size() > kCaptionChars) text.resize(kCaptionChars);
  return text;
}

}  // namespace

bool ItemDrawsNothing(std::string_view code) {
  namespace c = itemcode;
  // A chart's series holds closing prices alone, so bars and candles have
  // nothing to draw.
  if (code == c::OCHL || code == c::Candles) return true;
  // A default-built item of the class is asked, so the answer follows the class itself and does
  // not depend on the item's stored settings.
  if (code == c::Ichimoku) return DrawsNothing(TPlotIchimoku{});
  if (code == c::Trix) return DrawsNothing(TPlotTrix{});
  if (code == c::Aroon) return DrawsNothing(TPlotAroon{});
  if (code == c::MoneyFlow) return DrawsNothing(TPlotMoneyFlow{});
  if (code == c::AccumDist) return DrawsNothing(TPlotAccumDist{});
  if (code == c::ForceIndex) return DrawsNothing(TPlotForceIndex{});
  if (code == c::ChaikinMoney) return DrawsNothing(TPlotChaikinMoney{});
  if (code == c::Volume) return DrawsNothing(TPlotVolume{});
  return false;
}

// An empty result can mean an item with nothing to draw, an unknown code or an average out of
// range; callers cannot tell these apart.
std::string ItemDescription(const TPlotNameData& items, std::string_view code, int average,
                            std::string_view comparedName) {
  if (ItemDrawsNothing(code)) return {};
  const std::optional<TItemTexts> texts = TextsOf(items, code, average, comparedName);
  return texts ? texts->Description : std::string();
}

// When there is no text the name is dropped too, so the legend is empty rather than a bare name.
std::string ItemLegend(std::string_view name, const TPlotNameData& items, std::string_view code,
                       int average, std::string_view comparedName) {
  if (ItemDrawsNothing(code)) return {};
  const std::optional<TItemTexts> texts = TextsOf(items, code, average, comparedName);
  return texts ? Cut(std::string(name) + texts->LegendTail) : std::string();
}

// A trend number that the list does not hold gives an empty legend. The growth is worked out with
// the caller's logScale, so the figure depends on the scale of the chart.
std::string TrendLegend(std::string_view name, const TPlotNameData& items, int t, bool logScale) {
  if (!items.Trends.Holds(t)) return {};
  const TTrendData& trend = items.Trends[t];
  return Cut(std::string(name) + ": Trend [" + SerialToDateText(trend.Date1) + " - " +
             SerialToDateText(trend.Date2) + "] (" +
             PercentPerAnnumText(trend.Date1, trend.Value1, trend.Date2, trend.Value2, logScale) +
             ")");
}

// Log scale gives compound growth, otherwise growth is linear on the first value. From 100 to 121
// over 730 days is 10 per cent a year compound, but 21 / 2 = 10.5 linear. Two equal dates give 0.
std::string PercentPerAnnumText(double d1, double a, double d2, double b, bool logScale) {
  const double years = (d2 - d1) / 365;
  // Values of 0 or less are raised to a tiny positive one, so that neither the division nor the
  // logarithm fails.
  if (a <= 0) a = 0.00001;
  if (b <= 0) b = 0.00001;
  double percent = 0;
  if (years != 0 && logScale) {
    // The limit keeps the exponential finite when the dates are very close. At the upper limit the
    // result is above two million per cent, which is then shown as stars.
    const double rate = std::clamp(std::log(b / a) / years, -10.0, 10.0);
    percent = (std::exp(rate) - 1) * 100;
  } else if (years != 0) {
    percent = (b - a) / a / years * 100;
  }
  std::string number = std::fabs(percent) > 99999 ? "*****" : FormatReal(0, 1, percent);
  if (number.size() > 12) number.resize(12);
  // With the number held to 12 characters and the ending taking 5, the text stays within the 20
  // allowed here.
  return Cut(number + " % pa").substr(0, 20);
}

// The texts are joined without a separator of their own, as each description begins with a colon.
// The order of the calls below is the order in the header, whatever order the items were switched
// on in.
std::string ShownItemDescriptions(const TPlotNameData& items, std::string_view comparedName) {
  namespace c = itemcode;
  const TNameItemsRecord& r = items.Items;
  std::string text;
  // The average number matters only for the average code; the other items leave it at 0. A shown
  // item with nothing to draw adds an empty text.
  auto add = [&](bool shown, std::string_view code, int average = 0) {
    if (shown) text += ItemDescription(items, code, average, comparedName);
  };
  add(r.Price.Shown, c::Price);
  add(r.OCHL.Shown, c::OCHL);
  add(r.Candles.Shown, c::Candles);
  // Averages are numbered from 1, and the last one is included, which adds the SD bands text.
  for (int a = 1; a <= kNameAverages; ++a) add(items.Averages[a].Shown, c::Average, a);
  add(r.High.Shown, c::High);
  add(r.Low.Shown, c::Low);
  add(r.Stop.Shown, c::StopLoss);
  add(r.Ichimoku.Shown, c::Ichimoku);
  add(r.Comparison.Shown, c::Comparison);
  add(r.RateOfChange.Shown, c::RateOfChange);
  add(r.Momentum.Shown, c::Momentum);
  add(r.RelativeStrength.Shown, c::RelativeStrength);
  add(r.Macd.Shown, c::Macd);
  add(r.Meisels.Shown, c::Meisels);
  add(r.Trix.Shown, c::Trix);
  add(r.Williams.Shown, c::Williams);
  add(r.Stochastic.Shown, c::Stochastic);
  add(r.MoneyFlow.Shown, c::MoneyFlow);
  add(r.Aroon.Shown, c::Aroon);
  add(r.AccumulationDistribution.Shown, c::AccumDist);
  add(r.ForceIndex.Shown, c::ForceIndex);
  add(r.ChaikinMoneyFlow.Shown, c::ChaikinMoney);
  add(r.Volume.Shown, c::Volume);
  add(r.PointAndFigure.Shown, c::PointFigure);
  add(r.Kagi.Shown, c::Kagi);
  return text;
}

}  // namespace tw
