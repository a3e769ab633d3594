#pragma once
// What a chart says about the items of one name: the header caption's
// description of each shown item and the legend text that plotting an
// item adds to the chart. Items are named by their three-letter codes;
// the parameters come from the name's own item settings.
//
// Items that draw nothing for want of data (bars and candles on closing
// prices alone, the volume-based indicators) and those this edition does
// not draw give neither a description nor a legend: their texts are empty.
#include <string>
#include <string_view>

#include "charting/PlotNameData.h"

namespace tw {

// The item codes the chart window and the engine name items by.
namespace itemcode {
inline constexpr std::string_view Price = "PRI", OCHL = "OCH", Candles = "CND", Average = "AVE",
                                  High = "HIG", Low = "LOW", StopLoss = "STP", Ichimoku = "ICH",
                                  Comparison = "COM", RateOfChange = "ROC", Momentum = "MOM",
                                  RelativeStrength = "RSI", Macd = "MAC", Meisels = "MEI",
                                  Trix = "TRX", Williams = "WLM", Stochastic = "STO",
                                  MoneyFlow = "MFI", Aroon = "ARO", AccumDist = "ACD",
                                  ForceIndex = "FOR", ChaikinMoney = "CMF", Volume = "VOL",
                                  PointFigure = "PAF", Kagi = "KAG";
}  // namespace itemcode

// The mouse tools and toggles the chart window passes to the screen.
namespace toolcode {
inline constexpr std::string_view Line = "LNE", Trend = "TRE", FibArcs = "FAR", FibFan = "FFA",
                                  FibRetracement = "FRE", Gann = "GAN", SpeedLines = "SPE",
                                  Change = "CHN", Magnify = "MAG", Find = "FND", Text = "TXT",
                                  Logo = "LGO", Grid = "GRD";
}  // namespace toolcode

// True when the item of the code draws nothing on a chart's series.
bool ItemDrawsNothing(std::string_view code);

// The header text of one item (": Ave of 20"); average is 1..5 for "AVE".
// Empty for an unknown code and for an item that draws nothing.
std::string ItemDescription(const TPlotNameData& items, std::string_view code, int average,
                            std::string_view comparedName);

// The legend of one item of the named name, cut to a caption's 60
// characters; average is 1..5 for "AVE". Empty as ItemDescription.
std::string ItemLegend(std::string_view name, const TPlotNameData& items, std::string_view code,
                       int average, std::string_view comparedName);

// The legend of trend line t (1..10) of the named name.
std::string TrendLegend(std::string_view name, const TPlotNameData& items, int t, bool logScale);

// The yearly rate from (d1, a) to (d2, b): "10.0 % pa". On a log axis it
// compounds, with the rate kept within -10..10 so that a fall to almost
// nothing still reads as a fall; "*****" stands for a percent beyond
// 99999.
std::string PercentPerAnnumText(double d1, double a, double d2, double b, bool logScale);

// The descriptions of every item the name shows, in the header's order,
// each starting with ": " (": Price: Ave of 20").
std::string ShownItemDescriptions(const TPlotNameData& items, std::string_view comparedName);

}  // namespace tw
