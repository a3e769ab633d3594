// A chart's copies of one name's item settings into its plot items, on
// the chart window's request after a settings dialog.
#include "charting/ChartData.h"

namespace tw {

// The member pointer picks the record within the name's items, and the item's type picks the
// CopySettings to use. An index that is not held copies nothing. Nothing is drawn here: the
// settings show at the next plot.
template <class Item>
void TChartData::ApplyItemSettings(int i, TItemField field, Item& item) {
  if (NameItems.Holds(i)) CopySettings(NameItems[i].Items.*field, item);
}

// The plot item is shared by the chart's names, so this copy holds until another name's settings
// are copied over it; PrepareItem copies them anew before each plot or hide.
void TChartData::ApplyRateOfChangeSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::RateOfChange, Plots.RateOfChange);
}

void TChartData::ApplyMomentumSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::Momentum, Plots.Momentum);
}

void TChartData::ApplyRSISettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::RelativeStrength, Plots.RelativeStrength);
}

void TChartData::ApplyMACDSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::Macd, Plots.Macd);
}

void TChartData::ApplyMeiselsSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::Meisels, Plots.Meisels);
}

// PrepareItem hands this item out without copying settings, so what is copied here stays in it for
// later plots.
void TChartData::ApplyTrixSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::Trix, Plots.Trix);
}

void TChartData::ApplyWilliamsSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::Williams, Plots.Williams);
}

void TChartData::ApplyStochasticSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::Stochastic, Plots.Stochastic);
}

void TChartData::ApplyMoneyFlowSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::MoneyFlow, Plots.MoneyFlow);
}

void TChartData::ApplyAroonSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::Aroon, Plots.Aroon);
}

void TChartData::ApplyAccumDistSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::AccumulationDistribution, Plots.AccumDist);
}

void TChartData::ApplyForceIndexSettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::ForceIndex, Plots.ForceIndex);
}

void TChartData::ApplyChaikinMoneySettings(int i) {
  ApplyItemSettings(i, &TNameItemsRecord::ChaikinMoneyFlow, Plots.ChaikinMoney);
}

// Takes no index, unlike the methods above: the settings come from the active name.
void TChartData::ApplyPointFigureSettings() {
  ApplyItemSettings(s_.ActiveName, &TNameItemsRecord::PointAndFigure, Plots.PointFigure);
}

void TChartData::ApplyKagiSettings() {
  ApplyItemSettings(s_.ActiveName, &TNameItemsRecord::Kagi, Plots.Kagi);
}

}  // namespace tw
