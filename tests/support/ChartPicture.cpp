/*
 * Draws a synthetic chart screen into a TPicture, pixel by pixel. ChartPicture makes one canvas
 * and one random stream and passes both to DrawChart for each of five stacked charts. DrawChart
 * lays out the plot area, makes up a series with Walk, Average or the stream itself, and scales it
 * with a TPanel that turns values into pixel rows. The stream is shared and read in drawing order,
 * so one more or one fewer number taken anywhere changes the marks and prices that come after it.
 */
#include "support/ChartPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/TintColour.h"
#include "charting/ChartColours.h"

namespace tw::test {

namespace {

// Indexes into the chart colour table.
enum {
  // The order must match the table behind ChartColours, since the names stand for positions 0 to
  // 16; DrawChart also calculates with them.
  Black = 0,
  Maroon,
  Green,
  Olive,
  Navy,
  Purple,
  Teal,
  Gray,
  Silver,
  Red,
  Lime,
  Yellow,
  Blue,
  Fuchsia,
  Aqua,
  White,
  Cream
};

// Splits a packed colour whose first component is in the lowest byte: 0x0000FF gives {255, 0, 0}.
TRgb Rgb(int colour) {
  return {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
          static_cast<std::uint8_t>(colour >> 16)};
}

TRgb Colour(int index) { return Rgb(ChartColours(index)); }

// A linear congruential generator: the state is multiplied and added to, wrapping at 64 bits as
// unsigned arithmetic does. The same seed thus repeats the same numbers, and seed 0 works too
// because of the added constant.
class TRandom {
 public:
  explicit TRandom(std::uint64_t seed)
      : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  std::uint32_t Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the upper 31 bits, as the low bits of such a generator repeat after short periods.
    // Uniform divides by 2 to the 31st accordingly and stays below 1.
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  double Uniform() { return Next() / 2147483648.0; }  // 0 <= u < 1

 private:
  std::uint64_t state_;
};

// Keeps a reference to the picture, which must outlive the canvas.
class TCanvas {
 public:
  explicit TCanvas(TPicture& picture) : p_(picture) {}

  // The other drawing methods set their pixels through here, so shapes may reach over the
  // picture's edge and are clipped.
  void Dot(int x, int y, TRgb c) {
    if (x >= 0 && y >= 0 && x < p_.Width() && y < p_.Height()) p_.SetPixel(x, y, c);
  }
  // The right and bottom edges are left out, so areas that share an edge do not overlap.
  void Fill(int left, int top, int right, int bottom, TRgb c) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) Dot(x, y, c);
  }
  // Bresenham's line, both ends drawn; every step-th pixel for a dotted one.
  void Line(int x0, int y0, int x1, int y1, TRgb c, int step = 1) {
    // dy is kept negative, so one error value serves both directions. From (0,0) to (3,1) the
    // error starts at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1) and (3,1).
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (int n = 0;; ++n) {
      // Counts pixels along the line, so a step of 3 draws pixels 0, 3, 6 and so on; the step must
      // not be 0.
      if (n % step == 0) Dot(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      // Taken once before either step, because both tests must see the error as it was before x
      // moved.
      const int e2 = 2 * error;
      if (e2 >= dy) error += dy, x0 += sx;
      if (e2 <= dx) error += dx, y0 += sy;
    }
  }
  // A word of small glyphs 5 × 7 pixels, one pixel apart, each a pattern
  // taken from the random stream as a font's letters would be.
  void Text(int x, int y, int letters, TRgb c, TRandom& random) {
    for (int i = 0; i < letters; ++i, x += 6) {
      const std::uint32_t bits = random.Next() | random.Next() << 16;
      // A glyph has 35 cells but uses 31 bits, so the last four cells repeat the first four bits.
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (bits >> ((row * 5 + col) % 31) & 1) Dot(x + col, y + row, c);
    }
  }

 private:
  TPicture& p_;
};

// A random walk of prices around 100.
std::vector<double> Walk(int count, TRandom& random) {
  std::vector<double> values(count);
  double value = 100;
  // Each value moves less than or just 1.5 from the one before and is stored after the move, so
  // the walk need not begin at 100 itself.
  for (double& v : values) v = value += (random.Uniform() - 0.5) * 3;
  return values;
}

// A moving average from a running sum: once the window is full, the value leaving it is
// subtracted. The first results average what there is so far: 2, 4, 6 with period 2 give 2, 3, 5.
// The period must be at least 1.
std::vector<double> Average(const std::vector<double>& values, int period) {
  std::vector<double> out(values.size());
  double sum = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    sum += values[i];
    if (i >= static_cast<std::size_t>(period)) sum -= values[i - period];
    out[i] = sum / std::min<std::size_t>(i + 1, period);
  }
  return out;
}

struct TPanel {
  int Left, Top, Right, Bottom;  // the plot area
  double Low, High;
  // Rows count downwards, so Low lies on Bottom and High on Top. With Low 0, High 50, Top 10 and
  // Bottom 110, the value 25 gives 110 - 50 = 60. High must differ from Low.
  int Y(double v) const {
    return Bottom - static_cast<int>(std::lround((v - Low) / (High - Low) * (Bottom - Top)));
  }
};

// Fits the scale to the smallest and largest value of all the series together, so they can share a
// panel. The first series must not be empty, as the search starts from its first value.
TPanel PanelFor(const std::vector<std::vector<double>>& series, int left, int top, int right,
                int bottom) {
  double low = series[0][0], high = low;
  for (const auto& s : series)
    for (double v : s) low = std::min(low, v), high = std::max(high, v);
  // A flat series would make Y divide by zero, so it gets a range of 1.
  if (high - low < 1e-9) high = low + 1;
  return {left, top, right, bottom, low, high};
}

void Polyline(TCanvas& canvas, const TPanel& panel, const std::vector<double>& values, double dx,
              TRgb c) {
  // Joins each value to the one before it, so fewer than two values draw nothing.
  for (std::size_t i = 1; i < values.size(); ++i)
    canvas.Line(panel.Left + static_cast<int>((i - 1) * dx), panel.Y(values[i - 1]),
                panel.Left + static_cast<int>(i * dx), panel.Y(values[i]), c);
}

// One chart: its header band, frame, dotted grid, labels on both axes,
// and the series drawn by kind.
void DrawChart(TCanvas& canvas, int index, int left, int top, int right, int bottom,
               TRandom& random) {
  constexpr int kHeader = 14, kAxis = 46;
  // The remainder of 15 keeps White and Cream out: charts 0 to 4 get indexes 12, 0, 3, 6 and 9.
  const TRgb headerTint = Rgb(TintColour(ChartColours((Blue + index * 3) % 15), 25));
  canvas.Fill(left, top, right, top + kHeader, headerTint);
  canvas.Text(left + 4, top + 4, 18, Colour(Black), random);
  canvas.Text(right - 90, top + 4, 9, Colour(Navy), random);
  const int plotLeft = left + kAxis, plotRight = right - kAxis;
  const int plotTop = top + kHeader + 4, plotBottom = bottom - 12;
  canvas.Line(plotLeft, plotTop, plotLeft, plotBottom, Colour(Black));
  canvas.Line(plotRight, plotTop, plotRight, plotBottom, Colour(Black));
  canvas.Line(plotLeft, plotBottom, plotRight, plotBottom, Colour(Black));
  for (int y = plotBottom - 20; y > plotTop; y -= 20) {
    canvas.Line(plotLeft, y, plotRight, y, Colour(Silver), 3);
    // Three pixels up centres the seven-pixel glyphs on the grid line.
    canvas.Text(left + 4, y - 3, 6, Colour(Black), random);
    canvas.Text(plotRight + 4, y - 3, 6, Colour(Black), random);
  }
  for (int x = plotLeft + 60; x < plotRight; x += 60) {
    canvas.Line(x, plotTop, x, plotBottom, Colour(Silver), 3);
    canvas.Text(x - 12, plotBottom + 3, 4, Colour(Black), random);
  }

  // One date takes two pixels, so a picture 800 wide has 688 pixels of plot and 344 dates. The
  // series need at least one date, which takes a picture width of 114.
  const int dates = (plotRight - plotLeft) / 2;
  const double dx = 2.0;
  const std::vector<double> close = Walk(dates, random);
  switch (index) {
    case 0: {  // high-low bars, the close and two averages
      std::vector<double> high(close), low(close);
      for (int i = 0; i < dates; ++i)
        high[i] += random.Uniform() * 2, low[i] -= random.Uniform() * 2;
      // The close lies between low and high on each date, so its averages fit this scale as well.
      const TPanel panel = PanelFor({high, low}, plotLeft, plotTop, plotRight, plotBottom);
      for (int i = 0; i < dates; ++i)
        canvas.Line(plotLeft + i * 2, panel.Y(low[i]), plotLeft + i * 2, panel.Y(high[i]),
                    Colour(Navy));
      Polyline(canvas, panel, Average(close, 20), dx, Colour(Red));
      Polyline(canvas, panel, Average(close, 50), dx, Colour(Green));
      break;
    }
    case 1: {  // volume bars under a line of their average
      std::vector<double> volume(dates);
      for (double& v : volume) v = 20 + random.Uniform() * 80;
      // The extra series with a single 0 pulls the scale down to zero, so bar heights are in
      // proportion to the volume and start at the plot's bottom.
      const TPanel panel = PanelFor({volume, {0.0}}, plotLeft, plotTop, plotRight, plotBottom);
      // Every seventh bar, from the first on, is maroon and the others teal.
      for (int i = 0; i < dates; ++i)
        canvas.Line(plotLeft + i * 2, plotBottom, plotLeft + i * 2, panel.Y(volume[i]),
                    Colour(i % 7 ? Teal : Maroon));
      Polyline(canvas, panel, Average(volume, 10), dx, Colour(Purple));
      break;
    }
    case 2: {  // an oscillator between two dashed trigger lines
      std::vector<double> rsi(dates);
      for (int i = 0; i < dates; ++i) rsi[i] = 50 + 40 * std::sin(i / 9.0) * random.Uniform();
      // The values stay within 50 plus or minus 40, so a fixed scale of 0 to 100 holds them and
      // the trigger lines keep their places.
      const TPanel panel{plotLeft, plotTop, plotRight, plotBottom, 0, 100};
      canvas.Line(plotLeft, panel.Y(70), plotRight, panel.Y(70), Colour(Fuchsia), 2);
      canvas.Line(plotLeft, panel.Y(30), plotRight, panel.Y(30), Colour(Fuchsia), 2);
      Polyline(canvas, panel, rsi, dx, Colour(Olive));
      break;
    }
    case 3: {  // two averages' difference, its signal and the histogram
      const std::vector<double> fast = Average(close, 12), slow = Average(close, 26);
      std::vector<double> macd(dates);
      for (int i = 0; i < dates; ++i) macd[i] = fast[i] - slow[i];
      const std::vector<double> signal = Average(macd, 9);
      // Both averages begin with the first close, so the first difference is 0 and the zero line
      // of the histogram lies within the scale.
      const TPanel panel = PanelFor({macd, signal}, plotLeft, plotTop, plotRight, plotBottom);
      for (int i = 0; i < dates; ++i)
        canvas.Line(plotLeft + i * 2, panel.Y(0), plotLeft + i * 2, panel.Y(macd[i] - signal[i]),
                    Colour(Gray));
      Polyline(canvas, panel, macd, dx, Colour(Blue));
      Polyline(canvas, panel, signal, dx, Colour(Red));
      break;
    }
    default: {  // a name against its comparator
      const std::vector<double> other = Walk(dates, random);
      const TPanel panel = PanelFor({close, other}, plotLeft, plotTop, plotRight, plotBottom);
      Polyline(canvas, panel, close, dx, Colour(Maroon));
      Polyline(canvas, panel, other, dx, Colour(Aqua));
      break;
    }
  }
}

}  // namespace

TPicture ChartPicture(int width, int height, std::uint64_t seed) {
  TPicture picture(width, height, Colour(White));
  TCanvas canvas(picture);
  TRandom random(seed);
  constexpr int kCharts = 5;
  // Leaves a margin of 10 above the charts and at least 20 below, where the remainder of the
  // division ends up too. A height of 630 gives charts of 120, the first from 10 to 130 and the
  // last from 490 to 610.
  const int chartHeight = (height - 30) / kCharts;
  for (int i = 0; i < kCharts; ++i)
    DrawChart(canvas, i, 10, 10 + i * chartHeight, width - 10, 10 + (i + 1) * chartHeight, random);
  // The picture's frame.
  canvas.Line(0, 0, width - 1, 0, Colour(Black));
  canvas.Line(0, height - 1, width - 1, height - 1, Colour(Black));
  canvas.Line(0, 0, 0, height - 1, Colour(Black));
  canvas.Line(width - 1, 0, width - 1, height - 1, Colour(Black));
  return picture;
}

}  // namespace tw::test
