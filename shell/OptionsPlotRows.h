#pragma once
// The rows of the two chart list pages: one row per item of the chart
// defaults, each with the item code its default dialog opens at, and the
// row text of seven tab-separated fields (name, description, extra text,
// first colour and line style, second colour and line style; "-" for an
// empty field). Colours are chart colour indexes, styles line-style numbers.
#include <array>
#include <string>
#include <vector>

#include "settings/ChartDefaults.h"

namespace tw {

struct TPlotListItem {
  std::string Name;
  std::string Code;
};

using TPlotRowFields = std::array<std::string, 7>;

enum TPlotRowField : int {
  prName,
  prDescription,
  prExtra,
  prColour1,
  prStyle1,
  prColour2,
  prStyle2
};

// The last field of the grid row (drawn with the grid's own pen styles)
// and of the text row (drawn as a sample word).
inline constexpr const char* kGridRowMark = "Grid";
inline constexpr const char* kTextRowMark = "Text";

// "Price" and the three moving averages; "Background", "Scales", "Grid"
// and "Text".
const std::vector<TPlotListItem>& BasicChartItems();
const std::vector<TPlotListItem>& ScaleChartItems();

// The row texts of each page, in the order of its items.
std::vector<std::string> BasicChartRows(const TOptChartDefaults& defaults);
std::vector<std::string> ScaleChartRows(const TOptChartDefaults& defaults);

std::string JoinPlotRow(const TPlotRowFields& fields);
// Missing fields read "-".
TPlotRowFields SplitPlotRow(const std::string& text);

// Which of the items with the same code row is, counted from 1.
int ItemInstance(const std::vector<TPlotListItem>& items, int row);

}  // namespace tw
