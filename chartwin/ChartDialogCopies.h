#pragma once
// The copies the chart dialogs work on, filled from a chart window's
// active chart and active name, and handed back through the window's
// setters so that only what changed is drawn again.
#include "charting/ChartData.h"
#include "chartui/AskPlotBasic.h"
#include "chartui/AskPlotDiags.h"
#include "chartui/AskPlotIndic.h"
#include "chartui/AskPlotLines.h"
#include "chartwin/NameSettingsApply.h"

namespace tw {

class TPlotChartModel;

// The active chart's grid and logo.
TGridLogoSettings GridLogoOf(const TChartData& chart);

void FillBasic(TAskPlotBasic& dialog, TPlotChartModel& window);
void FillIndicator(TAskPlotIndic& dialog, TPlotChartModel& window);
void FillDiagram(TAskPlotDiags& dialog, TPlotChartModel& window);
void FillLines(TAskPlotLines& dialog, TPlotChartModel& window);

// setters: the window's own, or a recorder in a test. This edition's
// dialogs hand back add mode and chart choice 0 only, which change no
// chart. Each shows the window's picture again, so that an Apply shows
// on the chart while its dialog stays open.
void ApplyBasicDialog(TPlotChartModel& window, TNameSetters& setters, const TPlotNameData& settings,
                      const TGridLogoSettings& gridLogo, const TNameData& comparison);
// The indicators reach an indicator or volume chart only; elsewhere the
// dialog's grid and logo alone apply.
void ApplyIndicatorDialog(TPlotChartModel& window, TNameSetters& setters,
                          const TPlotNameData& settings, const TGridLogoSettings& gridLogo);
// A point-and-figure or Kagi diagram whose boxes change between linear
// and logarithmic needs its scales worked out again first.
void ApplyDiagramDialog(TPlotChartModel& window, TNameSetters& setters,
                        const TPlotNameData& settings, const TGridLogoSettings& gridLogo);
void ApplyLinesDialog(TPlotChartModel& window, TNameSetters& setters, const TAskPlotLines& dialog);

}  // namespace tw
