#pragma once
// The numbers that option records and screen files store for a setting,
// and the values the chart engine holds in memory. Each reading conversion
// has its writing inverse. A stored number outside its setting's range
// reads as the setting's first in-memory value, so a damaged or hand-edited
// file never puts an unknown kind into memory; an in-memory value outside
// the range writes as the first stored number.
#include <array>
#include <cstdint>

namespace tw {

// A drawn item's pen style: 0 solid, 1 dashed, 2 dotted. Item records carry
// the further styles 3 to 5 unchanged.
using TPenStyle = std::uint8_t;
inline constexpr TPenStyle psSolid = 0;
inline constexpr TPenStyle psDash = 1;
inline constexpr TPenStyle psDot = 2;

struct TOptionConversion {
  static constexpr int kMostValues = 6;

  int Count;
  std::array<int, kMostValues> Stored;
  std::array<int, kMostValues> Memory;

  int Read(int stored) const { return ReadOr(stored, Memory[0]); }
  int ReadOr(int stored, int fallback) const;
  int Write(int memory) const;
};

namespace conversion {

// 0 solid, 1 dotted, 2 dashed as stored; pen styles in memory.
inline constexpr TOptionConversion kLineStyle{3, {0, 1, 2}, {psSolid, psDot, psDash}};
// 0 centred, 1 lagging.
inline constexpr TOptionConversion kAveragePosition{2, {0, 1}, {0, 1}};
// 0 simple, 1 exponential, 2 triangular, 3 weighted.
inline constexpr TOptionConversion kAverageType{4, {0, 1, 2, 3}, {0, 1, 2, 3}};
// 0 Bollinger, 1 percentage.
inline constexpr TOptionConversion kBandType{2, {0, 1}, {0, 1}};
inline constexpr TOptionConversion kOchlKind{3, {0, 1, 2}, {0, 1, 2}};
inline constexpr TOptionConversion kStochasticKind{3, {0, 1, 2}, {0, 1, 2}};
inline constexpr TOptionConversion kTrendMode{3, {0, 1, 2}, {0, 1, 2}};
// Stored 1..5; in memory 0 price, 1 indicator, 2 diagram, 3 volume,
// 4 volatility.
inline constexpr TOptionConversion kChartKind{5, {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}};
inline constexpr TOptionConversion kDateMode{3, {0, 1, 2}, {0, 1, 2}};
// Stored 1 two lines, 2 one line; in memory 0 two lines, 1 one line. Any
// stored number but 2 reads as two lines.
inline constexpr TOptionConversion kDateLabelStyle{2, {1, 2}, {0, 1}};
inline constexpr TOptionConversion kPriceBasis{3, {0, 1, 2}, {0, 1, 2}};
inline constexpr TOptionConversion kStandardRange{2, {0, 1}, {0, 1}};
// Stored 1 left, 2 right, 3 both; in memory 0, 1, 2.
inline constexpr TOptionConversion kScalePosition{3, {1, 2, 3}, {0, 1, 2}};
inline constexpr TOptionConversion kItemPenStyle{6, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}};
// The grid kind of the chart option pages: stored 0 dotted, 1 dashed; in
// memory the pen style.
inline constexpr TOptionConversion kGridKind{2, {0, 1}, {psDot, psDash}};

}  // namespace conversion

// The line style of option records and screen files as a pen style; a
// number outside 0..2 gives the fallback.
TPenStyle PenStyleOfLineStyle(int stored, TPenStyle fallback = psSolid);
// The inverse: solid 0, dotted 1, dashed 2; any other pen style writes 0.
int LineStyleOfPenStyle(TPenStyle style);

}  // namespace tw
