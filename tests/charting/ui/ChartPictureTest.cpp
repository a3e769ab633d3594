// Whole chart drawings on the QImage canvas, pinned to golden pictures:
// the scales, grids, header and legends of a price chart, and date axes
// on one and two lines over short and long ranges.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/DateSerial.h"
#include "charting/ChartData.h"
#include "charting/ChartTestNames.h"
#include "charting/ItemDescriptions.h"
#include "charting/ui/CanvasColours.h"
#include "charting/ui/GoldenImage.h"
#include "charting/ui/ImageCanvas.h"
#include "settings/ChartDefaults.h"

namespace tw {
namespace {

using namespace test::bgr;

// ChartDefaults is shared by the whole program. The fixture puts the standard options in place
// before each test, so that the golden pictures do not depend on settings left by another test,
// and gives the old ones back afterwards.
class ChartPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = ChartDefaults;
    SetDefaultChartOptions(ChartDefaults);
  }
  void TearDown() override { ChartDefaults = saved_; }

 private:
  // A full copy, taken before the defaults overwrite the global.
  TOptChartDefaults saved_;
};

// A wavy price around 100 over 120 days from 1 March 2013.
std::vector<std::pair<double, double>> Wave() {
  std::vector<double> prices;
  // A sine of 8 either side, repeating about every 57 days, on a rise of 1 in 12 days: day 0 gives
  // 50 and day 14 about 59.
  for (int day = 0; day < 120; ++day) prices.push_back(50 + 8 * std::sin(day / 9.0) + day / 12.0);
  return test::Daily(DMYToSerial(1, 3, 13), prices);
}

// The canvas is handed back through the parameter because the caller needs its font for the golden
// comparison after the picture is finished.
QImage PriceChart(int gridStyle, std::unique_ptr<TImageCanvas>& canvas) {
  QImage image(700, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  canvas = std::make_unique<TImageCanvas>(image);
  canvas->SetFontSize(8);

  TChartData chart;
  chart.SetCanvas(canvas.get());
  chart.SetBackColour(kWhite);
  chart.SetChartCount(2);
  chart.SetFirstChart(true);
  chart.SetSelected(true);
  chart.SetBox(0, 0, 700, 400);
  chart.SyncHeaderBounds();
  // The plot leaves 60 pixels free on each side of the 700 wide box for the two price scales, and
  // 40 below it.
  chart.SetPlotLeft(60);
  chart.SetPlotRight(640);
  // Measured from the header instead of a fixed row, so the plot starts ten pixels under it
  // whatever its height. The canvas, font size and box are set before the height is read.
  chart.SetPlotTop(chart.HeaderHeight() + 10);
  chart.SetPlotBottom(360);
  chart.SetScalePosition(kScaleBoth);
  chart.HorzGrid.LineStyle = chart.VertGrid.LineStyle = gridStyle;
  chart.Names[1] = test::PriceName(Wave(), 2, "Acme Holdings", "ACM");
  chart.NameItems[1].Items.Price.Shown = true;
  chart.SetLogScale(false);
  chart.SetPriceBasis(kBasis100);

  // These parts are drawn by separate calls, with legend texts and colours given here;
  // PaintedChart leaves the legends to the chart itself.
  chart.DrawGrids();
  chart.AddLegend("Acme Holdings", kRed);
  chart.AddLegend("Acme Holdings: Ave of 20; lagging", kBlue);
  chart.UpdateHeader();
  return image;
}

TEST_F(ChartPictureTest, APriceChartWithScalesOnBothSidesGridsHeaderAndLegends) {
  const struct {
    int style;
    const char* golden;
  } rows[] = {{kGridDottedSquares, "chart-price-dotted-squares"},
              {kGridPenDots, "chart-price-pen-dots"}};
  for (const auto& row : rows) {
    std::unique_ptr<TImageCanvas> canvas;
    const QImage image = PriceChart(row.style, canvas);
    test::ExpectMatchesGolden(image, row.golden, &canvas->Font());
  }
}

// Three date scales stacked in one picture: 30 days, 2 years, 20 years.
QImage DateAxes(uint8_t labelStyle, std::unique_ptr<TImageCanvas>& canvas) {
  QImage image(600, 240, QImage::Format_RGB32);
  image.fill(Qt::white);
  canvas = std::make_unique<TImageCanvas>(image);
  const double last = DMYToSerial(31, 12, 12);
  // Days back from 31 December 2012: 30 reaches 1 December, 730 reaches 1 January 2011, and 7305,
  // twenty years with five leap days, reaches 31 December 1992.
  const double spans[] = {30, 730, 7305};
  for (int i = 0; i < 3; ++i) {
    TChartGridScale scale(kDateAxis, true);
    // The frame is filled by hand, without a TChartData. Each plot is 30 rows high and 80 below
    // the one before, which leaves 50 rows between them. Designated initialisers must keep the
    // members' declaration order.
    scale.Frame = {.DateFrom = last - spans[i],
                   .DateTo = last,
                   .PlotLeft = 20,
                   .PlotRight = 580,
                   .PlotTop = 10 + 80 * i,
                   .PlotBottom = 40 + 80 * i,
                   .Drawable = true,
                   .BackColour = kWhite,
                   .Canvas = canvas.get()};
    scale.DateLabelStyle = labelStyle;
    scale.Draw();
  }
  return image;
}

TEST_F(ChartPictureTest, DateAxesOnOneAndTwoLinesOverDaysYearsAndDecades) {
  for (uint8_t style : {0, 1}) {
    std::unique_ptr<TImageCanvas> canvas;
    const QImage image = DateAxes(style, canvas);
    // Style 0 belongs to the picture with two lines and style 1 to the one with a single line.
    test::ExpectMatchesGolden(image, style == 0 ? "chart-dates-two-lines" : "chart-dates-one-line",
                              &canvas->Font());
  }
}

// A whole chart painted as the screen paints it, its items plotted so that
// their legends are written.
QImage PaintedChart(uint8_t kind, const std::vector<std::string_view>& codes,
                    std::unique_ptr<TImageCanvas>& canvas) {
  QImage image(700, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  canvas = std::make_unique<TImageCanvas>(image);
  canvas->SetFontSize(8);

  TChartData chart;
  chart.SetCanvas(canvas.get());
  chart.SetBackColour(kWhite);
  chart.SetFirstChart(true);
  chart.SetFullHeader(true);
  chart.SetBox(0, 0, 700, 400);
  chart.SyncHeaderBounds();
  chart.SetPlotLeft(60);
  chart.SetPlotRight(640);
  chart.SetPlotTop(chart.HeaderHeight() + 10);
  chart.SetPlotBottom(360);
  chart.SetScalePosition(kScaleBoth);
  chart.SetChartKind(kind);
  chart.SetLogScale(false);
  chart.Names[1] = test::PriceName(Wave(), 2, "Acme Holdings", "ACM");
  TNameItemsRecord& items = chart.NameItems[1].Items;
  // The periods are fixed here so that the pictures do not follow a change in the default ones.
  items.Macd.Params[1] = 6;
  items.Macd.Params[2] = 13;
  chart.NameItems[1].Averages[1].Period = 20;
  // Each code switches on one item of name 1. A code without a branch is ignored silently, so a
  // new row in the test may need a branch here too.
  for (std::string_view code : codes) {
    if (code == itemcode::Average)
      chart.NameItems[1].Averages[1].Shown = true;
    else if (code == itemcode::Price)
      items.Price.Shown = true;
    else if (code == itemcode::RelativeStrength)
      items.RelativeStrength.Shown = true;
    else if (code == itemcode::Macd)
      items.Macd.Shown = true;
  }
  if (kind == kChartPrice) chart.SetPriceBasis(kBasis100);
  // This comes after the items are switched on and before the grids are drawn, so that the scales
  // are worked out for what the chart shows.
  chart.RecalcRanges();
  chart.DrawGrids();
  // Must be set before the paint that follows, which is where the legends get written.
  chart.SetRebuildLegends(true);
  chart.ClearAndPaint();
  return image;
}

TEST_F(ChartPictureTest, PaintedPriceAndIndicatorCharts) {
  const struct {
    uint8_t kind;
    std::vector<std::string_view> codes;
    const char* golden;
  } rows[] = {
      {kChartPrice, {itemcode::Price, itemcode::Average}, "chart-painted-price"},
      {kChartIndicator, {itemcode::RelativeStrength, itemcode::Macd}, "chart-painted-indicators"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.golden);
    std::unique_ptr<TImageCanvas> canvas;
    const QImage image = PaintedChart(row.kind, row.codes, canvas);
    // A mismatch is reported without ending the loop, so the second chart is still compared when
    // the first one differs.
    test::ExpectMatchesGolden(image, row.golden, &canvas->Font());
  }
}

}  // namespace
}  // namespace tw
