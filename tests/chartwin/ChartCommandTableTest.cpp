// The chart window's command table and the lists its menus and tool bars
// are built from.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "chartwin/ChartMenus.h"

namespace tw {
namespace {

// Notes each handler the rows reach, with its argument.
class Recorder : public TChartCommandTarget {
 public:
  std::vector<std::string> calls;

  void PlotBasicItem(std::string_view code) override { Note("basic", code); }
  void PlotIndicatorItem(std::string_view code) override { Note("indicator", code); }
  void PlotDiagramItem(std::string_view code) override { Note("diagram", code); }
  void ToggleGrid() override { Note("grid"); }
  void SpecifyBasicCommand() override { Note("specify basic"); }
  void SpecifyIndicatorCommand() override { Note("specify indicator"); }
  void SpecifyDiagramCommand() override { Note("specify diagram"); }
  void SpecifyLinesCommand() override { Note("specify lines"); }
  void SetPeriod(int code) override { Note("period", std::to_string(code)); }
  void ToggleTool(std::string_view code) override { Note("tool", code); }
  void Accept() override { Note("accept"); }
  void Cancel() override { Note("cancel"); }
  void NewName() override { Note("new name"); }
  void AddName() override { Note("add name"); }
  void DownloadHistory() override { Note("history"); }
  void DeleteActiveChart() override { Note("delete chart"); }
  void EraseAll() override { Note("erase all"); }
  void ToggleLineWidth() override { Note("line width"); }
  void Layout() override { Note("layout"); }
  void Scales() override { Note("scales"); }
  void AllScales() override { Note("all scales"); }
  void ToggleLogScale() override { Note("log/lin"); }
  void Print() override { Note("print"); }
  void SaveChartToFile() override { Note("save chart"); }
  void ToggleButtonBar() override { Note("button bar"); }
  void TogglePrintLandscape() override { Note("landscape"); }
  void TogglePrintColour() override { Note("colour"); }
  void LoadScreen() override { Note("load screen"); }
  void SaveScreen() override { Note("save screen"); }
  void DeleteScreen() override { Note("delete screen"); }
  void ScreenMenuEntries() override { Note("menu entries"); }
  void CloseWindow() override { Note("close"); }
  void ToggleToolbar(TToolbar bar) override {
    Note("toolbar", std::to_string(static_cast<int>(bar)));
  }
  void ToggleToolbarLock() override { Note("lock"); }
  void ToggleToolbarTitles() override { Note("titles"); }
  void DefaultToolbarLayout() override { Note("default layout"); }

 private:
  void Note(std::string_view handler, std::string_view argument = {}) {
    calls.push_back(std::string(handler) + (argument.empty() ? "" : " ") + std::string(argument));
  }
};

TEST(ChartCommandTable, EveryRowIsInItsPlaceAndReachesOneHandler) {
  const std::vector<TChartCommandRow>& rows = ChartCommandRows();
  ASSERT_EQ(static_cast<int>(rows.size()), kChartCommandCount);
  for (int i = 0; i < kChartCommandCount; ++i) {
    const TChartCommandRow& row = rows[i];
    EXPECT_EQ(static_cast<int>(row.Id), i) << row.Caption;
    Recorder recorder;
    RunChartCommand(row, recorder);
    const bool runsNothing = row.Call == TChartCall::Submenu || row.Call == TChartCall::Title;
    EXPECT_EQ(recorder.calls.size(), runsNothing ? 0u : 1u) << row.Caption;
  }
  const std::vector<TChartCommand> shown = ChartWindowCommands();
  EXPECT_EQ(static_cast<int>(shown.size()), kChartCommandCount) << "every row shows somewhere";
}

TEST(ChartCommandTable, RowsReachTheirHandlersWithTheirArguments) {
  using Id = TChartCommand;
  const std::pair<Id, const char*> cases[] = {
      {Id::MenuAverage2, "basic AVE2"},
      {Id::BarAverage3, "basic AVE3"},
      {Id::BarPrice, "basic PRI"},
      {Id::MenuMacd, "indicator MAC"},
      {Id::BarVolume, "indicator VOL"},
      {Id::BarKagi, "diagram KAG"},
      {Id::BarThreeMonths, "period 3"},
      {Id::BarFiveYears, "period 7"},
      {Id::MenuLine, "tool LNE"},
      {Id::BarText, "tool TXT"},
      {Id::BarGrid, "grid"},
      {Id::MenuDeleteChart, "delete chart"},
      {Id::PopupSelectName, "new name"},
      {Id::BarAllChart, "all scales"},
      {Id::ToolbarScale, "toolbar 2"},
      {Id::ToolbarScreen, "toolbar 0"},
      {Id::PopupLoadScreen, "load screen"},
      {Id::DefaultToolbarLayout, "default layout"},
  };
  for (const auto& [id, expected] : cases) {
    Recorder recorder;
    RunChartCommand(ChartCommandRow(id), recorder);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{expected}) << ChartCommandRow(id).Caption;
  }
}

TEST(ChartCommandTable, ItemsThisEditionRemovesAreNotBuilt) {
  std::set<std::string> captions;
  for (const TChartCommandRow& row : ChartCommandRows()) captions.insert(row.Caption);
  for (const char* removed : {"&OCHL",
                              "C&andlesticks",
                              "Average &4",
                              "&Bollinger bands",
                              "&High",
                              "&Low",
                              "S&top loss",
                              "&Ichimoku",
                              "&Comparison",
                              "L&ogo",
                              "&Trend line",
                              "&Gann angles",
                              "S&peed lines",
                              "&Find date / price",
                              "Per&cent change",
                              "Ich",
                              "OCHL",
                              "Boll",
                              "RSI",
                              "Logo",
                              "Trigger",
                              "FibA",
                              "Gann",
                              "Speed",
                              "DrawLine",
                              "Trend",
                              "Quarters",
                              "Invert",
                              "Magnify",
                              "Select date range",
                              "Earlier dates",
                              "Later dates",
                              "Expand",
                              "Compress",
                              "All prices",
                              "Actual value",
                              "Screen names",
                              "&All names...",
                              "&Diagrams",
                              "&Period"})
    EXPECT_FALSE(captions.contains(removed)) << removed;
}

TEST(ChartCommandTable, ShortcutsAreUniqueAndTheSpecifyMenuIsTheFillingOne) {
  std::map<std::string_view, std::string> keys;
  for (const TChartCommandRow& row : ChartCommandRows()) {
    if (row.Shortcut.empty()) continue;
    EXPECT_TRUE(keys.emplace(row.Shortcut, row.Caption).second)
        << row.Shortcut << " " << row.Caption << " and " << keys[row.Shortcut];
  }
  EXPECT_EQ(ChartCommandRow(ChartSpecifyMenu().Id).Caption, "&Specify");
  EXPECT_EQ(ChartSpecifyMenu().Children.size(), 9u);
}

}  // namespace
}  // namespace tw
