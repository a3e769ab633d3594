#pragma once
// The item settings of one name on one chart: the settings block, the
// name's five averages and ten trend lines, its buy/sell records and the
// buy/sell mark objects. A new object starts reset, so every item carries
// the chart defaults in force rather than zeros.
#include <cstdint>
#include <memory>

#include "charting/AverageData.h"
#include "charting/BuySellData.h"
#include "charting/ItemRecord.h"
#include "charting/NameItems.h"
#include "charting/OneBased.h"
#include "charting/TrendData.h"

namespace tw {

class TPlotNameData {
 public:
  static constexpr int kBuySellRecords = 100;
  static constexpr int kBuySellMarks = 101;

  TPlotNameData();
  ~TPlotNameData();
  TPlotNameData(const TPlotNameData&) = delete;
  TPlotNameData& operator=(const TPlotNameData&) = delete;

  // Copies the settings block, the averages, the trend lines, the buy/sell
  // records and their count; the buy/sell mark objects stay.
  void Assign(const TPlotNameData& other);
  void GetItems(TNameItemsRecord& block) const { block = Items; }
  void SetItems(const TNameItemsRecord& block) { Items = block; }

  // The flag of any item, any average or any trend line, or AutoShown.
  bool AnyItemShown() const;
  // Frees the buy/sell records, hides every item, average and trend line,
  // puts the trend lines back to their presets and applies the defaults.
  void Reset();
  // Copies the chart defaults' item fields into the item records and the
  // averages; colours through the chart colour table, styles through the
  // line-style conversion.
  void ApplyDefaults();

  // Buy/sell record n (1..100) and mark object n (1..101); nullptr for any
  // other n, so a stored or computed index can never reach past them.
  TItemRecord* BuySellRecord(int n);
  const TItemRecord* BuySellRecord(int n) const;
  TBuySellData* BuySellMark(int n);

  TNameItemsRecord Items;
  TOneBased<TAverageData, kNameAverages> Averages;
  TOneBased<TTrendData, kNameTrends> Trends;
  int32_t BuySellCount = 0;

 private:
  std::unique_ptr<TOneBased<TItemRecord, kBuySellRecords>> buySell_;
  std::unique_ptr<TOneBased<TBuySellData, kBuySellMarks>> marks_;
};

}  // namespace tw
