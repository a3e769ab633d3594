/*
 * Turns the chart defaults into tab-separated rows for two lists, one of price and averages and
 * one of background, scales, grid and text. The item functions give each row's name and code, the
 * row functions its current values, in the same order, so a row number fits both. JoinPlotRow and
 * SplitPlotRow convert between fields and text, and ItemInstance tells apart items that share a
 * code.
 */
#include "shell/OptionsPlotRows.h"

#include <sstream>

#include "base/NumberFormat.h"
#include "charting/ChartColours.h"

namespace tw {

namespace {

// Sets both the items and the rows of averages, which keeps the two the same length.
constexpr int kListedAverages = 3;
const std::string kEmpty = "-";

std::string AverageName(int n) { return "Mov average " + std::to_string(n); }

std::string AverageKind(int type) {
  switch (type) {
    case 1:
      return "Exp ";
    case 2:
      return "Tri ";
    case 3:
      return "Wgt ";
    // Other types get no prefix, so the description starts with the period.
    default:
      return "";
  }
}

std::string Width(double width) { return TrimTrailingZeros(FormatReal(1, 1, width)); }

// The index counts from 0 but the name from 1. Type 1, period 20 and position 0 at index 0 give
// "Mov average 1" with "[Exp 20 centred]".
std::string AverageRow(const TOptChartDefaults& d, int i) {
  TPlotRowFields row;
  // Fields not set below, such as the band's when it is hidden, keep the placeholder, so the
  // columns stay in place.
  row.fill(kEmpty);
  row[prName] = AverageName(i + 1);
  row[prDescription] = "[" + AverageKind(d.AveType[i]) + std::to_string(d.AvePeriod[i]) + " " +
                       (d.AvePos[i] == 0 ? "centred" : "lagging") + "]";
  row[prColour1] = std::to_string(d.AveColor[i]);
  row[prStyle1] = std::to_string(d.AveStyle[i]);
  if (d.AveShowBand[i]) {
    row[prExtra] = d.AveBandType[i] == 0 ? "[SD bands; " + Width(d.AveBandSD[i]) + " SD]"
                                         : "[Percent bands; " + Width(d.AveBandPercent[i]) + "%]";
    row[prColour2] = std::to_string(d.AveBandColor[i]);
    row[prStyle2] = std::to_string(d.AveBandStyle[i]);
  }
  return JoinPlotRow(row);
}

std::string PricePosition(int pos) {
  if (pos == 2) return "Right";
  if (pos == 3) return "Left+Right";
  // Covers every position other than 2 and 3.
  return "Left";
}

}  // namespace

const std::vector<TPlotListItem>& BasicChartItems() {
  static const std::vector<TPlotListItem> items = [] {
    std::vector<TPlotListItem> list = {{"Price", "PRI"}};
    // The averages share one code; their order in the list is what distinguishes them.
    for (int n = 1; n <= kListedAverages; ++n) list.push_back({AverageName(n), "AVE"});
    return list;
  }();
  return items;
}

const std::vector<TPlotListItem>& ScaleChartItems() {
  static const std::vector<TPlotListItem> items = {
      {"Background", "BAC"}, {"Scales", "SCA"}, {"Grid", "GRD"}, {"Text", "TXT"}};
  return items;
}

std::vector<std::string> BasicChartRows(const TOptChartDefaults& d) {
  std::vector<std::string> rows;
  rows.push_back(JoinPlotRow({"Price", kEmpty, kEmpty, std::to_string(d.PriceColor),
                              std::to_string(d.PriceStyle), kEmpty, kEmpty}));
  for (int i = 0; i < kListedAverages; ++i) rows.push_back(AverageRow(d, i));
  return rows;
}

std::vector<std::string> ScaleChartRows(const TOptChartDefaults& d) {
  const std::string background =
      "[" + std::string(ChartColourName(d.BackColor)) + " " + std::to_string(d.BackStrength) + "%]";
  const std::string date = std::string("[Date: ") + (d.DateStyle == 2 ? "01Jan13" : "Jan | 2013") +
                           "]" + (d.DateAlways ? " [All]" : "");
  // Must keep the order of ScaleChartItems. Grid and Text carry a row mark in the last column,
  // where the other rows have the placeholder.
  return {
      JoinPlotRow({"Background", background, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}),
      JoinPlotRow({"Scales", "[Price: " + PricePosition(d.ScalePos) + "]", date,
                   std::to_string(d.ScaleColor), "0", kEmpty, kEmpty}),
      JoinPlotRow({"Grid", d.GridAlways ? kEmpty : "[Off]", kEmpty, std::to_string(d.GridColor),
                   std::to_string(d.GridStyle), kEmpty, kGridRowMark}),
      JoinPlotRow({"Text", std::string("[") + (d.TextSameColor ? "Colour as line" : "-") + "]",
                   std::string("[Back: ") + (d.TextStyle == 1 ? "Clear" : "Solid") + "]",
                   std::to_string(d.TextColor), std::to_string(d.TextStyle), kEmpty, kTextRowMark}),
  };
}

// Tabs go only between fields. A field must not contain one, or SplitPlotRow would shift what
// follows it.
std::string JoinPlotRow(const TPlotRowFields& fields) {
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += '\t';
    text += fields[i];
  }
  return text;
}

TPlotRowFields SplitPlotRow(const std::string& text) {
  TPlotRowFields fields;
  // A text with too few fields leaves the placeholder in the rest.
  fields.fill(kEmpty);
  std::istringstream in(text);
  std::string field;
  // Fields beyond the array's size are ignored, while an empty field between two tabs replaces the
  // placeholder with empty text.
  for (size_t i = 0; i < fields.size() && std::getline(in, field, '\t'); ++i) fields[i] = field;
  return fields;
}

// Counts the items with the same code up to and including the row. In BasicChartItems row 0 gives
// 1 for the price and row 2, the second average, gives 2; a row outside the list gives 0.
int ItemInstance(const std::vector<TPlotListItem>& items, int row) {
  if (row < 0 || row >= static_cast<int>(items.size())) return 0;
  int instance = 0;
  for (int i = 0; i <= row; ++i)
    if (items[i].Code == items[row].Code) ++instance;
  return instance;
}

}  // namespace tw
