#pragma once
// The item settings block of one name on one chart, copied whole to and
// from screen files: a record per plot item, the current average and trend
// line, and the screen-file images of the name's averages and trend lines.
#include <array>
#include <cstdint>

#include "charting/AverageData.h"
#include "charting/ItemRecord.h"
#include "charting/OneBased.h"
#include "charting/TrendData.h"

namespace tw {

inline constexpr int kNameAverages = 5;
inline constexpr int kNameTrends = 10;

struct TNameItemsRecord {
  bool AutoShown = false;  // set by the chart when no name shows anything
  bool Reserved1 = false;
  uint8_t OCHLKind = 0;  // 0 OCHL, 1 CHL, 2 HL bars
  uint8_t StochasticKind = 0;
  TItemRecord Price, OCHL, Candles;
  int32_t CurrentAverage = 1;  // 1..5
  // Filled only while a screen file is saved or loaded.
  TOneBased<TAverageData, kNameAverages> Averages;
  TItemRecord High, Low, Stop, Ichimoku, Comparison;
  TItemRecord RateOfChange, Momentum, RelativeStrength, Macd, Meisels, Trix, Williams, Stochastic,
      MoneyFlow, Aroon, AccumulationDistribution, ForceIndex, ChaikinMoneyFlow, PointAndFigure,
      Kagi, Volume;
  TItemRecord Volatility;  // no item code, not stored, no defaults
  bool Reserved2 = false;
  int32_t CurrentTrend = 1;  // 1..10
  TOneBased<TTrendData, kNameTrends> Trends;
  bool TriggerLinesShown = false;
  // "&Buy/sell lines [Portfolio]" is ticked for this name. Like the
  // trigger-lines flag, screen files do not store it.
  bool BuySellLinesShown = false;

  bool operator==(const TNameItemsRecord&) const = default;
};

using TItemField = TItemRecord TNameItemsRecord::*;

// The 24 item records that screen files store, in their order ("PRI",
// "OCH", "CND", "HIG" ... "VOL").
inline constexpr std::array<TItemField, 24> kStoredItemRecords = {
    &TNameItemsRecord::Price,
    &TNameItemsRecord::OCHL,
    &TNameItemsRecord::Candles,
    &TNameItemsRecord::High,
    &TNameItemsRecord::Low,
    &TNameItemsRecord::Stop,
    &TNameItemsRecord::Ichimoku,
    &TNameItemsRecord::Comparison,
    &TNameItemsRecord::RateOfChange,
    &TNameItemsRecord::Momentum,
    &TNameItemsRecord::RelativeStrength,
    &TNameItemsRecord::Macd,
    &TNameItemsRecord::Meisels,
    &TNameItemsRecord::Trix,
    &TNameItemsRecord::Williams,
    &TNameItemsRecord::Stochastic,
    &TNameItemsRecord::MoneyFlow,
    &TNameItemsRecord::Aroon,
    &TNameItemsRecord::AccumulationDistribution,
    &TNameItemsRecord::ForceIndex,
    &TNameItemsRecord::ChaikinMoneyFlow,
    &TNameItemsRecord::PointAndFigure,
    &TNameItemsRecord::Kagi,
    &TNameItemsRecord::Volume,
};

}  // namespace tw
