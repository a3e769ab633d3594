// The chart dialogs offscreen, each opened as the chart window opens it on
// a screen of five stacked charts over a name of 780 dates: the dialog
// made, its copies filled from the active chart (or the whole screen),
// an item chosen, shown until its first page is laid out, and closed.
#include <QCoreApplication>
#include <functional>
#include <memory>

#include "BenchWidgets.h"
#include "FiveChartScreen.h"
#include "charting/ChartColours.h"
#include "chartui/ui/AskDefaultBasicDlg.h"
#include "chartui/ui/AskDefaultScaleDlg.h"
#include "chartui/ui/AskPlotBasicDlg.h"
#include "chartui/ui/AskPlotDiagsDlg.h"
#include "chartui/ui/AskPlotIndicDlg.h"
#include "chartui/ui/AskPlotLinesDlg.h"
#include "chartui/ui/LayoutDlg.h"
#include "chartui/ui/SetScalesDlg.h"

namespace tw::bench {
namespace {

// Gathers the grid and logo choices of a chart, which the dialogs hold apart from the item's
// settings. The values are given by position, so they must follow the member order of
// TGridLogoSettings; swapping two members of the same type there would still compile and mix them
// up here.
TGridLogoSettings GridLogo(const TChartData& chart) {
  const TChartSettings& s = chart.Settings();
  return {
      s.GridsShown,  chart.HorzGrid.LineColour, chart.HorzGrid.LineStyle, s.LogoShown, s.LogoColour,
      s.LogoStrength};
}

// The settings come from the first name item of chart 1. The dialog has no parent, so the returned
// pointer is its only owner.
std::unique_ptr<QDialog> BasicDialog(TScreenData& screen) {
  auto dialog = std::make_unique<TAskPlotBasicDlg>(nullptr);
  TChartData& chart = screen.Chart(1);
  dialog->Model.PlotSettings.Assign(chart.NameItems[1]);
  dialog->Model.ComparisonName.Assign(chart.Names[TChartData::kComparedName]);
  dialog->Model.GridLogoSettings = GridLogo(chart);
  dialog->SelectItem("AVE2");
  dialog->Model.SpecExpanded = true;
  return dialog;
}

// Takes chart 2 and picks the item by its code, where BasicDialog picks it with SelectItem.
std::unique_ptr<QDialog> IndicatorDialog(TScreenData& screen) {
  auto dialog = std::make_unique<TAskPlotIndicDlg>(nullptr);
  TChartData& chart = screen.Chart(2);
  dialog->Model.IndicatorSettings.Assign(chart.NameItems[1]);
  dialog->Model.GridLogoSettings = GridLogo(chart);
  dialog->SelectItemByCode("MAC");
  dialog->Model.SpecExpanded = true;
  return dialog;
}

// The same steps as IndicatorDialog, on chart 4 and with the diagram settings.
std::unique_ptr<QDialog> DiagramDialog(TScreenData& screen) {
  auto dialog = std::make_unique<TAskPlotDiagsDlg>(nullptr);
  TChartData& chart = screen.Chart(4);
  dialog->Model.DiagramSettings.Assign(chart.NameItems[1]);
  dialog->Model.GridLogoSettings = GridLogo(chart);
  dialog->SelectItemByCode("PAF");
  dialog->Model.SpecExpanded = true;
  return dialog;
}

// Fills more of its model than the other dialogs: lines, texts and the trigger come from the
// chart, while trends and the buy/sell mark come from its first name item.
std::unique_ptr<QDialog> LinesDialog(TScreenData& screen) {
  auto dialog = std::make_unique<TAskPlotLinesDlg>(nullptr);
  TChartData& chart = screen.Chart(1);
  TAskPlotLines& m = dialog->Model;
  m.NameSettings.Assign(chart.NameItems[1]);
  m.Lines = chart.Lines;
  m.Fibonacci = chart.Fibonacci;
  m.Gann = chart.Gann;
  m.SpeedLines = chart.SpeedLines;
  m.Texts = chart.Texts;
  m.Trends = chart.NameItems[1].Trends;
  // The mark is copied through a pointer, so mark 1 must exist on the item.
  m.BuySell = *chart.NameItems[1].BuySellMark(1);
  m.Trigger = chart.Triggers[1];
  // The cast assigns only the TGridLogoSettings part of Settings and leaves its other members as
  // the dialog made them.
  static_cast<TGridLogoSettings&>(m.Settings) = GridLogo(chart);
  m.FirstDate = chart.Settings().FullDateFrom;
  m.LastDate = chart.Settings().FullDateTo;
  dialog->SelectItem("TXT");
  return dialog;
}

// Takes the whole screen rather than one chart, so its cost grows with everything the screen
// holds.
std::unique_ptr<QDialog> LayoutDialog(TScreenData& screen) {
  auto dialog = std::make_unique<TLayoutDlg>(nullptr);
  dialog->Model.Screen.Assign(screen);
  return dialog;
}

std::unique_ptr<QDialog> ScalesDialog(TScreenData& screen) {
  auto dialog = std::make_unique<TSetScalesDlg>(nullptr);
  dialog->Model.ScaleChart.Assign(screen.Chart(1));
  return dialog;
}

// Works from the global ChartDefaults, not from a chart. The unnamed parameter is there so that
// the function fits TOpen like the others.
std::unique_ptr<QDialog> DefaultBasicDialog(TScreenData&) {
  auto dialog = std::make_unique<TAskDefaultBasicDlg>(nullptr);
  dialog->SelectItem("AVE");
  dialog->AverageNumber = 2;
  dialog->DefaultsCopy = ChartDefaults;
  return dialog;
}

std::unique_ptr<QDialog> DefaultScaleDialog(TScreenData&) {
  auto dialog = std::make_unique<TAskDefaultScaleDlg>(nullptr);
  dialog->SelectItem("BAC");
  dialog->DefaultsCopy = ChartDefaults;
  return dialog;
}

using TOpen = std::function<std::unique_ptr<QDialog>(TScreenData&)>;

// The panel is made once, outside the timing. Making, filling, showing, rejecting and destroying
// the dialog all fall within each iteration, as the pointer goes out of scope at its end.
void OpenDialog(benchmark::State& state, const TOpen& open) {
  auto panel = FiveChartPanel(1000, 700, 780);
  for (auto _ : state) {
    std::unique_ptr<QDialog> dialog = open(panel->Screen());
    dialog->show();
    // show() returns at once, where exec() would wait for a user. Handling the pending events here
    // brings the posted layout and paint work into the timed iteration.
    QCoreApplication::processEvents();
    dialog->reject();
  }
}

// Each line registers OpenDialog under its own name, such as OpenDialog/BasicPlot, with the
// function that makes the dialog as its argument. Another dialog needs only a function that fits
// TOpen and a line here.
BENCHMARK_CAPTURE(OpenDialog, BasicPlot, BasicDialog)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Indicators, IndicatorDialog)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Diagrams, DiagramDialog)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, LinesAndText, LinesDialog)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Layout, LayoutDialog)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, Scales, ScalesDialog)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, BasicDefaults, DefaultBasicDialog)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDialog, ScaleDefaults, DefaultScaleDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

// Widgets need a QApplication before the first of them is made, so the program has its own main
// rather than the benchmark library's.
int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
