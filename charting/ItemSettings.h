#pragma once
// Copies a name's item settings into the plot items that draw them: the
// periods, levels, switches, colours and styles each item reads. The
// chart's plots, hides and value range all go through these, so an item
// computes the same line whichever of them asks.
#include "charting/AverageData.h"
#include "charting/ItemRecord.h"
#include "charting/PlotAccumDist.h"
#include "charting/PlotAroon.h"
#include "charting/PlotAverage.h"
#include "charting/PlotChaikinMoney.h"
#include "charting/PlotComparison.h"
#include "charting/PlotForceIndex.h"
#include "charting/PlotHighLow.h"
#include "charting/PlotKagi.h"
#include "charting/PlotMACD.h"
#include "charting/PlotMeisels.h"
#include "charting/PlotMomentum.h"
#include "charting/PlotMoneyFlow.h"
#include "charting/PlotPointFigure.h"
#include "charting/PlotPrice.h"
#include "charting/PlotRSI.h"
#include "charting/PlotRateOfChange.h"
#include "charting/PlotStochastic.h"
#include "charting/PlotStopLoss.h"
#include "charting/PlotTrix.h"
#include "charting/PlotVolatility.h"
#include "charting/PlotVolume.h"
#include "charting/PlotWilliams.h"

namespace tw {

void CopySettings(const TItemRecord& record, TPlotPrice& item);
void CopySettings(const TAverageData& average, TPlotAverage& item);
// The period, colour and style of the high or the low line.
void CopySettings(const TItemRecord& record, TPlotHighLow& item);
void CopySettings(const TItemRecord& record, TPlotStopLoss& item);
void CopySettings(const TItemRecord& record, TPlotComparison& item);
// Rate of change, RSI, Meisels and Williams %R: the period, the two
// trigger levels with their show switches, and the colour and style of the
// line and of each trigger line.
void CopySettings(const TItemRecord& record, TPlotRateOfChange& item);
void CopySettings(const TItemRecord& record, TPlotRSI& item);
void CopySettings(const TItemRecord& record, TPlotMeisels& item);
void CopySettings(const TItemRecord& record, TPlotWilliams& item);
void CopySettings(const TItemRecord& record, TPlotMomentum& item);
void CopySettings(const TItemRecord& record, TPlotMACD& item);
void CopySettings(const TItemRecord& record, TPlotStochastic& item);
void CopySettings(const TItemRecord& record, TPlotVolume& item);
// The items this edition does not compute keep no periods; they take what
// they would draw with: money flow its trigger lines, Trix and Aroon their
// two lines, the others their one line.
void CopySettings(const TItemRecord& record, TPlotMoneyFlow& item);
void CopySettings(const TItemRecord& record, TPlotTrix& item);
void CopySettings(const TItemRecord& record, TPlotAroon& item);
void CopySettings(const TItemRecord& record, TPlotAccumDist& item);
void CopySettings(const TItemRecord& record, TPlotForceIndex& item);
void CopySettings(const TItemRecord& record, TPlotChaikinMoney& item);
void CopySettings(const TItemRecord& record, TPlotVolatility& item);
void CopySettings(const TItemRecord& record, TPlotPointFigure& item);
void CopySettings(const TItemRecord& record, TPlotKagi& item);

}  // namespace tw
