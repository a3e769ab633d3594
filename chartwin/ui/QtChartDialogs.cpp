/*
 * Runs each chart dialog modally on copies of the window's settings. A method fills the dialog's
 * model from the window, gives it a callback for Apply, and after OK sends the final copies down
 * the same path. Cancel therefore drops only what was not yet applied: changes made by Apply stay.
 * The callbacks hold references to the window, which must outlive the call.
 */
#include "chartwin/ui/QtChartDialogs.h"

#include <string>

#include "base/UiPort.h"
#include "chartui/ui/AskPlotBasicDlg.h"
#include "chartui/ui/AskPlotDiagsDlg.h"
#include "chartui/ui/AskPlotIndicDlg.h"
#include "chartui/ui/AskPlotLinesDlg.h"
#include "chartui/ui/LayoutDlg.h"
#include "chartui/ui/SetScalesDlg.h"
#include "chartwin/ChartDialogCopies.h"
#include "chartwin/PlotChartModel.h"

namespace tw {

namespace {

// Item codes are short; a longer one selects nothing anyway.
constexpr std::size_t kMostCodeChars = 255;

// A code of 300 characters comes back as its first 255; a shorter one is taken whole.
std::string CodeText(std::string_view code) { return std::string(code.substr(0, kMostCodeChars)); }

}  // namespace

void TQtChartDialogs::SpecifyBasic(TPlotChartModel& window, std::string_view code, bool expand) {
  TAskPlotBasicDlg dialog(owner_);
  TAskPlotBasic& model = dialog.Model;
  FillBasic(model, window);
  model.ApplyToChart = [&window](const TPlotNameData& settings, int,
                                 const TGridLogoSettings& gridLogo, const TNameData& comparison) {
    ApplyBasicDialog(window, window, settings, gridLogo, comparison);
  };
  // The item is selected after the model is filled, so that filling cannot undo the selection.
  dialog.SelectItem(CodeText(code));
  model.SpecExpanded = expand;
  // Noted before the dialog opens, because Apply and OK may both move the selection; it is put
  // back at the end, even after Cancel.
  const int active = window.ActiveChartIndex();
  if (dialog.exec() == mrOk)
    ApplyBasicDialog(window, window, model.PlotSettings, model.GridLogoSettings,
                     model.ComparisonName);
  if (window.ActiveChartIndex() != active) window.SelectChart(active);
}

void TQtChartDialogs::SpecifyIndicator(TPlotChartModel& window, std::string_view code,
                                       bool expand) {
  TAskPlotIndicDlg dialog(owner_);
  TAskPlotIndic& model = dialog.Model;
  FillIndicator(model, window);
  model.ApplyToChart = [&window](const TPlotNameData& settings, int,
                                 const TGridLogoSettings& gridLogo) {
    // The window is passed twice because the helper takes it in two roles.
    ApplyIndicatorDialog(window, window, settings, gridLogo);
  };
  dialog.SelectItemByCode(CodeText(code));
  model.SpecExpanded = expand;
  if (dialog.exec() == mrOk)
    ApplyIndicatorDialog(window, window, model.IndicatorSettings, model.GridLogoSettings);
}

void TQtChartDialogs::SpecifyDiagram(TPlotChartModel& window, std::string_view code, bool expand) {
  TAskPlotDiagsDlg dialog(owner_);
  TAskPlotDiags& model = dialog.Model;
  FillDiagram(model, window);
  model.ApplyToChart = [&window](const TPlotNameData& settings, int,
                                 const TGridLogoSettings& gridLogo) {
    ApplyDiagramDialog(window, window, settings, gridLogo);
  };
  dialog.SelectItemByCode(CodeText(code));
  model.SpecExpanded = expand;
  if (dialog.exec() == mrOk)
    ApplyDiagramDialog(window, window, model.DiagramSettings, model.GridLogoSettings);
}

void TQtChartDialogs::SpecifyLines(TPlotChartModel& window, std::string_view code, bool expand) {
  TAskPlotLinesDlg dialog(owner_);
  TAskPlotLines& model = dialog.Model;
  FillLines(model, window);
  model.OnApply = [&window](const TAskPlotLines& copies) {
    ApplyLinesDialog(window, window, copies);
  };
  dialog.SelectItem(CodeText(code));
  model.SpecExpanded = expand;
  // Cancel leaves before the clean-up below, so objects without a place survive it.
  if (dialog.exec() != mrOk) return;
  ApplyLinesDialog(window, window, model);
  // OK keeps only what has a place: a text unticked "Show" goes.
  window.RemoveUnplacedObjects();
}

void TQtChartDialogs::Layout(TPlotChartModel& window) {
  TLayoutDlg dialog(owner_);
  TLayout& model = dialog.Model;
  model.Screen.Assign(window.Screen());
  // A later Apply (or OK) starts from what the screen became, so that a
  // chart deleted by Apply is not deleted again in its follower's place.
  const auto apply = [&window, &model](const TScreenData& settings,
                                       const TLayout::TChartShowFlags& shown) {
    // Must come before the copies are renewed: on OK the arguments are the model's own fields,
    // which the next lines overwrite.
    window.ApplyLayout(settings, shown);
    model.Screen.Assign(window.Screen());
    // Charts are numbered from 1 and the flags from 0: with two charts left, flags 0 and 1 are set
    // and the rest cleared.
    for (int n = 1; n <= TLayout::kCharts; ++n) model.ChartShown[n - 1] = n <= window.ChartCount();
  };
  model.OnApply = apply;
  if (dialog.exec() == mrOk) apply(model.Screen, model.ChartShown);
}

void TQtChartDialogs::Scales(TPlotChartModel& window) {
  TSetScalesDlg dialog(owner_);
  TSetScales& model = dialog.Model;
  // The dialog works on a copy of the selected chart, so the window's chart changes only through
  // ApplyScaleChart.
  model.ScaleChart.Assign(window.Screen().SelectedChart());
  model.ApplyScales = [&window](const TChartData& chart) { window.ApplyScaleChart(chart); };
  if (dialog.exec() == mrOk) window.ApplyScaleChart(model.ScaleChart);
}

}  // namespace tw
