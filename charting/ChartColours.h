#pragma once
// The chart colour table: every colour setting of charts, the chart
// defaults and screen files is an index into it, counted from 0 (0 Black ..
// 15 White, 16 Cream). Colours are 0x00BBGGRR values, as memory and files
// keep them; only a canvas that draws turns them into its own form.
#include <string_view>

namespace tw {

inline constexpr int kChartColourEntries = 17;
inline constexpr int kChartBlack = 0;

// The colour of an index. Indexes come from settings and screen files that
// a user can edit, so one outside 0..16 is taken as 0 (black).
int ChartColours(int index);
// "Black" .. "Cream"; an index outside the table names entry 0.
std::string_view ChartColourName(int index);

}  // namespace tw
