/*
 * Copies the global presentation records into a snapshot and ends the dialog from it. Ok saves the
 * records and refreshes windows according to the flags; Cancel writes the snapshot back first,
 * since the refreshes after it must show the restored values.
 */
#include "shell/PresOptionsHost.h"

#include "settings/SetupFile.h"

namespace tw {

TPresSnapshot TPresSnapshot::Take() {
  // The order must match the member order of TPresSnapshot: ReportFont and TitleFont share a type,
  // so swapping them would still compile.
  return {ReportFont, ReportFonts, ReportMargins, MiscPres, TitleFont, ChartDefaults, ChartDesign};
}

void TPresSnapshot::Restore() const {
  ReportFont = Font;
  ReportFonts = Fonts;
  ReportMargins = Margins;
  MiscPres = Misc;
  TitleFont = Title;
  ChartDefaults = Chart;
  ChartDesign = Design;
}

void TPresOptionsHost::Ok() {
  if (!Flags.Any()) return;
  SetupFile().PresChanged = true;
  services_.SaveCategory(scPresentation);
  // Charts are redrawn here for a changed background only, judged against the snapshot.
  if (ChartDefaults.BackColor != snapshot_.Chart.BackColor ||
      ChartDefaults.BackStrength != snapshot_.Chart.BackStrength)
    services_.RedrawChartWindows();
  if (Flags.Settings) services_.ApplyReportFonts();
  const bool redraw = Flags.Redraw;
  // Reports are refreshed on each changed OK, the entry windows only when Redraw is set.
  if (redraw) services_.PortRefreshEntryWindows();
  services_.PortRefreshReports();
  if (redraw) services_.CompReloadEntryWindows();
  services_.CompRefreshReports();
  if (redraw) services_.BankRefreshEntryWindows();
  services_.BankRefreshReports();
  services_.DownRefreshListWindows();
}

void TPresOptionsHost::Cancel() {
  snapshot_.Restore();
  ReapplyLiveSettings();
  services_.ClearStopLossMarks();
  services_.PortRefreshEntryWindows();
  services_.BankRefreshEntryWindows();
  services_.CompReloadEntryWindows();
  services_.DownRefreshListWindows();
  Flags = {};
}

void TPresOptionsHost::ReapplyLiveSettings() {
  services_.SetFileBarStyle(MiscPres.FileBar);
  services_.SetToolBarStyle(MiscPres.ToolBar);
  services_.ApplyShowAllSecurities();
  services_.ApplySmartScroll();
  services_.RunHintHandler();
}

}  // namespace tw
