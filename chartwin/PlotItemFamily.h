#pragma once
// The plot items a chart window switches and re-specifies, one row each:
// the item's record in a name's settings, the window item it ticks, what
// the price-count check calls it and how many prices it needs, which of
// its fields a change of settings is judged by, and its tool-bar hint.
// Averages, which keep records of their own, have functions of their own.
#include <string>
#include <string_view>
#include <vector>

#include "charting/AverageData.h"
#include "charting/NameItems.h"
#include "chartwin/ChartItem.h"

namespace tw {

// The item's kind kept in the name's settings block beside its record.
enum class TBlockKind { None, Ochl, Stochastic };

struct TPlotItemRow {
  std::string_view Code;
  TItemField Field = nullptr;
  TChartItem Item = TChartItem::None;
  // The fields a setter compares: the first Params, Colours, Styles,
  // Flags and Options, and whether Kind and SubKind count.
  int Params = 0, Colours = 0, Styles = 0, Flags = 0, Options = 0;
  bool Kind = false, SubKind = false;
  TBlockKind Block = TBlockKind::None;
  // What the price-count check calls the item (word for word) and how many
  // prices it needs.
  std::string (*Description)(const TItemRecord& item) = nullptr;
  int (*Count)(const TItemRecord& item) = nullptr;
  // The tool-bar hint; nullptr for an item that keeps its own.
  std::string (*Hint)(const TItemRecord& item) = nullptr;
};

// The row of an item code ("PRI" .. "KAG"); nullptr for "AVE" and any
// other code.
const TPlotItemRow* PlotItemRowOf(std::string_view code);
// Every row, in the order the window refreshes their ticks.
const std::vector<TPlotItemRow>& PlotItemRows();

// True when the compared fields of the two records are the same.
bool SameComparedFields(const TPlotItemRow& row, const TItemRecord& a, const TItemRecord& b);
// The block kind the row keeps beside its record; 0 for none.
uint8_t BlockKindOf(const TPlotItemRow& row, const TNameItemsRecord& block);
void SetBlockKind(const TPlotItemRow& row, TNameItemsRecord& block, uint8_t kind);

// Averages 1..5: the window item, the price-count check and the hint.
TChartItem AverageItem(int n);
std::string AverageDescription(const TAverageData& average);
int AverageCount(const TAverageData& average);
std::string AverageHint(int n, const TAverageData& average);
// The words of an average type 0..3 and a position (0 centred, 1 lagging).
std::string_view AverageTypeWord(int type);

}  // namespace tw
