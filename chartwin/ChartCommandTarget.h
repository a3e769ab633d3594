#pragma once
// What the chart window's commands call: one operation per handler of the
// window's command table (chartwin/ChartCommandTable.h). The window's
// model carries them out; tests put a recorder in its place.
#include <string_view>

namespace tw {

// The tool bars the tool-bar menu's "&Toolbars" switches.
enum class TToolbar { Layout, Names, Scales, Basic, Indicators, Diagrams, Lines, Period, Plot };
inline constexpr int kToolbarCount = 9;

class TChartCommandTarget {
 public:
  virtual ~TChartCommandTarget() = default;

  // Item commands; codes are the engine's item codes, an average's with its
  // number ("AVE2").
  virtual void PlotBasicItem(std::string_view code) = 0;
  virtual void PlotIndicatorItem(std::string_view code) = 0;
  virtual void PlotDiagramItem(std::string_view code) = 0;
  virtual void ToggleGrid() = 0;
  // The specify dialogs.
  virtual void SpecifyBasicCommand() = 0;
  virtual void SpecifyIndicatorCommand() = 0;
  virtual void SpecifyDiagramCommand() = 0;
  virtual void SpecifyLinesCommand() = 0;
  // Period 1..7: one week .. five years.
  virtual void SetPeriod(int code) = 0;
  // Drawing tools ("LNE", "TXT"), and ending them.
  virtual void ToggleTool(std::string_view code) = 0;
  virtual void Accept() = 0;
  virtual void Cancel() = 0;

  // Names, charts, layout and scales.
  virtual void NewName() = 0;
  virtual void AddName() = 0;
  virtual void DownloadHistory() = 0;
  virtual void DeleteActiveChart() = 0;
  virtual void EraseAll() = 0;
  virtual void ToggleLineWidth() = 0;
  virtual void Layout() = 0;
  virtual void Scales() = 0;
  virtual void AllScales() = 0;
  virtual void ToggleLogScale() = 0;

  // The context menu.
  virtual void Print() = 0;
  virtual void SaveChartToFile() = 0;
  virtual void ToggleButtonBar() = 0;
  virtual void TogglePrintLandscape() = 0;
  virtual void TogglePrintColour() = 0;
  virtual void LoadScreen() = 0;
  virtual void SaveScreen() = 0;
  virtual void DeleteScreen() = 0;
  virtual void ScreenMenuEntries() = 0;
  virtual void CloseWindow() = 0;

  // The tool-bar menu.
  virtual void ToggleToolbar(TToolbar bar) = 0;
  virtual void ToggleToolbarLock() = 0;
  virtual void ToggleToolbarTitles() = 0;
  virtual void DefaultToolbarLayout() = 0;
};

}  // namespace tw
