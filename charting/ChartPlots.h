#pragma once
// The plot items of one chart: one of each, shared by the chart's names,
// which copy their settings in before each drawing. The chart hands its
// frame to all of them at once.
#include <array>

#include "charting/ChartFrame.h"
#include "charting/ItemSettings.h"
#include "charting/PlotAccumDist.h"
#include "charting/PlotAroon.h"
#include "charting/PlotBuySell.h"
#include "charting/PlotCandle.h"
#include "charting/PlotChaikinMoney.h"
#include "charting/PlotFibonacci.h"
#include "charting/PlotForceIndex.h"
#include "charting/PlotGannAngles.h"
#include "charting/PlotIchimoku.h"
#include "charting/PlotKagi.h"
#include "charting/PlotLine.h"
#include "charting/PlotMoneyFlow.h"
#include "charting/PlotOCHL.h"
#include "charting/PlotPointFigure.h"
#include "charting/PlotSpeedLines.h"
#include "charting/PlotTrend.h"
#include "charting/PlotTrigger.h"
#include "charting/PlotTrix.h"

namespace tw {

struct TChartPlots {
  TChartPlots() { Low.Lowest = true; }

  // The frame into every item; volume bars and volatility keep their
  // linear axis whatever the chart's.
  void PassFrame(const TChartFrame& frame);

  TPlotPrice Price;
  TPlotOCHL OCHL;
  TPlotCandle Candles;
  TPlotAverage Average;
  TPlotHighLow High, Low;
  TPlotStopLoss Stop;
  TPlotIchimoku Ichimoku;
  TPlotComparison Comparison;
  TPlotRateOfChange RateOfChange;
  TPlotMomentum Momentum;
  TPlotRSI RelativeStrength;
  TPlotMACD Macd;
  TPlotMeisels Meisels;
  TPlotTrix Trix;
  TPlotWilliams Williams;
  TPlotStochastic Stochastic;
  TPlotMoneyFlow MoneyFlow;
  TPlotAroon Aroon;
  TPlotAccumDist AccumDist;
  TPlotForceIndex ForceIndex;
  TPlotChaikinMoney ChaikinMoney;
  TPlotVolume Volume;
  TPlotVolatility Volatility;
  TPlotPointFigure PointFigure;
  TPlotKagi Kagi;
  TPlotTrend Trend;
  TPlotLine Line;
  TPlotFibonacci Fibonacci;
  TPlotGannAngles Gann;
  TPlotSpeedLines SpeedLines;
  TPlotBuySell BuySell;
  TPlotTrigger Trigger;

 private:
  std::array<TPlotItem*, 33> All();
};

}  // namespace tw
