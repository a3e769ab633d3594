/*
 * Turns a series of prices into point-and-figure columns or Kagi lines and reports them to a sink
 * as levels and pixel columns. Each walk goes once through the points from 1, snaps the price to
 * box edges with BoxAt, and keeps a current level and direction as its state. A point may extend
 * the current column or line, or turn it and move x to the right. A labeller with its own memory
 * of the last month and year decides which labels go under the columns.
 */
#include "charting/DiagramWalk.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/DateSerial.h"

namespace tw {
namespace {

// Caps a percentage box while it is still a double, so that the conversion to int in BoxAt stays
// in range.
constexpr int kMostBox = 1000000000;

// The month letters and two-digit years under the columns: a month letter
// when the month moves on within a year, a year when the year moves on
// (which shows the next column's month again).
class TLabeller {
 public:
  TLabeller(IDiagramSink& sink, int monthOffset) : sink_(sink), monthOffset_(monthOffset) {}

  void At(int x, double date) {
    int day = 0, month = 0, year = 0;
    SerialToDMY(date, day, month, year);
    if (month >= 1 && month <= 12 && month > lastMonth_) {
      static constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
      sink_.Label(x - monthOffset_, 0,
                  std::string(1, kMonths[static_cast<std::size_t>(3 * month - 3)]));
      lastMonth_ = month;
    }
    const int twoDigit = ((year % 100) + 100) % 100;
    // Years are ordered as 50..149, so 2000 (100) comes after 1999 (99) although its two digits
    // are smaller.
    const int order = twoDigit < 50 ? twoDigit + 100 : twoDigit;
    if (order > lastYear_) {
      sink_.Label(x - 1, 1, TwoDigits(twoDigit));
      lastYear_ = order;
      lastMonth_ = 0;
      yearWritten_ = true;
    }
  }
  // While a column grows, labels are written only until the first year.
  void WhileNoYear(int x, double date) {
    if (!yearWritten_) At(x, date);
  }

 private:
  IDiagramSink& sink_;
  int monthOffset_;
  int lastYear_ = 50;
  int lastMonth_ = 0;
  bool yearWritten_ = false;
};

enum class TDirection { None, Up, Down };

TDirection DirectionOf(double price, double level) {
  if (price > level) return TDirection::Up;
  if (price < level) return TDirection::Down;
  return TDirection::None;
}

// The levels from `from` towards `to` in steps of box, rising or falling,
// only those within the visible levels. A `to` on the other side of `from`
// gives none: a percentage box that grew with the price can leave the new
// edge less than one box past the column's level, and walking back from
// there would mark levels beyond the column.
template <class Visit>
void EachLevel(double from, double to, int box, bool rising, const TDiagramWalkSettings& settings,
               Visit&& visit) {
  const double low = std::min(settings.LevelBottom, settings.LevelTop);
  const double high = std::max(settings.LevelBottom, settings.LevelTop);
  const double step = rising ? box : -box;
  // The small allowance keeps the last level when the division lands just under a whole number.
  // From 10 to 25 with a box of 5 gives 3 steps and the levels 10, 15, 20 and 25.
  const double steps = std::floor((to - from) / step + 1e-9);
  // Skip straight to the first visible level and stop after the last.
  double first = 0;
  // With from 10, a box of 5 and a low of 22, first becomes ceil(2.4) = 3 and the walk begins at
  // level 25.
  if (rising && from < low) first = std::ceil((low - from) / step - 1e-9);
  if (!rising && from > high) first = std::ceil((from - high) / box - 1e-9);
  for (double k = std::max(first, 0.0); k <= steps; ++k) {
    const double level = from + k * step;
    if (level > high && rising) break;
    if (level < low && !rising) break;
    visit(level);
  }
}

// Written as a negated comparison so that a NaN price is skipped along with 0 and negative ones.
bool Skipped(const TCurrentData& series, int i, double dateFrom) {
  return !(series.Values[i] > 0) || series.Dates[i] < dateFrom;
}

}  // namespace

// With a step of 5 per cent, a price of 103 gives 5.15, rounded to a box of 5, and the edges 100
// and 105.
TBoxEdges BoxAt(double price, int step, bool stepPerCent) {
  const int unit = std::max(step, 1);
  double box = unit;
  if (stepPerCent) box = std::nearbyint(std::clamp(unit * price / 100, 0.0, double(kMostBox)));
  TBoxEdges edges;
  edges.Box = std::max(static_cast<int>(box), 1);
  edges.Lo = std::trunc(price / edges.Box) * edges.Box;
  // Taking off a tiny amount puts a price on an edge just below it, so 100 with a box of 5 gives
  // 19 + 1 boxes and Hi = 100, equal to Lo.
  edges.Hi = (std::trunc((price - 0.00001) / edges.Box) + 1) * edges.Box;
  return edges;
}

// The level s is the last edge the current column has reached. An extension is tested before a
// turn, and both compare box edges rather than the raw price, so moves inside a box leave the
// column alone.
void WalkPointFigure(const TCurrentData& series, const TDiagramWalkSettings& settings,
                     int columnWidth, IDiagramSink& sink) {
  TLabeller labels(sink, 1);
  int x = settings.PlotLeft + 2;
  double s = 0;
  TDirection direction = TDirection::None;
  const int count = PointsOf(series);
  for (int i = 1; i <= count; ++i) {
    const double date = series.Dates[i];
    if (!Skipped(series, i, settings.DateFrom)) {
      const double price = series.Values[i];
      const TBoxEdges e = BoxAt(price, settings.Step, settings.StepPerCent);
      const double against = double(e.Box) * settings.Reversal;
      if (s == 0) s = e.Lo;
      // As s starts at the first price's lower edge, 103 over an edge of 100 begins a rising
      // column. A price exactly on the edge leaves the direction open for a later point.
      if (direction == TDirection::None) direction = DirectionOf(price, s);
      if (direction == TDirection::Up) {
        if (e.Lo > s) {
          EachLevel(s + e.Box, e.Lo, e.Box, true, settings,
                    [&](double l) { sink.Mark(x, l, true); });
          s = e.Lo;
          labels.WhileNoYear(x, date);
        }
        // With s at 100, a fixed box of 5 and a Reversal of 4, the turn needs an upper edge of 80
        // or less. The new column then starts one box down and marks 95, 90, 85 and 80.
        if (s - against >= e.Hi) {
          x += columnWidth;
          EachLevel(s - e.Box, e.Hi, e.Box, false, settings,
                    [&](double l) { sink.Mark(x, l, false); });
          s = e.Hi;
          labels.At(x, date);
          direction = TDirection::Down;
        }
      } else if (direction == TDirection::Down) {
        if (e.Hi < s) {
          EachLevel(s - e.Box, e.Hi, e.Box, false, settings,
                    [&](double l) { sink.Mark(x, l, false); });
          s = e.Hi;
          labels.WhileNoYear(x, date);
        }
        if (s + against <= e.Lo) {
          x += columnWidth;
          EachLevel(s + e.Box, e.Lo, e.Box, true, settings,
                    [&](double l) { sink.Mark(x, l, true); });
          s = e.Lo;
          labels.At(x, date);
          direction = TDirection::Up;
        }
      }
    }
    // Tested for skipped points too. The point that reaches DateTo has already been handled, and
    // the walk ends once another column would not fit.
    if (date >= settings.DateTo || x + columnWidth >= settings.PlotRight) break;
  }
}

// Here p is the level the line has reached, while shoulder and waist hold the levels of the last
// turns down and up. Rising past the shoulder makes the line yang and falling below the waist
// makes it yin.
void WalkKagi(const TCurrentData& series, const TDiagramWalkSettings& settings,
              IDiagramSink& sink) {
  TLabeller labels(sink, 4);
  int x = settings.PlotLeft + 5;
  double p = 0, shoulder = 0, waist = 0;
  bool yang = false;
  TDirection direction = TDirection::None;
  const int count = PointsOf(series);
  for (int i = 1; i <= count; ++i) {
    const double date = series.Dates[i];
    if (!Skipped(series, i, settings.DateFrom)) {
      const double price = series.Values[i];
      const TBoxEdges e = BoxAt(price, settings.Step, settings.StepPerCent);
      if (p == 0) p = e.Lo;
      if (direction == TDirection::None) direction = DirectionOf(price, p);
      // Starting from the first price's own edges means that a rise before the first turn switches
      // to yang at once.
      if (shoulder == 0) shoulder = e.Lo;
      if (waist == 0) waist = e.Hi;
      if (direction == TDirection::Up) {
        if (e.Lo > p) {
          // The line is split where its kind changes: with p at 90, a shoulder of 100 and a new
          // edge of 110, 90 to 100 keeps the old kind and 100 to 110 is yang. If p is already past
          // the shoulder, the first line runs back to it and the second covers that stretch again.
          if (e.Lo > shoulder) {
            sink.KagiLine(x, p, shoulder, yang);
            yang = true;
            p = shoulder;
          }
          sink.KagiLine(x, p, e.Lo, yang);
          p = e.Lo;
          labels.WhileNoYear(x, date);
        }
        // One box is enough to turn, and Reversal is not read. With p at 100 and a box of 5, a
        // price of 96 has the upper edge 100 and changes nothing, while 95 turns the line.
        if (p - e.Box >= e.Hi) {
          // The turning level has to be saved before p moves on to the new edge.
          shoulder = p;
          sink.KagiStep(x, x + kKagiSpacing, p, yang);
          x += kKagiSpacing;
          sink.KagiLine(x, p, e.Hi, yang);
          p = e.Hi;
          labels.At(x, date);
          direction = TDirection::Down;
        }
      } else if (direction == TDirection::Down) {
        if (e.Hi < p) {
          if (e.Hi < waist) {
            sink.KagiLine(x, p, waist, yang);
            yang = false;
            p = waist;
          }
          sink.KagiLine(x, p, e.Hi, yang);
          p = e.Hi;
          labels.WhileNoYear(x, date);
        }
        if (p + e.Box <= e.Lo) {
          waist = p;
          sink.KagiStep(x, x + kKagiSpacing, p, yang);
          x += kKagiSpacing;
          sink.KagiLine(x, p, e.Lo, yang);
          p = e.Lo;
          labels.At(x, date);
          direction = TDirection::Up;
        }
      }
    }
    if (date >= settings.DateTo || x + kKagiSpacing >= settings.PlotRight) break;
  }
}

}  // namespace tw
