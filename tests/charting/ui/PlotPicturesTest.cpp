// Plot items drawn on the QImage canvas and compared with golden pictures,
// one folder per case under tests/data/charting/plots holding the prices
// (series.txt) and the expected picture; the settings are in the table
// below. Pictures without text are pinned by their checksum as well.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "charting/PlotAverage.h"
#include "charting/PlotFibonacci.h"
#include "charting/PlotGannAngles.h"
#include "charting/PlotKagi.h"
#include "charting/PlotLine.h"
#include "charting/PlotMACD.h"
#include "charting/PlotPointFigure.h"
#include "charting/PlotPrice.h"
#include "charting/PlotRSI.h"
#include "charting/PlotStopLoss.h"
#include "charting/PlotTrend.h"
#include "charting/RecordingCanvas.h"
#include "charting/ui/CanvasColours.h"
#include "charting/ui/GoldenImage.h"
#include "charting/ui/ImageCanvas.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// Together with the margins set in Ready this fixes the plot at columns 10 to 230 and rows 10 to
// 130, which leaves 30 rows free below it. The golden pictures have this size, so changing it
// invalidates all of them and the checksums too.
constexpr int kWidth = 240, kHeight = 160;
using namespace test::bgr;

// Reads one "date value" pair from each line, skipping blank lines and lines that start with '#'.
// If the stream cannot be read the loop does not run and Count keeps its initial value, so the
// failure shows up later, in the picture.
TCurrentData ReadSeries(const std::string& name) {
  std::ifstream file(test::FixturePath("charting/plots/" + name + "/series.txt"));
  TCurrentData series;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    double date = 0, value = 0;
    fields >> date >> value;
    // Counting before storing puts the first price at index 1, not 0. The rest of the file relies
    // on that: the prices run from Dates[1] to Dates[Count], and the positions given to Ends count
    // from 1.
    ++series.Count;
    series.Dates[series.Count] = date;
    series.Values[series.Count] = value;
  }
  return series;
}

// One chart: the case's prices, a plot rectangle with room for the
// diagrams' label strip, and the chart's dates and values.
struct TChart {
  TChartSeries series;
  // The untouched copy of the case's prices. Ready assigns it to series.Active again for each
  // item, so a change an item makes to Active while drawing does not reach the next one.
  TCurrentData prices;
  ICanvas* canvas = nullptr;
  double valueBottom = 0, valueTop = 0;
  bool logScale = false;

  // Readies an item as the chart would: canvas, series, ranges, the
  // prices freshly loaded.
  template <class TItem>
  TItem& Ready(TItem& item) {
    // The value range is copied into the item here, so Range or PriceRange has to be called before
    // Ready; a later call would not move an item already readied. Returning the item lets a caller
    // set its colour in the same statement.
    item.SetCanvas(canvas);
    item.SetSeries(series);
    item.PlotLeft = 10;
    item.PlotTop = 10;
    item.PlotRight = kWidth - 10;
    item.PlotBottom = kHeight - 30;
    item.DateFrom = prices.Dates[1];
    item.DateTo = prices.Dates[prices.Count];
    item.ValueBottom = valueBottom;
    item.ValueTop = valueTop;
    item.LogScale = logScale;
    item.EraseColour = 0xFFFFFF;
    series.Active = prices;
    return item;
  }
  void Range(double bottom, double top) {
    valueBottom = bottom;
    valueTop = top;
  }
  void PriceRange() {
    // The end pointer is one past the last price because the prices start at index 1. The range is
    // then widened by 5 % at both ends: prices from 100 to 120 give 95 to 126, which keeps the
    // extremes off the plot's edges. It expects at least one price.
    const auto [low, high] =
        std::minmax_element(&prices.Values[1], &prices.Values[1] + prices.Count);
    Range(*low * 0.95, *high * 1.05);
  }
  void Price() {
    TPlotPrice price;
    Ready(price).Colour = kBlack;
    price.Draw();
  }
};

// Draws the price first and the other lines after it on the same canvas, all over one value range.
// The trend object stays in scope to the end because the two channel lines take their values from
// it.
void PriceLines(TChart& chart) {
  chart.PriceRange();
  chart.Price();
  TPlotAverage average;
  chart.Ready(average);
  average.Period = 10;
  average.Kind = TAverageKind::Exponential;
  average.Colour = kBlue;
  average.ShowBands = true;
  average.BandColour = kGrey;
  average.BandStyle = 1;
  average.Draw();
  TPlotStopLoss stop;
  chart.Ready(stop).Colour = kRed;
  stop.StopPercent = 10;
  stop.Draw();
  TPlotTrend trend;
  chart.Ready(trend).Colour = kGreen;
  trend.Draw();
  // One pass for each side of the trend. Each line spans the whole date range, with both end
  // values asked of the trend at the same offset. Ready has to run before Date1 and Date2 are set,
  // since it supplies DateFrom and DateTo.
  for (double offset : {-8.0, 8.0}) {
    TPlotLine channel;
    chart.Ready(channel).Colour = kGreen;
    channel.LineStyle = 2;
    channel.Date1 = channel.DateFrom;
    channel.Date2 = channel.DateTo;
    channel.Value1 = trend.TrendValueAt(offset, channel.Date1);
    channel.Value2 = trend.TrendValueAt(offset, channel.Date2);
    channel.Draw();
  }
}

void RsiWithTriggers(TChart& chart) {
  // An RSI runs from 0 to 100. With the bottom just below zero, a value of 0 lies inside the range
  // and not on its edge. The prices only feed the calculation here and are not drawn.
  chart.Range(-0.01, 100);
  TPlotRSI rsi;
  chart.Ready(rsi).Colour = kPurple;
  rsi.Period = 14;
  rsi.HighTrigger = 70;
  rsi.LowTrigger = 30;
  rsi.ShowHighTrigger = rsi.ShowLowTrigger = true;
  rsi.HighTriggerStyle = psDash;
  rsi.LowTriggerStyle = psDot;
  rsi.Draw();
}

// The periods and the kind may be set before Ready, because Ready assigns only the canvas, series,
// plot rectangle, ranges, scale and erase colour. The longer period goes into Period and the
// shorter into SecondPeriod. The range from -8 to 8 is symmetrical, so zero falls halfway up the
// plot.
void MacdWithSignal(TChart& chart) {
  TPlotMACD macd;
  macd.Period = 26;
  macd.SecondPeriod = 12;
  macd.SignalPeriod = 9;
  macd.Kind = TAverageKind::Exponential;
  chart.Range(-8, 8);
  chart.Ready(macd).Colour = kBlue;
  macd.ShowSignal = true;
  macd.Colour2 = kRed;
  macd.Style2 = 1;
  macd.Draw();
}

// Readies a two-point item and pins its ends to two prices of the series. The positions count from
// 1 and must not exceed Count. Nothing sorts them: the arcs pass 30 and 10, so their first point
// is the later entry in the file. Returning the item's own type lets the caller go on to members
// such as FibKind.
template <class TSet>
TSet& Ends(TChart& chart, TSet& set, int from, int to) {
  chart.Ready(set);
  set.Date1 = chart.prices.Dates[from];
  set.Value1 = chart.prices.Values[from];
  set.Date2 = chart.prices.Dates[to];
  set.Value2 = chart.prices.Values[to];
  return set;
}

void FibonacciSets(TChart& chart) {
  chart.PriceRange();
  chart.Price();
  // Each row names the two price positions its set hangs on; the last one needs a series of at
  // least 66 prices. A new TPlotFibonacci for each row keeps settings from carrying over.
  const struct {
    int kind, from, to;
    int32_t colour;
  } sets[] = {{kFibArcs, 30, 10, kBlue}, {kFibFan, 8, 28, kRed}, {kFibRetracement, 47, 66, kTeal}};
  for (const auto& s : sets) {
    TPlotFibonacci fib;
    Ends(chart, fib, s.from, s.to).FibKind = s.kind;
    fib.Colour = s.colour;
    fib.Draw();
  }
}

void GannSet(TChart& chart) {
  chart.PriceRange();
  chart.Price();
  TPlotGannAngles gann;
  Ends(chart, gann, 26, 44).Colour = kBlue;
  for (int flag : {2, 3, 12, 14}) gann.SetAngleShown(flag, true);
  gann.Draw();
}

// Builds the drawing function for one table row, so that four cases share one body. The type goes
// into LineStyle and the size into PenWidth: PointFigure(2, 1) draws the small crosses. The
// capture must be by value, because the parameters are gone by the time the test calls the
// function.
std::function<void(TChart&)> PointFigure(uint8_t type, int size) {
  return [=](TChart& chart) {
    chart.PriceRange();
    TPlotPointFigure pf;
    chart.Ready(pf).Colour = kBlack;
    pf.LineStyle = type;
    pf.PenWidth = size;
    pf.Step = 2;
    pf.Reversal = 2;
    pf.Draw();
  };
}

void KagiThick(TChart& chart) {
  chart.PriceRange();
  TPlotKagi kagi;
  chart.Ready(kagi).Colour = kBlack;
  kagi.Step = 3;
  kagi.PenWidth = 1;
  kagi.Draw();
}

struct PictureCase {
  // Serves as the folder of the prices, the folder of the golden picture and the label in failure
  // messages, so renaming a case means renaming its folder.
  std::string name;
  std::function<void(TChart&)> draw;
  bool hasText;
  uint64_t checksum;  // pictures without text
};

// Reads the series again and builds a new TChart on each call, so a second drawing of a case on
// another canvas starts from the same state as the first.
void DrawCase(const PictureCase& c, ICanvas& canvas) {
  TChart chart;
  chart.prices = ReadSeries(c.name);
  chart.canvas = &canvas;
  canvas.SetFontSize(8);
  c.draw(chart);
}

TEST(PlotPictures, MatchTheGoldenPictures) {
  const std::vector<PictureCase> cases{
      {"price-lines", PriceLines, false, 0x2c5594f080081c86u},
      {"rsi-triggers", RsiWithTriggers, false, 0x88950e7d7e844322u},
      {"macd-signal", MacdWithSignal, false, 0x2d746d125d36bdf3u},
      {"fibonacci", FibonacciSets, false, 0x6d85f39d4bb57f2cu},
      {"gann", GannSet, false, 0x7fed657bd9cf49au},
      {"point-figure-chevrons-small", PointFigure(0, 1), true, 0},
      {"point-figure-chevrons-large", PointFigure(0, 2), true, 0},
      {"point-figure-crosses-small", PointFigure(2, 1), true, 0},
      {"point-figure-crosses-large", PointFigure(2, 2), true, 0},
      {"kagi-thick", KagiThick, true, 0},
  };
  for (const PictureCase& c : cases) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn. White also
    // matches the erase colour Ready gives the items.
    image.fill(Qt::white);
    TImageCanvas canvas(image);
    DrawCase(c, canvas);

    // The recording of the same drawing replays to the same picture (text
    // is laid out by the recording's own fixed metrics, so only without it).
    if (c.hasText) {
      // Text depends on the font, so the canvas's font goes along to the comparison. The continue
      // then skips the replay and the checksum, which is why the text cases carry a checksum of 0.
      test::ExpectMatchesGolden(image, "plots/" + c.name + "/expected", &canvas.Font());
      continue;
    }
    TRecordingCanvas recording;
    DrawCase(c, recording);
    QImage replayed(kWidth, kHeight, QImage::Format_RGB32);
    replayed.fill(Qt::white);
    TImageCanvas replayCanvas(replayed);
    recording.Replay(replayCanvas);
    EXPECT_EQ(image, replayed) << c.name;

    test::ExpectMatchesGolden(image, "plots/" + c.name + "/expected", nullptr);
    // On a mismatch the message prints the computed checksum in hex, the same form as in the
    // table.
    EXPECT_EQ(test::PixelChecksum(image), c.checksum)
        << c.name << ": 0x" << std::hex << test::PixelChecksum(image);
  }
}

}  // namespace
}  // namespace tw
