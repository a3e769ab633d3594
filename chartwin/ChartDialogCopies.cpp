#include "chartwin/ChartDialogCopies.h"

#include "chartwin/PlotChartModel.h"

namespace tw {

namespace {

TChartData& ActiveChart(TPlotChartModel& window) { return window.Screen().SelectedChart(); }

// The active name's settings on the active chart; nullptr without one.
TPlotNameData* ActiveNameItems(TChartData& chart) {
  const int name = chart.Settings().ActiveName;
  return chart.NameItems.Holds(name) ? &chart.NameItems[name] : nullptr;
}

// Indicators are drawn on an indicator or a volume chart; on any other
// chart they would add their legends over nothing.
bool TakesIndicators(const TChartData& chart) {
  const uint8_t kind = chart.Settings().ChartKind;
  return kind == kChartIndicator || kind == kChartVolume;
}

void CopyActiveName(TPlotNameData& copy, TChartData& chart) {
  if (const TPlotNameData* items = ActiveNameItems(chart)) copy.Assign(*items);
}

// Whether a diagram shown by the copy draws its boxes on another scale
// type than the one the name has now.
bool DiagramScaleChanges(const TItemRecord& wanted, const TItemRecord& present) {
  return wanted.Shown && wanted.Options[1] != present.Options[1];
}

void ApplyBuySellAndTriggers(TChartData& chart, const TAskPlotLines& dialog) {
  if (TPlotNameData* items = ActiveNameItems(chart))
    for (int n = 1; n <= TPlotNameData::kBuySellMarks; ++n) {
      TBuySellData& mark = *items->BuySellMark(n);
      mark.BuyColour = dialog.BuySell.BuyColour;
      mark.SellColour = dialog.BuySell.SellColour;
      mark.BuyStyle = dialog.BuySell.BuyStyle;
      mark.SellStyle = dialog.BuySell.SellStyle;
      mark.BuyText = dialog.BuySell.BuyText;
      mark.SellText = dialog.BuySell.SellText;
    }
  const TTriggerData& wanted = dialog.Trigger;
  for (int n = 1; n <= TChartData::kTriggers; ++n) {
    TTriggerData& trigger = chart.Triggers[n];
    trigger.SetOwnHighColour(wanted.OwnHighColour);
    trigger.SetOwnLowColour(wanted.OwnLowColour);
    trigger.HighStyle = wanted.HighStyle;
    trigger.LowStyle = wanted.LowStyle;
    trigger.HighText = wanted.HighText;
    trigger.LowText = wanted.LowText;
    trigger.UseHighTrigger = wanted.UseHighTrigger;
    trigger.UseLowTrigger = wanted.UseLowTrigger;
    // The line drawn takes the new style and text of the side it shows.
    trigger.Select(trigger.IsHigh);
  }
}

}  // namespace

TGridLogoSettings GridLogoOf(const TChartData& chart) {
  const TChartSettings& s = chart.Settings();
  return {s.GridsShown,
          chart.HorzGrid.LineColour,
          static_cast<TPenStyle>(chart.HorzGrid.LineStyle),
          s.LogoShown,
          s.LogoColour,
          s.LogoStrength};
}

void FillBasic(TAskPlotBasic& dialog, TPlotChartModel& window) {
  TChartData& chart = ActiveChart(window);
  CopyActiveName(dialog.PlotSettings, chart);
  dialog.ComparisonName.Assign(chart.Names[TChartData::kComparedName]);
  dialog.GridLogoSettings = GridLogoOf(chart);
}

void FillIndicator(TAskPlotIndic& dialog, TPlotChartModel& window) {
  TChartData& chart = ActiveChart(window);
  CopyActiveName(dialog.IndicatorSettings, chart);
  dialog.GridLogoSettings = GridLogoOf(chart);
  dialog.SetChoiceMode(1);
  // "New" would start a chart under the others, which this edition does
  // not: the indicators would land on the active chart instead, and a
  // price chart would show their legends and draw nothing.
  dialog.HideNew = !TakesIndicators(chart);
}

void FillDiagram(TAskPlotDiags& dialog, TPlotChartModel& window) {
  TChartData& chart = ActiveChart(window);
  CopyActiveName(dialog.DiagramSettings, chart);
  dialog.GridLogoSettings = GridLogoOf(chart);
  dialog.SetChoiceMode(2);
}

void FillLines(TAskPlotLines& dialog, TPlotChartModel& window) {
  TChartData& chart = ActiveChart(window);
  TPlotNameData* items = ActiveNameItems(chart);
  if (items) dialog.NameSettings.Assign(*items);
  dialog.Lines = chart.Lines;
  dialog.Fibonacci = chart.Fibonacci;
  dialog.Gann = chart.Gann;
  dialog.SpeedLines = chart.SpeedLines;
  dialog.Texts = chart.Texts;
  if (items) {
    dialog.Trends = items->Trends;
    dialog.BuySell = *items->BuySellMark(1);
    // The lines dialog hands the name's flag back in the marks' copy.
    dialog.BuySell.Shown = items->Items.BuySellLinesShown;
    dialog.Settings.TriggersShown = items->Items.TriggerLinesShown;
  }
  dialog.Trigger = chart.Triggers[1];
  static_cast<TGridLogoSettings&>(dialog.Settings) = GridLogoOf(chart);
  dialog.FirstDate = chart.Settings().FullDateFrom;
  dialog.LastDate = chart.Settings().FullDateTo;
}

void ApplyBasicDialog(TPlotChartModel& window, TNameSetters& setters, const TPlotNameData& settings,
                      const TGridLogoSettings& gridLogo, const TNameData& comparison) {
  const TNameRecord& name = comparison.Record();
  ApplyNameSettings(setters, settings, gridLogo, name.Name.empty() ? nullptr : &name);
  window.Repaint();
}

void ApplyIndicatorDialog(TPlotChartModel& window, TNameSetters& setters,
                          const TPlotNameData& settings, const TGridLogoSettings& gridLogo) {
  if (TakesIndicators(ActiveChart(window)))
    ApplyNameSettings(setters, settings, gridLogo, nullptr);
  else
    ApplyGridAndLogo(setters, gridLogo);
  window.Repaint();
}

void ApplyDiagramDialog(TPlotChartModel& window, TNameSetters& setters,
                        const TPlotNameData& settings, const TGridLogoSettings& gridLogo) {
  TChartData& chart = ActiveChart(window);
  const TNameItemsRecord& wanted = settings.Items;
  if (const TPlotNameData* items = ActiveNameItems(chart);
      items && (DiagramScaleChanges(wanted.PointAndFigure, items->Items.PointAndFigure) ||
                DiagramScaleChanges(wanted.Kagi, items->Items.Kagi))) {
    chart.SetDrawable(false);
    if (wanted.PointAndFigure.Shown) chart.SetLogScale(wanted.PointAndFigure.Options[1]);
    if (wanted.Kagi.Shown) chart.SetLogScale(wanted.Kagi.Options[1]);
    window.UpdateScaleButtons();
    chart.ClearAndPaint();
    chart.PrepareScales();
  }
  ApplyNameSettings(setters, settings, gridLogo, nullptr);
  window.Repaint();
}

void ApplyLinesDialog(TPlotChartModel& window, TNameSetters& setters, const TAskPlotLines& dialog) {
  TChartData& chart = ActiveChart(window);
  const TLinesSettings& s = dialog.Settings;
  setters.SetLogo(s.LogoOn, s.LogoColour, s.LogoPercent);
  setters.SetGrid(s.GridOn, s.GridLineColour, s.GridLineStyle);
  chart.RestackTexts();
  for (int n = 1; n <= TAskPlotLines::kLines; ++n) window.SetLine(n, dialog.Lines[n]);
  for (int n = 1; n <= TAskPlotLines::kSets; ++n) window.SetFibonacci(n, dialog.Fibonacci[n]);
  for (int n = 1; n <= TAskPlotLines::kSets; ++n) window.SetGann(n, dialog.Gann[n]);
  for (int n = 1; n <= TAskPlotLines::kSets; ++n) window.SetSpeedLines(n, dialog.SpeedLines[n]);
  for (int n = 1; n <= TAskPlotLines::kTrends; ++n) window.SetTrend(n, dialog.Trends[n]);
  for (int n = 1; n <= TAskPlotLines::kTexts; ++n) window.SetText(n, dialog.Texts[n]);
  ApplyBuySellAndTriggers(chart, dialog);
  // Buy/sell lines come from the open Portfolio, so they stay off for a
  // name it does not hold, whatever the dialog says.
  const bool buySell = dialog.BuySell.Shown && window.CheckBuySellAvailable(false);
  if (TPlotNameData* items = ActiveNameItems(chart)) items->Items.BuySellLinesShown = buySell;
  setters.SetBuySell(buySell);
  setters.SetTriggers(s.TriggersShown);
  window.UpdateItemChecks();
  chart.RedisplayChart();
  window.Repaint();
}

}  // namespace tw
